#pragma once

#include <string_view>
#include <vector>

#include "translation/translation_edit.h"

namespace glossator {

class TranslationMemory;
class TranslationState;

// For every New message of t whose reference text the memory holds exactly
// in the language, the translation found (of the same key where there is
// one), as the texts of one edit.
std::vector<TranslationEdit::NewText> TextsFromMemory(const TranslationState& t, TranslationMemory& memory,
                                                      std::string_view targetLanguage);

}  // namespace glossator
