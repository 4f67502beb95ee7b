/*
 * These tests cover the guard that refuses files too large for memory, from the arithmetic to a
 * real read. CheckFitsInMemory is tried with given amounts, and AvailableMemory with fake /proc
 * and /sys trees built under a temporary root. The last test joins the two through ReadLines,
 * using the machine's real figure. An available amount of 0 means "not known" throughout, and then
 * nothing is refused.
 */
#include "platform/memory_limit.h"
#include "platform/platform_error.h"
#include "platform/text_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    // A file is taken to need twice its size. 200 MB needs exactly the 400 MB there are and
    // passes; one byte more needs two bytes too many and is refused. An empty file needs nothing.
    const LimitCase cases[] = {
        {200 * MB, 400 * MB, false},
        {200 * MB + 1, 400 * MB, true},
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
        // The message gives the doubled need, 2 * 600 = 1200 MB, not the size of the file, and the
        // path just as it was passed in.
        CheckFitsInMemory("/data/ref.lng", 600 * MB, 1000 * MB);
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(),
                     "File /data/ref.lng is too large to open: it takes about 1200 MB of memory and only 1000 MB "
                     "are available");
    }
}

// The path is relative to the fake root. A leading slash would make the join below drop the root
// and point into the real system.
struct FakeFile {
    const char* path;
    std::string content;
};

// The total is given too, and is larger, so reading the wrong line would show up as about 3906 MB
// instead of 1000.
const std::string kMeminfo = "MemTotal:       4000000 kB\nMemAvailable:    1024000 kB\n";  // 1000 MB
// In a mountinfo line the fourth field is the part of the hierarchy that is mounted, the fifth is
// where it is mounted, and the file system type follows the lone dash.
const std::string kV2Mount = "30 22 0:26 / /sys/fs/cgroup rw,nosuid shared:4 - cgroup2 cgroup2 rw\n";
// Both versions are mounted here, but the memory controller belongs to the v1 mount, as its last
// field shows. The limits must therefore be read there and not in the unified tree.
const std::string kHybridMounts =
    "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime shared:9 - cgroup cgroup rw,memory\n"
    "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

