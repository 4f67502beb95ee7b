/*
 * Turns a message into Apertium stream text and turns the machine's output back into a message.
 * MaskForMachine cuts the outer blanks off, escapes the prose and leaves numbered superblanks
 * where protected parts stood. UnmaskFromMachine needs the same MaskedText again, since the
 * numbers in the output are indexes into its spans. Its order matters: marks and escapes go first,
 * the access key is placed next, and the protected parts come back last.
 */
#include "machine/machine_mask.h"

#include <unicode/utf8.h>

#include <charconv>

#include "language/icu_text.h"
#include "language/protected_spans.h"

namespace glossator {

namespace {

constexpr std::string_view kStreamSpecials = "\\^$/<>@*[]{}#";

bool IsBlankByte(char c) noexcept { return c == ' ' || c == '\t'; }

void AppendEscaped(std::string& stream, std::string_view text)
{
    for (const char c : text) {
        if (kStreamSpecials.find(c) != std::string_view::npos)
            stream += '\\';
        stream += c;
    }
}

std::string Superblank(std::size_t index)
{
    std::string blank = "[_";
    blank += std::to_string(index);
    blank += "_]";
    return blank;
}

// The character at i (UTF-8), or empty at the end.
std::string_view CharacterAt(std::string_view text, std::size_t i) noexcept
{
    if (i >= text.size())
        return {};
    std::size_t end = i;
    UChar32 c = 0;
    // U8_NEXT moves end past one whole character, and past at least one byte where the UTF-8 is
    // malformed, so a caller stepping by the result's size always advances.
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), end, text.size(), c);
    return text.substr(i, end - i);
}

// Puts '&' before the first character that is the key, letter case aside,
// outside the superblanks.
void PlaceAccessKey(std::string& text, std::string_view key)
{
    if (key.empty())
        return;
    const std::string folded = FoldedCase(key);
    std::size_t exact = std::string::npos;
    std::size_t other = std::string::npos;
    for (std::size_t i = 0; i < text.size();) {
        // A superblank is skipped whole, so the "&" cannot land inside its brackets; without a
        // closing bracket the rest of the text is skipped.
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i);
            i = close == std::string::npos ? text.size() : close + 1;
            continue;
        }
        const std::string_view character = CharacterAt(text, i);
        if (character == key && exact == std::string::npos)
            exact = i;
        else if (other == std::string::npos && FoldedCase(character) == folded)
            other = i;
        i += character.empty() ? 1 : character.size();
    }
    // A character in the key's own case wins over an earlier one in the other case: with key "F",
    // "off File" becomes "off &File", not "o&ff File".
    const std::size_t at = exact != std::string::npos ? exact : other;
    if (at != std::string::npos)
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), '&');
}

}  // namespace

// With "&" and "%1" as the protected spans, "  &Open %1" gives leading "  ", stream "Open [_0_]",
// accessKey "O" and spans {"%1"}.
MaskedText MaskForMachine(std::string_view text, TFileKind kind)
{
    MaskedText masked;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlankByte(text[begin]))
        ++begin;
    // The test against begin keeps a text of blanks alone from being counted twice: all of it goes
    // to leading, and trailing stays empty.
    while (end > begin && IsBlankByte(text[end - 1]))
        --end;
    masked.leading = std::string(text.substr(0, begin));
    masked.trailing = std::string(text.substr(end));
    const std::string_view prose = text.substr(begin, end - begin);
    std::size_t at = 0;
    for (const ProtectedSpan& span : ProtectedSpans(prose, kind)) {
        AppendEscaped(masked.stream, prose.substr(at, span.begin - at));
        at = span.end;
        if (span.kind == ProtectedSpan::Kind::AccessKey) {
            // The first marked letter is the one kept. Later access key spans are still dropped
            // from the stream, and none of them takes a superblank number.
            if (masked.accessKey.empty())
                masked.accessKey = std::string(CharacterAt(prose, span.end));
            continue;
        }
        // The number is taken before the part is added, so N is the part's index in spans.
        masked.stream += Superblank(masked.spans.size());
        masked.spans.emplace_back(prose.substr(span.begin, span.end - span.begin));
    }
    AppendEscaped(masked.stream, prose.substr(at));
    return masked;
}

// Works in two passes: the first copies the output into text with its superblanks still in, the
// second swaps these for the parts. While a word marked "*" is being read, unknown points at its
// entry in result.unknownWords.
MachineText UnmaskFromMachine(std::string_view output, const MaskedText& masked)
{
    MachineText result;
    std::string text;  // superblanks still in
    std::string* unknown = nullptr;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const char c = output[i];
        if (c == '\0' || c == '\n' || c == '\r')
            continue;
        // An escaped character is copied before the tests below can see it, so "\*" stays a
        // literal asterisk and is not read as a mark.
        if (c == '\\' && i + 1 < output.size()) {
            text += output[++i];
            if (unknown)
                *unknown += output[i];
            continue;
        }
        if (c == '[') {
            const std::size_t close = output.find(']', i);
            const std::string_view blank = output.substr(i, close == std::string_view::npos ? close : close + 1 - i);
            text += blank;
            // Stops on the last byte of the superblank, as the loop's own step moves past it.
            i += blank.size() - 1;
            unknown = nullptr;
            continue;
        }
        // A mark counts only where a word can begin: at the start, after a blank or after a
        // superblank. The asterisk in "a*b" is kept as text.
        if ((c == '*' || c == '#' || c == '@') && (i == 0 || IsBlankByte(output[i - 1]) || output[i - 1] == ']')) {
            // Growing the vector may move its strings, but unknown is set anew at that moment, so
            // no pointer to an old place is used.
            if (c == '*')
                unknown = &result.unknownWords.emplace_back();
            continue;
        }
        if (unknown && (IsBlankByte(c) || std::string_view(".,;:!?\"()").find(c) != std::string_view::npos))
            unknown = nullptr;
        if (unknown)
            *unknown += c;
        text += c;
    }
    std::erase_if(result.unknownWords, [](const std::string& word) { return word.empty(); });
    // Done while the superblanks are still in, so a letter inside a placeholder is not taken for
    // the access key.
    PlaceAccessKey(text, masked.accessKey);

    std::vector<bool> placed(masked.spans.size(), false);
    std::string unmasked = masked.leading;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t index = 0;
        if (text.compare(i, 2, "[_") == 0) {
            const char* digits = text.data() + i + 2;
            const auto [stop, error] = std::from_chars(digits, text.data() + text.size(), index);
            const std::size_t after = static_cast<std::size_t>(stop - text.data());
            // Anything but a known number closed by "_]" fails here and is copied as plain text,
            // byte by byte.
            if (error == std::errc() && index < masked.spans.size() && text.compare(after, 2, "_]") == 0) {
                unmasked += masked.spans[index];
                placed[index] = true;
                i = after + 1;
                continue;
            }
        }
        unmasked += text[i];
    }
    for (std::size_t index = 0; index < placed.size(); ++index)
        if (!placed[index]) {
            // A blank parts a lost part from what precedes it: "Abrir" with "%1" lost becomes
            // "Abrir %1". This comes before the trailing blanks, which stay last.
            if (!unmasked.empty() && !IsBlankByte(unmasked.back()))
                unmasked += ' ';
            unmasked += masked.spans[index];
        }
    unmasked += masked.trailing;
    result.text = std::move(unmasked);
    return result;
}

}  // namespace glossator
