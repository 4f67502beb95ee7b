/*
 * Picks a spelling dictionary for each translation, from --dictionary or from the language its
 * clues suggest, and runs the check on it. Check calls CheckFor, which lists the installed
 * dictionaries once and keeps one SpellingCheck per dictionary for later translations.
 */
#include "cli/cli_spelling.h"

#include "language/translation_language.h"

namespace glossator::cli {

// Keeps references, so the options and the stream must outlive this object.
CliSpelling::CliSpelling(const CliOptions& options, std::ostream& err) : options_(options), err_(err) {}

std::shared_ptr<const SpellingCheck> CliSpelling::CheckFor(const std::string& tag)
{
    // A separate flag, so that an empty list is not looked up again.
    if (!listed_) {
        installed_ = InstalledDictionaries();
        listed_ = true;
    }
    const std::optional<SpellingDictionary> dictionary = DictionaryForTag(installed_, tag);
    if (!dictionary)
        return nullptr;
    // Tags that resolve to the same dictionary share one entry; a new entry starts out null.
    auto& check = checks_[dictionary->name];
    if (!check)
        check = std::make_shared<const SpellingCheck>(
            std::make_shared<const Speller>(*dictionary, PersonalWordsPath(*dictionary)));
    return check;
}

void CliSpelling::Check(TranslationState& t, std::string_view name)
{
    if (!options_.spelling)
        return;
    const std::string tag =
        options_.dictionary.empty() ? TranslationLanguageTag(CluesOf(t)) : options_.dictionary;
    // A file that names no language is left unchecked without a word:
    // a plain key=value file may hold anything.
    if (tag.empty())
        return;
    const std::shared_ptr<const SpellingCheck> check = CheckFor(tag);
    if (!check) {
        std::string said = "glossator-cli: ";
        if (!name.empty()) {
            said += name;
            said += ": ";
        }
        said += "no spelling dictionary: install ";
        said += DictionaryPackage(tag);
        err_ << said << '\n';
        return;
    }
    t.SetSpellingCheck(check);
    t.CheckSpellingEverywhere();
}

}  // namespace glossator::cli
