#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace glossator {
namespace {

int FilesIn(const std::string& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(AtomicFileWriter, ReplacesTheFileAndKeepsItsPermissions)
{
    testing::TempDir dir;
    const std::string target = dir.Write("out.lng", "old");
    ::chmod(target.c_str(), 0640);
    WriteFileAtomically(target, "new\r\n");
    EXPECT_EQ(testing::ReadBytes(target), "new\r\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(AtomicFileWriter, FollowsASymbolicLink)
{
    testing::TempDir dir;
    const std::string real = dir.Write("real.lng", "old");
    const std::string link = dir.File("link.lng");
    std::filesystem::create_symlink(real, link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::ReadBytes(real), "new");
}

TEST(AtomicFileWriter, EveryInterruptedStepLeavesTheOldFileAndNoTemporary)
{
    struct StepCase {
        WriteStep step;
        std::string message;
    };
    testing::TempDir dir;
    const std::string target = dir.Write("out.lng", "precious");
    const StepCase cases[] = {
        {WriteStep::Create, "Cannot create file " + target},
        {WriteStep::Write, "Stream write error"},
        {WriteStep::Sync, "Stream write error"},
        {WriteStep::Rename, "Cannot create file " + target},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        InjectWriteFailure(c.step);
        try {
            WriteFileAtomically(target, "replacement");
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        InjectWriteFailure(WriteStep::None);
        EXPECT_EQ(testing::ReadBytes(target), "precious");
        EXPECT_EQ(FilesIn(dir.path()), 1);
    }
}

TEST(AtomicFileWriter, TargetsThatCannotBeCreated)
{
    testing::TempDir dir;
    std::vector<std::string> targets = {"", dir.File("no/such/folder/out.lng"), dir.path()};
    std::string readOnlyFile;
    if (!testing::RunningAsRoot()) {
        readOnlyFile = dir.Write("readonly.lng", "keep");
        ::chmod(readOnlyFile.c_str(), 0444);
        targets.push_back(readOnlyFile);
        const std::string lockedFolder = dir.File("locked");
        std::filesystem::create_directory(lockedFolder);
        ::chmod(lockedFolder.c_str(), 0555);
        targets.push_back(lockedFolder + "/out.lng");
    }
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        try {
            WriteFileAtomically(target, "x");
            ADD_FAILURE() << "no error";
        } catch (const FileCreateError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + target);
        }
    }
    if (!readOnlyFile.empty()) {
        EXPECT_EQ(testing::ReadBytes(readOnlyFile), "keep");
    }
}

}  // namespace
}  // namespace glossator
