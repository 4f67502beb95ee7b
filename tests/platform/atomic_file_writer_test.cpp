/*
 * Checks that a save replaces a file completely or leaves the old one as it was, and that no
 * temporary stays behind. A save writes a hidden temporary beside the final file and renames it
 * over that file on commit, so the tests look at the folder as well as at the content. A table of
 * cases covers owners, groups, permissions, links and odd names, partly saving as another user.
 * The last tests kill a save midway and check that a later one removes the leftover but spares a
 * save still under way.
 */
#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>

#include "run_as_user.h"
#include "test_support.h"

namespace glossator {
namespace {

// Counts the direct entries of any type, hidden ones included, so a forgotten temporary raises the
// number.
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
    // The carriage return has to arrive as given: the content is bytes, with no line-end
    // conversion.
    WriteFileAtomically(target, "new\r\n");
    EXPECT_EQ(testing::ReadBytes(target), "new\r\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(AtomicFileWriter, FollowsASymbolicLink)
{
    // A rename onto the link's own path would replace the link with a plain file, so the writer
    // has to work on the file it leads to.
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
    // Failures to create and to rename are reported with the target's path, failures to write and
    // to sync as a stream error without it.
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
        // Switched off before the next round and before other tests, which would otherwise fail at
        // the injected step.
        InjectWriteFailure(WriteStep::None);
        EXPECT_EQ(testing::ReadBytes(target), "precious");
        EXPECT_EQ(FilesIn(dir.path()), 1);
    }
}

TEST(AtomicFileWriter, TargetsThatCannotBeCreated)
{
    testing::TempDir dir;
    // No name at all, a folder that does not exist, and a path that is itself a folder.
    std::vector<std::string> targets = {"", dir.File("no/such/folder/out.lng"), dir.path()};
    std::string readOnlyFile;
    // Permission bits do not stop root, so the read-only case can only be tried as an ordinary
    // user.
    if (!testing::RunningAsRoot()) {
        readOnlyFile = dir.Write("readonly.lng", "keep");
        ::chmod(readOnlyFile.c_str(), 0444);
        targets.push_back(readOnlyFile);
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
    // A rename needs write permission on the folder only and would replace a read-only file
    // without complaint. The writer has to refuse such a target itself.
    if (!readOnlyFile.empty()) {
        EXPECT_EQ(testing::ReadBytes(readOnlyFile), "keep");
    }
}

// Saves that must keep what the old file was to the people sharing it, and
// targets whose path is out of the ordinary. Each case is checked on disk.

constexpr uid_t kOtherUid = 1234;
// chown takes plain numbers, so no account or group with these ids has to exist.
constexpr gid_t kOtherGid = 1234;

// A group of the running user besides its own, to share a file through.
std::optional<gid_t> OtherGroupOfMine()
{
    // Called with size 0, getgroups only returns the count. The max turns its -1 on failure into
    // an empty list.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t gid : groups) {
        // The list may contain the effective group. A new file could get that one anyway, so
        // keeping it would prove nothing.
        if (gid != ::getegid())
            return gid;
    }
    return std::nullopt;
}

// Reports on a link itself and not on what it leads to. If the call fails, the test is marked as
// failed and the caller gets a zeroed structure.
struct stat Lstat(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Decides under which identity the save runs; preparing and checking stay with the user running
// the test.
enum class Saver {
    Self,
    Unprivileged,  // nobody when the test runs as root
    OtherMember,   // nobody in the group kOtherGid; needs root
};

// Carries a case's state from its preparation to its check. The test sets file and path before it
// calls prepare, which may fill in gid for the check to compare.
struct Scene {
    testing::TempDir dir;
    std::string file;  // what is saved, in dir
    std::string path;
    gid_t gid = 0;     // the group the file was given
};

// One row of the table. The steps are plain function pointers, so their lambdas can capture
// nothing and share data through the Scene.
struct SaveCase {
    const char* name;
    std::string file;  // saved, in the case's folder
    Saver saver;
    // Sets the case up; returns why it cannot run here, or nothing.
    std::string (*prepare)(Scene&);
    // An empty string differs from nullptr: the save must fail, and its message must end after the
    // path.
    const char* error;  // nullptr: saved; else what follows "Cannot create file PATH"
    void (*check)(const Scene&);
};

// GoogleTest finds this through the namespace of SaveCase and prints the name where it would
// otherwise dump the object's bytes.
void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

// The empty result means that the case can run, so this function can stand in the table as a
// preparation of its own.
std::string WriteOld(Scene& s)
{
    s.dir.Write(s.file, "old");
    return {};
}

void ExpectNew(const Scene& s)
{
    EXPECT_EQ(testing::ReadBytes(s.path), "new");
}

void ExpectOld(const Scene& s)
{
    EXPECT_EQ(testing::ReadBytes(s.path), "old");
}

// The mode decides who besides the owner may write: 0640 nobody, 0664 the group, 0666 everyone.
std::string SharedFileOfAnotherUser(Scene& s, mode_t mode)
{
    if (!testing::RunningAsRoot())
        return "only root can set up a file of another user";
    s.gid = kOtherGid;
    s.dir.Write(s.file, "old");
    EXPECT_EQ(::chown(s.path.c_str(), kOtherUid, kOtherGid), 0);
    EXPECT_EQ(::chmod(s.path.c_str(), mode), 0);
    return {};
}

// The names become parts of test names, so they must be unique and consist of letters, digits or
// underscores. The case with 244 letters has a name of 248 bytes; a temporary adds 8, which makes
// 256, one more than the usual limit of 255.
const SaveCase kSaveCases[] = {
    {"GroupKept", "it.lng", Saver::Self,
     [](Scene& s) -> std::string {
         // Root may hand a file to any group, other users only to one they belong to.
         const auto gid = testing::RunningAsRoot() ? std::optional<gid_t>(kOtherGid) : OtherGroupOfMine();
         if (!gid)
             return "the user is in no group besides its own";
         s.gid = *gid;
         WriteOld(s);
         // The uid -1 leaves the owner as it is.
         EXPECT_EQ(::chown(s.path.c_str(), static_cast<uid_t>(-1), s.gid), 0);
         // Set explicitly because a common umask would take away the group's write bit, the very
         // bit a new file could lose.
         EXPECT_EQ(::chmod(s.path.c_str(), 0664), 0);
         return {};
     },
     nullptr,
     [](const Scene& s) {
         ExpectNew(s);
         const auto info = Lstat(s.path);
         EXPECT_EQ(info.st_uid, ::geteuid());
         EXPECT_EQ(info.st_gid, s.gid);
         EXPECT_EQ(info.st_mode & 07777, 0664u);
     }},
    {"OwnerKeptWhenRootSaves", "it.lng", Saver::Self,
     [](Scene& s) { return SharedFileOfAnotherUser(s, 0640); }, nullptr,
     [](const Scene& s) {
         ExpectNew(s);
         const auto info = Lstat(s.path);
         // Without a change of owner, a file newly made by root would belong to root.
         EXPECT_EQ(info.st_uid, kOtherUid);
         EXPECT_EQ(info.st_gid, kOtherGid);
         EXPECT_EQ(info.st_mode & 07777, 0640u);
     }},
    {"AnotherMemberSavesForTheGroup", "it.lng", Saver::OtherMember,
     [](Scene& s) { return SharedFileOfAnotherUser(s, 0664); }, nullptr,
     [](const Scene& s) {
         // The group's write bit admits this saver, and as a member it may pass its new file on to
         // that group.
         ExpectNew(s);
         const auto info = Lstat(s.path);
         EXPECT_EQ(info.st_uid, testing::kNobody);  // the owner only root could keep
         EXPECT_EQ(info.st_gid, kOtherGid);
         EXPECT_EQ(info.st_mode & 07777, 0664u);
     }},
    {"GroupTheSaverIsNotIn", "it.lng", Saver::Unprivileged,
     [](Scene& s) { return SharedFileOfAnotherUser(s, 0666); }, ": cannot keep the file's group",
     [](const Scene& s) {
         // Everyone may write this file, but a user outside the group cannot give a new file to
         // it. The save fails rather than change who shares the file.
         ExpectOld(s);
         const auto info = Lstat(s.path);
         EXPECT_EQ(info.st_uid, kOtherUid);
         EXPECT_EQ(info.st_gid, kOtherGid);
     }},
    {"FolderWithoutSearchPermission", "locked/it.lng", Saver::Unprivileged,
     [](Scene& s) -> std::string {
         // Mode 0600 lacks the search bit, so nothing inside the folder can be reached by path,
         // not even by its owner. The file has to be written before that mode is set.
         std::filesystem::create_directory(s.dir.File("locked"));
         WriteOld(s);
         ::chmod(s.dir.File("locked").c_str(), 0600);
         return {};
     },
     "",
     [](const Scene& s) {
         ::chmod(s.dir.File("locked").c_str(), 0700);
         // Readable again only because the search bit was given back just before; the test's final
         // walk through the folders needs it too.
         ExpectOld(s);
     }},
    // The file may be written, its folder not: the reason and the way out are named.
    {"WritableFileInAFolderThatCannotBeWritten", "locked/it.lng", Saver::Unprivileged,
     [](Scene& s) -> std::string {
         std::filesystem::create_directory(s.dir.File("locked"));
         WriteOld(s);
         ::chmod(s.path.c_str(), 0666);
         ::chmod(s.dir.File("locked").c_str(), 0555);
         return {};
     },
     ": the folder cannot be written (a save writes a new file beside the old one, then renames it). "
     "Make the folder writable and save again.",
     [](const Scene& s) {
         ::chmod(s.dir.File("locked").c_str(), 0755);
         ExpectOld(s);
     }},
    {"NewFileInAFolderThatCannotBeWritten", "locked/it.lng", Saver::Unprivileged,
     [](Scene& s) -> std::string {
         std::filesystem::create_directory(s.dir.File("locked"));
         ::chmod(s.dir.File("locked").c_str(), 0555);
         return {};
     },
     ": the folder cannot be written (a save writes a new file beside the old one, then renames it). "
     "Make the folder writable and save again.",
     [](const Scene& s) {
         ::chmod(s.dir.File("locked").c_str(), 0755);
         EXPECT_FALSE(std::filesystem::exists(s.path));
     }},
    {"ThroughAFile", "it.lng/x.lng", Saver::Self,
     [](Scene& s) -> std::string {
         // A regular file stands where the path needs a folder, so the path cannot be resolved.
         s.dir.Write("it.lng", "old");
         return {};
     },
     "", [](const Scene& s) { EXPECT_EQ(testing::ReadBytes(s.dir.File("it.lng")), "old"); }},
    {"LinkLoop", "a.lng", Saver::Self,
     [](Scene& s) -> std::string {
         // Each link leads to the other, so following them has no end and must finish in an error.
         std::filesystem::create_symlink("b.lng", s.dir.File("a.lng"));
         std::filesystem::create_symlink("a.lng", s.dir.File("b.lng"));
         return {};
     },
     "",
     [](const Scene& s) {
         EXPECT_EQ(std::filesystem::read_symlink(s.dir.File("a.lng")), "b.lng");
         EXPECT_EQ(std::filesystem::read_symlink(s.dir.File("b.lng")), "a.lng");
     }},
    {"DanglingLink", "link.lng", Saver::Self,
     [](Scene& s) -> std::string {
         // The link's target does not exist yet. The save has to create it there and leave the
         // link in place.
         std::filesystem::create_symlink("it.lng", s.path);
         return {};
     },
     nullptr,
     [](const Scene& s) {
         EXPECT_EQ(std::filesystem::read_symlink(s.path), "it.lng");
         EXPECT_TRUE(S_ISREG(Lstat(s.dir.File("it.lng")).st_mode));
         EXPECT_EQ(testing::ReadBytes(s.dir.File("it.lng")), "new");
     }},
    {"DanglingChainThroughAnotherFolder", "link.lng", Saver::Self,
     [](Scene& s) -> std::string {
         std::filesystem::create_directory(s.dir.File("sub"));
         std::filesystem::create_symlink("sub/inner.lng", s.path);
         // A relative link counts from the folder it lies in: ../it.lng inside sub means it.lng in
         // the case's folder. Counted from the first link's folder, it would end up outside.
         std::filesystem::create_symlink("../it.lng", s.dir.File("sub/inner.lng"));
         return {};
     },
     nullptr,
     [](const Scene& s) {
         EXPECT_EQ(std::filesystem::read_symlink(s.path), "sub/inner.lng");
         EXPECT_EQ(std::filesystem::read_symlink(s.dir.File("sub/inner.lng")), "../it.lng");
         EXPECT_EQ(testing::ReadBytes(s.dir.File("it.lng")), "new");
     }},
    {"LongestName", std::string(251, 'a') + ".lng", Saver::Self, WriteOld, nullptr, ExpectNew},
    {"NameTooLongForAWholeTemporaryName", std::string(244, 'a') + ".lng", Saver::Self, WriteOld, nullptr,
     ExpectNew},
    {"NameNotUtf8", "caf\xe9.lng", Saver::Self, WriteOld, nullptr, ExpectNew},
};

class SaveTarget : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveTarget, LeavesOnDiskWhatItShould)
{
    const SaveCase& c = GetParam();
    Scene scene;
    scene.file = c.file;
    scene.path = scene.dir.File(c.file);
    if (c.saver != Saver::Self)
        ::chmod(scene.dir.path().c_str(), 0777);  // another user saves in it
    // Runs as the test's own user, before any change of identity. A reason skips the case instead
    // of failing it.
    if (const std::string reason = c.prepare(scene); !reason.empty())
        GTEST_SKIP() << reason;

