/*
 * Cuts a text into the words to spell-check, each with its place in the text and the spelling to
 * look up. MaskOf first marks the bytes to blank or drop; CheckableWords then builds a masked
 * UTF-16 copy, noting the source byte of each unit, and lets ICU find the words in that copy.
 * Skipped sorts out those not worth checking, and the noted bytes lead from the copy back to the
 * text.
 */
#include "spelling/checkable_words.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "language/icu_text.h"
#include "language/protected_spans.h"

namespace glossator {

namespace {

enum class Mark : unsigned char { Keep, Blank, Drop };

// An access key is left out, so that its word reads whole; anything else
// protected is a blank, so that it breaks words. A lone '&' breaks them too.
std::vector<Mark> MaskOf(std::string_view text, TFileKind kind)
{
    std::vector<Mark> marks(text.size(), Mark::Keep);
    for (const ProtectedSpan& span : ProtectedSpans(text, kind))
        std::fill(marks.begin() + static_cast<std::ptrdiff_t>(span.begin),
                  marks.begin() + static_cast<std::ptrdiff_t>(span.end),
                  span.kind == ProtectedSpan::Kind::AccessKey ? Mark::Drop : Mark::Blank);
    // Runs after the spans are marked, so the '&' of an access key is already Drop and does not
    // become a blank that would split its word.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '&' && marks[i] == Mark::Keep)
            marks[i] = Mark::Blank;
    return marks;
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* words) const noexcept { ubrk_close(words); }
};

// "USB" has three letters, all capitals, and is skipped; "Usb" is checked. Letters of a script
// without case count as no capitals, so only the digit and length rules can skip such a word.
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
        // The mark of a character's first byte decides for the whole character.
        if (marks[start] == Mark::Drop)
            continue;
        // U8_NEXT gives a negative value for malformed UTF-8, which then breaks words like a
        // blank.
        if (c < 0 || marks[start] == Mark::Blank)
            c = ' ';
        if (U_IS_BMP(c)) {
            masked += static_cast<char16_t>(c);
            origin.push_back(start);
        } else {
            masked += static_cast<char16_t>(U16_LEAD(c));
            masked += static_cast<char16_t>(U16_TRAIL(c));
            // Both halves of a pair get the same byte, so that origin and masked keep the same
            // indexes.
            origin.push_back(start);
            origin.push_back(start);
        }
    }
    origin.push_back(text.size());

    std::vector<CheckableWord> words;
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reads masked in place, so masked must not change while breaks is in use.
    const std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
        ubrk_open(UBRK_WORD, "", reinterpret_cast<const UChar*>(masked.data()), static_cast<int32_t>(masked.size()),
                  &status));
    if (U_FAILURE(status))
        return words;
    int32_t start = ubrk_first(breaks.get());
    for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE; start = end, end = ubrk_next(breaks.get())) {
        const int32_t rule = ubrk_getRuleStatus(breaks.get());
        // The rule status tells what the piece before the boundary is: spaces, punctuation and
        // numbers lie below UBRK_WORD_LETTER, while letters, kana and ideographs are kept.
        if (rule < UBRK_WORD_LETTER || rule >= UBRK_WORD_IDEO_LIMIT)
            continue;
        const std::u16string_view word(masked.data() + start, static_cast<std::size_t>(end - start));
        if (Skipped(word))
            continue;
        // In "P&äivitä" the word has seven units; the first comes from byte 0 and the last from
        // byte 8, a two-byte character, so the range is 0 to 10 and takes in the '&'.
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
