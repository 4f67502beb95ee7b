#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "translation/message_checks.h"

namespace glossator {

// Fills the markers %1..%9 of a wording with its arguments in one pass, as
// QString::arg does with several arguments: a marker that an argument brings
// along stays as written, and so does a marker without an argument.
std::string FillWording(std::string_view wording, std::span<const std::string> arguments);

// A wording in the reader's language (UTF-8), given its English text.
using WordingTranslator = std::function<std::string(const char* wording)>;

// A finding in words: each clause's wording filled, the clauses joined as a
// list. In English without a translator.
std::string FindingText(const Finding& finding);
std::string FindingText(const Finding& finding, const WordingTranslator& translate);

}  // namespace glossator
