// Files in the encodings real translations have: each read, merged, saved and
// read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "merge_fixture.h"
#include "platform/platform_error.h"
#include "platform/text_encoding.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::Row;
using Rows = std::vector<Row>;

// A row's status comes from comparing its text with the reference's. Against this one, Bye=Bye in
// a translation is msToDo, Hello=Hallo is msDone, and a key the translation lacks is msNew and
// takes the reference's text. LanguageCodePage is compared like a message: 0 gives msToDo, 1251
// gives msDone.
const std::string kRefIsl = "[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nHello=Hello\r\nBye=Bye\r\n";

// Rows in an order that does not depend on how the grid sorts them.
Rows ByKey(Rows rows)
{
    // std::sort does not keep the order of equal keys, so the rows of a case need distinct keys
    // for the sorted lists to be comparable.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    return rows;
}

// The kind decides how custom is decoded as well as how it is parsed: the same bytes are expected
// as Cyrillic under fkIsl and as Latin letters under fkAny. The rows give keys as the translation
// spells them, blanks included.
struct EncodingCase {
    const char* name;
    TFileKind kind;
    std::string reference;
    std::string custom;
    Rows rows;
    std::string written;                 // the encoding the save writes
    std::optional<std::string> saved;    // nullopt: the custom file's own bytes
};

