// A product's translations beside its reference, and what a list of them shows of each.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/platform_error.h"
#include "test_support.h"
#include "translation/language_folder.h"
#include "translation/translation_summary.h"

namespace glossator {
namespace {

using testing::TempDir;

// Keeps the order of Files(), so the comparisons below check the sorting as well as the selection.
std::vector<std::string> NamesOf(const LanguageFolder& folder)
{
    std::vector<std::string> names;
    for (const LanguageFile& file : folder.Files())
        names.push_back(file.name);
    return names;
}

TEST(LanguageFolder, ListsTheFilesOfTheReferencesExtensionBesideIt)
{
    TempDir dir;
    dir.Write("Default.isl", "[Messages]\n");
    // Polish.ISL shows that the case of the extension does not matter. The last five stay out:
    // notes.txt has another extension, "isl" has no dot, ".isl" has nothing before it, and the
    // other two merely contain .isl before their real extension.
    for (const char* name : {"french.isl", "German.isl", "Polish.ISL", "Zulu.isl", "notes.txt", "isl", ".isl",
                             "Danish.isl.glossator.json", "Dutch.isl.bak"})
        dir.Write(name, "");
    // Deep.isl lies one level down and must not appear, since only the folder itself is listed.
    std::filesystem::create_directories(dir.File("Unofficial/Deep.isl.d"));
    dir.Write("Unofficial/Deep.isl", "");
    std::filesystem::create_directory(dir.File("X.isl"));  // listed: a reader learns it cannot be read
    ::symlink("Default.isl", dir.File("Link.isl").c_str());  // the reference under another name
    ::link(dir.File("Default.isl").c_str(), dir.File("Hard.isl").c_str());

    LanguageFolder folder(dir.path(), dir.File("Default.isl"));
    folder.Refresh();
    // By bytes: capitals first.
    EXPECT_EQ(NamesOf(folder), (std::vector<std::string>{"German.isl", "Polish.ISL", "X.isl", "Zulu.isl",
                                                         "french.isl"}));
    EXPECT_EQ(folder.Files().front().path, dir.File("German.isl"));
    EXPECT_TRUE(folder.Files().front().stamp.regular);

    // The reference may stand elsewhere; then nothing is left out for it.
    const TempDir elsewhere;
    const std::string reference = elsewhere.Write("english.isl", "");
    // The five names above plus Default.isl, Link.isl and Hard.isl, which were left out only as
    // names of the reference: eight. The slash at the end of the folder makes no difference.
    EXPECT_EQ(TranslationNamesBeside(dir.path() + "/", reference).size(), 8u);
    EXPECT_TRUE(TranslationNamesBeside(dir.path(), elsewhere.Write("english", "")).empty())
        << "a reference without extension has no translations beside it";

    EXPECT_THROW(TranslationNamesBeside(dir.File("missing"), reference), FileOpenError);
    // Constructing the object does not touch the disk, so a missing folder shows only at Refresh.
    LanguageFolder gone(dir.File("missing"), reference);
    EXPECT_THROW(gone.Refresh(), FileOpenError);
}

// A summary is kept for a file in a certain state. Refresh looks at the files again, and
// KeptSummary gives the summary back only while both the translation and the reference are as they
// were at Keep.
TEST(LanguageFolder, KeepsASummaryWhileNeitherFileChanges)
{
    TempDir dir;
    dir.Write("Default.isl", "[Messages]\nA=a\n");
    dir.Write("French.isl", "[Messages]\nA=b\n");
    dir.Write("German.isl", "[Messages]\nA=c\n");
    LanguageFolder folder(dir.path(), dir.File("Default.isl"));
    folder.Refresh();
    TranslationSummary french;
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break the "a" of "ais" would become part of it.
    french.languageName = "Fran\xC3\xA7" "ais";
    TranslationSummary german;
    german.languageName = "Deutsch";
    // In byte order French.isl is at 0 and German.isl at 1; the indexes below count on it.
    folder.Keep(folder.Files()[0], french);
    folder.Keep(folder.Files()[1], german);

    const auto kept = [&](std::size_t i) {
        // KeptSummary returns null when it has nothing valid for the file, shown here as "(none)".
        // Files() is read anew at each call, so the entry is always the one from the latest
        // Refresh.
        const TranslationSummary* summary = folder.KeptSummary(folder.Files()[i]);
        return summary ? summary->languageName : std::string("(none)");
    };
    folder.Refresh();
    EXPECT_EQ(kept(0), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(kept(1), "Deutsch");

    // Another size, or the same size at another time, is another file.
    dir.Write("French.isl", "[Messages]\nA=bb\n");
    // French.isl has grown by one byte. German.isl keeps its size and gets only another
    // modification time, 12345 seconds after the epoch; UTIME_OMIT leaves the access time alone.
    struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
    ::utimensat(AT_FDCWD, dir.File("German.isl").c_str(), times, 0);
    folder.Refresh();
    EXPECT_EQ(kept(0), "(none)");
    EXPECT_EQ(kept(1), "(none)");

    // Kept again for the file as it is now, which replaces the outdated entry.
    folder.Keep(folder.Files()[0], french);
    folder.Refresh();
    EXPECT_EQ(kept(0), "Fran\xC3\xA7" "ais");
    // A new reference changes every summary.
    dir.Write("Default.isl", "[Messages]\nA=a\nB=b\n");
    // French.isl itself has not changed since Keep; the longer reference alone makes its summary
    // invalid.
    folder.Refresh();
    EXPECT_EQ(kept(0), "(none)");
}

TEST(TranslationSummary, DecodesTheUnitsInnoSetupEscapes)
{
    // Only four hex digits between closed brackets are decoded; anything else stays as written.
    // The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, four bytes in UTF-8. In
    // the last case <0041> becomes A while the empty <> stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Fran<00E7>ais", "Fran\xC3\xA7" "ais"},
        {"Ma<043A>e<0434>o<043d>c<043A><0438>", "Ma\xD0\xBA" "e\xD0\xB4o\xD0\xBD" "c\xD0\xBA\xD0\xB8"},
        {"<D83D><DE00>", "\xF0\x9F\x98\x80"},  // a pair of surrogates is one character
        {"<D83D>x", "<D83D>x"},                // a lone one is kept as written
        {"<00E7", "<00E7"},
        {"<00G7>", "<00G7>"},
        {"a<>b<0041>", "a<>bA"},
    };
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(DecodeUnitEscapes(escaped), text) << escaped;
}

TEST(TranslationSummary, PercentDoneRoundsDownToATenth)
{
    // 2 of 3 is 66.66..., shown as 66.6. 1999 of 2000 is 99.95 and must give 99.9, so that
    // rounding never shows 100 while a message is left. A total of 0 gives 0 instead of dividing
    // by it.
    const struct {
        int done, total;
        double percent;
    } cases[] = {{2, 3, 66.6}, {1999, 2000, 99.9}, {0, 5, 0.0}, {5, 5, 100.0}, {0, 0, 0.0}};
    for (const auto& c : cases) {
        TranslationSummary s;
        s.done = c.done;
        s.total = c.total;
        EXPECT_DOUBLE_EQ(s.PercentDone(), c.percent) << c.done << "/" << c.total;
    }
}

TEST(TranslationSummary, NamesTheLanguageAsTheFileDoes)
{
    struct NameCase {
        const char* name;
        const char* referenceName;
        std::string reference;
        std::string translation;
        TFileKind kind;
        TIdentifierKind keys;
        std::string languageName;
    };
    // Both references name English, so a name taken from the wrong file would show up as "English"
    // or "en" in the cases without a LanguageName.
    const std::string isl = "[LangOptions]\r\nLanguageName=English\r\n[Messages]\r\nA=a\r\n";
    const std::string lng = "; Opera\r\n[Info]\r\nLanguage=\"en\"\r\nLanguageName=\"English\"\r\n[Translation]\r\n1=\"a\"\r\n";
    // The .lng names are also put into a uniform case: "italiano" becomes "Italiano", and the code
    // "IT" becomes "it".
    const NameCase cases[] = {
        {"isl: its LanguageName, escapes decoded", "e.isl", isl, "[LangOptions]\r\nLanguageName=Rom<00E2>n<0103>\r\n",
         fkIsl, idAlpha, "Rom\xC3\xA2n\xC4\x83"},
        {"isl without one: not the reference's", "e.isl", isl, "[Messages]\r\nA=b\r\n", fkIsl, idAlpha, ""},
        {"lng: its LanguageName header", "e.lng", lng, "Language=\"it\"\r\nLanguageName=\"italiano\"\r\n", fkLng,
         idNumeric, "Italiano"},
        {"lng without a name: its Language", "e.lng", lng, "Language=\"IT\"\r\n1=\"b\"\r\n", fkLng, idNumeric, "it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TranslationState t;
        t.LoadReference(dir.Write(c.referenceName, c.reference), c.kind, c.keys);
        t.SetCustomPath(dir.Write(std::string("t") + (c.kind == fkLng ? ".lng" : ".isl"), c.translation));
        t.MergeCustomFile(t.CustomPath());
        EXPECT_EQ(LanguageNameOf(t), c.languageName);
        // The summary must carry the same name as the direct call.
        EXPECT_EQ(SummarizeTranslation(t).languageName, c.languageName);
    }
}

TEST(TranslationSummary, CountsAndEncodingOfAMergedTranslation)
{
    TempDir dir;
    // One state serves all cases; each merge has to replace the counts of the one before.
    TranslationState t;
    // Only B ends in a period, which decides the warnings below.
    t.LoadReference(dir.Write("e.isl", "[Messages]\r\nA=a\r\nB=b.\r\nC=c\r\nD=d\r\n"), fkIsl, idAlpha);
    const struct {
        const char* name;
        std::string content;  // none: a new translation
        const char* encoding;
        // Done, new and to do add up to the four messages in each case. For ascii.isl, A and B are
        // done, C equals the reference and is to do, and D is absent and so new; B=y lacks the
        // period, which is the one warning.
        int done, newCount, todo, warnings;
    } cases[] = {
        {"ascii.isl", "[Messages]\r\nA=x\r\nB=y\r\nC=c\r\n", "ASCII", 2, 1, 1, 1},
        {"ansi.isl", "[Messages]\r\nA=\xE0\r\n", "Windows-1252", 1, 3, 0, 1},  // no LanguageCodePage
        {"bom.isl", "\xEF\xBB\xBF[Messages]\r\nA=\xC3\xA0\r\nB=\xC3\xA0.\r\nC=z\r\nD=w\r\n", "UTF-8 with BOM", 4, 0, 0, 0},
        {"new.isl", "", "", 0, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without content the file is not written, so the merge meets a missing path: all four
        // messages are new and there is no encoding to name.
        const std::string path = c.content.empty() ? dir.File(c.name) : dir.Write(c.name, c.content);
        t.SetCustomPath(path);
        t.MergeCustomFile(path);
        const TranslationSummary s = SummarizeTranslation(t);
        EXPECT_EQ(s.encoding, c.encoding);
        EXPECT_EQ(s.total, 4);
        EXPECT_EQ(s.done, c.done);
        EXPECT_EQ(s.newCount, c.newCount);
        EXPECT_EQ(s.todo, c.todo);
        EXPECT_EQ(s.warnings, c.warnings);
        EXPECT_EQ(s.changed, 0);
    }
}

}  // namespace
}  // namespace glossator
