#include "platform/memory_limit.h"
#include "platform/platform_error.h"
#include "platform/text_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "test_support.h"

namespace glossator {
namespace {

TEST(MemoryLimit, RefusesFilesWhoseWorkingSetDoesNotFit)
{
    constexpr std::size_t MB = 1u << 20;
    struct LimitCase {
        std::size_t fileSize;
        std::size_t available;
        bool refused;
    };
    const LimitCase cases[] = {
        {100 * MB, 400 * MB, false},
        {100 * MB + 1, 400 * MB, true},
        {5 * MB, 1 * MB, true},
        {0, 0, false},
        {std::size_t{1} << 40, 0, false},  // unknown amount: no limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileSize) + " in " + std::to_string(c.available));
        if (!c.refused) {
            EXPECT_NO_THROW(CheckFitsInMemory("ref.lng", c.fileSize, c.available));
            continue;
        }
        EXPECT_THROW(CheckFitsInMemory("ref.lng", c.fileSize, c.available), PlatformError);
    }
    try {
        CheckFitsInMemory("/data/ref.lng", 300 * MB, 1000 * MB);
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(),
                     "File /data/ref.lng is too large to open: it takes about 1200 MB of memory and only 1000 MB "
                     "are available");
    }
}

// A sparse file as large as the memory available: refused before anything is
// allocated or read.
TEST(MemoryLimit, ReadingAFileLargerThanMemoryIsRefused)
{
    const std::size_t available = AvailableMemory();
    if (available == 0)
        GTEST_SKIP() << "the available memory is not known on this system";
    testing::TempDir dir;
    const std::string path = dir.File("huge.lng");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const bool sized = ::ftruncate(fd, static_cast<off_t>(available)) == 0;
    ::close(fd);
    if (!sized)
        GTEST_SKIP() << "the temporary folder cannot hold a sparse file of " << available << " bytes";
    try {
        ReadLines(path);
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("File " + path + " is too large to open: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace glossator
