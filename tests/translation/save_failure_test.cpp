// A save that fails at any step leaves the file on disk and the tables as they were.
#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "merge_fixture.h"
#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::Row;

// Lists bare entry names, hidden ones included, so a leftover temporary file shows up whatever it
// is called. The set makes the comparison independent of the order in which the folder is read.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::vector<Row> ReferenceRows(const TranslationState& state)
{
    return testing::RowsOf(state, state.LST_MsgOriginale());
}

// Clears an injected failure however the test ends.
class InjectedFailure {
public:
    // The chosen step is held globally, outside any one save, and stays in force until None is
    // set. Copying is deleted because the destructor of a copy would clear the fault too early.
    explicit InjectedFailure(WriteStep step) { InjectWriteFailure(step); }
    ~InjectedFailure() { InjectWriteFailure(WriteStep::None); }
    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;
};

// A merged translation with an edit, and everything a failed save must keep.
class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest() : f(fkLng, idNumeric, Reference())
    {
        // Key 99 has no counterpart in the reference and counts as deleted. Keys 1 and 2 match,
        // and the reference's keys 100 to 129 are missing here, which gives the 30 inserted
        // messages checked later.
        f.Merge("Language=\"it\"\r\n1=\"Uno\"\r\n2=\"Due\"\r\n99=\"Vecchio\"\r\n");
        // Keys at rest are right-aligned to the longest one, three digits here, so key 2 is looked
        // up with two leading blanks.
        const int at = f.t.LST_MsgUtente().IndexOf("  2");
        f.t.Edit(TranslationEdit::MessageText(at, "Due \u00E8 modificato"));
        // The rows are taken after the edit, so a failed save that lost the edit would show as a
        // difference.
        referenceRows = ReferenceRows(f.t);
        customRows = testing::CustomRows(f.t);
    }

    // The three-digit keys force padding of keys 1 and 2, so a save that trims keys for writing
    // and does not pad them again is noticed.
    static std::string Reference()
    {
        std::string reference = "Language=\"en\"\r\n1=\"One\"\r\n2=\"Two\"\r\n";
        for (int key = 100; key < 130; ++key)
            reference += std::to_string(key) + "=\"Message " + std::to_string(key) + "\"\r\n";
        return reference;
    }

    // Saves to path, expecting the error text; then checks the tables.
    void ExpectSaveFails(const std::string& path, const std::string& message)
    {
        f.t.SetCustomPath(path);
        try {
            f.t.SaveCustomFile();
            // Non-fatal on purpose: FAIL would return here and skip the table checks below.
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        ExpectTablesAsBefore();
    }

    // A failed save leaves the translation unsaved; a save that succeeds is its clean point.
    void ExpectTablesAsBefore(bool unsaved = true)
    {
        const TranslationState& s = f.t;
        EXPECT_TRUE(s.LST_MsgOriginale().Sorted());
        EXPECT_TRUE(s.LST_MsgUtente().Sorted());
        EXPECT_EQ(ReferenceRows(s), referenceRows);  // keys right-aligned as at rest
        EXPECT_EQ(testing::CustomRows(s), customRows);
        // The one deleted line is key 99, and the 30 inserted messages are keys 100 to 129. A
        // failed save must not recount them.
        EXPECT_EQ(s.DeletedCount(), 1);
        EXPECT_EQ(s.InsertedCount(), 30);
        EXPECT_EQ(f.t.LanguageCode(), "it");
        EXPECT_EQ(f.t.Unsaved(), unsaved);
    }

    MergeFixture f;
    std::vector<Row> referenceRows;
    std::vector<Row> customRows;
};

TEST_F(SaveFailureTest, InterruptedAtEveryStep)
{
    struct StepCase {
        WriteStep step;
        bool targetExists;
    };
    const StepCase cases[] = {
        {WriteStep::Create, true}, {WriteStep::Write, true}, {WriteStep::Sync, true}, {WriteStep::Rename, true},
        {WriteStep::Create, false}, {WriteStep::Write, false}, {WriteStep::Sync, false}, {WriteStep::Rename, false},
    };
    // Differs from what the merged state would write, so even a partly replaced target is noticed.
    const std::string old = "Language=\"it\"\r\n1=\"precious\"\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (c.targetExists ? " over a file" : " new file"));
        testing::TempDir folder;
        const std::string target = folder.File("it.lng");
        if (c.targetExists)
            folder.Write("it.lng", old);
        // Taken once the old file is in place and before the fault is armed, so it holds either
        // just it.lng or nothing.
        const std::set<std::string> before = FilesIn(folder.path());
        {
            // The inner block ends the fault before the folder is examined and before the next
            // case or the final save runs.
            const InjectedFailure failure(c.step);
            // Create and Rename fail with the target's path in the message, Write and Sync with
            // the general stream error.
            const bool createOrRename = c.step == WriteStep::Create || c.step == WriteStep::Rename;
            ExpectSaveFails(target, createOrRename ? "Cannot create file " + target : "Stream write error");
        }
        EXPECT_EQ(FilesIn(folder.path()), before);  // no temporary file left
        // Without an old file there is nothing to read; the folder comparison above already shows
        // that no target appeared.
        if (c.targetExists) {
            EXPECT_EQ(testing::ReadBytes(target), old);
        }
    }

    // The same state saves normally once the fault is gone.
    testing::TempDir folder;
    f.t.SetCustomPath(folder.File("it.lng"));
    f.t.SaveCustomFile();
    // The merged translation was pure ASCII, so the edited letter is written in ANSI as the single
    // byte E8, not as two UTF-8 bytes.
    EXPECT_NE(testing::ReadBytes(folder.File("it.lng")).find("2=\"Due \xE8 modificato\""), std::string::npos);
    ExpectTablesAsBefore(false);
}