TEST(FileEncoding, EachTranslationReadsAndSavesInItsOwnEncoding)
{
    const std::string cp1251 = "[LangOptions]\r\nLanguageCodePage=1251\r\n[Messages]\r\n"
                               "Hello=\xCF\xF0\xE8\xE2\xE5\xF2\r\nBye=\xCF\xEE\xEA\xE0\r\n";
    // Expected with and without a mark on the reference: the mark changes the encoding written,
    // not how the translation is read.
    const Rows russian = {{"LanguageCodePage", "1251", msDone},
                          {"Hello", "\u041F\u0440\u0438\u0432\u0435\u0442", msDone},
                          {"Bye", "\u041F\u043E\u043A\u0430", msDone}};
    const EncodingCase cases[] = {
        {"UTF-8 with the mark", fkIsl, kRefIsl,
         "\xEF\xBB\xBF[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nHello=Gr\xC3\xBC\xC3\x9F dich\r\nBye=Bye\r\n",
         {{"LanguageCodePage", "0", msToDo}, {"Hello", "Gr\u00FC\u00DF dich", msDone}, {"Bye", "Bye", msToDo}},
         "UTF-8 with BOM", std::nullopt},
        {"UTF-8 without the mark", fkIsl, kRefIsl,
         "[LangOptions]\r\nLanguageCodePage=1252\r\n[Messages]\r\nHello=Bitte ausw\xC3\xA4hlen\r\nBye=Bye\r\n",
         {{"LanguageCodePage", "1252", msDone}, {"Hello", "Bitte ausw\u00E4hlen", msDone}, {"Bye", "Bye", msToDo}},
         "UTF-8", std::nullopt},
        {"ASCII only has no encoding of its own: UTF-8", fkIsl, kRefIsl,
         "[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nHello=Hallo\r\nBye=Bye\r\n",
         {{"LanguageCodePage", "0", msToDo}, {"Hello", "Hallo", msDone}, {"Bye", "Bye", msToDo}}, "UTF-8",
         std::nullopt},
        {"Windows-1251 named by LanguageCodePage", fkIsl, kRefIsl, cp1251, russian, "Windows-1251", std::nullopt},
        {"Windows-1250 named by LanguageCodePage", fkIsl, kRefIsl,
         "[LangOptions]\r\nLanguageCodePage=1250\r\n[Messages]\r\nHello=Cze\x9C\xE6\r\nBye=Bye\r\n",
         {{"LanguageCodePage", "1250", msDone}, {"Hello", "Cze\u015B\u0107", msDone}, {"Bye", "Bye", msToDo}},
         "Windows-1250", std::nullopt},
        {"blanks and lower case in the LanguageCodePage line", fkIsl,
         "[LangOptions]\r\nLanguageCodePage = 0\r\n[Messages]\r\nHello=Hello\r\nBye=Bye\r\n",
         "[LangOptions]\r\nlanguagecodepage = 1251\t\r\n[Messages]\r\nHello=\xCF\xF0\xE8\xE2\xE5\xF2\r\n",
         {{"languagecodepage ", " 1251\t", msDone}, {"Hello", "\u041F\u0440\u0438\u0432\u0435\u0442", msDone},
          {"Bye", "Bye", msNew}},
         "Windows-1251",
         "[LangOptions]\r\nLanguageCodePage = 1251\t\r\n[Messages]\r\nHello=\xCF\xF0\xE8\xE2\xE5\xF2\r\nBye=Bye\r\n"},
        {"a byte the named page lacks: Windows-1252", fkIsl, kRefIsl,
         "[LangOptions]\r\nLanguageCodePage=1251\r\n[Messages]\r\nHello=\x98\xCF\r\nBye=Bye\r\n",
         {{"LanguageCodePage", "1251", msDone}, {"Hello", "\u02DC\u00CF", msDone}, {"Bye", "Bye", msToDo}},
         "Windows-1252", std::nullopt},
        {"the page only counts in an .isl", fkAny, kRefIsl, cp1251,
         {{"LanguageCodePage", "1251", msDone}, {"Hello", "\u00CF\u00F0\u00E8\u00E2\u00E5\u00F2", msDone},
          {"Bye", "\u00CF\u00EE\u00EA\u00E0", msDone}},
         "Windows-1252", std::nullopt},
        {"a reference with the mark makes the save UTF-8 with it", fkIsl, "\xEF\xBB\xBF" + kRefIsl, cp1251, russian,
         "UTF-8 with BOM",
         "\xEF\xBB\xBF[LangOptions]\r\nLanguageCodePage=1251\r\n[Messages]\r\n"
         "Hello=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\nBye=\xD0\x9F\xD0\xBE\xD0\xBA\xD0\xB0\r\n"},
        {"UTF-8 translation of an ANSI reference compares characters, copied lines converted", fkIsl,
         "[Messages]\r\n; \xE9t\xE9\r\nHello=Caf\xE9\r\nBye=Bye\r\n", "[Messages]\r\nHello=Caf\xC3\xA9\r\nBye=Ciao\r\n",
         {{"Hello", "Caf\u00E9", msToDo}, {"Bye", "Ciao", msDone}}, "UTF-8",
         "[Messages]\r\n; \xC3\xA9t\xC3\xA9\r\nHello=Caf\xC3\xA9\r\nBye=Ciao\r\n"},
        {"a copied line the written page cannot hold keeps its bytes", fkIsl,
         "[Messages]\r\n; \xCE\xA9 stays\r\n; \xD0\x94\r\nLanguageCodePage=0\r\nHello=Hello\r\n",
         "LanguageCodePage=1251\r\nHello=\xC4\xE0\r\n",
         {{"LanguageCodePage", "1251", msDone}, {"Hello", "\u0414\u0430", msDone}}, "Windows-1251",
         "[Messages]\r\n; \xCE\xA9 stays\r\n; \xC4\r\nLanguageCodePage=1251\r\nHello=\xC4\xE0\r\n"},
        {"a message behind the mark is a message", fkAny, "Title=Hello\r\nBody=World\r\n",
         "\xEF\xBB\xBFTitle=Bonjour\r\nBody=Monde\r\n", {{"Title", "Bonjour", msDone}, {"Body", "Monde", msDone}},
         "UTF-8 with BOM", std::nullopt},
        {"lng: the Charset line decides, even behind the mark", fkLng,
         "Charset=\"utf-8\"\r\n1=\"Coffee\"\r\n",
         "\xEF\xBB\xBF" "1=\"Caf\xC3\xA9\"\r\nCharset=\"iso-8859-1\"\r\n",
         {{"1", "Caf\u00C3\u00A9", msDone}}, "Windows-1252", "Charset=\"iso-8859-1\"\r\n1=\"Caf\xC3\xA9\"\r\n"},
        {"lng: text above the Charset line is read as the line says", fkLng,
         "LanguageName=\"English\"\r\nCharset=\"utf-8\"\r\n1=\"Coffee\"\r\n",
         "LanguageName=\"Fran\xC3\xA7" "ais\"\r\nCharset=\"utf-8\"\r\n1=\"Caf\xC3\xA9\"\r\n",
         {{"1", "Caf\u00E9", msDone}}, "UTF-8", std::nullopt},
        {"lng: no Charset line, UTF-8 bytes", fkLng, "LanguageName=\"English\"\r\n1=\"Coffee\"\r\n",
         "LanguageName=\"Fran\xC3\xA7" "ais\"\r\n1=\"Caf\xC3\xA9\"\r\n", {{"1", "Caf\u00E9", msDone}}, "UTF-8",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Numeric keys go with fkLng only; the .isl and fkAny cases have names as keys.
        MergeFixture f(c.kind, c.kind == fkLng ? idNumeric : idAlpha, c.reference);
        f.Merge(c.custom);
        // Copied out before the file is saved and merged again, since the second half of the loop
        // compares against this first reading.
        const Rows rows = testing::CustomRows(f.t);
        EXPECT_EQ(ByKey(rows), ByKey(c.rows));
        // The encoding is already settled by the merge, so it can be checked before anything is
        // written.
        EXPECT_EQ(EncodingName(f.t.WrittenEncoding()), c.written);
        const std::string saved = f.Save();
        // Without a saved value the save must give back the translation's own bytes. That holds
        // only if the decoding and encoding are exact inverses and the reference adds no line of
        // its own.
        EXPECT_EQ(saved, c.saved.value_or(c.custom));
        // Read again: the same texts, and a second save writes the same bytes.
        f.MergePath(f.customPath);
        // Only texts are compared, because a save can rightly change the rest: the key read as
        // "languagecodepage " is written in the reference's spelling, and Bye, msNew while absent,
        // is then present in the file. The lists are not sorted here, so the order of the rows
        // must hold too.
        std::vector<std::string> texts, again;
        for (const auto& row : rows)
            texts.push_back(row.text);
        for (const auto& row : testing::CustomRows(f.t))
            again.push_back(row.text);
        EXPECT_EQ(again, texts);
        // Catches a drift that a single save would hide, such as a comment converted once more on
        // every pass.
        EXPECT_EQ(f.Save(), saved);
    }
}

TEST(FileEncoding, TheFirstLanguageCodePageLineNamesThePage)
{
    // A result of 0 stands both for a page declared as 0 and for no usable number. The number may
    // have blanks around it and leading zeros (001251 is 1251), but a trailing letter, an empty
    // value or one too large for an int gives 0. In the second case 1250 wins over 1251 because
    // its line comes first, despite the blanks, the tab and the mixed case of its key.
    const struct {
        std::string content;
        int page;
    } cases[] = {
        {"LanguageCodePage=1251", 1251},
        {"[LangOptions]\r\n  languageCODEPAGE\t=  1250 \r\nLanguageCodePage=1251", 1250},
        {"LanguageCodePage=001251", 1251},
        {"LanguageCodePage=0", 0},
        {"LanguageCodePage=12a", 0},
        {"LanguageCodePage=", 0},
        {"LanguageCodePage=9999999999", 0},
        {"; LanguageCodePage=1251", 0},
        {"MyLanguageCodePage=1251", 0},
    };
    // The content is printed on a failure because these cases have no names.
    for (const auto& c : cases)
        EXPECT_EQ(DeclaredCodePage(TextLines::FromContent(c.content)), c.page) << c.content;
}

TEST(FileEncoding, SaveEncodingForEachReferenceAndTranslation)
{
    // The first three references expect the same row: without a mark, the reference's encoding has
    // no say in what is written. With the mark, all six translations become UTF-8 with BOM, even
    // the one that names page 1251.
    const struct {
        const char* name;
        std::string reference;
        std::string written;  // per translation: new, ASCII, ANSI, UTF-8, UTF-8 with the mark, Windows-1251
    } references[] = {
        {"ASCII", "Hello=Hello\r\n", "UTF-8|UTF-8|Windows-1252|UTF-8|UTF-8 with BOM|Windows-1251"},
        {"ANSI", "Hello=Caf\xE9\r\n", "UTF-8|UTF-8|Windows-1252|UTF-8|UTF-8 with BOM|Windows-1251"},
        {"UTF-8", "Hello=Caf\xC3\xA9\r\n", "UTF-8|UTF-8|Windows-1252|UTF-8|UTF-8 with BOM|Windows-1251"},
        {"UTF-8 with the mark", "\xEF\xBB\xBFHello=Hi\r\n",
         "UTF-8 with BOM|UTF-8 with BOM|UTF-8 with BOM|UTF-8 with BOM|UTF-8 with BOM|UTF-8 with BOM"},
    };
    // The order here is the order of the parts in written, so a translation added or moved needs
    // the same change in all four strings. The nullopt stands for a translation that does not
    // exist yet.
    const std::optional<std::string> translations[] = {
        std::nullopt,
        "Hello=Ciao\r\n",
        "Hello=Caff\xE8\r\n",
        "Hello=Caff\xC3\xA8\r\n",
        "\xEF\xBB\xBFHello=Ciao\r\n",
        "LanguageCodePage=1251\r\nHello=\xC4\xE0\r\n",
    };
    for (const auto& r : references) {
        std::string expected;
        for (std::size_t i = 0; i < std::size(translations); ++i) {
            // A new fixture for each pair, so that the encoding found for one translation cannot
            // carry over to the next.
            MergeFixture f(fkIsl, idAlpha, r.reference);
            // The else branch merges a path at which the test has written no file, which is how a
            // new translation starts.
            if (translations[i])
                f.Merge(*translations[i]);
            else
                f.MergePath(f.dir.File("new.isl"));
            // Joining the six names lets one comparison cover the row, and a failure then shows
            // the whole row at once.
            if (i > 0)
                expected += '|';
            expected += EncodingName(f.t.WrittenEncoding());
        }
        EXPECT_EQ(expected, r.written) << r.name;
    }
}

TEST(FileEncoding, TextTheEncodingCannotHoldStopsTheSaveNamingIt)
{
    // The reference has no mark, so the translation's page 1251 stays the encoding to write; a
    // mark would make it UTF-8, which can hold the text edited in below.
    MergeFixture f(fkIsl, idAlpha, kRefIsl);
    const std::string custom = "LanguageCodePage=1251\r\nHello=\xC4\xE0\r\nBye=\xC4\xE0\r\n";
    f.Merge(custom);
    const int at = f.t.LST_MsgUtente().IndexOf("Bye");
    // A missing key would give a negative position, which must not reach the edit.
    ASSERT_GE(at, 0);
    f.t.Edit(TranslationEdit::MessageText(at, "\u03A9 \u0414\u0430"));
    try {
        f.t.SaveCustomFile();
        // Reached only if the save did not throw. FAIL returns from the test, so the check of the
        // file's bytes is then skipped.
        FAIL() << "saved";
    } catch (const EncodingError& error) {
        const std::string text = error.what();
        // The message has to name both the key and the encoding, so that the user can find the
        // text to change.
        EXPECT_NE(text.find("message Bye"), std::string::npos) << text;
        EXPECT_NE(text.find("(Windows-1251)"), std::string::npos) << text;
    }
    // The file must still hold its old bytes, so the encoding has to fail before the file is
    // replaced.
    EXPECT_EQ(testing::ReadBytes(f.customPath), custom);
}

TEST(FileEncoding, LngSavedInUtf8ReadsBackTheSameEveryTime)
{
    // A translation without a Charset line, saved with --charset utf-8 again and again.
    MergeFixture f(fkLng, idNumeric, "LanguageName=\"English\"\r\n1=\"Coffee\"\r\n");
    // The charset is set before the merge because it governs how the file is read, not just how it
    // is written. The loop sets it again before each merge, as separate runs would.
    f.t.SetCharset("utf-8");
    f.Merge("LanguageName=\"Fran\xC3\xA7" "ais\"\r\n1=\"Caf\xC3\xA9\"\r\n");
    const std::string first = f.Save();
    for (int round = 0; round < 3; ++round) {
        f.t.SetCharset("utf-8");
        f.MergePath(f.customPath);
        // If the UTF-8 bytes were taken for ANSI, \xC3\xA7 would read as two characters and be
        // written as four bytes, and the name would grow with every round.
        EXPECT_EQ(f.t.LanguageName(), "Fran\u00E7ais");
        EXPECT_EQ(f.Save(), first);
    }
    // Equal to the merged input: the save adds no Charset line, which is why the file alone cannot
    // tell the next reading its encoding.
    EXPECT_EQ(first, "LanguageName=\"Fran\xC3\xA7" "ais\"\r\n1=\"Caf\xC3\xA9\"\r\n");
}

// What `update` does: a fresh document reads the reference, merges the
// translation at path and saves it there.
std::string Update(TFileKind kind, const std::string& referencePath, const std::string& path,
                   const std::string& charset = "")
{
    // The state is local, so a second call knows only what the first one left in the file. The
    // reference is loaded first, the charset is set before the merge, and the save goes to the
    // path that was merged.
    TranslationState t;
    t.LoadReference(referencePath, kind, kind == fkIsl ? idAlpha : idNumeric);
    t.SetCharset(charset);
    t.SetCustomPath(path);
    t.MergeCustomFile(path);
    t.SaveCustomFile();
    return testing::ReadBytes(path);
}

TEST(FileEncoding, UpdateTwiceWritesTheSameBytes)
{
    // In the isl case K\xF6ln is not valid UTF-8, so the translation counts as ANSI. Its key Gone
    // is not in the reference and drops out of the save, leaving only ASCII in the messages; the
    // second update therefore finds nothing but the comment to tell the encoding by.
    const struct {
        const char* name;
        TFileKind kind;
        std::string reference;
        std::string custom;
        std::string written;  // by the first update
    } cases[] = {
        // The translation is written in ANSI and reads back as UTF-8: the
        // comment, UTF-8 already, is not converted from ANSI on the second.
        {"lng reference of mixed encoding without a Charset line", fkLng,
         "; Caf\xC3\xA9 au lait\r\n1=\"Caf\xE9\"\r\n2=\"Two\"\r\n", "1=\"Kaffee\"\r\n2=\"Zwei\"\r\n",
         "; Caf\xC3\xA9 au lait\r\n1=\"Kaffee\"\r\n2=\"Zwei\"\r\n"},
        // Converted into ANSI the comment would read as UTF-8 ("\xC3\xA9"): it keeps its bytes.
        {"isl comment out of UTF-8 that would read as UTF-8", fkIsl,
         "; Caf\xC3\x83\xC2\xA9\r\n[Messages]\r\nHello=Hello\r\n",
         "[Messages]\r\nHello=Hallo\r\nGone=K\xF6ln\r\n", "; Caf\xC3\x83\xC2\xA9\r\n[Messages]\r\nHello=Hallo\r\n"},
        // Behind the mark a file without a Charset line reads as UTF-8, so it is written so.
        {"lng reference with the mark and no Charset line", fkLng, "\xEF\xBB\xBF" "1=\"One\"\r\n",
         "1=\"Caf\xE9\"\r\n", "\xEF\xBB\xBF" "1=\"Caf\xC3\xA9\"\r\n"},
        // Every line of a repeated key ends as its first line, which the reading takes.
        {"lng key repeated with and without a blank at the end", fkLng, "1=\"Save \"\r\n2=\"x\"\r\n1=\"Save\"\r\n",
         "1=\"Salva\"\r\n2=\"y\"\r\n", "1=\"Salva \"\r\n2=\"y\"\r\n1=\"Salva \"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::string reference = dir.Write("reference", c.reference);
        const std::string custom = dir.Write("custom", c.custom);
        const std::string first = Update(c.kind, reference, custom);
        EXPECT_EQ(first, c.written);
        // Reads what the first update wrote over custom, so the file's detected encoding may
        // differ from the first time while the bytes must not.
        EXPECT_EQ(Update(c.kind, reference, custom), first);
    }
}

TEST(FileEncoding, ASectionNamedAsTheReferenceSpellsItInAnotherEncodingIsFound)
{
    // The reference is ANSI (its last line is not UTF-8), the translation
    // UTF-8: its section line holds the reference's bytes, which read
    // otherwise in UTF-8.
    MergeFixture f(fkIsl, idAlpha, "[Men\xC3\xBC]\r\nK=one\r\n[Other]\r\nK=two\r\nX=\xE9\r\n");
    f.Merge("[Men\xC3\xBC]\r\nK=uno\r\n[Other]\r\nK=due\r\nX=\xC3\xA8\r\n");
    EXPECT_EQ(f.t.InsertedCount(), 0);
    // The section is asked for as the reference reads it, \xC3\xBC being two characters in ANSI. K
    // exists in both sections, so finding "uno" rather than "due" shows that the right one was
    // matched.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(f.t.PositionOfKey("K", std::string("Men\u00C3\u00BC")))->Text, "uno");
    // The section line keeps \xC3\xBC. Converted from ANSI like other copied text, it would become
    // four bytes and no longer match the translation's own line.
    EXPECT_EQ(f.Save(), "[Men\xC3\xBC]\r\nK=uno\r\n[Other]\r\nK=due\r\nX=\xC3\xA8\r\n");
}

// A text's bytes in UTF-16 of an order, behind the mark.
std::string Utf16File(const std::u16string& text, bool littleEndian)
{
    // The mark is U+FEFF in the file's own byte order, so the reader can tell the order from the
    // first two bytes.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Goes by code units, not characters: \U0001F600 is the pair D83D DE00 and gives 3D D8 00 DE
    // in little endian. ASCII letters give a zero byte each, so the result must be handled with
    // its length and not as a C string.
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes.push_back(littleEndian ? low : high);
        bytes.push_back(littleEndian ? high : low);
    }
    return bytes;
}

TEST(FileEncoding, AUtf16TranslationIsReadAndSavedByteForByte)
{
    const struct {
        const char* name;
        TFileKind kind;
        std::string reference;
        std::u16string translation;
        std::u16string edited;  // with "\u03A9 \U0001F600" for the text of key
        // The key as the list holds it, which can carry a leading blank: " 1" in the first lng
        // case.
        std::string key;
        std::string text;       // the key's text as read
    } cases[] = {
        {"isl, the reference behind the UTF-8 mark", fkIsl,
         "\xEF\xBB\xBF; English\r\n[Messages]\r\nHello=Hello\r\nBye=Bye\r\n",
         u"; Deutsch, \u00FCbersetzt\r\n[Messages]\r\nHello=Hallo\r\nBye=Tsch\u00FCss\r\n",
         u"; Deutsch, \u00FCbersetzt\r\n[Messages]\r\nHello=Hallo\r\nBye=\u03A9 \U0001F600\r\n", "Bye",
         "Tsch\u00FCss"},
        {"lng whose Charset says ANSI", fkLng,
         "; Opera\r\nLanguage=\"en\"\r\nCharset=\"iso-8859-1\"\r\n1=\"One\"\r\n2=\"Two\"\r\n",
         u"; Opera\r\nLanguage=\"de\"\r\nCharset=\"iso-8859-1\"\r\n1=\"Eins \u00FC\"\r\n2=\"Zwei\"\r\n",
         u"; Opera\r\nLanguage=\"de\"\r\nCharset=\"iso-8859-1\"\r\n1=\"\u03A9 \U0001F600\"\r\n2=\"Zwei\"\r\n", " 1",
         "Eins \u00FC"},
        {"lng behind the reference's UTF-8 mark", fkLng, "\xEF\xBB\xBF" "Charset=\"utf-8\"\r\n1=\"One\"\r\n",
         u"Charset=\"utf-8\"\r\n1=\"\u4E00\"\r\n", u"Charset=\"utf-8\"\r\n1=\"\u03A9 \U0001F600\"\r\n", "1", "\u4E00"},
        {"all files", fkAny, "Title=Hello\r\nBody=World\r\n", u"Title=Bonjour\r\nBody=Le monde \u00E9\r\n",
         u"Title=\u03A9 \U0001F600\r\nBody=Le monde \u00E9\r\n", "Title", "Bonjour"},
    };
    for (const auto& c : cases) {
        for (const bool little : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (little ? " LE" : " BE"));
            MergeFixture f(c.kind, c.kind == fkAny ? idAlpha : c.kind == fkLng ? idNumeric : idAlpha, c.reference);
            const std::string translation = Utf16File(c.translation, little);
            f.Merge(translation);
            // The translation's UTF-16 and its byte order are kept even where the reference has a
            // UTF-8 mark, which does override an ANSI or a plain UTF-8 translation.
            EXPECT_EQ(EncodingName(f.t.WrittenEncoding()), little ? "UTF-16 LE" : "UTF-16 BE");
            const int at = f.t.LST_MsgUtente().IndexOf(c.key);
            ASSERT_GE(at, 0);
            EXPECT_EQ(f.t.LST_MsgUtente().Objects(at)->Text, c.text);
            // Neither count can be negative, so a sum of 0 means that every key was matched on
            // both sides.
            EXPECT_EQ(f.t.InsertedCount() + f.t.DeletedCount(), 0);
            EXPECT_EQ(f.Save(), translation);  // no edit: the same bytes

            // The new text has a character outside Windows-1252 and one that needs a surrogate
            // pair. It must be saved even where the Charset line says iso-8859-1, since that line
            // does not decide for a UTF-16 file.
            f.t.Edit(TranslationEdit::MessageText(at, "\u03A9 \U0001F600"));
            EXPECT_EQ(f.Save(), Utf16File(c.edited, little));  // only that message's bytes change
            f.MergePath(f.customPath);
            // The position found before the save is still good, because the reference and its keys
            // have not changed.
            EXPECT_EQ(f.t.LST_MsgUtente().Objects(at)->Text, "\u03A9 \U0001F600");
        }
    }
}

