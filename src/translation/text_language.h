#pragma once

#include <string_view>

#include "translation/end_punctuation.h"

namespace glossator {

// What a translation says of its language: an .isl file in [LangOptions],
// an .lng file in its header. Empty where it says nothing.
struct LanguageFacts {
    std::string_view languageId;  // "$0411"
    std::string_view codePage;    // "932"
    std::string_view name;        // "日本語"; an .isl file may write <65E5> for a character
    std::string_view code;        // "ja", "zh-TW"
};

// The end punctuation its language allows. The identifier tells first, then
// the code page, the language code and the name.
EndingRules EndingRulesOf(const LanguageFacts& facts);

}  // namespace glossator
