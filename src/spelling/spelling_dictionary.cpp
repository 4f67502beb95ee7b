/*
 * Finds the Hunspell dictionaries in a folder, picks the one that suits a language tag best, and
 * names the package to install when there is none. InstalledDictionaries makes the list that
 * DictionaryForTag searches, from exact name down to any region of the language. DictionaryPackage
 * needs no list and works from the tag alone.
 */
#include "spelling/spelling_dictionary.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "language/language_tag.h"

namespace glossator {

namespace {

// "de-DE" as a dictionary names it: "de_DE".
std::string DictionaryName(std::string_view tag)
{
    std::string name(tag);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The region where a language is most spoken, as ICU's likely subtags say ("DE" for de).
std::string LikelyRegion(std::string_view language)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> likely{};
    std::array<char, ULOC_COUNTRY_CAPACITY> region{};
    UErrorCode status = U_ZERO_ERROR;
    // ICU needs a terminated string, hence the copy. Both calls share one status, and ICU does
    // nothing once it holds a failure, so one test at the end covers both: "de" becomes
    // "de_Latn_DE", then "DE".
    uloc_addLikelySubtags(std::string(language).c_str(), likely.data(), static_cast<int32_t>(likely.size()), &status);
    uloc_getCountry(likely.data(), region.data(), static_cast<int32_t>(region.size()), &status);
    return U_SUCCESS(status) ? std::string(region.data()) : std::string();
}

}  // namespace

std::vector<SpellingDictionary> InstalledDictionaries(const std::string& folder)
{
    std::vector<SpellingDictionary> dictionaries;
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields an empty range instead of
    // throwing, and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".dic")
            continue;
        std::filesystem::path affix = path;
        affix.replace_extension(".aff");
        if (std::filesystem::is_regular_file(path, error) && std::filesystem::is_regular_file(affix, error))
            dictionaries.push_back({path.stem().string(), affix.string(), path.string()});
    }
    // Directory order is unspecified; sorting makes the last fallback of DictionaryForTag, which
    // takes the first match, repeatable.
    std::sort(dictionaries.begin(), dictionaries.end(),
              [](const SpellingDictionary& a, const SpellingDictionary& b) { return a.name < b.name; });
    return dictionaries;
}

std::optional<SpellingDictionary> DictionaryForTag(const std::vector<SpellingDictionary>& dictionaries,
                                                   std::string_view tag)
{
    const std::string canonical = CanonicalTag(tag);
    if (canonical.empty())
        return std::nullopt;
    const std::string language = PrimaryLanguage(canonical);
    // The names are the outer loop below, so a closer name wins wherever it stands in the list:
    // for de-AT with only de_CH and de_DE installed, the likely region gives de_DE.
    const std::string likely = language + "_" + LikelyRegion(language);
    // Most alike first: the whole tag, the bare language, its likely region, then any.
    for (const std::string& wanted : {DictionaryName(canonical), language, likely})
        for (const auto& dictionary : dictionaries)
            if (dictionary.name == wanted)
                return dictionary;
    for (const auto& dictionary : dictionaries)
        if (TagCovers(language, dictionary.name))
            return dictionary;
    return std::nullopt;
}

std::string DictionaryPackage(std::string_view tag)
{
    // A tag with no canonical form is used as it was given, so a package name is still returned.
    const std::string language = PrimaryLanguage(CanonicalTag(tag).empty() ? tag : CanonicalTag(tag));
    // Debian names a few by language and region; most by language alone.
    for (const std::string_view regional : {"de-de", "en-us", "pt-br", "pt-pt", "de-at", "de-ch", "en-gb"})
        if (TagCovers(regional, tag))
            return std::string("hunspell-").append(regional);
    if (language == "de")
        return "hunspell-de-de";
    if (language == "en")
        return "hunspell-en-us";
    if (language == "pt")
        return "hunspell-pt-pt";
    if (language == "nb" || language == "nn" || language == "no")
        return "hunspell-no";
    return std::string("hunspell-").append(language);
}

}  // namespace glossator
