#include "translation/text_search.h"

#include "platform/case_mapping.h"
#include "platform/text_codec.h"

namespace glossator {

std::u32string PrepareSearchText(std::string_view findText, bool matchCase)
{
    std::u32string text = ToUtf32(findText);
    return matchCase ? text : UpperCase(text);
}

int MatchInText(std::string_view text, std::u32string_view searchText, bool matchCase, bool wholeWord)
{
    if (searchText.empty())
        return 0;
    std::u32string haystack = ToUtf32(text);
    if (!matchCase)
        haystack = UpperCase(haystack);
    const std::size_t at = haystack.find(searchText);
    if (at == std::u32string::npos)
        return 0;
    if (wholeWord) {
        const std::size_t end = at + searchText.size();
        if (at > 0 && IsWordLetter(haystack[at - 1]))
            return 0;
        if (end < haystack.size() && IsWordLetter(haystack[end]))
            return 0;
    }
    return static_cast<int>(at) + 1;
}

std::string ReplaceInText(std::string_view text, int position, std::size_t length, std::string_view replacement)
{
    std::u32string chars = ToUtf32(text);
    const std::size_t at = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (at >= chars.size())
        return FromUtf32(chars) + std::string(replacement);
    chars.replace(at, length, ToUtf32(replacement));
    return FromUtf32(chars);
}

}  // namespace glossator