    // Turns the outcome into a string, empty on success, so that each kind of saver gives back the
    // same thing to compare.
    const auto save = [&]() -> std::string {
        try {
            WriteFileAtomically(scene.path, "new");
            return {};
        } catch (const PlatformError& e) {
            return e.what();
        }
    };
    std::string seen;
    switch (c.saver) {
    case Saver::Self:
        seen = save();
        break;
    case Saver::Unprivileged:
        seen = testing::RunUnprivileged(save);
        break;
    case Saver::OtherMember:
        // The added group is what sets this saver apart from the unprivileged one.
        seen = testing::RunAsUser(testing::kNobody, testing::kNoGroup, {kOtherGid}, save);
        break;
    }
    EXPECT_EQ(seen, c.error ? "Cannot create file " + scene.path + c.error : "");
    // Must come before the walk below, since some checks first reopen a folder that the
    // preparation had locked.
    c.check(scene);
    // Temporaries start with a dot and no case uses such a name itself, so any hit is a leftover.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scene.dir.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(AtomicFileWriter, SaveTarget, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST(AtomicFileWriter, TemporaryBesideALongNameFitsTheLimitAndStaysUtf8)
{
    std::string accented;
    for (int i = 0; i < 125; ++i)
        accented += "\xc3\xa9";  // é: the cut falls inside one of them
    // Both names have 255 bytes: 251 + 4, and 125 times 2 + 5. The eight bytes added for a
    // temporary leave room for 247 bytes of the name, an odd number, while each é takes two.
    for (const std::string& name : {std::string(251, 'a') + ".lng", accented + "a.lng"}) {
        ASSERT_EQ(name.size(), 255u);
        testing::TempDir dir;
        AtomicFileWriter writer(dir.File(name));
        writer.Write("new");
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            entries.push_back(entry.path().filename().string());
        // Before the commit the target does not exist, so the single entry is the temporary.
        ASSERT_EQ(entries.size(), 1u);
        const std::string& temporary = entries.front();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(temporary.front(), '.');
        EXPECT_TRUE(IsWellFormedUtf8(temporary)) << temporary;
        writer.Commit();
        EXPECT_EQ(testing::ReadBytes(dir.File(name)), "new");
        EXPECT_EQ(FilesIn(dir.path()), 1);
    }
}

// Sorted because a directory is read in no particular order, and because set_difference below
// needs sorted input.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save of target killed (SIGKILL) after its temporary was written, before
// the rename; returns the temporary's name.
std::string TemporaryOfAKilledSave(const std::string& folder, const std::string& target)
{
    // The folder is passed separately because the target may be a link whose temporary is made
    // elsewhere. The new name is found by comparing the listings before and after.
    const std::vector<std::string> before = NamesIn(folder);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            AtomicFileWriter writer(target);
            writer.Write("half written");
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    // An ordinary exit would mean that the child failed before its signal. SIGKILL cannot be
    // caught, so no destructor gets to remove the temporary.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::vector<std::string> made;
    const std::vector<std::string> after = NamesIn(folder);
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(made));
    EXPECT_EQ(made.size(), 1u);
    return made.empty() ? std::string() : made.front();
}

TEST(AtomicFileWriter, ASaveRemovesTheTemporariesOfKilledSavesOfItsTargetOnly)
{
    testing::TempDir dir;
    const std::string target = dir.Write("out.lng", "old");
    const std::string killed = TemporaryOfAKilledSave(dir.path(), target);
    // The name is a dot, the target's name, another dot and six characters: 1 + 7 + 1 + 6 = 15.
    ASSERT_TRUE(killed.starts_with(".out.lng.") && killed.size() == 15) << killed;
    dir.Write(".out.lng.Ab12Cd", "left by a writer that took no lock");
    // A save under way holds its temporary (a lock of its own open file, as
    // another process would).
    AtomicFileWriter live(target);
    live.Write("live");
    // Each name misses the pattern in one point: another target, five or seven characters, no
    // leading dot, a hyphen among the six, or no second dot. The last three fit the pattern but
    // are a folder, a link and a pipe.
    std::vector<std::string> others = {".other.lng.ABCDEF", ".out.lng.ABCDE", ".out.lng.ABCDEFG",
                                       "out.lng.ABCDEF",    ".out.lng.AB-DEF", ".out.lngXABCDEF", ".out.lng.Dir123",
                                       ".out.lng.Link12",   ".out.lng.Fifo12"};
    for (const std::string& name : {others[0], others[1], others[2], others[3], others[4], others[5]})
        dir.Write(name, "not ours");
    std::filesystem::create_directory(dir.File(others[6]));
    std::filesystem::create_symlink("out.lng", dir.File(others[7]));
    // Opening a pipe for reading can block until a writer comes, so a cleanup that simply opened
    // each match could hang here.
    ASSERT_EQ(::mkfifo(dir.File(others[8]).c_str(), 0600), 0);
    // Taken before the save: everything present except the two stale temporaries, which are all
    // that it may remove.
    const std::vector<std::string> liveAndOthers = [&] {
        std::vector<std::string> names = NamesIn(dir.path());
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [&](const std::string& n) { return n == killed || n == ".out.lng.Ab12Cd"; }),
                    names.end());
        return names;
    }();
    ASSERT_EQ(liveAndOthers.size(), others.size() + 2);  // the target and the live temporary