// Fake /proc and /sys trees: the memory a process may have is the least of
// what the system has and what each limit on its group and ancestors leaves.
TEST(MemoryLimit, AvailableMemoryKeepsWithinControlGroupLimits)
{
    constexpr std::size_t MB = 1u << 20;
    // The number comes without a newline. Some cases add one and others do not, so both forms have
    // to parse.
    const auto mb = [](int n) { return std::to_string(n * MB); };
    // A group leaves its limit less what it holds, with inactive page cache not counted as held:
    // 300 - (150 - 50) = 200 MB. The least figure along the chain wins: with 500 - 100 = 400 in
    // the group and 400 - 350 = 50 in its ancestor, 50 MB remain. A group over its limit, 101 of
    // 100 MB, gives 1 and not 0, since 0 would read as unknown and lift the limit.
    const struct {
        const char* name;
        // A file left out of the list is part of the case: without the group, its mount or its
        // limit files, the system's own figure stands. The mount line also decides where to look.
        // "\040" in it stands for a blank, and a mount of /docker/abc means that this group's
        // files lie directly at the mount point.
        std::vector<FakeFile> files;
        std::size_t available;
    } cases[] = {
        {"nothing known", {}, 0},
        {"no control group", {{"proc/meminfo", kMeminfo}}, 1000 * MB},
        {"v2 without limit",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", "max\n"},
          {"sys/fs/cgroup/app/memory.current", mb(900)}},
         1000 * MB},
        {"v2 limit less what is held, page cache it can drop excepted",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", mb(300) + "\n"},
          {"sys/fs/cgroup/app/memory.current", mb(150) + "\n"},
          {"sys/fs/cgroup/app/memory.stat", "anon 1\nactive_file 7\ninactive_file " + mb(50) + "\n"}},
         200 * MB},
        {"v2 limit above what the system has",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", mb(3000)},
          {"sys/fs/cgroup/app/memory.current", mb(100)}},
         1000 * MB},
        {"v2 ancestor tighter than the group",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/user.slice/app/\n"},
          {"sys/fs/cgroup/user.slice/app/memory.max", mb(500)},
          {"sys/fs/cgroup/user.slice/app/memory.current", mb(100)},
          {"sys/fs/cgroup/user.slice/memory.max", mb(400)},
          {"sys/fs/cgroup/user.slice/memory.current", mb(350)}},
         50 * MB},
        {"v2 group tighter than its ancestor",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/user.slice/app\n"},
          {"sys/fs/cgroup/user.slice/app/memory.max", mb(200)},
          {"sys/fs/cgroup/user.slice/app/memory.current", mb(100)},
          {"sys/fs/cgroup/user.slice/memory.max", mb(800)},
          {"sys/fs/cgroup/user.slice/memory.current", mb(300)}},
         100 * MB},
        {"v2 in a namespace: the group is the mounted root",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/\n"},
          {"sys/fs/cgroup/memory.max", mb(256)},
          {"sys/fs/cgroup/memory.current", mb(6)}},
         250 * MB},
        {"v2 group at its limit has next to nothing",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", mb(100)},
          {"sys/fs/cgroup/app/memory.current", mb(101)}},
         1},
        {"v2 limit without the system's figure",
         {{"proc/self/mountinfo", kV2Mount},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", mb(300)},
          {"sys/fs/cgroup/app/memory.current", mb(100)}},
         200 * MB},
        {"v2 files of the group missing",
         {{"proc/meminfo", kMeminfo}, {"proc/self/mountinfo", kV2Mount}, {"proc/self/cgroup", "0::/app\n"}},
         1000 * MB},
        {"v2 group not known",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kV2Mount},
          {"sys/fs/cgroup/app/memory.max", mb(300)}},
         1000 * MB},
        {"v2 mount not known",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/cgroup", "0::/app\n"},
          {"sys/fs/cgroup/app/memory.max", mb(300)}},
         1000 * MB},
        {"v2 mounted at a path with a blank",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", "30 22 0:26 / /cg\\0402 rw - cgroup2 cgroup2 rw\n"},
          {"proc/self/cgroup", "0::/app\n"},
          {"cg 2/app/memory.max", mb(300)},
          {"cg 2/app/memory.current", mb(100)}},
         200 * MB},
        {"v1 limit, v2 unified hierarchy without controllers",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kHybridMounts},
          {"proc/self/cgroup", "9:name=systemd:/\n4:memory:/job/7\n1:cpu:/\n0::/\n"},
          {"sys/fs/cgroup/memory/job/7/memory.limit_in_bytes", mb(400)},
          {"sys/fs/cgroup/memory/job/7/memory.usage_in_bytes", mb(250)},
          {"sys/fs/cgroup/memory/job/7/memory.stat", "inactive_file 1\ntotal_inactive_file " + mb(50) + "\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/memory.usage_in_bytes", mb(3000)}},
         200 * MB},
        {"v1 ancestor's limit",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kHybridMounts},
          {"proc/self/cgroup", "4:cpuacct,memory:/job/7\n0::/\n"},
          {"sys/fs/cgroup/memory/job/7/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/job/7/memory.usage_in_bytes", mb(10)},
          {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", mb(100)},
          {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", mb(40)}},
         60 * MB},
        {"v1 huge limit is none",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo", kHybridMounts},
          {"proc/self/cgroup", "4:memory:/job\n"},
          {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", mb(10)}},
         1000 * MB},
        {"v1 mount of the container's own part of the hierarchy",
         {{"proc/meminfo", kMeminfo},
          {"proc/self/mountinfo",
           "35 31 0:32 /docker/abc /sys/fs/cgroup/memory ro,nosuid - cgroup cgroup rw,memory\n"},
          {"proc/self/cgroup", "4:memory:/docker/abc\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", mb(500)},
          {"sys/fs/cgroup/memory/memory.usage_in_bytes", mb(100)}},
         400 * MB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own tree, so that a limit file from an earlier case cannot lower a
        // later result.
        testing::TempDir dir;
        for (const auto& file : c.files) {
            const std::filesystem::path path = std::filesystem::path(dir.path()) / file.path;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << file.content;
        }
        EXPECT_EQ(AvailableMemory(dir.path()), c.available);
    }
}

// A sparse file as large as the memory available: refused before anything is
// allocated or read.
TEST(MemoryLimit, ReadingAFileLargerThanMemoryIsRefused)
{
    const std::size_t available = AvailableMemory();
    // With 0 the check would let the file through, and ReadLines would really try to read it.
    if (available == 0)
        GTEST_SKIP() << "the available memory is not known on this system";
    testing::TempDir dir;
    const std::string path = dir.File("huge.lng");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // Setting the length writes no data, so the file takes almost no disk space. Since twice its
    // size is needed, it is still refused if somewhat more memory becomes free before ReadLines
    // measures again.
    const bool sized = ::ftruncate(fd, static_cast<off_t>(available)) == 0;
    ::close(fd);
    if (!sized)
        GTEST_SKIP() << "the temporary folder cannot hold a sparse file of " << available << " bytes";
    try {
        ReadLines(path);
        FAIL() << "no error";
    } catch (const PlatformError& e) {
        // Only the start of the message is compared, because the amounts after it depend on the
        // machine and the moment.
        EXPECT_EQ(std::string(e.what()).rfind("File " + path + " is too large to open: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace glossator
