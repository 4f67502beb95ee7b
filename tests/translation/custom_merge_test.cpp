/*
 * Merges the bytes of a translation file into a reference and checks the table that results, its
 * status per message, the two counters and the header fields. The reference decides which keys
 * exist, and the translation supplies texts for them. Text is decoded before it is compared, so
 * several tests mix ANSI and UTF-8 bytes to show that characters decide the status. The rest cover
 * a path with no file yet, leftovers of a killed save, a path that cannot be read and a file full
 * of repeats.
 */
#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "platform/platform_error.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::Row;
using Rows = std::vector<Row>;

// In these cases deleted counts translation lines that found no place, either an unknown key or a
// counted repeat, and inserted counts reference keys that the translation lacks. Lines are
// counted, not distinct keys: key 7 three times gives 3.
struct MergeCase {
    const char* name;
    TFileKind kind;
    TIdentifierKind id;
    bool checkDup;
    std::string reference;
    std::string custom;
    Rows rows;  // LST_MsgUtente after the merge, in table order
    int deleted;
    int inserted;
};

TEST(CustomMerge, StatusesAndCounts)
{
    // The widest key is 10, so the numeric keys 1 and 2 are expected as " 1" and " 2", padded on
    // the left. This also puts 2 before 10 in plain text order.
    const std::string ref = "1=\"One\"\r\n2=\"Two\"\r\n10=\"Ten\"\r\n";
    // A text equal to the reference is msToDo, a different one msDone, and a key the translation
    // lacks takes the reference text as msNew. For key 1 given twice the first text wins with or
    // without the duplicate check, which decides here only whether the repeat adds to deleted. The
    // fkIsl case counts its repeat even with the check on.
    const MergeCase cases[] = {
        {"identical file is all to do", fkLng, idNumeric, false, ref, ref,
         Rows{{" 1", "One", msToDo}, {" 2", "Two", msToDo}, {"10", "Ten", msToDo}}, 0, 0},
        {"translated, missing and unknown keys", fkLng, idNumeric, false, ref,
         "2=\"Due\"\r\n99=\"x\"\r\n10=\"Ten\"",
         Rows{{" 1", "One", msNew}, {" 2", "Due", msDone}, {"10", "Ten", msToDo}}, 1, 1},
        {"unknown key three times counts three", fkLng, idNumeric, true, ref, "7=\"a\"\r\n7=\"b\"\r\n7=\"c\"",
         Rows{{" 1", "One", msNew}, {" 2", "Two", msNew}, {"10", "Ten", msNew}}, 3, 3},
        {"check dup skips a repeat silently", fkLng, idNumeric, true, ref, "1=\"Uno\"\r\n1=\"Ancora\"",
         Rows{{" 1", "Uno", msDone}, {" 2", "Two", msNew}, {"10", "Ten", msNew}}, 0, 2},
        {"without check dup a repeat is counted and the first wins", fkLng, idNumeric, false, ref,
         "1=\"Uno\"\r\n1=\"Ancora\"",
         Rows{{" 1", "Uno", msDone}, {" 2", "Two", msNew}, {"10", "Ten", msNew}}, 1, 2},
        {"case or trailing blank differences are done", fkIsl, idAlpha, false, "A=Open\r\nB=Close",
         "A=open\r\nB=Close ", Rows{{"A", "open", msDone}, {"B", "Close ", msDone}}, 0, 0},
        {"key in another letter case matches and keeps its case", fkIsl, idAlpha, false, "Title=T",
         "TITLE=Titolo", Rows{{"TITLE", "Titolo", msDone}}, 0, 0},
        {"blank before = matches a numeric key, as a save writes it", fkLng, idNumeric, false, "12=\"a\"",
         "12 =\"b\"", Rows{{"12", "b", msDone}}, 0, 0},
        {"isl keeps blanks around =", fkIsl, idAlpha, false, "Key =v", "Key = w",
         Rows{{"Key ", " w", msDone}}, 0, 0},
        {"isl repeats without check dup counted", fkIsl, idAlpha, true, "K=a", "K=b\r\nk=c",
         Rows{{"K", "b", msDone}}, 1, 0},
        {"line without = has the empty key", fkAny, idAlpha, false, "a\r\nb=1", "a2",
         Rows{{"", "a2", msDone}, {"b", "1", msNew}}, 0, 1},
        {"dash key is no message", fkLng, idNumeric, false, "1=\"a\"", "-1=\"x\"",
         Rows{{"1", "a", msNew}}, 0, 1},
        {"empty custom file inserts every key", fkLng, idNumeric, false, ref, "",
         Rows{{" 1", "One", msNew}, {" 2", "Two", msNew}, {"10", "Ten", msNew}}, 0, 3},
        {"reference duplicates make one entry", fkLng, idNumeric, false, "5=\"a\"\r\n5=\"b\"", "5=\"a\"",
         Rows{{"5", "a", msToDo}}, 0, 0},
        {"any numeric ignores letter lines", fkAny, idNumeric, false, "1=a\r\nb=2", "1=x\r\nb=3",
         Rows{{"1", "x", msDone}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.kind, c.id, c.reference);
        // Set before the merge, since the flag decides how that merge counts repeats.
        f.t.SetCheckDup(c.checkDup);
        f.Merge(c.custom);
        EXPECT_EQ(testing::CustomRows(f.t), c.rows);
        EXPECT_EQ(f.t.DeletedCount(), c.deleted);
        EXPECT_EQ(f.t.InsertedCount(), c.inserted);
        // An assertion and not an expectation, because the loop below reads both tables at the
        // same position and needs equal lengths.
        ASSERT_EQ(f.t.LST_MsgOriginale().Count(), f.t.LST_MsgUtente().Count());
        // Both tables must hold the same key at each position. The table's own Compare is used
        // because the spelling may differ: the translation keeps TITLE where the reference has
        // Title.
        for (int i = 0; i < f.t.LST_MsgUtente().Count(); ++i)
            EXPECT_EQ(f.t.LST_MsgUtente().Compare(f.t.LST_MsgOriginale().Strings(i), f.t.LST_MsgUtente().Strings(i)), 0);
    }
}

TEST(CustomMerge, HeaderFields)
{
    struct HeaderCase {
        const char* name;
        std::string custom;
        std::string code, languageName, charset;
    };
    // The first and last characters of a value are dropped whether or not they are quotes. Thus
    // Language=it leaves an empty code, and xutf-8x leaves utf-8. An empty result still replaces
    // the field, unlike a missing line, which keeps it.
    const HeaderCase cases[] = {
        {"lower-cased code and charset, capitalised name",
         "[Info]\r\nLanguage=\"IT\"\r\nLanguageName=\"ITALIANO\"\r\nCharset=\"UTF-8\"", "it", "Italiano", "utf-8"},
        {"name starting outside a-z stays lower", "LanguageName=\"\u00C9SPA\u00D1OL\"\r\nCharset=\"utf-8\"", "keep",
         "\u00E9spa\u00F1ol", "utf-8"},
        {"unquoted values lose both ends", "Language=it\r\nCharset=xutf-8x", "", "Keep", "utf-8"},
        {"Language= after other text", "OldLanguage=\"de\"", "de", "Keep", "iso-8859-1"},
        {"no header keeps the fields", "1=\"x\"", "keep", "Keep", "iso-8859-1"},
        {"empty name empties the field", "LanguageName=\"\"", "keep", "", "iso-8859-1"},
        {"ANSI header without charset", "LanguageName=\"fran\xE7" "ais\"", "keep", "Fran\u00E7ais", "iso-8859-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, "1=\"One\"");
        // Recognisable start values, so a field the merge left alone can be told from one it set.
        f.t.SetLanguageCode("keep");
        f.t.SetLanguageName("Keep");
        f.t.SetCharset("iso-8859-1");
        f.Merge(c.custom);
        EXPECT_EQ(f.t.LanguageCode(), c.code);
        EXPECT_EQ(f.t.LanguageName(), c.languageName);
        EXPECT_EQ(f.t.Charset(), c.charset);
        // rfind from position 0 tests for a prefix. The UTF-8 flag has to agree with the charset
        // field in each case.
        EXPECT_EQ(f.t.IsUtf8(), c.charset.rfind("utf", 0) == 0);
    }
}

TEST(CustomMerge, CharsetLineDecidesTheWholeFile)
{
    MergeFixture f(fkLng, idNumeric, "1=\"caff\xE8\"\r\n2=\"caff\xE8\"\r\n3=\"x\"");
    // The charset line stands between the messages, yet message 1 above it must be decoded as
    // UTF-8 too. Bytes C3 A8 there and E8 in the reference are the same letter, hence msToDo for 1
    // and 2.
    f.Merge("1=\"caff\xC3\xA8\"\r\nCharset=\"utf-8\"\r\n2=\"caff\xC3\xA8\"\r\n3=\"\xE0\"");
    // Statuses compare characters: the ANSI reference and the UTF-8 translation hold the same text.
    const Rows expected = {{"1", "caff\u00E8", msToDo}, {"2", "caff\u00E8", msToDo}, {"3", "\u00E0", msDone}};
    EXPECT_EQ(testing::CustomRows(f.t), expected);  // 3: a lone E0 is not UTF-8 and is kept as its ANSI letter
}

TEST(CustomMerge, FileWithoutCharsetLineThatReadsAsUtf8SetsTheCharset)
{
    MergeFixture f(fkLng, idNumeric, "1=\"a\"");
    f.t.SetCharset("iso-8859-1");
    // The literal is split because a hex escape takes in every hex digit that follows, and the a
    // of "ais" would become part of it.
    f.Merge("LanguageName=\"Fran\xC3\xA7" "ais\"\r\n1=\"Caf\xC3\xA9\"");
    EXPECT_EQ(f.t.LanguageName(), "Fran\u00E7ais");
    EXPECT_EQ(f.t.Charset(), "utf-8");
    EXPECT_TRUE(f.t.IsUtf8());
    // E9 followed by a quote is not valid UTF-8, so the line is read as ANSI although the field
    // already says utf-8.
    f.Merge("1=\"Caf\xE9\"");  // ANSI bytes leave the field as it is
    EXPECT_EQ(f.t.Charset(), "utf-8");
    EXPECT_EQ(testing::CustomRows(f.t)[0].text, "Caf\u00E9");
}

TEST(CustomMerge, HeaderValuesDecodedByTheDeclaredCharsetWhereverItStands)
{
    MergeFixture f(fkLng, idNumeric, "1=\"a\"");
    // The name comes before the charset line, so it cannot be decoded for good until the charset
    // is known.
    f.Merge("LanguageName=\"Fran\xC3\xA7" "ais\"\r\nCharset=\"utf-8\"");
    EXPECT_EQ(f.t.LanguageName(), "Fran\u00E7ais");
}

TEST(CustomMerge, NewTranslationCopiesTheReference)
{
    MergeFixture f(fkLng, idNumeric,
                   "[Info]\r\nLanguage=\"EN\"\r\nLanguageName=\"English\"\r\nCharset=\"utf-8\"\r\n"
                   "2=\"Caf\xC3\xA9\"\r\n1 =\"One\"\r\n2=\"dup\"\r\n");
    // No file exists at this path, so the reference is taken over whole: the first text of the
    // repeated key 2, the header fields and msNew throughout. Inserted stays 0, as there was no
    // translation that lacked keys, and the state counts as unsaved.
    f.MergePath(f.dir.File("new.lng"));
    const Rows expected = {{" 1", "One", msNew}, {" 2", "Caf\u00E9", msNew}};
    EXPECT_EQ(testing::CustomRows(f.t), expected);
    EXPECT_EQ(f.t.DeletedCount(), 0);
    EXPECT_EQ(f.t.InsertedCount(), 0);
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.LanguageCode(), "en");
    EXPECT_EQ(f.t.LanguageName(), "English");
    EXPECT_TRUE(f.t.IsUtf8());
}

