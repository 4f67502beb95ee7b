/*
 * Chooses the languages for machine translation from the clues the files give, with the user's tag
 * and English to fall back on.
 */
#include "machine/machine_language.h"

#include "language/language_tag.h"

namespace glossator {

std::string MachineTargetLanguage(const LanguageClues& clues, std::string_view userTag)
{
    LanguageClues fields = clues;
    // Without the file name, the user's tag outranks it; the full clues come last.
    fields.fileName.clear();
    std::string tag = TranslationLanguageTag(fields);
    if (tag.empty())
        tag = CanonicalTag(userTag);
    if (tag.empty())
        tag = TranslationLanguageTag(clues);
    return tag;
}

std::string MachineSourceLanguage(const LanguageClues& clues)
{
    const std::string tag = ReferenceLanguageTag(clues);
    return tag.empty() ? std::string("en") : tag;
}

}  // namespace glossator
