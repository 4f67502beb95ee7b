#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_scan.h"
#include "translation/msg_element.h"

namespace glossator {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Only the ASCII digits and letters count; no byte of 0x80 or above does.
inline bool IsAsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}
inline bool IsAsciiLetter(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A line split at its first "=": without "=" the key is empty and the whole
// line is the value. Nothing is trimmed.
struct KeyValue {
    std::string_view key;
    std::string_view value;
};
KeyValue SplitLine(std::string_view line) noexcept;

// Drops the first character and then the last, whatever they are.
std::string_view Unquote(std::string_view value) noexcept;

// Header lines of .lng files, tested in this order anywhere in the line.
enum class HeaderKind { None, LanguageCode, LanguageName, Charset };
HeaderKind HeaderOf(std::string_view line) noexcept;
std::string_view HeaderName(HeaderKind kind) noexcept;  // "Language=", ...

// Without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view s) noexcept;

// The name of a section line ("[Name]", blanks allowed around the brackets
// and the name): the text up to the first "]", without outer blanks. No value
// for any other line.
std::optional<std::string_view> SectionNameOf(std::string_view line) noexcept;

// A key without the characters of code 32 or below at either end.
inline std::string_view TrimKey(std::string_view key) noexcept
{
    while (!key.empty() && static_cast<unsigned char>(key.front()) <= 32)
        key.remove_prefix(1);
    while (!key.empty() && static_cast<unsigned char>(key.back()) <= 32)
        key.remove_suffix(1);
    return key;
}

// A charset value means UTF-8 when its first three characters are "utf".
inline bool IsUtf8Charset(std::string_view charset) noexcept
{
    return charset.substr(0, 3) == "utf";
}

// Header values as the fields hold them: decoded, lower-cased; the language
// name with its first character upper-cased when it is a to z.
std::string HeaderFieldValue(HeaderKind kind, std::string_view line, const class TextCodec& codec);

// A file's text decoded: a view of the bytes themselves where decoding
// leaves them as they are (ASCII, well-formed UTF-8 read as UTF-8), else
// the decoded text stored in the arena.
std::string_view DecodedText(std::string_view bytes, const class TextCodec& codec, class Arena& arena);

// A text is one line of a file: a line break (CR LF, CR, LF, U+2028, U+2029)
// or a NUL in a text entered by the user becomes one blank.
std::string SingleLineText(std::string_view text);

// Whether a text holds a byte that would end its line in the file.
inline bool BreaksLine(std::string_view text) noexcept
{
    return FindLineEnd(text, 0) != text.size();
}

}  // namespace glossator
