/*
 * Finds and replaces in UTF-8 texts by converting them to UTF-32, where an index counts
 * characters, and converting results back. Case is ignored by upper-casing both sides, so the
 * search text has to go through PrepareSearchText with the same matchCase that the matching call
 * gets. A position from MatchInText fits ReplaceInText, while ReplaceEveryMatch does its own
 * searching.
 */
#include "translation/text_search.h"

#include "platform/case_mapping.h"
#include "platform/text_codec.h"

namespace glossator {

std::u32string PrepareSearchText(std::string_view findText, bool matchCase)
{
    std::u32string text = ToUtf32(findText);
    return matchCase ? text : UpperCase(text);
}

namespace {

// Looks only at the two neighbours of the match, and the ends of the text count as no letter:
// "cat" in "cat5" is untouched.
bool LetterTouches(const std::u32string& text, std::size_t at, std::size_t length)
{
    const std::size_t end = at + length;
    return (at > 0 && IsWordLetter(text[at - 1])) || (end < text.size() && IsWordLetter(text[end]));
}

}  // namespace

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
    if (wholeWord && LetterTouches(haystack, at, searchText.size()))
        return 0;
    return static_cast<int>(at) + 1;
}

std::string ReplaceInText(std::string_view text, int position, std::size_t length, std::string_view replacement)
{
    std::u32string chars = ToUtf32(text);
    // Positions below 1 are taken as the first character.
    const std::size_t at = position < 1 ? 0 : static_cast<std::size_t>(position - 1);
    if (at >= chars.size())
        return FromUtf32(chars) + std::string(replacement);
    // A length that runs past the end is cut to what is left; at is already known to be inside.
    chars.replace(at, length, ToUtf32(replacement));
    return FromUtf32(chars);
}

ReplacedMatches ReplaceEveryMatch(std::string_view text, std::u32string_view searchText, bool matchCase, bool wholeWord,
                               std::string_view replacement)
{
    ReplacedMatches out;
    if (searchText.empty())
        return out;
    const std::u32string chars = ToUtf32(text);
    // Upper-casing maps one character to one, so positions hold in both.
    const std::u32string haystack = matchCase ? chars : UpperCase(chars);
    std::u32string with;
    std::u32string replaced;
    std::size_t copied = 0;  // chars before this are in replaced
    for (std::size_t from = 0;;) {
        const std::size_t at = haystack.find(searchText, from);
        if (at == std::u32string::npos)
            break;
        if (wholeWord && LetterTouches(haystack, at, searchText.size())) {
            // One step rather than a whole match, so an overlapping occurrence is still tested;
            // copied stays, and the passed text goes along with the next append.
            from = at + 1;
            continue;
        }
        if (out.count == 0)
            with = ToUtf32(replacement);
        // Copies from chars, not haystack, to keep the original case. With "-" to "+", "a-b-c"
        // grows as "a+", then "a+b+", and the tail "c" follows after the loop.
        replaced.append(chars, copied, at - copied).append(with);
        copied = from = at + searchText.size();
        ++out.count;
    }
    if (out.count == 0)
        return out;
    replaced.append(chars, copied);
    out.text = FromUtf32(replaced);
    return out;
}

}  // namespace glossator
