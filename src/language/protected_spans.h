#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// A part of a translation that is no prose: what a spelling dictionary must
// not judge and a machine translation must not change.
struct ProtectedSpan {
    enum class Kind : std::uint8_t {
        Placeholder,  // %1..%9, %n, %%, printf conversions
        Constant,     // {app}, {#name}, {0}, [name], [mb]
        Address,      // a URL, a path or an e-mail address, as a whole token
        Escape,       // "\n" and the other backslash escapes of an .lng file
        AccessKey,    // the '&' before the letter it marks
        Ampersand,    // "&&", an ampersand as such
    };
    std::size_t begin = 0;  // bytes of the text
    std::size_t end = 0;
    Kind kind = Kind::Placeholder;
};

// The spans of a text, in order, none inside another.
std::vector<ProtectedSpan> ProtectedSpans(std::string_view text, TFileKind kind);

}  // namespace glossator
