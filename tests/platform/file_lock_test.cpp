#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_lock.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::TempDir;

// In a child process: takes the lock, says 'L' (or 'R' when refused) through
// the pipe, then waits to be killed or exits at once.
pid_t TakeInChild(const std::string& path, int channel, bool stay)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::optional<FileLock> lock;
        try {
            lock = FileLock::TryTake(path);
        } catch (...) {
        }
        const char said = lock ? 'L' : 'R';
        if (::write(channel, &said, 1) != 1)
            ::_exit(1);
        while (stay)
            ::pause();
        ::_exit(0);
    }
    return child;
}

char Heard(int channel)
{
    char said = 0;
    return ::read(channel, &said, 1) == 1 ? said : '?';
}

TEST(FileLock, AHolderInThisProcessOrAnotherIsRefusedUntilItLetsGo)
{
    TempDir dir;
    const std::string path = dir.File("journal.lock");
    std::optional<FileLock> held = FileLock::TryTake(path);
    ASSERT_TRUE(held);
    // A second lock of this process is refused as another process's is.
    EXPECT_FALSE(FileLock::TryTake(path));
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = TakeInChild(path, channel[1], false);
    EXPECT_EQ(Heard(channel[0]), 'R');
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    ::close(channel[1]);

    held.reset();
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "the file goes with the lock";
    EXPECT_TRUE(FileLock::TryTake(path));
}

TEST(FileLock, ALockWhoseHolderWasKilledIsNoLock)
{
    TempDir dir;
    const std::string path = dir.File("journal.lock");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = TakeInChild(path, channel[1], true);
    ASSERT_EQ(Heard(channel[0]), 'L');
    EXPECT_FALSE(FileLock::TryTake(path)) << "held by a running process";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    ::close(channel[1]);
    EXPECT_EQ(::access(path.c_str(), F_OK), 0) << "the killed holder left its file";
    EXPECT_TRUE(FileLock::TryTake(path));
}

}  // namespace
}  // namespace glossator
