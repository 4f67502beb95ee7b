/*
 * The test lays out files, folders, links and link cycles in a temporary folder and checks what
 * ProbePath makes of each. Probe turns the three outcomes, present, missing or an error, into
 * text, so that a result can also come back from a child process running as another user.
 */
#include "platform/path_status.h"
#include "platform/platform_error.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "run_as_user.h"
#include "test_support.h"

namespace glossator {
namespace {

std::string Probe(const std::string& path)
{
    // Only FileOpenError is turned into text; any other exception passes through and fails the
    // case.
    try {
        return ProbePath(path) == PathState::Missing ? "Missing" : "Exists";
    } catch (const FileOpenError& e) {
        return e.what();
    }
}

TEST(ProbePath, TellsMissingFromPresentAndFromWhatCannotBeChecked)
{
    testing::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);  // nobody must get in when run as root
    dir.Write("it.lng", "x");
    std::filesystem::create_directory(dir.File("folder"));
    // Link targets are relative to the folder holding the link, so the bare names resolve inside
    // the temporary folder.
    std::filesystem::create_symlink("it.lng", dir.File("link.lng"));
    std::filesystem::create_symlink("new.lng", dir.File("dangling.lng"));
    std::filesystem::create_symlink("dangling.lng", dir.File("chain.lng"));
    // A link to itself, and below it a pair leading to each other. Neither ever reaches a name
    // that could be created, so they count as errors and not as missing.
    std::filesystem::create_symlink("loop.lng", dir.File("loop.lng"));
    std::filesystem::create_symlink("b.lng", dir.File("a.lng"));
    std::filesystem::create_symlink("a.lng", dir.File("b.lng"));
    std::filesystem::create_directory(dir.File("locked"));
    dir.Write("locked/it.lng", "x");
    ::chmod(dir.File("locked").c_str(), 0600);

    struct ProbeCase {
        std::string name;
        std::string expected;  // empty: "Cannot open file PATH"
        bool unprivileged = false;
    };
    const ProbeCase cases[] = {
        {"it.lng", "Exists"},
        {"folder", "Exists"},
        {"link.lng", "Exists"},
        {"missing.lng", "Missing"},
        {"no/such/folder/it.lng", "Missing"},
        {"dangling.lng", "Missing"},  // the file behind the link is still to be made
        {"chain.lng", "Missing"},
        {"loop.lng", ""},
        {"a.lng", ""},
        {"it.lng/x.lng", ""},
        {"locked/it.lng", "", true},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name);
        SCOPED_TRACE(path);
        const std::string expected = c.expected.empty() ? "Cannot open file " + path : c.expected;
        // Root can enter the locked folder despite its mode, so that case has to run without
        // privileges.
        const std::string seen = c.unprivileged ? testing::RunUnprivileged([&] { return Probe(path); }) : Probe(path);
        EXPECT_EQ(seen, expected);
    }
    ::chmod(dir.File("locked").c_str(), 0700);
}

}  // namespace
}  // namespace glossator
