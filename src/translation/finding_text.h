#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/wording.h"
#include "translation/message_checks.h"

namespace glossator {

// A wording in the reader's language (UTF-8), given its English text.
using WordingTranslator = std::function<std::string(const char* wording)>;

// A finding in words: each clause's wording filled, the clauses joined as a
// list. In English without a translator.
std::string FindingText(const Finding& finding);
std::string FindingText(const Finding& finding, const WordingTranslator& translate);

}  // namespace glossator