TEST(FileEncoding, AReferenceInUtf16IsReadAsUtf16)
{
    const std::u16string english = u"; English\r\n[Messages]\r\nHello=Hello \u00A9\r\nBye=Bye\r\n";
    for (const bool little : {true, false}) {
        MergeFixture f(fkIsl, idAlpha, Utf16File(english, little));
        // Each byte order is an encoding of its own here, so the check also shows that the mark
        // was read the right way round.
        EXPECT_EQ(f.t.ReferenceEncoding().encoding, little ? kUtf16LeEncoding : kUtf16BeEncoding);
        EXPECT_EQ(f.t.LST_MsgOriginale().Objects(f.t.LST_MsgOriginale().IndexOf("Hello"))->Text, "Hello \u00A9");
        // A new translation of it is written in UTF-8, as any new translation is.
        f.MergePath(f.dir.File("new.isl"));
        EXPECT_EQ(EncodingName(f.t.WrittenEncoding()), "UTF-8");
        EXPECT_EQ(f.Save(), "; English\r\n[Messages]\r\nHello=Hello \xC2\xA9\r\nBye=Bye\r\n");
        // The same file as the previous reference changes nothing.
        const int hello = f.t.LST_MsgUtente().IndexOf("Hello");
        f.t.LoadPrevious(f.referencePath);
        // No previous text means that the message did not change between the two references.
        EXPECT_EQ(f.t.PreviousText(hello), std::nullopt);
        EXPECT_EQ(f.t.PreviousOnlyCount(), 0);
        // Written in the other byte order, so the previous reference has to be decoded by its own
        // mark and not by the current one's. Only Hello differs in its text, and its old wording
        // is what comes back.
        f.t.LoadPrevious(f.dir.Write("previous", Utf16File(u"[Messages]\r\nHello=Hi \u00A9\r\nBye=Bye\r\n", !little)));
        EXPECT_EQ(f.t.PreviousText(hello), std::optional<std::string_view>("Hi \u00A9"));
    }
}

TEST(FileEncoding, AZeroUnitEndsAUtf16TranslationAsANulDoes)
{
    MergeFixture f(fkIsl, idAlpha, "[Messages]\r\nA=a\r\nB=b\r\nC=c\r\n");
    // The length is given because a constructor without it would stop at the zero unit. The 26
    // units are 12 for the section line, 5 for A, 6 for B with its zero and line break, and 3 for
    // C=z; the literal's last line break is left out.
    f.Merge(Utf16File(std::u16string(u"[Messages]\r\nA=x\r\nB=y\0\r\nC=z\r\n", 26), true));
    EXPECT_TRUE(f.t.CustomHeldNul());
    EXPECT_EQ(f.t.CustomLinesAfterNul(), 2);  // "" after the NUL on its line, and C=z
    // The text before the zero on the same line still counts.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(f.t.LST_MsgUtente().IndexOf("B"))->Text, "y");
    // C stands behind the zero, so it is treated as absent from the translation although the file
    // has a line for it.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(f.t.LST_MsgUtente().IndexOf("C"))->Status, msNew);
}

}  // namespace
}  // namespace glossator
