#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/checkable_words.h"
#include "spelling/spelling_dictionary.h"

class Hunspell;

namespace glossator {

// One dictionary with the user's own words for its language. Safe to use
// from several threads: one check runs at a time.
class Speller {
public:
    // Reads the dictionary, then the user's words kept at personalWordsPath
    // (one a line; a missing file holds none). Throws PlatformError when the
    // dictionary cannot be read.
    Speller(SpellingDictionary dictionary, std::string personalWordsPath);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    const SpellingDictionary& Dictionary() const noexcept { return dictionary_; }

    // The words of a text the dictionary rejects, in order. Words in a script
    // the dictionary's language is not written in are not judged; an elided
    // article or preposition before an apostrophe (Italian nell', French d')
    // is taken as written and the word after it is judged alone.
    std::vector<CheckableWord> Misspelt(std::string_view text, TFileKind kind) const;
    bool Correct(std::string_view word) const;
    // At most that many suggestions, best first.
    std::vector<std::string> Suggestions(std::string_view word, std::size_t most = 5) const;
    // Takes a word as correct from now on and keeps it in the user's list.
    // Throws PlatformError when the list cannot be written; the word is
    // then taken for this session only.
    void AddToDictionary(std::string_view word);

private:
    bool Known(const std::string& word) const;
    bool InDictionaryScript(std::string_view word) const;
    std::string ToDictionary(std::string_view word) const;
    std::string FromDictionary(std::string_view word) const;

    SpellingDictionary dictionary_;
    std::string personalWordsPath_;
    std::unique_ptr<Hunspell> hunspell_;
    std::string encoding_;  // the dictionary's own; empty for UTF-8
    std::vector<int> scripts_;  // ICU's UScriptCode values of the language
    mutable std::mutex checking_;
};

// Where the user's words for a dictionary are kept:
// $XDG_DATA_HOME/glossator/words/NAME.dic. Empty without a home.
std::string PersonalWordsPath(const SpellingDictionary& dictionary);

}  // namespace glossator
