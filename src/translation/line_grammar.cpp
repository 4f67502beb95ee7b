/*
 * The small rules by which single lines are cut into keys, values, headers and section names, and
 * by which their bytes become text. The cutting functions return views into the line they are
 * given, so that line must outlive the result; new strings are made only where the text itself may
 * change.
 */
#include "translation/line_grammar.h"

#include "platform/arena.h"
#include "platform/case_mapping.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "platform/text_lines.h"

namespace glossator {

KeyValue SplitLine(std::string_view line) noexcept
{
    // The first "=" divides, so "a=b=c" has the key "a" and the value "b=c". Without one the key
    // is empty and the whole line is the value.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return {std::string_view(), line};
    return {line.substr(0, equals), line.substr(equals + 1)};
}

std::string_view Unquote(std::string_view value) noexcept
{
    // One byte goes from each end whether or not it is a quote, so a value of one or two bytes
    // comes out empty.
    if (!value.empty())
        value.remove_prefix(1);
    if (!value.empty())
        value.remove_suffix(1);
    return value;
}

HeaderKind HeaderOf(std::string_view line) noexcept
{
    // "LanguageName=" does not contain "Language=", so this test does not catch it. The match
    // heeds case and may lie anywhere in the line.
    if (line.find("Language=") != std::string_view::npos)
        return HeaderKind::LanguageCode;
    if (line.find("LanguageName=") != std::string_view::npos)
        return HeaderKind::LanguageName;
    if (line.find("Charset=") != std::string_view::npos)
        return HeaderKind::Charset;
    return HeaderKind::None;
}

std::string_view HeaderName(HeaderKind kind) noexcept
{
    switch (kind) {
    case HeaderKind::LanguageCode:
        return "Language=";
    case HeaderKind::LanguageName:
        return "LanguageName=";
    case HeaderKind::Charset:
        return "Charset=";
    default:
        return {};
    }
}

std::string_view TrimBlanks(std::string_view s) noexcept
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string_view> SectionNameOf(std::string_view line) noexcept
{
    // Message lines begin with a letter or digit: most lines leave at the first byte.
    if (line.empty() || (line.front() != '[' && line.front() != ' ' && line.front() != '\t'))
        return std::nullopt;
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // "[ Messages ] x" gives "Messages". "[]" gives an empty name, which is still a section and
    // differs from nullopt.
    return TrimBlanks(line.substr(1, close - 1));
}

std::string HeaderFieldValue(HeaderKind kind, std::string_view line, const TextCodec& codec)
{
    // LanguageName="ITALIAN" is lowered to "italian" and then shown as "Italian"; a first letter
    // beyond ASCII stays lower case.
    std::string value = LowerCase(codec.Decode(Unquote(SplitLine(line).value)));
    if (kind == HeaderKind::LanguageName && !value.empty() && value.front() >= 'a' && value.front() <= 'z')
        value.front() = static_cast<char>(value.front() - 'a' + 'A');
    return value;
}

std::string_view DecodedText(std::string_view bytes, const TextCodec& codec, Arena& arena)
{
    // The result may view the caller's bytes or the arena, so both must last as long as it is
    // used.
    if (!HasByteAbove127(bytes))
        return bytes;
    // Well-formed UTF-8 read as UTF-8 is its own decoding: checked, not copied.
    if (codec.Encoding().IsUtf8() && IsWellFormedUtf8(bytes))
        return bytes;
    const std::string decoded = codec.Decode(bytes);
    // Only a decoding that differs from the bytes takes room in the arena.
    return decoded == bytes ? bytes : arena.Store(decoded);
}

std::string SingleLineText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // CR LF is one break
        if (c == '\r' || c == '\n' || c == '\0') {
            // The CR of a CR LF pair was skipped above and its LF lands here, so "a\r\nb" becomes
            // "a b", with one space.
            out.push_back(' ');
        } else if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") {
            out.push_back(' ');
            // These separators take three bytes in UTF-8; two are skipped here and the loop steps
            // over the third.
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace glossator
