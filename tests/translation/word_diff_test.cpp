/*
 * Checks that the word-by-word difference of two texts marks the expected words, loses no byte of
 * either text and is refused only when it would cost too much. Most tests turn the segments of
 * WordDiff into one marked line with Render and compare that, while WellFormed rebuilds both texts
 * from them and checks how the runs follow each other. WithBlanksBetweenChanges works on the
 * segments WordDiff returned, and its result must pass the same check. WordDiff gives no value
 * when it refuses, so a result is asserted to hold one before it is read. Random texts from a
 * fixed seed finish the checks.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "translation/word_diff.h"

namespace glossator {
namespace {

using Kind = DiffSegment::Kind;

// Segments in the usual word-diff notation: [-removed-] and {+added+}.
std::string Render(const std::vector<DiffSegment>& segments)
{
    // The marks are not escaped, so a text that holds "[-" or "{+" itself would be ambiguous here.
    // The cases avoid them.
    std::string out;
    for (const DiffSegment& s : segments) {
        if (s.kind == Kind::Removed)
            out += "[-" + s.text + "-]";
        else if (s.kind == Kind::Added)
            out += "{+" + s.text + "+}";
        else
            out += s.text;
    }
    return out;
}

// What the memo relies on: both texts come back whole, and the runs are as few as they can be.
::testing::AssertionResult WellFormed(std::string_view oldText, std::string_view newText,
                                      const std::vector<DiffSegment>& segments)
{
    std::string rebuiltOld;
    std::string rebuiltNew;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const DiffSegment& s = segments[k];
        // An empty run adds nothing to the rebuilt texts, so the comparison at the end would not
        // notice it.
        if (s.text.empty())
            return ::testing::AssertionFailure() << "empty segment at " << k << " in " << Render(segments);
        if (k > 0 && segments[k - 1].kind == s.kind)
            return ::testing::AssertionFailure() << "unmerged segments at " << k << " in " << Render(segments);
        // Together with the check above, this leaves at most one removed run and then one added
        // run between two shared ones.
        if (k > 0 && segments[k - 1].kind == Kind::Added && s.kind == Kind::Removed)
            return ::testing::AssertionFailure() << "added before removed at " << k << " in " << Render(segments);
        // A shared run goes into both texts, a removed one into the old text only and an added one
        // into the new text only. For "Save [-a-]{+b+}" this gives "Save a" and "Save b".
        if (s.kind != Kind::Added)
            rebuiltOld += s.text;
        if (s.kind != Kind::Removed)
            rebuiltNew += s.text;
    }
    if (rebuiltOld != oldText)
        return ::testing::AssertionFailure() << "old text comes back as '" << rebuiltOld << "'";
    if (rebuiltNew != newText)
        return ::testing::AssertionFailure() << "new text comes back as '" << rebuiltNew << "'";
    return ::testing::AssertionSuccess();
}

struct DiffCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    const char* oldText;
    const char* newText;
    const char* expected;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of DiffCase.
// Without it, failures would show the struct as raw bytes.
void PrintTo(const DiffCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(WordDiffTest, ShowsTheChangeWordByWord)
{
    const DiffCase& c = GetParam();
    const auto segments = WordDiff(c.oldText, c.newText);
    ASSERT_TRUE(segments.has_value());
    EXPECT_EQ(Render(*segments), c.expected);
    EXPECT_TRUE(WellFormed(c.oldText, c.newText, *segments));
}

// The cases also fix what counts as one token. A run of blanks is one: two blanks against one are
// replaced whole, with no blank shared. A percent sign and the digit after it are two, so %1
// against %2 keeps the sign. Swapped words can share only one of the two, as shared runs keep
// their order: "green" stays, "red" is removed before it and added after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordDiffTest,
    ::testing::Values(
        DiffCase{"WordInTheMiddle", "Save the file now", "Save the document now", "Save the [-file-]{+document+} now"},
        DiffCase{"WordAddedAtTheEnd", "Open file", "Open file again", "Open file{+ again+}"},
        DiffCase{"WordRemovedAtTheStart", "Now save the file", "save the file", "[-Now -]save the file"},
        DiffCase{"LetterCase", "Save all", "save all", "[-Save-]{+save+} all"},
        DiffCase{"Blanks", "a  b", "a b", "a[-  -]{+ +}b"},
        DiffCase{"LineBreakIsABlank", "Line one\nLine two", "Line one\nLine 2", "Line one\nLine [-two-]{+2+}"},
        DiffCase{"Punctuation", "Save changes?", "Save changes.", "Save changes[-?-]{+.+}"},
        DiffCase{"Placeholder", "Copied %1 files", "Copied %2 files", "Copied %[-1-]{+2+} files"},
        DiffCase{"Identical", "Save the file", "Save the file", "Save the file"},
        DiffCase{"BothEmpty", "", "", ""},
        DiffCase{"OldEmpty", "", "New text", "{+New text+}"},
        DiffCase{"NewEmpty", "Old text", "", "[-Old text-]"},
        DiffCase{"TwoChanges", "Copy 3 files to the folder", "Move 3 files into the folder",
                 "[-Copy-]{+Move+} 3 files [-to-]{+into+} the folder"},
        // Two words become three: the blank both keep stays shared, removed before added on each side of it.
        DiffCase{"ReplacedPhrase", "Cannot open the file", "Unable to read the file",
                 "[-Cannot-]{+Unable+} [-open-]{+to read+} the file"},
        DiffCase{"SwappedWords", "red green", "green red", "[-red -]green{+ red+}"},
        DiffCase{"Italian", "Perch\xC3\xA9 il file \xC3\xA8 gi\xC3\xA0 aperto?",
                 "Perch\xC3\xA9 il file \xC3\xA8 ancora aperto?",
                 "Perch\xC3\xA9 il file \xC3\xA8 [-gi\xC3\xA0-]{+ancora+} aperto?"},
        // "citt\xC3\xA0" and "citt\xC3\xA1" differ in the last byte only: the whole word changes, no byte is split off.
        DiffCase{"AccentedLetter", "La citt\xC3\xA0", "La citt\xC3\xA1", "La [-citt\xC3\xA0-]{+citt\xC3\xA1+}"},
        // Open and close share their first two bytes.
        DiffCase{"Japanese", "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB: \xE9\x96\x8B\xE3\x81\x8F",
                 "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB: \xE9\x96\x89\xE3\x81\x98\xE3\x82\x8B",
                 "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB: "
                 "[-\xE9\x96\x8B\xE3\x81\x8F-]{+\xE9\x96\x89\xE3\x81\x98\xE3\x82\x8B+}"}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(WordDiffRunsTest, IdenticalTextsAreOneRunAndEmptyTextsNone)
{
    const auto same = WordDiff("Save the file", "Save the file");
    ASSERT_TRUE(same.has_value());
    // Compared as segments, since Render would show two adjacent shared runs exactly like one.
    EXPECT_EQ(*same, (std::vector<DiffSegment>{{Kind::Same, "Save the file"}}));

    const auto empty = WordDiff("", "");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

// A removed run and an added one side by side read as one word unless a blank parts them.
TEST(WordDiffRunsTest, ARemovedAndAnAddedRunKeepABlankBetweenThem)
{
    // The blank is taken from the shared run and given to both changes. In the first case " now"
    // becomes "now", while "file" and "document" each gain a trailing blank, so both texts still
    // come back whole. A line break is not taken: the last case uses the blank before the words
    // instead.
    const struct {
        const char* oldText;
        const char* newText;
        const char* expected;
    } cases[] = {
        {"Save the file now", "Save the document now", "Save the [-file -]{+document +}now"},
        {"I would like to", "I want to", "I [-would like -]{+want +}to"},
        {"APP name", "App name", "[-APP -]{+App +}name"},
        // At the end, the blank before them.
        {"you would like", "you want", "you[- would like-]{+ want+}"},
        // Changes with only blanks between become one.
        {"Cannot open the file", "Unable to read the file", "[-Cannot open -]{+Unable to read +}the file"},
        // Nothing to take: as they were.
        {"(file)", "(document)", "([-file-]{+document+})"},
        {"Open file", "Open file again", "Open file{+ again+}"},
        {"a  b", "a b", "a[-  -]{+ +}b"},
        {"Line one\nend", "Line 1\nend", "Line[- one-]{+ 1+}\nend"},
    };
    for (const auto& c : cases) {
        const auto segments = WordDiff(c.oldText, c.newText);
        ASSERT_TRUE(segments.has_value());
        // Works on the finished segments, without the two texts, so WellFormed has to confirm that
        // no blank was lost or doubled on the way.
        const std::vector<DiffSegment> spaced = WithBlanksBetweenChanges(*segments);
        EXPECT_EQ(Render(spaced), c.expected);
        EXPECT_TRUE(WellFormed(c.oldText, c.newText, spaced));
    }
}

// The number makes each word of a text different: Words("w", 3) gives "w0 w1 w2". Texts built from
// different letters therefore share only their blanks.
std::string Words(const char* word, int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += std::string(k == 0 ? "" : " ") + word + std::to_string(k);
    return text;
}

// The limit applies to the changed middle only: the shared start and end cost no comparison.
TEST(WordDiffLimitTest, RefusesOnlyWhenTheChangedMiddleIsTooLarge)
{
    const std::string longText = Words("w", 200);
    // 200 words and the 199 blanks between them are 399 tokens. No word is shared at either end,
    // so the middle is 399 by 399, or 159201 cells, far above 1000. The default limit in the next
    // check must allow that many.
    EXPECT_FALSE(WordDiff(longText, Words("v", 200), 1000).has_value());
    EXPECT_TRUE(WordDiff(longText, Words("v", 200)).has_value());

    // Identical texts leave no middle, so even a limit of 0 is enough.
    const auto same = WordDiff(longText, longText, 0);
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(Render(*same), longText);

    // The old text has nothing left after the shared start, and two added tokens against none are
    // 0 cells.
    const auto appended = WordDiff(longText, longText + " end", 0);
    ASSERT_TRUE(appended.has_value());
    EXPECT_EQ(Render(*appended), longText + "{+ end+}");

    std::string oneWordChanged = longText;
    // The words run up to w199, so "w100" occurs once and is exactly four characters long. One
    // token against one is a single cell, which the limit of 1 just allows.
    oneWordChanged.replace(oneWordChanged.find("w100"), 4, "x100");
    const auto changed = WordDiff(longText, oneWordChanged, 1);
    ASSERT_TRUE(changed.has_value());
    EXPECT_TRUE(WellFormed(longText, oneWordChanged, *changed));
    EXPECT_NE(Render(*changed).find(" [-w100-]{+x100+} "), std::string::npos);
}

TEST(WordDiffLimitTest, CountsTheCellsOfTheMiddle)
{
    // Middles "A B" and "C D" are three tokens each: nine cells.
    EXPECT_TRUE(WordDiff("x y A B z", "x y C D z", 9).has_value());
    // The limit is inclusive: nine cells pass with 9 and are refused with 8.
    EXPECT_FALSE(WordDiff("x y A B z", "x y C D z", 8).has_value());
}

// Random texts over a small vocabulary that joins into larger words, blanks and runs of punctuation.
TEST(WordDiffRandomTest, BothTextsComeBackAndTheLimitOnlyRefuses)
{
    // Different pieces can join into the same text: "a" and "b" give "ab", which is also an entry.
    // The diff must depend on the joined text alone.
    const std::vector<std::string> vocabulary = {"a", "b", "ab", "Ab", "\xC3\xA8", "\xE6\x97\xA5\xE6\x9C\xAC",
                                                 " ", "  ", "\t", "\n", ",", ".", "%", "1", "&"};
    // The fixed seed brings a failing round back on the next run. How the distribution maps the
    // engine's numbers is up to the standard library, so another one may produce other texts.
    std::mt19937 random(20240611);
    // Gives 0 to bound - 1. The bound must be at least 1, as 0 would wrap around to the largest
    // size.
    auto pick = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    auto randomPieces = [&] {
        // 0 to 15 pieces, so empty texts occur as well.
        std::vector<std::string> pieces(pick(16));
        for (std::string& piece : pieces)
            piece = vocabulary[pick(vocabulary.size())];
        return pieces;
    };
    auto join = [](const std::vector<std::string>& pieces) {
        std::string text;
        for (const std::string& piece : pieces)
            text += piece;
        return text;
    };

    for (int round = 0; round < 4000; ++round) {
        const std::vector<std::string> oldPieces = randomPieces();
        std::vector<std::string> newPieces;
        // Every fourth round, 1000 of the 4000, compares two unrelated texts.
        if (round % 4 == 0) {
            newPieces = randomPieces();
        } else {
            // A few edits of the old text, as a reference usually changes.
            newPieces = oldPieces;
            // 0 to 3 edits. With none the texts are equal, which covers the identical case too.
            for (std::size_t edits = pick(4); edits > 0; --edits) {
                // One more than the number of pieces, so that a piece can be added at the end and
                // the bound stays above 0 when there are none.
                const std::size_t at = pick(newPieces.size() + 1);
                const std::string piece = vocabulary[pick(vocabulary.size())];
                switch (pick(3)) {
                case 0:
                    newPieces.insert(newPieces.begin() + static_cast<std::ptrdiff_t>(at), piece);
                    break;
                case 1:
                    // The place after the last piece is valid for inserting but not for erasing,
                    // so this edit is skipped there.
                    if (at < newPieces.size())
                        newPieces.erase(newPieces.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    if (at < newPieces.size())
                        newPieces[at] = piece;
                    break;
                }
            }
        }
        const std::string oldText = join(oldPieces);
        const std::string newText = join(newPieces);

        const auto segments = WordDiff(oldText, newText);
        ASSERT_TRUE(segments.has_value());
        ASSERT_TRUE(WellFormed(oldText, newText, *segments)) << "'" << oldText << "' -> '" << newText << "'";
        ASSERT_TRUE(WellFormed(oldText, newText, WithBlanksBetweenChanges(*segments)))
            << "'" << oldText << "' -> '" << newText << "'";

        // A limit this small refuses many rounds. Where it does answer, the result must equal the
        // unlimited one: the limit may withhold a diff but never make it coarser.
        const auto limited = WordDiff(oldText, newText, 6);
        if (limited.has_value()) {
            ASSERT_EQ(*limited, *segments) << "'" << oldText << "' -> '" << newText << "'";
        }
    }
}

}  // namespace
}  // namespace glossator
