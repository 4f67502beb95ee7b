/*
 * Checks how a text is cut into words and how two texts are scored on those words, from 0 to 100.
 * The first table fixes the word lists; the expected scores in the second follow from them as the
 * share of words that can stay unchanged. A score has to come out the same in both directions, and
 * 100 is kept for texts that are equal byte by byte.
 */
#include "memory/segment_similarity.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

TEST(SegmentSimilarity, WordsPlaceholdersAndAccessKeys)
{
    using Words = std::vector<std::string>;
    // An access key gives two words: the ampersand with its letter in lower case, then the whole
    // word without the mark, so Ne&xt yields &x and Next. A doubled ampersand is one literal &.
    const std::pair<std::string, Words> cases[] = {
        {"Click Next to continue.", {"Click", "Next", "to", "continue", "."}},
        {"&Next >", {"&n", "Next", ">"}},
        {"Ne&xt", {"&x", "Next"}},
        {"Fish && Chips", {"Fish", "&", "Chips"}},
        {"Copy %1 to %2%n", {"Copy", "%1", "to", "%2", "%n"}},
        {"%s of %1$d", {"%s", "of", "%1$d"}},
        {"{0} files", {"{0}", "files"}},
        {"100% sure", {"100", "%", "sure"}},
        {"Öffnen\tclose", {"Öffnen", "close"}},
        {"", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(SimilarityWords(text), words) << text;
}

TEST(SegmentSimilarity, ScoresByWords)
{
    struct Case {
        const char* what;
        std::string a, b;
        int low, high;  // the score lies in [low, high]
    };
    // The longer word list is the measure: &b added to three words makes one of four differ, hence
    // 75. Two swapped placeholders count as two changed words of five, hence 60.
    const Case cases[] = {
        {"equal", "Click Next to continue, or Cancel to exit Setup.",
         "Click Next to continue, or Cancel to exit Setup.", 100, 100},
        {"blanks only", "Click Next to continue.", "Click  Next to continue.", 99, 99},
        {"one word of eleven changed", "Click Next to continue, or Cancel to exit Setup.",
         "Click Next to continue, or Cancel to quit Setup.", 90, 91},
        {"one word of five changed", "Select the destination folder.", "Select the program folder.", 80, 80},
        {"placeholders moved", "Copying %1 of %2 files", "Copying %2 of %1 files", 60, 60},
        {"placeholder changed like a word", "Setup will install %1 into the folder.",
         "Setup will install %2 into the folder.", 87, 88},
        {"access key moved", "&Browse...", "B&rowse...", 75, 85},
        {"access key added", "Browse the folders", "&Browse the folders", 75, 75},
        {"letter case counts", "Select Folder", "Select folder", 50, 50},
        {"unrelated", "The installation is complete.", "Do you want to restart now?", 0, 20},
        {"one empty", "", "Something", 0, 0},
    };
    for (const auto& c : cases) {
        const int score = SourceSimilarity(c.a, c.b);
        EXPECT_GE(score, c.low) << c.what;
        EXPECT_LE(score, c.high) << c.what;
        EXPECT_EQ(SourceSimilarity(c.b, c.a), score) << c.what << " (the other way round)";
    }
}

TEST(SegmentSimilarity, OnlyIdenticalTextsScoreHundred)
{
    const std::pair<std::string, std::string> nearlyEqual[] = {
        {"Next", "Next "},
        {"Next.", "Next"},
        {"&Next", "Next"},
        {"a b", "a\tb"},
    };
    for (const auto& [a, b] : nearlyEqual)
        EXPECT_LT(SourceSimilarity(a, b), 100) << a << " / " << b;
    // Without any words there is no share to compute, yet the texts are identical.
    EXPECT_EQ(SourceSimilarity("", ""), 100);
}

}  // namespace
}  // namespace glossator