TEST_F(SaveFailureTest, PathThatCannotBeCreated)
{
    testing::TempDir folder;
    const std::string directory = folder.File("it.lng");
    std::filesystem::create_directory(directory);
    // A file inside shows that the failed save neither emptied nor replaced the directory that has
    // the target's name.
    folder.Write("it.lng/inside", "keep");
    // Three ways to fail: the target is a directory, its parent folder does not exist, or the path
    // is empty, where the message ends right after "file ".
    for (const std::string& path : {directory, folder.File("missing/it.lng"), std::string()}) {
        SCOPED_TRACE(path);
        ExpectSaveFails(path, "Cannot create file " + path);
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_EQ(FilesIn(directory), std::set<std::string>{"inside"});
    EXPECT_EQ(FilesIn(folder.path()), std::set<std::string>{"it.lng"});
}

TEST_F(SaveFailureTest, FolderOrFileWithoutWritePermission)
{
    if (testing::RunningAsRoot())
        GTEST_SKIP() << "running as root: permission bits do not stop root from writing";
    testing::TempDir folder;
    const std::string readOnlyFile = folder.Write("readonly.lng", "old");
    ::chmod(readOnlyFile.c_str(), 0444);
    // The folder is still writable here, and a rename needs write permission only on the folder,
    // so it could replace a read-only file. The save has to refuse because of the file's own mode.
    ExpectSaveFails(readOnlyFile, "Cannot create file " + readOnlyFile);
    EXPECT_EQ(testing::ReadBytes(readOnlyFile), "old");

    const std::string locked = folder.File("locked");
    std::filesystem::create_directory(locked);
    const std::string inLocked = locked + "/it.lng";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the folder is locked.
    std::ofstream(inLocked, std::ios::binary) << "old";
    ::chmod(locked.c_str(), 0555);
    // The opposite case: the old file may be written, but no new file can be created beside it, so
    // the message explains what to change.
    ExpectSaveFails(inLocked, "Cannot create file " + inLocked +
                                  ": the folder cannot be written (a save writes a new file beside the old one, "
                                  "then renames it). Make the folder writable and save again.");
    EXPECT_EQ(testing::ReadBytes(inLocked), "old");
    EXPECT_EQ(FilesIn(locked), std::set<std::string>{"it.lng"});
}

// A small tmpfs mounted for the test, unmounted afterwards.
class SmallFilesystem {
public:
    explicit SmallFilesystem(const std::string& folder) : folder_(folder)
    {
        // Mounting needs privileges many test runs lack. The reason is kept instead of thrown, so
        // the test can skip itself and say why.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            error_ = std::strerror(errno);
    }
    ~SmallFilesystem()
    {
        // An empty error_ means the mount succeeded; otherwise there is nothing to unmount.
        // MNT_DETACH detaches the mount even if something still holds it busy.
        if (error_.empty())
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    std::string folder_;
    std::string error_;
};

TEST(SaveOntoAFullDisk, FailsWithStreamWriteErrorAndKeepsTheOldFile)
{
    // Each line takes 55 bytes plus the digits of its key, about 117,000 bytes in all, well beyond
    // the 65,536 the disk holds.
    std::string reference;
    for (int key = 1; key <= 2000; ++key)
        reference += std::to_string(key) + "=\"A message long enough to fill a small disk quickly\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    // Only key 1 is translated. The other 1,999 messages are copied from the reference, so the
    // written file is nearly as large as the reference.
    f.Merge("1=\"Uno\"\r\n");
    const auto rows = testing::CustomRows(f.t);

    // Declared before the disk, so it is destroyed after it: the tmpfs is unmounted before its
    // folder is removed.
    testing::TempDir holder;
    const std::string mountPoint = holder.File("small");
    std::filesystem::create_directory(mountPoint);
    const SmallFilesystem disk(mountPoint);
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Error();

    const std::string target = mountPoint + "/it.lng";
    const std::string old = "1=\"Uno\"\r\n";
    // Written only after mounting, since a file put there earlier would be hidden beneath the
    // tmpfs.
    std::ofstream(target, std::ios::binary) << old;
    f.t.SetCustomPath(target);
    try {
        f.t.SaveCustomFile();
        ADD_FAILURE() << "no error: " << reference.size() << " bytes fit on a 64 KiB disk";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
    EXPECT_EQ(testing::ReadBytes(target), old);
    // The partly written temporary file must be gone as well, or the disk would stay full after
    // the error.
    EXPECT_EQ(FilesIn(mountPoint), std::set<std::string>{"it.lng"});
    EXPECT_EQ(testing::CustomRows(f.t), rows);
}

}  // namespace
}  // namespace glossator
