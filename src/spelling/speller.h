#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spelling/checkable_words.h"
#include "spelling/spelling_dictionary.h"

class Hunspell;

namespace glossator {

// One dictionary with the user's own words for its language. Safe to use
// from several threads: one check runs at a time.
class Speller {
public:
    // Which words written as one the language makes of two.
    enum class Compounding : unsigned char { None, Words, Negation };

    // Reads the dictionary, then the user's words kept at personalWordsPath
    // (one a line; a missing file holds none). Throws PlatformError when the
    // dictionary cannot be read.
    Speller(SpellingDictionary dictionary, std::string personalWordsPath);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    const SpellingDictionary& Dictionary() const noexcept { return dictionary_; }

    // The words of a translation the dictionary rejects, in order. Not
    // judged: words in a script the language is not written in, and words its
    // reference text holds too (names, product terms: "Windows", "Power
    // Users"). An elided article or preposition before an apostrophe
    // (Italian nell', French d') is taken as written and the word after it is
    // judged alone; an abbreviation is known with its full stop ("bzw.").
    std::vector<CheckableWord> Misspelt(std::string_view text, TFileKind kind, std::string_view reference = {}) const;
    // Whether the dictionary knows a word, or, where the language makes
    // such words, the two words it is made of ("Signatur|datei",
    // "Deinstallations|informationen", "не|поддерживаемый").
    // Where a reference is given, its words count as known, alone and in
    // compounds ("Hash|wert", "L'hash").
    bool Correct(std::string_view word) const;
    // At most that many suggestions, best first.
    std::vector<std::string> Suggestions(std::string_view word, std::size_t most = 5) const;
    // Takes a word as correct from now on and keeps it in the user's list.
    // Throws PlatformError when the list cannot be written; the word is
    // then taken for this session only.
    void AddToDictionary(std::string_view word);

private:
    bool Known(const std::string& word) const;
    // Known, or a word of the reference (case folded), under the lock.
    bool Accepted(const std::string& word, const std::vector<std::string>& referenceWords) const;
    bool AcceptedWord(std::string_view word, const std::vector<std::string>& referenceWords) const;
    bool AcceptedCompound(std::string_view word, const std::vector<std::string>& referenceWords) const;
    bool InDictionaryScript(std::string_view word) const;
    std::string ToDictionary(std::string_view word) const;
    std::string FromDictionary(std::string_view word) const;

    SpellingDictionary dictionary_;
    std::string personalWordsPath_;
    std::unique_ptr<Hunspell> hunspell_;
    std::string encoding_;  // the dictionary's own; empty for UTF-8
    std::vector<int> scripts_;  // ICU's UScriptCode values of the language
    Compounding compounding_ = Compounding::None;
    mutable std::mutex checking_;
    // The dictionary's verdict on each word asked about, under the lock:
    // translations say the same words again and again.
    mutable std::unordered_map<std::string, bool> verdicts_;
};

// Where the user's words for a dictionary are kept:
// $XDG_DATA_HOME/glossator/words/NAME.dic. Empty without a home.
std::string PersonalWordsPath(const SpellingDictionary& dictionary);

}  // namespace glossator
