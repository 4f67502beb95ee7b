#pragma once

#include <string>
#include <string_view>

#include "huge_page_buffer.h"
#include "text_encoding.h"

namespace glossator {

// The order the UTF-16 byte-order mark at the start of the bytes names;
// None when they do not begin with one.
Utf16Order Utf16MarkOf(std::string_view bytes) noexcept;

// The two bytes of the mark.
std::string_view Utf16Mark(Utf16Order order) noexcept;

// UTF-16 code units, the mark left out, as UTF-8. A zero unit stays a NUL
// byte, so it ends a reading as a NUL does; a lone surrogate and an odd
// byte at the end, which are no characters, each become U+FFFD.
HugePageBuffer Utf16ToUtf8(std::string_view units, Utf16Order order);

// Appends UTF-8 text as UTF-16 code units of the order, without the mark. A
// byte that is not part of well-formed UTF-8 is its Windows-1252 character.
void AppendUtf16(std::string& out, std::string_view utf8, Utf16Order order);

}  // namespace glossator
