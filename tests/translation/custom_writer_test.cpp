/*
 * Saves a merged translation and checks the exact bytes written, or the error and the untouched
 * file when a text cannot be written. The saved file follows the reference line by line: known
 * keys and header lines are rebuilt from the state, other lines are copied. The translation's own
 * leading comment block is the exception and replaces that of the reference. Tests that need a
 * difficult text merge first, then edit or set a field, then save. Two tests also read the result
 * again, since a save must survive its own merge.
 */
#include <gtest/gtest.h>

#include <optional>

#include "merge_fixture.h"
#include "state_access.h"
#include "platform/platform_error.h"
#include "translation/line_grammar.h"
#include "translation/unwritable_text.h"

namespace glossator {
namespace {

using testing::MergeFixture;

// Sets the custom text of a key the way an edit does.
void Edit(TranslationState& state, const std::string& key, const std::string& text)
{
    // The key has to be given in the padded form the table uses, such as " 2" when the reference
    // also has 10. ASSERT_GE leaves this helper alone, not the calling test, and needs a function
    // that returns void.
    const int at = state.LST_MsgUtente().IndexOf(key);
    ASSERT_GE(at, 0) << key;
    state.Edit(TranslationEdit::MessageText(at, text));
}

// An empty charset means that the field stays as the merge left it, not that it is cleared.
struct WriteCase {
    const char* name;
    TFileKind kind;
    TIdentifierKind id;
    std::string reference;
    std::string custom;
    std::string charset;  // the field at save time
    std::string written;
};

TEST(CustomWriter, LinesFollowTheReferenceLayout)
{
    // Line ends come out as CR LF even when the reference has bare LF or no end on its last line.
    // Key 2 has no translation in the first case and is written with the reference text, while key
    // 77, unknown to the reference, gets no line. Where the reference text ends in a blank the
    // written one does too: Salva gains one, an empty text becomes one blank, and "Aiuto " does
    // not get a second.
    const WriteCase cases[] = {
        {"lng rebuilds known keys, copies the rest", fkLng, idNumeric,
         "; comment\n\n[Info]\n1=\"One\"\n2=\"Two\"\n-5=\"x\"\n", "1=\"Uno\"\n77=\"gone\"", "",
         "; comment\r\n\r\n[Info]\r\n1=\"Uno\"\r\n2=\"Two\"\r\n-5=\"x\"\r\n"},
        {"headers rewritten from the fields", fkLng, idNumeric,
         "Language=\"en\"\r\nxLanguageName=\"English\" ; note\r\nCharset=\"iso-8859-1\"\r\n1=\"a\"",
         "Language=\"it\"\r\nLanguageName=\"Italiano\"\r\nCharset=\"utf-8\"\r\n1=\"b\"", "",
         "Language=\"it\"\r\nLanguageName=\"Italiano\"\r\nCharset=\"utf-8\"\r\n1=\"b\"\r\n"},
        {"trailing blank kept from the reference", fkLng, idNumeric,
         "1=\"Save \"\r\n2=\"Open \"\r\n3=\"Exit\"\r\n4=\"Help \"", "1=\"Salva\"\r\n2=\"\"\r\n3=\"Esci \"\r\n4=\"Aiuto \"",
         "", "1=\"Salva \"\r\n2=\" \"\r\n3=\"Esci \"\r\n4=\"Aiuto \"\r\n"},
        {"quote inside a text is not escaped", fkLng, idNumeric, "1=\"a\"", "1=\"say \"hi\"\"", "",
         "1=\"say \"hi\"\"\r\n"},
        {"blank before = keeps its spelling and takes the translation", fkLng, idNumeric,
         "12 =\"a\"\r\n13=\"b\"", "12=\"x\"\r\n13=\"c\"", "", "12 =\"x\"\r\n13=\"c\"\r\n"},
        {"UTF-8 charset writes two-byte letters", fkLng, idNumeric, "Charset=\"utf-8\"\r\n1=\"a\"",
         "Charset=\"utf-8\"\r\n1=\"caff\xC3\xA8\"", "utf-8", "Charset=\"utf-8\"\r\n1=\"caff\xC3\xA8\"\r\n"},
        {"ANSI charset writes one byte", fkLng, idNumeric, "1=\"a\"", "1=\"caff\xE8\"", "",
         "1=\"caff\xE8\"\r\n"},
        {"empty language code gives two quotes", fkLng, idNumeric, "Language=\"en\"", "", "",
         "Language=\"\"\r\n"},
        {"isl keeps key and blanks as the reference writes them", fkIsl, idAlpha,
         "[Messages]\nKey = Old\nother=1\nNoEquals\n", "key = New", "",
         "[Messages]\r\nKey = New\r\nother=1\r\nNoEquals\r\n"},
        {"isl with byte-order mark writes UTF-8", fkIsl, idAlpha, "\xEF\xBB\xBF[M]\r\nA=x", "\xEF\xBB\xBF[M]\r\nA=\xC3\xA8",
         "", "\xEF\xBB\xBF[M]\r\nA=\xC3\xA8\r\n"},
        {"any-kind line without key copied", fkAny, idAlpha, "a\r\nb=1", "a2\r\nb=2", "", "a\r\nb=2\r\n"},
        {"empty reference gives an empty file", fkLng, idNumeric, "", "1=\"x\"", "", ""},
        {"repeated reference key gets the translation on every line", fkIsl, idAlpha, "A=1\r\nA=2", "A=3", "",
         "A=3\r\nA=3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.kind, c.id, c.reference);
        f.Merge(c.custom);
        // Set after the merge, because a merge can take the charset from the file and would
        // replace a value set earlier.
        if (!c.charset.empty())
            f.t.SetCharset(c.charset);
        // Saving adds blanks and may use the reference's key spelling, but those belong to the
        // written lines. Comparing the rows before and after shows that they do not leak back into
        // the table.
        const auto before = testing::CustomRows(f.t);
        EXPECT_EQ(f.Save(), c.written);
        EXPECT_EQ(testing::CustomRows(f.t), before);  // the save changes no message
    }
}

TEST(CustomWriter, CharacterOutsideTheCharsetStopsBeforeWriting)
{
    MergeFixture f(fkLng, idNumeric, "1=\"a\"\r\n20=\"b\"");
    f.Merge("1=\"x\"\r\n20=\"y\"");
    // These two letters are not in the single-byte character set used when no charset is named.
    // Message 1 comes before this one and can be written, so a save that wrote as it went would
    // already have changed the file.
    Edit(f.t, "20", "\u4E2D\u6587");
    try {
        f.Save();
        FAIL() << "no error";
    } catch (const EncodingError& e) {
        EXPECT_NE(std::string(e.what()).find("message 20"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::ReadBytes(f.customPath), "1=\"x\"\r\n20=\"y\"");  // untouched
    // Key 1 must be padded to the width of 20 again after the failure, or later lookups by the
    // padded key would miss it.
    EXPECT_EQ(f.t.RestingKey(f.t.LST_MsgUtente().Strings(0)), " 1");  // resting form back

    // The refused text is still in the table, so a wider charset is enough and the edit need not
    // be repeated. Each letter takes three bytes in UTF-8.
    f.t.SetCharset("utf-8");
    EXPECT_EQ(f.Save(), "1=\"x\"\r\n20=\"\xE4\xB8\xAD\xE6\x96\x87\"\r\n");
}

TEST(CustomWriter, ARefusedTextSaysWhereAndWhichCharactersTheFileCannotHold)
{
    // The offset counts UTF-8 bytes, not letters: caff is 4, the accented letter 2 and the blank
    // 1, so the first refused character is at 7. A character that occurs twice is listed once. In
    // the second case seven letters are refused, and the full stop after the fifth shows that the
    // list ends there.
    const struct {
        const char* name;
        std::string text;
        std::string named;  // in the message
        std::vector<char32_t> characters;
        std::size_t firstOffset;
    } cases[] = {
        {"each once, in order, after text it holds", "caff\u00E8 \u0411\u0416\u0411 \U0001F600",
         "U+0411 \"\u0411\", U+0416 \"\u0416\", U+1F600 \"\U0001F600\"", {0x411, 0x416, 0x1F600}, 7},
        {"no more than five", "\u0430\u0431\u0432\u0433\u0434\u0435\u0436",
         "U+0430 \"\u0430\", U+0431 \"\u0431\", U+0432 \"\u0432\", U+0433 \"\u0433\", U+0434 \"\u0434\". ",
         {0x430, 0x431, 0x432, 0x433, 0x434}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, "1=\"a\"\r\n20=\"b\"");
        // The file declares iso-8859-1, while the message below names Windows-1252 as the set the
        // text is held against.
        f.Merge("Charset=\"iso-8859-1\"\r\n1=\"x\"\r\n20=\"y\"");
        Edit(f.t, "20", c.text);
        try {
            f.Save();
            FAIL() << "no error";
        } catch (const UnwritableTextError& e) {
            const std::string what = e.what();
            // rfind from position 0 makes this a test of how the message begins. The listed
            // characters are looked for separately because they differ from case to case.
            EXPECT_EQ(what.rfind("Cannot save message 20: it holds characters that the file's character set "
                                 "(Windows-1252) cannot hold: ",
                                 0),
                      0u)
                << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
            // The position lets a caller find the refused message in the table. Field is empty for
            // a message, and for a header field it is set while the position is -1.
            EXPECT_EQ(e.Position(), f.t.LST_MsgUtente().IndexOf("20"));
            EXPECT_FALSE(e.Field().has_value());
            EXPECT_EQ(e.Characters(), c.characters);
            EXPECT_EQ(e.FirstOffset(), c.firstOffset);
        }
    }
    // A header field names itself instead of a message.
    MergeFixture f(fkLng, idNumeric, "LanguageName=\"x\"\r\n1=\"a\"");
    f.Merge("1=\"b\"");
    // The accented letter fits the charset and must not be reported. It takes two bytes, so the
    // Cyrillic letter after the blank is at offset 10, not 9.
    f.t.SetLanguageName("Ital\u00EDano \u0418");
    try {
        f.Save();
        FAIL() << "no error";
    } catch (const UnwritableTextError& e) {
        EXPECT_EQ(e.Position(), -1);
        EXPECT_EQ(e.Field(), THeaderField::LanguageName);
        EXPECT_EQ(e.Characters(), std::vector<char32_t>{0x418});
        EXPECT_EQ(e.FirstOffset(), 10u);
    }
}

TEST(CustomWriter, LineBreaksNeverReachTheFile)
{
    // CR LF counts as one break and gives one blank, not two. The Unicode line and paragraph
    // separators are breaks as well.
    EXPECT_EQ(SingleLineText("a\r\nb\rc\nd\u2028e\u2029f"), "a b c d e f");
    // The length is passed because a string built from the bare literal would end at the zero
    // character.
    EXPECT_EQ(SingleLineText(std::string("x\0y", 3)), "x y");
    EXPECT_EQ(SingleLineText("caff\u00E8"), "caff\u00E8");

    MergeFixture f(fkIsl, idAlpha, "A=1\r\nB=2");
    f.Merge("A=x\r\nB=y");
    // An edit keeps a text to one line; a text put in the table past it still never splits a line.
    TranslationStateAccess::CustomMessage(f.t, f.t.LST_MsgUtente().IndexOf("B")).Text = "two\nlines";
    // The text is refused like one the charset cannot hold, with the key named, rather than joined
    // into one line without a word. Written as it is, its second half would become a line of its
    // own in the file.
    try {
        f.Save();
        FAIL() << "no error";
    } catch (const EncodingError& e) {
        EXPECT_NE(std::string(e.what()).find("message B"), std::string::npos) << e.what();
    }
    // The file still has both old lines, although A stands before the refused message and could
    // have been written.
    EXPECT_EQ(testing::ReadBytes(f.customPath), "A=x\r\nB=y");
}

TEST(CustomWriter, HeaderFieldOutsideTheCharsetIsNamed)
{
    MergeFixture f(fkLng, idNumeric, "LanguageName=\"x\"\r\n1=\"a\"");
    f.Merge("1=\"b\"");
    f.t.SetLanguageName("\u65E5\u672C\u8A9E");
    try {
        f.Save();
        FAIL() << "no error";
    } catch (const EncodingError& e) {
        // The error names the field in words, with a blank between them, and not by its spelling
        // in the file, LanguageName.
        EXPECT_NE(std::string(e.what()).find("Language Name"), std::string::npos) << e.what();
    }
}

TEST(CustomWriter, EmptyCustomPathCannotBeCreated)
{
    MergeFixture f(fkLng, idNumeric, "1=\"a\"");
    f.Merge("1=\"b\"");
    // Cleared after the merge, so that the failure comes from the save and not from opening the
    // translation.
    f.t.SetCustomPath("");
    try {
        f.t.SaveCustomFile();
        FAIL() << "no error";
    } catch (const FileCreateError& e) {
        // The message ends with the path, which is empty here, so it stops after the blank.
        EXPECT_STREQ(e.what(), "Cannot create file ");
    }
}

TEST(CustomWriter, SaveThenMergeGivesBackWhatWasWritten)
{
    const std::string reference =
        "[Info]\r\nLanguage=\"en\"\r\nLanguageName=\"English\"\r\nCharset=\"utf-8\"\r\n"
        "1=\"Open \"\r\n2=\"Close\"\r\n3=\"Save\"\r\n10=\"Ten\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge("Language=\"IT\"\r\nLanguageName=\"italiano\"\r\nCharset=\"utf-8\"\r\n"
            "1=\"Apri\"\r\n2=\"Close\"\r\n99=\"old\"\r\n");
    // The inner quotes are written unescaped, so this text shows that reading does not stop at the
    // first quote inside a value.
    Edit(f.t, " 2", "Chiudi \"tutto\" \u00E8");
    f.Save();

    // A second state with the same reference, so what it holds comes from the saved file and not
    // from memory. The first fixture must stay alive until the merge, as the file lies in its
    // folder.
    MergeFixture again(fkLng, idNumeric, reference);
    again.MergePath(f.customPath);
    const std::vector<testing::Row> expected = {
        {" 1", "Apri ", msDone},                       // the blank the save added comes back
        {" 2", "Chiudi \"tutto\" \u00E8", msDone},
        {" 3", "Save", msToDo},                        // inserted, written with the reference text
        {"10", "Ten", msToDo},
    };
    EXPECT_EQ(testing::CustomRows(again.t), expected);
    // Key 99 counted as deleted in the first merge. The save wrote no line for it, so nothing is
    // left over the second time.
    EXPECT_EQ(again.t.DeletedCount(), 0);
    EXPECT_EQ(again.t.LanguageCode(), "it");
    EXPECT_EQ(again.t.LanguageName(), "Italiano");
}

TEST(CustomWriter, TheTranslationKeepsItsOwnLeadingComments)
{
    // The block is the leading comment lines with the empty line after them. It ends where the
    // first section begins.
    const std::string english =
        "; *** Inno Setup version 6.5.0+ English messages ***\r\n;\r\n; To download user-contributed translations\r\n"
        "\r\n[LangOptions]\r\nLanguageName=English\r\n[Messages]\r\nButtonNext=&Next >\r\n";
    // A missing custom text stands for a translation that does not exist yet, which differs from
    // an empty file. The charset matters for the fkLng case, whose files have no charset line: its
    // ANSI comment has to come out in the UTF-8 the field names.
    const struct {
        const char* name;
        TFileKind kind;
        std::string reference;
        std::optional<std::string> custom;  // none: a new translation
        std::string written;
        std::string charset = "";  // the field as the merge begins
    } cases[] = {
        {"the translator's block replaces the reference's", fkIsl, english,
         "; *** Inno Setup version 6.5.0+ German messages ***\r\n;\r\n; Translated by Jens Brand\r\n"
         "; and Peter Stadler\r\n\r\n[LangOptions]\r\nLanguageName=Deutsch\r\n[Messages]\r\nButtonNext=&Weiter >\r\n",
         "; *** Inno Setup version 6.5.0+ German messages ***\r\n;\r\n; Translated by Jens Brand\r\n"
         "; and Peter Stadler\r\n\r\n[LangOptions]\r\nLanguageName=Deutsch\r\n[Messages]\r\nButtonNext=&Weiter >\r\n"},
        {"a translation without comments gets the reference's", fkIsl, english,
         "[LangOptions]\r\nLanguageName=Deutsch\r\n[Messages]\r\nButtonNext=&Weiter >\r\n",
         "; *** Inno Setup version 6.5.0+ English messages ***\r\n;\r\n; To download user-contributed translations\r\n"
         "\r\n[LangOptions]\r\nLanguageName=Deutsch\r\n[Messages]\r\nButtonNext=&Weiter >\r\n"},
        {"empty lines alone are no comments", fkIsl, english,
         "\r\n\r\n[LangOptions]\r\nLanguageName=Deutsch\r\n",
         "; *** Inno Setup version 6.5.0+ English messages ***\r\n;\r\n; To download user-contributed translations\r\n"
         "\r\n[LangOptions]\r\nLanguageName=Deutsch\r\n[Messages]\r\nButtonNext=&Next >\r\n"},
        {"a new translation starts with the reference's", fkIsl, english, std::nullopt,
         "; *** Inno Setup version 6.5.0+ English messages ***\r\n;\r\n; To download user-contributed translations\r\n"
         "\r\n[LangOptions]\r\nLanguageName=English\r\n[Messages]\r\nButtonNext=&Next >\r\n"},
        {"the block with its empty lines, over a reference with none", fkIsl,
         "[Messages]\r\nButtonNext=&Next >\r\n", "; German\r\n\r\n\r\n[Messages]\r\nButtonNext=&Weiter >\r\n",
         "; German\r\n\r\n\r\n[Messages]\r\nButtonNext=&Weiter >\r\n"},
        {"converted from the translation's encoding: ANSI into UTF-8 behind the reference's mark", fkIsl,
         "\xEF\xBB\xBF; English\r\n[Messages]\r\nButtonNext=&Next >\r\n",
         "; \xDC" "bersetzt von J\xF6rg\r\n[Messages]\r\nButtonNext=&Weiter >\r\n",
         "\xEF\xBB\xBF; \xC3\x9C" "bersetzt von J\xC3\xB6rg\r\n[Messages]\r\nButtonNext=&Weiter >\r\n"},
        {"converted from ANSI into the UTF-8 the charset field names", fkLng, "; Opera language file\r\n1=\"One\"\r\n",
         "; Traduit par Fran\xE7ois\r\n1=\"Un\"\r\n", "; Traduit par Fran\xC3\xA7ois\r\n1=\"Un\"\r\n", "utf-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.kind, c.kind == fkLng ? idNumeric : idAlpha, c.reference);
        // Set before the merge here, unlike in the layout test, so that the leading block is read
        // with the field already in place. The ANSI translation has no charset line and leaves the
        // field as it is.
        f.t.SetCharset(c.charset);
        if (c.custom)
            f.Merge(*c.custom);
        else
            f.MergePath(f.dir.File("new"));
        // Kept for the second round, where the file just written takes the place of the
        // translation.
        const std::string written = f.Save();
        EXPECT_EQ(written, c.written);
        // Read again, the block stays as it is.
        f.MergePath(f.t.CustomPath());
        // Saving its own output must give the same bytes. A block added to the reference's instead
        // of replacing it would grow with each save, and one converted from ANSI a second time
        // would have its accented letters garbled.
        EXPECT_EQ(f.Save(), written);
    }
}

}  // namespace
}  // namespace glossator
