/*
 * Weighs what a language file offers about its own encoding, strongest evidence first, and returns
 * at the first that settles it. A UTF-16 mark outranks the rest; a .lng file then goes by its
 * Charset line or its bytes, other kinds by mark, bytes and, for .isl, a declared code page. The
 * result starts as the ANSI default, so a path that finds nothing better leaves that in place.
 */
#include "translation/file_encoding.h"

#include "platform/key_compare.h"
#include "platform/text_codec.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"

namespace glossator {

namespace {

bool ReadsAsUtf8(const TextLines& lines)
{
    // Plain ASCII is well-formed UTF-8 too, so it proves nothing; a byte above 127 has to be there
    // for the answer to count.
    const std::string_view content = lines.Content();
    return HasByteAbove127(content) && IsWellFormedUtf8(content);
}

}  // namespace

int DeclaredCodePage(const TextLines& lines)
{
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || !KeysEqual(TrimBlanks(line.substr(0, equals)), "LanguageCodePage"))
            continue;
        std::string_view value = TrimBlanks(line.substr(equals + 1));
        // Zeros go before the length is measured, so "0001252" gives 1252. One digit stays, so
        // "000" ends as page 0.
        while (value.size() > 1 && value.front() == '0')
            value.remove_prefix(1);
        // Five digits reach 99999 at most, so the sum below cannot overflow.
        if (value.empty() || value.size() > 5)
            return 0;
        int page = 0;
        for (const char c : value) {
            if (!IsAsciiDigit(c))
                return 0;
            page = page * 10 + (c - '0');
        }
        return page;
    }
    return 0;
}

FileEncoding DetectFileEncoding(const TextLines& lines, TFileKind fileKind)
{
    FileEncoding found;
    if (lines.Utf16() != Utf16Order::None) {
        // Read as UTF-16 whatever else it says; a .lng Charset line is still its own.
        found.encoding = TextEncoding{kUtf8CodePage, false, lines.Utf16()};
        found.ownEncoding = true;
        found.declared = fileKind == fkLng && CharsetDeclaration(lines) >= 0;
        return found;
    }
    if (fileKind == fkLng) {
        found.ownEncoding = true;
        if (const int charset = CharsetDeclaration(lines); charset >= 0) {
            found.declared = true;
            found.encoding = charset ? kUtf8Encoding : kAnsiEncoding;
        } else if (lines.HasByteOrderMark() || ReadsAsUtf8(lines)) {
            found.encoding = kUtf8Encoding;
        }
        // A mark counts only with UTF-8: under a Charset line that names another charset the file
        // is ANSI, mark or not.
        found.encoding.byteOrderMark = found.encoding.IsUtf8() && lines.HasByteOrderMark();
        return found;
    }
    if (lines.HasByteOrderMark()) {
        found.encoding = kUtf8WithBomEncoding;
        found.ownEncoding = true;
        return found;
    }
    const std::string_view content = lines.Content();
    if (!HasByteAbove127(content))
        return found;  // ASCII only
    found.ownEncoding = true;
    if (IsWellFormedUtf8(content)) {
        found.encoding = kUtf8Encoding;
        return found;
    }
    if (fileKind == fkIsl) {
        const int page = DeclaredCodePage(lines);
        if (IsWindowsCodePage(page) && RoundTripsInCodePage(content, page)) {
            found.encoding = TextEncoding{page, false};
            return found;
        }
    }
    // The encoding is still the ANSI default, but ownEncoding is true here, unlike in the
    // ASCII-only return above.
    return found;
}

}  // namespace glossator
