/*
 * Finds the parts of a text that are not prose, in one pass from left to right. At the start of a
 * blank-separated token the whole token is tested as an address; otherwise the character at hand
 * decides which kind of span may begin there. A span found moves the position past its end, which
 * keeps the spans in order and free of overlap. The file kind matters for backslashes, which are
 * escapes in one format and path separators in the other.
 */
#include "language/protected_spans.h"

#include <algorithm>

namespace glossator {

namespace {

using Kind = ProtectedSpan::Kind;

bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool IsAsciiAlpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of a printf conversion at a '%' ("%s", "%1$s", "%-5.2f", "%ld"), or 0.
std::size_t PrintfLength(std::string_view text, std::size_t at) noexcept
{
    std::size_t i = at + 1;
    const auto digits = [&] {
        while (i < text.size() && IsAsciiDigit(text[i]))
            ++i;
    };
    // Digits may be an argument's position or a flag and width, which only a following '$' tells.
    // Without one the reading starts over here: "%05d" is then the flag '0', the width 5 and the
    // 'd', 4 bytes in all.
    const std::size_t start = i;
    digits();
    if (i < text.size() && text[i] == '$' && i > start)
        ++i;
    else
        i = start;
    while (i < text.size() && std::string_view("-+ #0").find(text[i]) != std::string_view::npos)
        ++i;
    digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits();
    }
    while (i < text.size() && std::string_view("hlLqjzt").find(text[i]) != std::string_view::npos)
        ++i;
    // Without a conversion letter nothing counts, however much was read before it; a '%' at the
    // end of the text gives 0 as well.
    if (i < text.size() && std::string_view("diouxXeEfFgGcspa").find(text[i]) != std::string_view::npos)
        return i + 1 - at;
    return 0;
}

// An .lng file's backslashes are escapes, not paths.
bool IsAddress(std::string_view token, TFileKind kind) noexcept
{
    const std::size_t at = token.find('@');
    // A '/' anywhere is enough. An '@' needs something before it and a '.' somewhere after it.
    return token.find("://") != std::string_view::npos || token.substr(0, 4) == "www." ||
           token.find('/') != std::string_view::npos ||
           (kind != fkLng && token.find('\\') != std::string_view::npos) ||
           (at != std::string_view::npos && at > 0 && token.find('.', at) != std::string_view::npos);
}

// A constant in brackets at i, up to its closing bracket, or 0: {...} is any
// constant or marker, [...] a word of letters, digits, '/' and '_'.
std::size_t ConstantLength(std::string_view text, std::size_t i) noexcept
{
    const char close = text[i] == '{' ? '}' : ']';
    // The first closing bracket ends the constant. An empty pair is none, nor is a bracket left
    // open: the caller then steps over the bracket and goes on reading inside.
    const std::size_t end = text.find(close, i + 1);
    if (end == std::string_view::npos || end == i + 1)
        return 0;
    // Brackets also occur in prose, so "[name]" passes with 6 bytes while "[see below]" fails at
    // its blank.
    if (text[i] == '[')
        for (std::size_t j = i + 1; j < end; ++j)
            if (!IsAsciiAlpha(text[j]) && !IsAsciiDigit(text[j]) && text[j] != '/' && text[j] != '_')
                return 0;
    return end + 1 - i;
}

}  // namespace

std::vector<ProtectedSpan> ProtectedSpans(std::string_view text, TFileKind kind)
{
    std::vector<ProtectedSpan> spans;
    for (std::size_t i = 0; i < text.size();) {
        // Whole tokens first: an address holds what would read as other spans.
        if (i == 0 || IsBlank(text[i - 1])) {
            std::size_t end = i;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            // At a blank the token is empty and end equals i, so the test leaves it to the code
            // below.
            if (end > i && IsAddress(text.substr(i, end - i), kind)) {
                spans.push_back({i, end, Kind::Address});
                i = end;
                continue;
            }
        }
        const char c = text[i];
        // The '\0' stands for the end of the text, so a backslash or '&' in last place starts no
        // span.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        std::size_t length = 0;
        Kind found = Kind::Placeholder;
        if (c == '\\' && kind == fkLng && next != '\0') {
            length = 2;
            found = Kind::Escape;
        } else if (c == '%') {
            // "%1" to "%9", "%%" and "%n" are complete after two bytes; other letters and signs go
            // to the printf reading.
            length = next == '%' || next == 'n' || (next >= '1' && next <= '9') ? 2 : PrintfLength(text, i);
        } else if (c == '{' || c == '[') {
            length = ConstantLength(text, i);
            found = Kind::Constant;
        } else if (c == '&' && next == '&') {
            // Tested before the access key, since the second '&' is no blank and would otherwise
            // pass for a marked letter.
            length = 2;
            found = Kind::Ampersand;
        } else if (c == '&' && next != '\0' && !IsBlank(next)) {
            // Covers the '&' alone, so in "&File" the span is 0 to 1 and the word stays outside
            // it. In "Save & close" a blank follows and there is no span.
            length = 1;
            found = Kind::AccessKey;
        }
        if (length == 0) {
            ++i;
            continue;
        }
        spans.push_back({i, i + length, found});
        i += length;
    }
    return spans;
}

}  // namespace glossator
