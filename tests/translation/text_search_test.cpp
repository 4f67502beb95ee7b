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
