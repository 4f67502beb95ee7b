#include <stdexcept>

#include "cli/commands.h"
#include "cli/memory_output.h"
#include "cli/translation_run.h"
#include "memory/memory_feed.h"
#include "memory/translation_memory.h"
#include "translation/key_sections.h"

namespace glossator::cli {

namespace {

// The translation's language as the memory matches it; a translation whose
// language cannot be told gets no suggestions in another one.
std::string LanguageOfTranslation(const CliOptions& options, const TranslationState& t, const std::string& path)
{
    std::string language = TargetLanguageOf(t, options.language);
    if (language.empty())
        throw std::runtime_error(path + ": its language cannot be told; --language TAG names it");
    return language;
}

}  // namespace

CommandResult RunSuggest(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationMemory memory(MemoryPathOf(options));
    bool keyFound = !options.key;
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        const std::string language = LanguageOfTranslation(options, t, translation.path);
        const auto& reference = t.LST_MsgOriginale().Entries();
        const auto& custom = t.LST_MsgUtente().Entries();
        const std::size_t rows = std::min(reference.size(), custom.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const int position = static_cast<int>(i);
            const std::string key = MemoryKeyOf(t, position);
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
            for (const MemoryMatch& match : memory.Suggestions(reference[i].message.Text, language, key))
                WriteSuggestion(out, shownKey, section, match, options.json, translation.name);
        }
    });
    if (!keyFound)
        throw std::runtime_error(*options.key + " is no key of " + options.reference);
    return {allDone, false};
}

}  // namespace glossator::cli
