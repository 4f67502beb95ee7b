#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// A word of a translation a spelling dictionary should judge.
struct CheckableWord {
    std::size_t begin = 0;  // its bytes in the text (UTF-8), access keys included
    std::size_t end = 0;
    std::string word;  // as a dictionary reads it: access keys left out
};

// The words of a text worth checking, cut with ICU's word rules after what
// no dictionary knows is masked, each masked token a word break:
// placeholders (%1..%9, %n, printf conversions, {0}), Inno Setup's {app}
// and [name] constants, URLs, paths and e-mail addresses, and the escapes of
// an .lng file. An access key joins its word ("P&äivitä" is "Päivitä"; "&&"
// is an ampersand). Words in capitals, with digits, or of fewer than three letters
// (where a slip makes another word as often as not) are left out.
std::vector<CheckableWord> CheckableWords(std::string_view text, TFileKind kind);

}  // namespace glossator
