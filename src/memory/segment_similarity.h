#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// The words a similarity compares: runs of letters and digits, placeholders
// ("%1", "%n", "%s", "%1$s", "{0}") and access keys ("&n" for the N marked
// in "&Next") each as one word, every other mark of punctuation as one word.
std::vector<std::string> SimilarityWords(std::string_view text);

// How alike two source texts are, in percent: the share of words that need
// no insertion, deletion or change to turn one into the other, of the longer
// one. 100 only for identical texts; texts that differ in blanks alone get 99.
int SourceSimilarity(std::string_view a, std::string_view b);
int WordsSimilarity(const std::vector<std::string>& a, const std::vector<std::string>& b);

// The least share a fuzzy match needs.
inline constexpr int kFuzzyThreshold = 70;

}  // namespace glossator
