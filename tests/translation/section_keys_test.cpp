// Keys numbered per section: a key that stands in more than one section of
// the reference is one message per section.
#include <gtest/gtest.h>

#include <optional>

#include "merge_fixture.h"
#include "platform/key_compare.h"
#include "platform/platform_error.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::Row;
using Rows = std::vector<Row>;

// A table as the grids show it: keys with their section where it tells them apart.
Rows ShownRows(const TranslationState& state, const TMsgList& table)
{
    // Rows keep the table's own order, so comparing them checks the sorting along with keys, texts
    // and statuses.
    Rows rows;
    for (const auto& e : table.Entries())
        rows.push_back({state.ShownKey(e), std::string(e.message.Text), e.message.Status});
    return rows;
}

// Both keys stand in both sections, so all four messages need their section to be told apart.
const std::string kEnglish =
    "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Error\r\n002=Missing files\r\n";
// Has the same sections and keys in the same order as kEnglish, so a merge and save must give it
// back byte for byte.
const std::string kItalian =
    "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n001=Errore\r\n002=File mancanti\r\n";

// Key 001 in two of three sections; 002 to 004 in one each.
const std::string kThreeSections =
    "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Error\r\n003=Disk full\r\n"
    "[Help]\r\n004=Press F1\r\n";

// One merge with all it should lead to: the table, the counts and the saved bytes.
struct SectionCase {
    const char* name;
    TFileKind kind;
    TIdentifierKind id;
    std::string reference;
    std::optional<std::string> custom;  // none: a new translation
    Rows rows;                          // LST_MsgUtente after the merge, keys as shown
    // Counts translation lines that end up in no message. A second line for the same key and
    // section counts too, such as 1=bis after 1=bi in [B].
    int deleted;
    // Counts messages the translation lacked and took from the reference. A new translation has 0
    // here although all its rows are msNew.
    int inserted;
    // Follows the reference's layout, order and spelling: a translation's [ERROR] is written as
    // [Error], and its TITLE= as title=.
    std::string written;  // what a save writes
};

