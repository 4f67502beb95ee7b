#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// A Hunspell dictionary as Debian's hunspell-* packages install it.
struct SpellingDictionary {
    std::string name;  // "de_DE", "fr"
    std::string affixPath;
    std::string wordsPath;
};

// Where Debian installs them.
inline constexpr std::string_view kSystemDictionaryFolder = "/usr/share/hunspell";

// The dictionaries in a folder (a .dic with its .aff), by name.
std::vector<SpellingDictionary> InstalledDictionaries(const std::string& folder = std::string(kSystemDictionaryFolder));

// The dictionary for a language tag, closest first: the same language and
// region (de-DE: de_DE), else the language's own (fr), else the one of the
// region where the language is most spoken (de: de_DE), else any of the
// language (de_AT). None for another language.
std::optional<SpellingDictionary> DictionaryForTag(const std::vector<SpellingDictionary>& dictionaries,
                                                   std::string_view tag);

// The Debian package that has a language's dictionary, for a user who lacks
// it: "hunspell-it", "hunspell-de-de".
std::string DictionaryPackage(std::string_view tag);

}  // namespace glossator
