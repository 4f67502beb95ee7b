/*
 * Looks up each untranslated message in the memory and gathers the texts found, without changing
 * the translation itself.
 */
#include "memory/memory_fill.h"

#include "memory/memory_feed.h"
#include "memory/translation_memory.h"
#include "translation/translation_state.h"

namespace glossator {

std::vector<TranslationEdit::NewText> TextsFromMemory(const TranslationState& t, TranslationMemory& memory,
                                                      std::string_view targetLanguage)
{
    std::vector<TranslationEdit::NewText> texts;
    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    const std::size_t rows = std::min(reference.size(), custom.size());
    for (std::size_t i = 0; i < rows; ++i) {
        // Any status but msNew is left alone, so a text already translated is not replaced.
        if (custom[i].message.Status != msNew || reference[i].message.Text.empty())
            continue;
        const int position = static_cast<int>(i);
        // The key is passed along so that a match from the same key can be preferred; of the
        // matches returned, the first is taken.
        const auto matches = memory.Exact(reference[i].message.Text, targetLanguage, MemoryKeyOf(t, position));
        if (!matches.empty())
            texts.push_back(TranslationEdit::NewText{position, matches.front().segment.target});
    }
    return texts;
}

}  // namespace glossator
