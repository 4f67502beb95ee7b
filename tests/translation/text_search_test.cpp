#include "translation/text_search.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

struct MatchCase {
    const char* text;
    const char* find;
    bool matchCase;
    bool wholeWord;
    int expected;
};

class MatchInTextTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchInTextTest, FindsTheFirstOccurrenceByCharacter)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchInText(c.text, PrepareSearchText(c.find, c.matchCase), c.matchCase, c.wholeWord), c.expected)
        << "text '" << c.text << "' find '" << c.find << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchInTextTest,
    ::testing::Values(
        // Case: without match case both sides are upper-cased.
        MatchCase{"xx ABC", "abc", false, false, 4}, MatchCase{"aBc", "abc", false, false, 1},
        MatchCase{"ABC aBc", "abc", true, false, 0}, MatchCase{"ABC abc", "abc", true, false, 5},
        // Whole word: only ASCII letters join a word.
        MatchCase{"abcd", "abc", false, true, 0}, MatchCase{"xabc", "abc", false, true, 0},
        MatchCase{"abc1", "abc", false, true, 1}, MatchCase{"_abc_", "abc", false, true, 2},
        MatchCase{"abc.", "abc", false, true, 1}, MatchCase{"\xC3\xA9" "abc\xC3\xA8", "abc", false, true, 2},
        MatchCase{"abc", "abc", false, true, 1},
        // Only the first occurrence counts for the whole-word test.
        MatchCase{"abcd abc", "abc", false, true, 0}, MatchCase{"abcd abc", "abc", false, false, 1},
        // Positions count characters, not bytes; accented letters change case too.
        MatchCase{"\xC3\xA0\xC3\xA8 \xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", false, false, 4},
        MatchCase{"\xC3\xA0\xC3\xA8 \xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true, false, 0},
        // An empty search text matches nothing.
        MatchCase{"abc", "", false, false, 0}, MatchCase{"", "a", false, false, 0}));

struct ReplaceAllCase {
    const char* text;
    const char* find;
    bool matchCase;
    bool wholeWord;
    const char* replacement;
    const char* expected;
    int count;
};

class ReplaceEveryMatchTest : public ::testing::TestWithParam<ReplaceAllCase> {};

TEST_P(ReplaceEveryMatchTest, ReplacesEachMatchOfTheTextAsItWas)
{
    const ReplaceAllCase& c = GetParam();
    const ReplacedMatches replaced =
        ReplaceEveryMatch(c.text, PrepareSearchText(c.find, c.matchCase), c.matchCase, c.wholeWord, c.replacement);
    EXPECT_EQ(replaced.count, c.count) << "text '" << c.text << "' find '" << c.find << "'";
    EXPECT_EQ(replaced.text, c.expected) << "text '" << c.text << "' find '" << c.find << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceEveryMatchTest,
    ::testing::Values(
        // Two and three matches in one text.
        ReplaceAllCase{"Soll der Ordner erstellt werden? Ordner", "Ordner", false, false, "Verzeichnis",
                       "Soll der Verzeichnis erstellt werden? Verzeichnis", 2},
        ReplaceAllCase{"a-b-c", "-", false, false, " + ", "a + b + c", 2},
        ReplaceAllCase{"cat, cat and cat", "cat", false, false, "dog", "dog, dog and dog", 3},
        // Case: without match case every spelling matches and the replacement is taken as typed.
        ReplaceAllCase{"Cat cAT cat", "cat", false, false, "dog", "dog dog dog", 3},
        ReplaceAllCase{"Cat cAT cat", "cat", true, false, "dog", "Cat cAT dog", 1},
        ReplaceAllCase{"Cat cAT cat", "CAT", true, false, "dog", "", 0},
        // Whole word: each occurrence on its own, and a touched one stays.
        ReplaceAllCase{"Datei wurde als Datei gespeichert", "Datei", false, true, "File",
                       "File wurde als File gespeichert", 2},
        ReplaceAllCase{"Dateien und Datei, Datei", "Datei", false, true, "File", "Dateien und File, File", 2},
        ReplaceAllCase{"catcat cat", "cat", false, true, "dog", "catcat dog", 1},
        ReplaceAllCase{"catcat", "cat", false, true, "dog", "", 0},
        // A replacement holding the search text is not searched again.
        ReplaceAllCase{"Ordner Ordner", "Ordner", false, false, "Ordner-Ordner", "Ordner-Ordner Ordner-Ordner", 2},
        ReplaceAllCase{"aa", "a", false, false, "aa", "aaaa", 2},
        // Adjacent matches, and overlapping ones taken from the left.
        ReplaceAllCase{"abab", "ab", false, false, "x", "xx", 2},
        ReplaceAllCase{"aaa", "aa", false, false, "b", "ba", 1},
        ReplaceAllCase{"aaaa", "aa", false, false, "b", "bb", 2},
        // An empty replacement deletes.
        ReplaceAllCase{"a, b, c", ", ", false, false, "", "abc", 2},
        // Texts beyond ASCII: matched by character, accented letters change case,
        // and only ASCII letters join a word.
        ReplaceAllCase{"\xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", false, false, "\xE2\x82\xAC",
                       "\xE2\x82\xAC \xE2\x82\xAC", 2},
        ReplaceAllCase{"\xC3\xBC" "ber \xC3\xBC" "ber", "\xC3\xBC" "ber", true, true, "over", "over over", 2},
        ReplaceAllCase{"\xC3\xA9" "abc abc\xC3\xA8 abcd", "abc", false, true, "x", "\xC3\xA9x x\xC3\xA8 abcd", 2},
        // Nothing found: no text.
        ReplaceAllCase{"abc", "", false, false, "x", "", 0}, ReplaceAllCase{"", "a", false, false, "x", "", 0}));

TEST(ReplaceInTextTest, ReplacesTheMatchedCharactersKeepingTheRest)
{
    // "ABC" found without match case at character 3 of a text with a two-byte letter first.
    EXPECT_EQ(ReplaceInText("\xC3\xA8 abc Abc", 3, 3, "xyz"), "\xC3\xA8 xyz Abc");
    EXPECT_EQ(ReplaceInText("abc", 1, 3, ""), "");
    EXPECT_EQ(ReplaceInText("abc", 2, 1, "\xE2\x82\xAC\xE2\x82\xAC"), "a\xE2\x82\xAC\xE2\x82\xAC" "c");
    EXPECT_EQ(ReplaceInText("abc", 4, 1, "d"), "abcd");
}

}  // namespace
}  // namespace glossator
