/*
 * Translates a text and checks the result against the reference text, which may differ from the
 * text translated.
 */
#include "machine/machine_suggestion.h"

#include "machine/apertium_translator.h"

namespace glossator {

MachineSuggestion SuggestByMachine(ApertiumTranslator& translator, std::string_view text,
                                   std::string_view referenceText, TFileKind kind, EndingRules endings)
{
    MachineText translated = translator.Translate(text, kind);
    MachineSuggestion suggestion;
    suggestion.pair = translator.Pair().name;
    // The findings must be made before the next line, which moves the translated text out and
    // leaves nothing dependable to check.
    suggestion.findings = DescribeMessageFindings(kind, referenceText, translated.text, endings);
    suggestion.text = std::move(translated.text);
    suggestion.unknownWords = std::move(translated.unknownWords);
    return suggestion;
}

}  // namespace glossator