    WriteFileAtomically(target, "new");
    EXPECT_EQ(NamesIn(dir.path()), liveAndOthers);
    EXPECT_EQ(testing::ReadBytes(target), "new");
    EXPECT_EQ(testing::ReadBytes(dir.File(others[0])), "not ours");
    // The earlier writer still has its temporary and commits last, so its content replaces that of
    // the save in between.
    live.Commit();
    EXPECT_EQ(testing::ReadBytes(target), "live");
    // The live temporary has become the target, which leaves the nine other entries and the
    // target.
    EXPECT_EQ(FilesIn(dir.path()), static_cast<int>(others.size()) + 1);
}

TEST(AtomicFileWriter, ThroughALinkTheStaleTemporariesBesideWhatItLeadsToGo)
{
    testing::TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    const std::string real = dir.Write("real/it.lng", "old");
    std::filesystem::create_symlink("real/it.lng", dir.File("link.lng"));
    // The save goes through the link, but its temporary appears in real, beside the file that the
    // rename will replace.
    const std::string killed = TemporaryOfAKilledSave(dir.File("real"), dir.File("link.lng"));
    ASSERT_FALSE(killed.empty());
    dir.Write(".link.lng.ABCDEF", "beside the link: not a temporary of this save");
    // Called on its own, without a save, so the old content must still be there afterwards.
    RemoveStaleTemporaries(dir.File("link.lng"));
    EXPECT_EQ(NamesIn(dir.File("real")), std::vector<std::string>({"it.lng"}));
    // This name would fit a target called link.lng, but the cleanup goes by the name and folder of
    // the file behind the link.
    EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>({".link.lng.ABCDEF", "link.lng", "real"}));
    EXPECT_EQ(testing::ReadBytes(real), "old");
}

}  // namespace
}  // namespace glossator
