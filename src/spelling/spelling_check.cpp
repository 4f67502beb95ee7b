/*
 * Turns the words a speller rejects in a translation into a single finding, or none when no word
 * is left. Examine filters the words and SpellingFinding quotes and joins them into one message
 * argument.
 */
#include "spelling/spelling_check.h"

#include <algorithm>

namespace glossator {

namespace {

// The wordings of the check, by index (message_checks.cpp).
constexpr std::uint8_t kOneWord = 0;
constexpr std::uint8_t kWords = 1;

}  // namespace

Finding SpellingFinding(const std::vector<std::string>& words)
{
    std::string listed;
    for (const std::string& word : words) {
        if (!listed.empty())
            listed += ", ";
        listed += '"';
        listed += word;
        listed += '"';
    }
    return MakeFinding(CheckId::Spelling, words.size() == 1 ? kOneWord : kWords, {listed});
}

std::optional<Finding> SpellingCheck::Examine(TFileKind kind, std::string_view reference, std::string_view translation,
                                              const OutsideCheckContext& context) const
{
    std::vector<std::string> words;
    // The linear search keeps the words in order of first occurrence, and each is moved out only
    // after both lookups have read it.
    for (CheckableWord& word : speller_->Misspelt(translation, kind, reference))
        if (!context.ignoredWords.contains(word.word) &&
            std::find(words.begin(), words.end(), word.word) == words.end())
            words.push_back(std::move(word.word));
    if (words.empty())
        return std::nullopt;
    return SpellingFinding(words);
}

}  // namespace glossator