TEST(SectionKeys, EachSectionKeepsItsOwnTranslation)
{
    // A section decides only for keys that stand in several sections of the reference. In
    // kThreeSections key 002 stands in [General] alone, so a translation's 002 under [Error] still
    // finds it, while 001 must match by section. With 001 given above all sections, in [Help] and
    // in [Other], three lines are deleted; only the one in [error] is used, and the other four
    // messages are inserted.
    const SectionCase cases[] = {
        {"two sections numbered alike", fkAny, idNumeric, kEnglish, kItalian,
         Rows{{"[General] 001", "Immagine WebP animata", msDone},
              {"[Error] 001", "Errore", msDone},
              {"[General] 002", "Il file esiste", msDone},
              {"[Error] 002", "File mancanti", msDone}},
         0, 0, kItalian},
        {"a section's line missing from the translation is new", fkAny, idNumeric, kEnglish,
         "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n002=File mancanti\r\n",
         Rows{{"[General] 001", "Immagine WebP animata", msDone},
              {"[Error] 001", "Error", msNew},
              {"[General] 002", "Il file esiste", msDone},
              {"[Error] 002", "File mancanti", msDone}},
         0, 1,
         "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n001=Error\r\n"
         "002=File mancanti\r\n"},
        {"three sections, a key in two of them; keys of one section match anywhere", fkAny, idNumeric,
         kThreeSections,
         "[Help]\r\n004=Premi F1\r\n[Error]\r\n003=Disco pieno\r\n001=Errore\r\n002=Il file esiste\r\n",
         Rows{{"[General] 001", "WebP animated image", msNew},
              {"[Error] 001", "Errore", msDone},
              {"002", "Il file esiste", msDone},
              {"003", "Disco pieno", msDone},
              {"004", "Premi F1", msDone}},
         0, 1,
         "[General]\r\n001=WebP animated image\r\n002=Il file esiste\r\n[Error]\r\n001=Errore\r\n"
         "003=Disco pieno\r\n[Help]\r\n004=Premi F1\r\n"},
        {"a key of several sections in a section without it, or in none, is deleted", fkAny, idNumeric,
         kThreeSections, "001=Senza sezione\r\n[Help]\r\n001=Aiuto\r\n[Other]\r\n001=Altro\r\n[error]\r\n001=Errore\r\n",
         Rows{{"[General] 001", "WebP animated image", msNew},
              {"[Error] 001", "Errore", msDone},
              {"002", "File exists", msNew},
              {"003", "Disk full", msNew},
              {"004", "Press F1", msNew}},
         3, 4,
         "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Errore\r\n003=Disk full\r\n"
         "[Help]\r\n004=Press F1\r\n"},
        {"section names match without regard to ASCII case and outer blanks", fkAny, idNumeric, kEnglish,
         "  [ gENERAL ]  \r\n001=Immagine\r\n[ERROR] ; comment\r\n001=Errore\r\n",
         Rows{{"[General] 001", "Immagine", msDone},
              {"[Error] 001", "Errore", msDone},
              {"[General] 002", "File exists", msNew},
              {"[Error] 002", "Missing files", msNew}},
         0, 2,
         "[General]\r\n001=Immagine\r\n002=File exists\r\n[Error]\r\n001=Errore\r\n002=Missing files\r\n"},
        {"a repeat within one section: the first line of the section wins, every line is written", fkAny,
         idNumeric, "[A]\r\n1=a\r\n1=a again\r\n[B]\r\n1=b\r\n", "[B]\r\n1=bi\r\n1=bis\r\n[A]\r\n1=ai\r\n",
         Rows{{"[A] 1", "ai", msDone}, {"[B] 1", "bi", msDone}}, 1, 0, "[A]\r\n1=ai\r\n1=ai\r\n[B]\r\n1=bi\r\n"},
        {"above the first section is a section of its own, shown without a name", fkAny, idNumeric,
         "1=top\r\n[A]\r\n1=a\r\n", "[A]\r\n1=ai\r\n",
         Rows{{"1", "top", msNew}, {"[A] 1", "ai", msDone}}, 0, 1, "1=top\r\n[A]\r\n1=ai\r\n"},
        {"keys sort by key, then by the place where their section first stands", fkAny, idNumeric,
         "[A]\r\n2=a2\r\n[B]\r\n10=b10\r\n1=b1\r\n[A]\r\n1=a1\r\n10=a10\r\n",
         "[B]\r\n1=B1\r\n10=B10\r\n[A]\r\n1=A1\r\n10=A10\r\n",
         Rows{{"[A]  1", "A1", msDone},
              {"[B]  1", "B1", msDone},
              {" 2", "a2", msNew},
              {"[A] 10", "A10", msDone},
              {"[B] 10", "B10", msDone}},
         0, 1, "[A]\r\n2=a2\r\n[B]\r\n10=B10\r\n1=B1\r\n[A]\r\n1=A1\r\n10=A10\r\n"},
        {"alphabetic keys compare without letter case across sections", fkIsl, idAlpha,
         "[Messages]\r\nTitle=Setup\r\n[CustomMessages]\r\ntitle=Tool\r\n",
         "[CustomMessages]\r\nTITLE=Strumento\r\n[Messages]\r\nTitle=Installazione\r\n",
         Rows{{"[Messages] Title", "Installazione", msDone}, {"[CustomMessages] TITLE", "Strumento", msDone}}, 0, 0,
         "[Messages]\r\nTitle=Installazione\r\n[CustomMessages]\r\ntitle=Strumento\r\n"},
        {"a section named beyond ASCII matches in a translation of another encoding", fkAny, idNumeric,
         "[Caf\xE9]\r\n1=Caf\xE9\r\n[Bar]\r\n1=Bar\r\n", "[Caf\xC3\xA9]\r\n1=Caff\xC3\xA8\r\n",
         Rows{{"[Caf\u00E9] 1", "Caff\u00E8", msDone}, {"[Bar] 1", "Bar", msNew}}, 0, 1,
         "[Caf\xC3\xA9]\r\n1=Caff\xC3\xA8\r\n[Bar]\r\n1=Bar\r\n"},
        {"Opera files too", fkLng, idNumeric, "[A]\r\n1=\"a\"\r\n[B]\r\n1=\"b\"\r\n", "[B]\r\n1=\"bi\"\r\n",
         Rows{{"[A] 1", "a", msNew}, {"[B] 1", "bi", msDone}}, 0, 1, "[A]\r\n1=\"a\"\r\n[B]\r\n1=\"bi\"\r\n"},
        {"a new translation copies every section's message", fkAny, idNumeric, kEnglish, std::nullopt,
         Rows{{"[General] 001", "WebP animated image", msNew},
              {"[Error] 001", "Error", msNew},
              {"[General] 002", "File exists", msNew},
              {"[Error] 002", "Missing files", msNew}},
         0, 0, kEnglish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.kind, c.id, c.reference);
        // A case without a translation merges a path where no file was written, which starts a new
        // translation.
        if (c.custom)
            f.Merge(*c.custom);
        else
            f.MergePath(f.dir.File("new"));
        EXPECT_EQ(ShownRows(f.t, f.t.LST_MsgUtente()), c.rows);
        // New messages count in the total as well, so it equals the number of rows; deleted lines
        // do not.
        EXPECT_EQ(f.t.TotalCount(), static_cast<int>(c.rows.size()));
        EXPECT_EQ(f.t.DeletedCount(), c.deleted);
        EXPECT_EQ(f.t.InsertedCount(), c.inserted);
        // The grids pair row by row: the same message on both sides.
        const Rows reference = ShownRows(f.t, f.t.LST_MsgOriginale());
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(reference.size(), c.rows.size());
        // Compared with CompareKeys, not for equality: the translation's row may keep its own
        // spelling, such as TITLE beside the reference's title.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(CompareKeys(reference[i].key, c.rows[i].key), 0) << i;

        EXPECT_EQ(f.Save(), c.written);
        // Read again, each section's translation comes back to its own message.
        f.MergePath(f.t.CustomPath());
        const Rows reread = ShownRows(f.t, f.t.LST_MsgUtente());
        ASSERT_EQ(reread.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // Exact equality holds now, since the saved file took its keys from the reference: the
            // row first shown as [CustomMessages] TITLE reads back as title.
            EXPECT_EQ(reread[i].key, reference[i].key) << i;
            EXPECT_EQ(reread[i].text, c.rows[i].text) << i;
        }
        // The saved file has a line for every message, including those copied from the reference,
        // so nothing is inserted the second time.
        EXPECT_EQ(f.t.InsertedCount(), 0);
    }
}

