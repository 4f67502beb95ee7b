// What the document knows of the translation's file on disk: whether another
// program changed it since it was read or saved, whether its reading stopped
// at a NUL byte, and whether it is the reference itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "merge_fixture.h"
#include "platform/platform_error.h"
#include "translation/reference_as_translation.h"

namespace glossator {
namespace {

using testing::MergeFixture;

const std::string kReference = "1=\"One\"\r\n2=\"Two\"\r\n";
const std::string kCustom = "1=\"Uno\"\r\n2=\"Due\"\r\n";

// Truncates and writes in place, so the path keeps its file. Binary mode leaves the \r\n pairs as
// given. The unnamed stream is destroyed at the end of the statement, which closes it, so the
// bytes have left the stream before the next check looks at the file.
void Rewrite(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each case runs the same course on a fixture of its own: merge, find nothing changed, apply the
// change, compare, save, find nothing changed, then rewrite the file and find it changed.
TEST(FileOnDisk, ChangedSinceReadOrSaved)
{
    const struct {
        const char* name;
        bool newTranslation;
        std::function<void(MergeFixture&)> change;
        bool changed;
    } cases[] = {
        {"untouched", false, [](MergeFixture&) {}, false},
        {"written into by another program", false,
         [](MergeFixture& f) { Rewrite(f.customPath, kCustom + "3=\"Tre\"\r\n"); }, true},
        {"replaced by another document's save", false,
         [](MergeFixture& f) {
             // A second state on the same two paths plays the other document. It saves through the
             // product's own code, and the state in the fixture hears nothing of it except through
             // the disk.
             TranslationState other;
             other.LoadReference(f.referencePath, fkLng, idNumeric);
             other.SetCustomPath(f.customPath);
             other.MergeCustomFile(f.customPath);
             other.Edit(TranslationEdit::MessageText(0, "Uno!"));
             other.SaveCustomFile();
         },
         true},
        {"deleted", false, [](MergeFixture& f) { std::filesystem::remove(f.customPath); }, false},
        {"a folder in its place", false,
         [](MergeFixture& f) {
             // The name has to be free before a directory can take it. Like a deletion, a folder
             // at the path is expected not to count as a change.
             std::filesystem::remove(f.customPath);
             std::filesystem::create_directory(f.customPath);
         },
         false},
        {"new, still missing", true, [](MergeFixture&) {}, false},
        {"new, created since", true, [](MergeFixture& f) { Rewrite(f.customPath, kCustom); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, kReference);
        if (c.newTranslation) {
            // Nothing has written new.lng, so the merge starts from a missing file. Storing the
            // path in the fixture makes the later change, save and rewrite act on it too.
            f.customPath = f.dir.File("new.lng");
            f.MergePath(f.customPath);
        } else {
            f.Merge(kCustom);
        }
        EXPECT_FALSE(f.t.CustomChangedOnDisk());
        c.change(f);
        EXPECT_EQ(f.t.CustomChangedOnDisk(), c.changed);
        // A save is the new point of comparison.
        if (std::filesystem::is_directory(f.customPath))
            std::filesystem::remove(f.customPath);
        // In the deleted, folder and still-missing cases no file is there at this point, so the
        // save has to create it.
        f.Save();
        EXPECT_FALSE(f.t.CustomChangedOnDisk());
        // Nine bytes where kCustom has eighteen.
        Rewrite(f.customPath, "1=\"Uno\"\r\n");
        EXPECT_TRUE(f.t.CustomChangedOnDisk());
    }
}

TEST(FileOnDisk, ANulIsForgottenOnceTheFileIsSaved)
{
    MergeFixture f(fkLng, idNumeric, kReference);
    // The length is passed because a plain C string would end at the NUL: 9 + 10 + 8 + 9 = 36
    // bytes, with the NUL at offset 13, inside the second line.
    f.Merge(std::string("1=\"Uno\"\r\n2=\"D\0ue\"\r\n; note\r\n3=\"Tre\"\r\n", 36));
    EXPECT_TRUE(f.t.CustomHeldNul());
    // The rest of the line that holds the NUL counts as one, then come the note and key 3: three
    // lines.
    EXPECT_EQ(f.t.CustomLinesAfterNul(), 3);
    const std::string written = f.Save();
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_FALSE(f.t.CustomHeldNul());
    EXPECT_EQ(f.t.CustomLinesAfterNul(), 0);

    // Read again, it has none; another file with one has.
    f.MergePath(f.customPath);
    EXPECT_FALSE(f.t.CustomHeldNul());
    // Seven characters and the NUL make eight. Nothing follows it, so the file held a NUL and yet
    // no line was left unread: the two answers are independent.
    f.Merge(std::string("1=\"Uno\"\0", 8));
    EXPECT_TRUE(f.t.CustomHeldNul());
    EXPECT_EQ(f.t.CustomLinesAfterNul(), 0);
}

TEST(FileOnDisk, TheReferenceIsNoTranslation)
{
    testing::TempDir dir;
    const std::string reference = dir.Write("english.lng", kReference);
    const std::string other = dir.Write("italiano.lng", kReference);  // the same bytes, another file
    // The target is relative, so it is resolved from the link's own folder and not from the
    // current one.
    std::filesystem::create_symlink("english.lng", dir.File("link.lng"));
    // A hard link has a name of its own and nothing to resolve, so comparing paths cannot reveal
    // it; only the identity of the file can.
    std::filesystem::create_hard_link(reference, dir.File("hard.lng"));
    // The folder must exist, or the system could not follow "sub/../english.lng".
    std::filesystem::create_directory(dir.File("sub"));
    const std::string cwd = std::filesystem::current_path().string();
    // Makes the bare name "english.lng" mean the reference. The current folder belongs to the
    // whole process, so it is put back at the end of the test.
    std::filesystem::current_path(dir.path());
    const struct {
        std::string custom;
        bool same;
    } cases[] = {
        {reference, true},
        {dir.File("sub/../english.lng"), true},
        {"english.lng", true},
        {dir.File("link.lng"), true},
        {dir.File("hard.lng"), true},
        {other, false},
        {dir.File("new.lng"), false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custom);
        EXPECT_EQ(IsReferenceFile(reference, c.custom), c.same);
        if (c.same) {
            try {
                RefuseReferenceAsTranslation(reference, c.custom);
                ADD_FAILURE() << "not refused";
            } catch (const PlatformError& e) {
                // The message names the path as the caller wrote it, such as "english.lng" or the
                // link, not the file it leads to.
                EXPECT_EQ(std::string(e.what()),
                          c.custom + " is the reference file: a translation saved there would overwrite the "
                                     "reference. Choose another file for the translation.");
            }
        } else {
            EXPECT_NO_THROW(RefuseReferenceAsTranslation(reference, c.custom));
        }
    }
    // A reference gone since it was read is still its own path.
    std::filesystem::remove(reference);
    // With the file gone there is no identity left to compare, so the answer has to come from the
    // paths, with "sub/.." folded away.
    EXPECT_TRUE(IsReferenceFile(reference, dir.File("sub/../english.lng")));
    EXPECT_FALSE(IsReferenceFile(reference, dir.File("new.lng")));
    std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace glossator
