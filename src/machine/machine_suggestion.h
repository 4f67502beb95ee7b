#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translation/message_checks.h"

namespace glossator {

class ApertiumTranslator;

// A machine's translation offered for a message, with what the checks find
// in it against the message's reference text.
struct MachineSuggestion {
    std::string pair;  // "eng-spa"
    std::string text;
    std::vector<std::string> unknownWords;
    std::vector<Finding> findings;
};

// text (the reference's, or a helper language's translation of it) through
// the translator. Throws PlatformError when the machine cannot translate.
MachineSuggestion SuggestByMachine(ApertiumTranslator& translator, std::string_view text,
                                   std::string_view referenceText, TFileKind kind, EndingRules endings);

}  // namespace glossator
