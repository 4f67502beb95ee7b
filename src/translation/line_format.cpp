/*
 * Sorts the lines of a language file into kinds by their first characters, under rules that depend
 * on the file kind. Classify tries the kinds in a fixed order and the first match wins, and
 * CharsetDeclaration uses it to find the Charset headers of a .lng file.
 */
#include "translation/line_format.h"

#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "platform/text_lines.h"

namespace glossator {

bool LineFormat::IsMessage(std::string_view line) const noexcept
{
    if (line.empty())
        return false;
    const char first = line.front();
    switch (fileKind_) {
    case fkLng:
        return IsAsciiDigit(first);
    case fkIsl:
        return IsAsciiLetter(first);
    case fkAny:
        return identifierKind_ == idNumeric ? IsAsciiDigit(first) : IsAsciiLetter(first);
    default:
        return false;
    }
}

ClassifiedLine LineFormat::Classify(std::string_view line) const noexcept
{
    if (line.empty())
        return {LineKind::Blank};
    // Comments are tested before headers, so "; Charset=utf-8" declares nothing.
    if (line.front() == ';')
        return {LineKind::Comment};
    // A .lng header is found anywhere in a line that is no message.
    if (Lng() && !IsAsciiDigit(line.front())) {
        // A line such as "12=Language=x" begins with a digit, so it skips this search and stays a
        // message.
        if (const HeaderKind header = HeaderOf(line); header != HeaderKind::None)
            return {LineKind::Header, header};
    }
    if (IsMessage(line))
        return {LineKind::Message};
    if (SectionNameOf(line))
        return {LineKind::Section};
    return {LineKind::Other};
}

int CharsetDeclaration(const TextLines& lines)
{
    const TextCodec ansi(kAnsiEncoding);
    const LineFormat format(fkLng, idNumeric);
    // Each Charset line overwrites the answer, so the loop runs to the end: a UTF-8 line followed
    // by another charset gives 0.
    int utf8 = -1;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (format.Classify(line).header == HeaderKind::Charset)
            utf8 = IsUtf8Charset(HeaderFieldValue(HeaderKind::Charset, line, ansi)) ? 1 : 0;
    }
    return utf8;
}

}  // namespace glossator
