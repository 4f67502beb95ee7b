/*
 * Checks how a reference file is split into keys and texts, for each file kind and identifier
 * kind. A table of small files is loaded through TranslationState, and the messages are compared
 * in file order along with their count and the longest key. Further tests cover Unquote by itself,
 * what remains after a failed load, and a large file of arbitrary bytes.
 */
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"
#include "test_support.h"

namespace glossator {
namespace {

struct ParsedMessage {
    std::string key;
    std::string text;
};

struct ReadCase {
    const char* name;
    TFileKind kind;
    TIdentifierKind id;
    std::string content;
    std::vector<ParsedMessage> messages;  // in file order
    // Lines dropped as duplicates count as well: with keys "1" and "1 " the result is 2, although
    // only the first is kept. An empty key gives 0, while a file without any message gives 6.
    int maxKeyLength;
};

std::vector<ParsedMessage> Messages(const TranslationState& state)
{
    std::vector<ParsedMessage> out;
    for (const auto& e : state.LST_MsgOriginale().Entries())
        out.push_back({std::string(e.key), std::string(e.message.Text)});
    return out;
}

// EXPECT_EQ on the vectors compares element by element and needs this operator.
bool operator==(const ParsedMessage& a, const ParsedMessage& b)
{
    return a.key == b.key && a.text == b.text;
}

// GoogleTest finds this by its name and the argument's type, and prints key and text in a failure
// where it would otherwise dump raw bytes.
void PrintTo(const ParsedMessage& m, std::ostream* os)
{
    *os << "[" << m.key << "]=[" << m.text << "]";
}

TEST(ReferenceReading, LineGrammarPerKind)
{
    using M = std::vector<ParsedMessage>;
    // In lng files a value loses its first and last character whatever they are: for 1="abc" with
    // a blank behind it, the opening quote and the blank go, and abc" remains. Without an equals
    // sign the key is empty and the whole line is the value, so 5"x" gives "x. The isl values keep
    // their blanks.
    const ReadCase cases[] = {
        {"quoted lng value", fkLng, idNumeric, "1234=\"Open file\"", M{{"1234", "Open file"}}, 4},
        {"unquoted value loses both ends", fkLng, idNumeric, "1=abc\r\n2=x", M{{"1", "b"}, {"2", ""}}, 1},
        {"blank after closing quote", fkLng, idNumeric, "1=\"abc\" ", M{{"1", "abc\""}}, 1},
        {"blanks around =", fkLng, idNumeric, "12 = \"v\"", M{{"12 ", "\"v"}}, 3},
        {"no = gives empty key", fkLng, idNumeric, "5\"x\"", M{{"", "\"x"}}, 0},
        {"ends with =", fkLng, idNumeric, "7=", M{{"7", ""}}, 1},
        {"further = belongs to value", fkLng, idNumeric, "7=\"a=b\"", M{{"7", "a=b"}}, 1},
        {"non-message lng lines", fkLng, idNumeric,
         "; comment\r\n[Info]\r\nLanguage=\"it\"\r\n 1=\"x\"\r\n-1=\"x\"\r\n+1=\"x\"\r\n\r\n2=\"y\"", M{{"2", "y"}}, 1},
        {"isl: digit lines are no messages", fkIsl, idAlpha, "[Messages]\r\n1=x\r\nName=Value", M{{"Name", "Value"}}, 4},
        {"isl: value kept with blanks", fkIsl, idAlpha, "Key = v ", M{{"Key ", " v "}}, 4},
        {"any numeric", fkAny, idNumeric, "a=1\r\n1=a", M{{"1", "a"}}, 1},
        {"any alpha", fkAny, idAlpha, "a=1\r\n1=a", M{{"a", "1"}}, 1},
        {"high bytes never begin a message", fkIsl, idAlpha, "\xE8t\xE0=1\r\n\xC9=2", M{}, 6},
        {"empty file", fkLng, idNumeric, "", M{}, 6},
        {"lng ANSI value decoded", fkLng, idNumeric, "1=\"caff\xE8\"", M{{"1", "caff\u00E8"}}, 1},
        {"lng Charset line decides the whole file, wherever it stands", fkLng, idNumeric,
         "1=\"caff\xC3\xA8\"\r\nCharset=\"UTF-8\"\r\n2=\"caff\xC3\xA8\"", M{{"1", "caff\u00E8"}, {"2", "caff\u00E8"}}, 1},
        {"lng Charset line that is not UTF-8 wins over UTF-8 bytes", fkLng, idNumeric,
         "1=\"caff\xC3\xA8\"\r\nCharset=\"iso-8859-1\"", M{{"1", "caff\u00C3\u00A8"}}, 1},
        {"lng without Charset line: UTF-8 bytes are UTF-8", fkLng, idNumeric, "1=\"caff\xC3\xA8\"",
         M{{"1", "caff\u00E8"}}, 1},
        {"isl with BOM is UTF-8", fkIsl, idAlpha, "\xEF\xBB\xBF[Setup]\r\nA=caff\xC3\xA8", M{{"A", "caff\u00E8"}}, 1},
        {"isl first line behind the BOM is a message", fkIsl, idAlpha, "\xEF\xBB\xBF" "A=x", M{{"A", "x"}}, 1},
        {"isl UTF-8 without BOM", fkIsl, idAlpha, "A=caff\xC3\xA8", M{{"A", "caff\u00E8"}}, 1},
        {"isl that is not UTF-8 is ANSI", fkIsl, idAlpha, "A=caff\xE8", M{{"A", "caff\u00E8"}}, 1},
        {"first line of a key wins", fkLng, idNumeric, "1=\"a\"\r\n1=\"b\"\r\n1 =\"c\"", M{{"1", "a"}}, 2},
        {"alpha keys differing in case are one key", fkIsl, idAlpha, "Key=a\r\nKEY=b", M{{"Key", "a"}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        TranslationState t;
        t.LoadReference(dir.Write("ref", c.content), c.kind, c.id);
        EXPECT_EQ(Messages(t), c.messages);
        EXPECT_EQ(t.TotalCount(), static_cast<int>(c.messages.size()));
        EXPECT_EQ(t.MaxKeyLength(), c.maxKeyLength);
        // Loading leaves the entries in file order, which the expected lists depend on.
        EXPECT_FALSE(t.LST_MsgOriginale().Sorted());
    }
}

TEST(ReferenceReading, UnquoteDropsFirstAndLastWhateverTheyAre)
{
    EXPECT_EQ(Unquote("\"abc\""), "abc");
    EXPECT_EQ(Unquote("abc"), "b");
    // First and last are the same character here, so removing both must not run past the end of
    // the text.
    EXPECT_EQ(Unquote("a"), "");
    EXPECT_EQ(Unquote(""), "");
    EXPECT_EQ(Unquote("\"a\"b\""), "a\"b");
}

TEST(ReferenceReading, UnreadableFileKeepsPreviousLines)
{
    testing::TempDir dir;
    TranslationState t;
    t.LoadReference(dir.Write("a.lng", "1=\"a\"\r\n22=\"b\""), fkLng, idNumeric);
    try {
        t.LoadReference(dir.File("missing.lng"), fkLng, idNumeric);
        FAIL() << "no error";
    } catch (const FileOpenError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.File("missing.lng"));
    }
    // The failed load leaves the lines, the longest key and the total of the first file, but the
    // message list is empty. TotalCount and the list's own Count therefore differ at this point.
    EXPECT_EQ(t.LST_FileOriginale().Count(), 2);
    EXPECT_EQ(t.LST_MsgOriginale().Count(), 0);
    EXPECT_EQ(t.MaxKeyLength(), 2);
    EXPECT_EQ(t.TotalCount(), 2);
}

TEST(ReferenceReading, BinaryGarbageNeverCrashes)
{
    std::string garbage;
    unsigned seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned arithmetic wraps by definition, so the fixed seed gives the same bytes in each
        // run and a failure can be repeated. The byte comes from the higher bits because the low
        // bits of such a generator repeat quickly.
        seed = seed * 1103515245 + 12345;
        garbage.push_back(static_cast<char>(seed >> 16));
    }
    testing::TempDir dir;
    const std::string file = dir.Write("garbage", garbage);
    for (auto kind : {fkLng, fkIsl, fkAny})
        for (auto id : {idNumeric, idAlpha}) {
            TranslationState t;
            t.LoadReference(file, kind, id);
            // With arbitrary bytes no particular messages can be expected. What must hold for each
            // of the six combinations is that the total agrees with the list.
            EXPECT_EQ(t.TotalCount(), t.LST_MsgOriginale().Count());
        }
}

}  // namespace
}  // namespace glossator
