/*
 * Offers translations for messages from the translation memory and, when asked, from an installed
 * Apertium pair. For each translation, RunSuggest settles the language and the translator, then
 * walks the paired reference and custom rows and prints the memory's matches ahead of the
 * machine's text. MachineTranslators outlives the single translations, so a pipeline started for
 * one of them serves later ones with the same language pair.
 */
#include <map>
#include <memory>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/memory_output.h"
#include "cli/translation_run.h"
#include "language/translation_language.h"
#include "machine/apertium_translator.h"
#include "machine/machine_language.h"
#include "machine/machine_suggestion.h"
#include "memory/memory_feed.h"
#include "memory/translation_memory.h"
#include "translation/key_sections.h"

namespace glossator::cli {

namespace {

// The translation's language as the memory matches it; a translation whose
// language cannot be told gets no suggestions in another one.
std::string LanguageOfTranslation(const CliOptions& options, const TranslationState& t, const std::string& path)
{
    // The language given on the command line is passed along with the state; an empty result ends
    // in the exception below.
    std::string language = TargetLanguageOf(t, options.language);
    if (language.empty())
        throw std::runtime_error(path + ": its language cannot be told; --language TAG names it");
    return language;
}

// The pairs' pipelines, started when first used and kept for every translation.
class MachineTranslators {
public:
    // The translator from the reference's language into the translation's, or none.
    ApertiumTranslator* For(const TranslationState& t, const CliOptions& options, const std::string& path,
                            std::ostream& err)
    {
        // An unset optional means the pairs were not asked for yet, while an empty vector means
        // none are installed; so the lookup runs once even when it finds nothing.
        if (!pairs_)
            pairs_ = InstalledApertiumPairs();
        const LanguageClues clues = CluesOf(t);
        const std::string source = MachineSourceLanguage(clues);
        const std::string target = MachineTargetLanguage(clues, options.language);
        // Without a target language there is nothing to match, so PairBetween is not called and
        // the message below says "its language" in place of a tag.
        const std::optional<ApertiumPair> pair = target.empty() ? std::nullopt : PairBetween(*pairs_, source, target);
        if (!pair) {
            err << path << ": no Apertium pair from " << source << " into "
                << (target.empty() ? std::string("its language") : target) << " is installed\n";
            return nullptr;
        }
        // operator[] inserts an empty pointer for a new pair name. Being a reference, translator
        // lets the assignment below fill that map entry, and the next call for the same pair finds
        // it.
        std::unique_ptr<ApertiumTranslator>& translator = translators_[pair->name];
        if (!translator)
            translator = std::make_unique<ApertiumTranslator>(*pair);
        // The map keeps ownership, so the caller's pointer is valid only as long as this object
        // lives and must not be deleted.
        return translator.get();
    }

private:
    std::optional<std::vector<ApertiumPair>> pairs_;
    std::map<std::string, std::unique_ptr<ApertiumTranslator>> translators_;
};

}  // namespace

CommandResult RunSuggest(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationMemory memory(MemoryPathOf(options));
    MachineTranslators machines;
    // Starts as true when no key was asked for, so the check at the end can fail only for a key
    // that was.
    bool keyFound = !options.key;
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        // Stays null when no machine was asked for or no pair fits; the memory is still searched
        // in the second case.
        ApertiumTranslator* machine = options.machine ? machines.For(t, options, translation.path, err) : nullptr;
        // With a machine, an unknown language comes back empty and merely skips the memory lookup
        // below; without one, LanguageOfTranslation throws.
        const std::string language = options.machine ? MachineTargetLanguage(CluesOf(t), options.language)
                                                     : LanguageOfTranslation(options, t, translation.path);
        const auto& reference = t.LST_MsgOriginale().Entries();
        const auto& custom = t.LST_MsgUtente().Entries();
        // The shorter table sets the limit, so an index is valid in both.
        const std::size_t rows = std::min(reference.size(), custom.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const int position = static_cast<int>(i);
            const std::string key = MemoryKeyOf(t, position);
            // A requested key is shown whatever its status; without one, only rows that are new or
            // still to do get suggestions.
            if (options.key) {
                if (key != *options.key)
                    continue;
                keyFound = true;
            } else if (custom[i].message.Status != msNew && custom[i].message.Status != msToDo) {
                continue;
            }
            std::optional<std::string_view> section;
            if (reference[i].message.Section != KeySections::kUnqualified)
                section = t.Sections().Name(reference[i].message.Section);
            const std::string shownKey = t.RestingKey(reference[i].key);
            if (!language.empty())
                for (const MemoryMatch& match : memory.Suggestions(reference[i].message.Text, language, key))
                    WriteSuggestion(out, shownKey, section, match, options.json, translation.name);
            // An empty source text is not sent to the translator.
            if (machine && !reference[i].message.Text.empty())
                WriteMachineSuggestion(out, shownKey, section,
                                       SuggestByMachine(*machine, reference[i].message.Text,
                                                        reference[i].message.Text, t.FileKind(), t.Endings()),
                                       options.json, translation.name);
        }
    });
    // Checked after every translation was visited, since over several of them one match is enough.
    if (!keyFound)
        throw std::runtime_error(*options.key + " is no key of " + options.reference);
    return {allDone, false};
}

}  // namespace glossator::cli
