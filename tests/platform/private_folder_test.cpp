/*
 * These tests check that MakePrivateFolder creates missing folders for their owner alone and
 * refuses existing ones that other users could write in or replace. The refusals come from a
 * table: every case starts from a good pair of parent and folder, spoils one thing and names the
 * complaint expected. Cases that need another owner run only as root.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/platform_error.h"
#include "platform/private_folder.h"
#include "run_as_user.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::TempDir;

// Keeps the set-id and sticky bits along with the permissions. A path that cannot be examined
// gives 0, which matches none of the modes expected here.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(PrivateFolder, MissingFoldersAreMadeForTheUserAlone)
{
    TempDir dir;
    // With no mask in force, the 0700 found below must come from MakePrivateFolder itself; a mask
    // of 077 would hide a folder requested with 0777. The mask belongs to the whole process, so it
    // is put back right after the call.
    const mode_t mask = ::umask(0);
    EXPECT_NO_THROW(MakePrivateFolder(dir.File("state/glossator/recovery/")));
    ::umask(mask);
    // The folder in between must be closed too, not just the last one.
    EXPECT_EQ(ModeOf(dir.File("state/glossator")), 0700u);
    EXPECT_EQ(ModeOf(dir.File("state/glossator/recovery")), 0700u);
    // Made once, it is taken as it is.
    EXPECT_NO_THROW(MakePrivateFolder(dir.File("state/glossator/recovery")));
}

// A folder others can write in, or one they may swap, would let them read
// or plant journals.
TEST(PrivateFolder, AFolderOthersCanReachIntoIsRefused)
{
    struct Case {
        const char* name;
        // The parent matters because whoever can write in it can rename the folder and put another
        // in its place. A sticky parent is accepted, since there only the owners of the entry or
        // of the parent, or root, may do that.
        std::function<void(const std::string& parent, const std::string& folder)> prepare;
        const char* problem;  // none: accepted
        bool needsRoot = false;
    };
    const std::vector<Case> cases = {
        {"another user's", [](const std::string&, const std::string& folder) {
             ASSERT_EQ(::chown(folder.c_str(), testing::kNobody, testing::kNoGroup), 0);
         }, "belongs to another user", true},
        {"world-writable", [](const std::string&, const std::string& folder) { ::chmod(folder.c_str(), 0777); },
         "others may write in it"},
        {"group-writable", [](const std::string&, const std::string& folder) { ::chmod(folder.c_str(), 0770); },
         "others may write in it"},
        {"in a folder anyone may write", [](const std::string& parent, const std::string&) {
             ::chmod(parent.c_str(), 0777);
         }, "others may replace it"},
        {"in a folder of another user", [](const std::string& parent, const std::string&) {
             ASSERT_EQ(::chown(parent.c_str(), testing::kNobody, testing::kNoGroup), 0);
         }, "others may replace it", true},
        {"in a sticky folder anyone may write, as /tmp",
         [](const std::string& parent, const std::string&) { ::chmod(parent.c_str(), 01777); }, nullptr},
        {"readable by others", [](const std::string&, const std::string& folder) { ::chmod(folder.c_str(), 0755); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !testing::RunningAsRoot())
            continue;  // only root can give a folder away
        TempDir dir;
        const std::string parent = dir.File("glossator");
        const std::string folder = parent + "/recovery";
        // Both start as 0700 and belong to the user running the test, so whatever is refused is
        // due to prepare alone.
        ASSERT_EQ(::mkdir(parent.c_str(), 0700), 0);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        c.prepare(parent, folder);
        if (!c.problem) {
            EXPECT_NO_THROW(MakePrivateFolder(folder));
            continue;
        }
        try {
            MakePrivateFolder(folder);
            ADD_FAILURE() << "accepted";
        } catch (const PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
            // The message names the folder asked for, even when the trouble lies with its parent.
            EXPECT_NE(std::string(error.what()).find(folder), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace glossator
