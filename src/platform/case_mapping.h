#pragma once

#include <string>
#include <string_view>

namespace glossator {

// Simple (one character to one character) case mapping of Unicode text,
// independent of the user's locale.
char32_t LowerChar(char32_t c) noexcept;
char32_t UpperChar(char32_t c) noexcept;
std::string LowerCase(std::string_view utf8);
std::string UpperCase(std::string_view utf8);
std::u32string UpperCase(std::u32string_view text);

}  // namespace glossator
