#include "spelling/checkable_words.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <memory>

#include "language/icu_text.h"

namespace glossator {

namespace {

enum class Mark : unsigned char { Keep, Blank, Drop };

bool IsAsciiDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool IsAsciiAlpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void Blank(std::vector<Mark>& marks, std::size_t from, std::size_t to) noexcept
{
    for (std::size_t i = from; i < to && i < marks.size(); ++i)
        marks[i] = Mark::Blank;
}

// The length of a printf conversion at a '%' ("%s", "%1$s", "%-5.2f", "%ld"), or 0.
std::size_t PrintfLength(std::string_view text, std::size_t at) noexcept
{
    std::size_t i = at + 1;
    const auto digits = [&] {
        while (i < text.size() && IsAsciiDigit(text[i]))
            ++i;
    };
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
    if (i < text.size() && std::string_view("diouxXeEfFgGcspa").find(text[i]) != std::string_view::npos)
        return i + 1 - at;
    return 0;
}

// Whether a blank-delimited token is a URL, a path or an e-mail address.
// An .lng file's backslashes are escapes, not paths.
bool IsAddress(std::string_view token, TFileKind kind) noexcept
{
    return token.find("://") != std::string_view::npos || token.substr(0, 4) == "www." ||
           token.find('/') != std::string_view::npos ||
           (kind != fkLng && token.find('\\') != std::string_view::npos) ||
           (token.find('@') != std::string_view::npos && token.find('.', token.find('@')) != std::string_view::npos);
}

std::vector<Mark> MaskOf(std::string_view text, TFileKind kind)
{
    std::vector<Mark> marks(text.size(), Mark::Keep);
    // Escapes first: "\n" of an .lng file breaks words as a line break does.
    if (kind == fkLng)
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == '\\') {
                Blank(marks, i, i + 2);
                ++i;
            }
    // Addresses, whole tokens with what follows a sentence set aside.
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        if (IsAddress(text.substr(i, end - i), kind))
            for (std::size_t j = i; j < end; ++j)
                if (marks[j] == Mark::Keep)
                    marks[j] = Mark::Blank;
        i = end;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (marks[i] != Mark::Keep)
            continue;
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '%') {
            std::size_t length = 1;
            if (next == '%' || next == 'n' || (next >= '1' && next <= '9'))
                length = 2;
            else if (const std::size_t printf = PrintfLength(text, i); printf > 0)
                length = printf;
            Blank(marks, i, i + length);
            i += length - 1;
        } else if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            const std::size_t end = text.find(close, i + 1);
            // [name] constants are one word of letters; {...} is any constant or marker.
            bool constant = end != std::string_view::npos && end > i + 1;
            if (constant && c == '[')
                for (std::size_t j = i + 1; j < end; ++j)
                    if (!IsAsciiAlpha(text[j]) && !IsAsciiDigit(text[j]) && text[j] != '/' && text[j] != '_')
                        constant = false;
            if (constant) {
                Blank(marks, i, end + 1);
                i = end;
            }
        } else if (c == '&') {
            if (next == '&') {
                Blank(marks, i, i + 2);
                ++i;
            } else {
                // An access key before a letter joins its word; anywhere else it breaks.
                marks[i] = next != '\0' && !IsBlank(next) ? Mark::Drop : Mark::Blank;
            }
        }
    }
    return marks;
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* words) const noexcept { ubrk_close(words); }
};

bool Skipped(std::u16string_view word) noexcept
{
    int letters = 0;
    int capitals = 0;
    for (std::size_t i = 0; i < word.size();) {
        UChar32 c = 0;
        U16_NEXT(word.data(), i, word.size(), c);
        if (u_isdigit(c))
            return true;
        if (u_isalpha(c)) {
            ++letters;
            if (u_isupper(c))
                ++capitals;
        }
    }
    return letters < 3 || capitals == letters;
}

}  // namespace

std::vector<CheckableWord> CheckableWords(std::string_view text, TFileKind kind)
{
    const std::vector<Mark> marks = MaskOf(text, kind);
    // The masked text in UTF-16 for ICU, each unit with the byte it came from.
    std::u16string masked;
    std::vector<std::size_t> origin;
    masked.reserve(text.size());
    origin.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, text.size(), c);
        if (marks[start] == Mark::Drop)
            continue;
        if (c < 0 || marks[start] == Mark::Blank)
            c = ' ';
        if (U_IS_BMP(c)) {
            masked += static_cast<char16_t>(c);
            origin.push_back(start);
        } else {
            masked += static_cast<char16_t>(U16_LEAD(c));
            masked += static_cast<char16_t>(U16_TRAIL(c));
            origin.push_back(start);
            origin.push_back(start);
        }
    }
    origin.push_back(text.size());

    std::vector<CheckableWord> words;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
        ubrk_open(UBRK_WORD, "", reinterpret_cast<const UChar*>(masked.data()), static_cast<int32_t>(masked.size()),
                  &status));
    if (U_FAILURE(status))
        return words;
    int32_t start = ubrk_first(breaks.get());
    for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE; start = end, end = ubrk_next(breaks.get())) {
        const int32_t rule = ubrk_getRuleStatus(breaks.get());
        if (rule < UBRK_WORD_LETTER || rule >= UBRK_WORD_IDEO_LIMIT)
            continue;
        const std::u16string_view word(masked.data() + start, static_cast<std::size_t>(end - start));
        if (Skipped(word))
            continue;
        const std::size_t begin = origin[static_cast<std::size_t>(start)];
        // Up to the byte after the word's last character, not to the next one kept.
        std::size_t last = origin[static_cast<std::size_t>(end - 1)];
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), last, text.size(), c);
        words.push_back({begin, last, Utf8Of(word)});
    }
    return words;
}

}  // namespace glossator