TEST(SectionKeys, KeyAlignmentKeepsTheTablesPaired)
{
    // [B] stands first in this file, so its rows come before those of [A] for the same key,
    // although the alphabet says otherwise. The translation has its sections the other way round,
    // and that must not affect the order.
    MergeFixture f(fkAny, idNumeric, "[B]\r\n7=b\r\n[A]\r\n7=a\r\n12=x\r\n[B]\r\n12=y\r\n");
    f.Merge("[A]\r\n7=A\r\n[B]\r\n12=Y\r\n");
    const Rows merged = ShownRows(f.t, f.t.LST_MsgUtente());
    // Trimming turns " 7" into "7" and padding restores it. Neither may change the order of rows
    // with equal keys or separate a row from its section.
    f.t.TrimKeys();
    f.t.PadKeys();
    EXPECT_EQ(ShownRows(f.t, f.t.LST_MsgUtente()), merged);
    const Rows expected = {
        {"[B]  7", "b", msNew}, {"[A]  7", "A", msDone}, {"[B] 12", "Y", msDone}, {"[A] 12", "x", msNew}};
    EXPECT_EQ(merged, expected);
    // Keys alone cannot show a swap between the two rows of key 7; the section of each row can.
    for (int i = 0; i < f.t.LST_MsgUtente().Count(); ++i)
        EXPECT_EQ(f.t.LST_MsgUtente().Objects(i)->Section, f.t.LST_MsgOriginale().Objects(i)->Section);
    // The key column needs room for the longest "[Name] key".
    EXPECT_EQ(f.t.ShownKeyLength(), 6);
}

TEST(SectionKeys, SaveErrorNamesTheSection)
{
    MergeFixture f(fkLng, idNumeric, "[A]\r\n1=\"a\"\r\n[B]\r\n1=\"b\"\r\n");
    f.Merge("[B]\r\n1=\"b\"\r\n");
    // Both messages have key 1 and [A] stands first, so row 0 is [A] 1 and row 1 is [B] 1. Both
    // files are pure ASCII, so the save writes ANSI and cannot hold this character.
    f.t.Edit(TranslationEdit::MessageText(1, "\u4E2D"));
    try {
        f.Save();
        FAIL() << "saved a character Windows-1252 lacks";
    } catch (const EncodingError& e) {
        // The key alone would leave open which of the two messages has to be changed, so the error
        // must give the section with it.
        EXPECT_NE(std::string(e.what()).find("message [B] 1"), std::string::npos) << e.what();
    }
}

TEST(SectionKeys, FilesWithoutRepeatedKeysHaveNoSections)
{
    // B repeats, but within a single section, and A stands only in [Setup]. A repeat inside one
    // section does not make a key need its section.
    MergeFixture f(fkIsl, idAlpha, "[Setup]\r\nA=1\r\n[Messages]\r\nB=2\r\nB=3\r\n");
    // The translation has A under a different section than the reference does, and this must not
    // bring sections into play either.
    f.Merge("[Messages]\r\nA=x\r\n");
    EXPECT_FALSE(f.t.Sections().AnyQualified());
    for (const auto& e : f.t.LST_MsgOriginale().Entries())
        EXPECT_EQ(e.message.Section, KeySections::kUnqualified) << e.key;
    // With no section name in front, the shown key is exactly as long as the bare one.
    EXPECT_EQ(f.t.ShownKeyLength(), f.t.MaxKeyLength());
}

}  // namespace
}  // namespace glossator
