#pragma once

#include <string>
#include <string_view>

namespace glossator {

// UTF-8 text as ICU's UTF-16 and back; a byte that is no UTF-8 becomes U+FFFD.
std::u16string Utf16Of(std::string_view text);
std::string Utf8Of(std::u16string_view units);

// Case folded, for comparing words without regard to letter case.
std::string FoldedCase(std::string_view word);
// The first letter in upper case.
std::string Capitalized(std::string_view word);

}  // namespace glossator
