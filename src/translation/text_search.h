#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glossator {

// Find and replace on message texts. Texts are UTF-8; positions and lengths
// count Unicode characters, 1-based as the find dialog reports them.

// The search text as it is compared: as typed with match case, otherwise
// upper-cased one character to one, so lengths and positions stay the same.
std::u32string PrepareSearchText(std::string_view findText, bool matchCase);

// A letter for the whole-word test: one of the 52 ASCII letters only.
inline bool IsWordLetter(char32_t c) noexcept
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// 1-based position of the first occurrence of searchText in text, 0 when there
// is none or searchText is empty. Without matchCase the text is upper-cased
// (searchText must come from PrepareSearchText). With wholeWord only the first
// occurrence is tested: when a letter touches it, the result is 0.
int MatchInText(std::string_view text, std::u32string_view searchText, bool matchCase, bool wholeWord);

// text with length characters deleted at the 1-based position and replacement
// inserted there. A position past the end deletes nothing and appends.
std::string ReplaceInText(std::string_view text, int position, std::size_t length, std::string_view replacement);

struct ReplacedMatches {
    std::string text;  // when count > 0
    int count = 0;     // occurrences replaced
};

// text with every occurrence of searchText replaced, found left to right in
// the text as it was: a replacement is never searched again. With wholeWord
// each occurrence is tested on its own and one a letter touches stays.
// searchText as for MatchInText.
ReplacedMatches ReplaceEveryMatch(std::string_view text, std::u32string_view searchText, bool matchCase, bool wholeWord,
                               std::string_view replacement);

}  // namespace glossator
