/*
 * Lists the translation pairs installed as mode files and picks one for two language tags. A
 * mode's file name is split at its first hyphen, both halves are checked for the form of language
 * codes and turned into tags, and modes that fail are dropped. The choice compares primary
 * languages first and then looks at the target's variety. It relies on the list's order when
 * several entries fit equally.
 */
#include "machine/apertium_pairs.h"

#include <algorithm>
#include <filesystem>

#include "language/language_tag.h"

namespace glossator {

namespace {

bool IsLowerWord(std::string_view text) noexcept
{
    return text.size() >= 2 && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "cat_valencia" as a tag: the language's, with the variety where ICU reads it as one.
std::string TargetTag(std::string_view target)
{
    const std::size_t underscore = target.find('_');
    // Without an underscore the position is npos and the whole target is the code.
    std::string tag = TagForLanguageCode(target.substr(0, underscore));
    if (tag.empty() || underscore == std::string_view::npos)
        return tag;
    std::string varied = tag;
    varied += '-';
    varied += target.substr(underscore + 1);
    // For "cat_valencia" this checks "ca-valencia". A variety that makes no valid tag gives an
    // empty one, and the caller then drops the mode instead of listing it as the plain language.
    return CanonicalTag(varied);
}

}  // namespace

std::vector<ApertiumPair> InstalledApertiumPairs(const std::string& folder)
{
    std::vector<ApertiumPair> pairs;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries and so an empty
    // list, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".mode")
            continue;
        const std::string name = entry.path().stem().string();
        const std::size_t dash = name.find('-');
        if (dash == std::string::npos || !IsLowerWord(std::string_view(name).substr(0, dash)))
            continue;
        const std::string_view target = std::string_view(name).substr(dash + 1);
        // The variety is left out of the length check. A third part is not: in "eng-spa-tagger"
        // the target reads "spa-tagger", which is no code.
        if (!IsLowerWord(target.substr(0, target.find('_'))))
            continue;
        ApertiumPair pair{name, TagForLanguageCode(name.substr(0, dash)), TargetTag(target), entry.path().string()};
        if (!pair.sourceTag.empty() && !pair.targetTag.empty())
            pairs.push_back(std::move(pair));
    }
    // A folder is listed in no fixed order; sorting makes the result, and the choice PairBetween
    // makes from it, repeatable.
    std::sort(pairs.begin(), pairs.end(), [](const ApertiumPair& a, const ApertiumPair& b) { return a.name < b.name; });
    return pairs;
}

std::optional<ApertiumPair> PairBetween(const std::vector<ApertiumPair>& pairs, std::string_view sourceTag,
                                        std::string_view targetTag)
{
    const std::string source = PrimaryLanguage(sourceTag);
    const std::string target = PrimaryLanguage(targetTag);
    const ApertiumPair* best = nullptr;
    for (const ApertiumPair& pair : pairs) {
        if (PrimaryLanguage(pair.sourceTag) != source || PrimaryLanguage(pair.targetTag) != target)
            continue;
        const bool plain = pair.targetTag == target;
        // A variety only where the wanted tag names it.
        const std::string variety = pair.targetTag.substr(std::min(pair.targetTag.size(), target.size()));
        // For the pair "ca-valencia" the variety is "-valencia", which "ca-ES-valencia" contains
        // and "ca-ES" does not. Letter case counts here.
        const bool wantedVariety = !plain && std::string(targetTag).find(variety) != std::string::npos;
        // A wanted variety ends the search even if a plain pair came earlier; the first plain pair
        // is kept as the fallback.
        if (wantedVariety)
            return pair;
        if (plain && !best)
            best = &pair;
    }
    return best ? std::optional<ApertiumPair>(*best) : std::nullopt;
}

}  // namespace glossator
