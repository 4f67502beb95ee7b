/*
 * Tells a .lng file in Opera's layout from a plain key=value file in one pass over its lines,
 * counting quoted values and digit-first keys unless a line settles it sooner.
 */
#include "translation/lng_file_check.h"

#include "platform/key_compare.h"
#include "translation/line_grammar.h"

namespace glossator {

LngFileCheck CheckLngFile(const TextLines& lines)
{
    LngFileCheck check;
    int keyed = 0;
    int quoted = 0;
    int digitFirst = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.substr(0, 7) == "; Opera")
            return check;
        if (const auto name = SectionNameOf(line); name && (KeysEqual(*name, "Info") || KeysEqual(*name, "Translation")))
            return check;
        if (line.empty() || !(IsAsciiDigit(line.front()) || IsAsciiLetter(line.front())))
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view value = line.substr(equals + 1);
        ++keyed;
        // The size test keeps a lone quotation mark from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            ++quoted;
        if (IsAsciiDigit(line.front()))
            ++digitFirst;
    }
    // With 5 keyed lines, 2 of them quoted, 4 < 5 rules Opera out.
    if (keyed == 0 || 2 * quoted >= keyed)
        return check;
    check.operaFile = false;
    // A tie gives idAlpha.
    check.identifierKind = 2 * digitFirst > keyed ? idNumeric : idAlpha;
    return check;
}

}  // namespace glossator