TEST(CustomMerge, OpeningRemovesTheTemporariesAKilledSaveLeftBesideTheFile)
{
    MergeFixture f(fkLng, idNumeric, "1=\"One\"\r\n");
    // As a save killed before its rename leaves them: no writer holds them.
    const std::string stale = f.dir.Write(".custom.Ab12Cd", "1=\"half");
    // A temporary's name is a dot, the target's file name, a dot and six characters. This one
    // belongs to new.lng, so opening custom must leave it alone. The next name goes on after the
    // six characters and must survive both merges.
    const std::string staleOfNew = f.dir.Write(".new.lng.Xy34Zw", "1=\"half");
    const std::string other = f.dir.Write(".custom.Ab12Cd.keep", "not a temporary");
    f.Merge("1=\"Uno\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(staleOfNew));
    EXPECT_TRUE(std::filesystem::exists(other));
    f.MergePath(f.dir.File("new.lng"));  // a new translation: nothing there but its temporaries
    EXPECT_FALSE(std::filesystem::exists(staleOfNew));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(CustomMerge, UnreadableFileChangesNothing)
{
    MergeFixture f(fkLng, idNumeric, "1=\"One\"\r\n10=\"Ten\"");
    f.Merge("1=\"Uno\"");
    const Rows before = testing::CustomRows(f.t);
    // A folder cannot be read as a file even by root, so this fails the same way for every user,
    // which permission bits would not.
    const std::string folder = f.dir.File("folder.lng");
    std::filesystem::create_directory(folder);
    // Caught by hand rather than with EXPECT_THROW, so that the message can be checked as well.
    // FAIL covers the path where nothing is thrown.
    try {
        f.MergePath(folder);
        FAIL() << "no error";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + folder);
    }
    // Rows, counter and padded key form must be those of the first merge. Inserted is 1 for key
    // 10, which that merge did not find.
    EXPECT_EQ(testing::CustomRows(f.t), before);
    EXPECT_EQ(f.t.InsertedCount(), 1);
    EXPECT_EQ(f.t.RestingKey(f.t.LST_MsgOriginale().Strings(0)), " 1");  // resting form kept
}

TEST(CustomMerge, ThousandsOfDuplicatesStayLinear)
{
    std::string custom;
    // The first line gives the text x0, and the other 19999 are counted repeats. Comparing each
    // line with the repeats before it would take about 200 million steps.
    for (int i = 0; i < 20000; ++i)
        custom += "1=\"x" + std::to_string(i) + "\"\r\n";
    MergeFixture f(fkLng, idNumeric, "1=\"a\"\r\n2=\"b\"");
    f.Merge(custom);
    EXPECT_EQ(f.t.DeletedCount(), 19999);
    EXPECT_EQ(testing::CustomRows(f.t)[0].text, "x0");
}

}  // namespace
}  // namespace glossator
