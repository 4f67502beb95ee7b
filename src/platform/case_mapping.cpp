/*
 * Maps letter case one code point at a time, independent of the user's locale. The string versions
 * decode, map and encode again through MapText, while the UTF-32 version maps in place. ASCII is
 * handled by arithmetic and the rest goes to the C library.
 */
#include "case_mapping.h"

#include <locale.h>
#include <wctype.h>

#include "text_codec.h"

namespace glossator {

namespace {

// glibc's C.UTF-8 carries the full Unicode simple case mapping and is the same
// whatever the user's locale is.
locale_t Utf8Locale() noexcept
{
    // Made once, on first use, and kept for the life of the process. It is null if the locale
    // cannot be made, and then characters beyond ASCII come back unchanged.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

template <class Map>
std::string MapText(std::string_view utf8, Map map)
{
    std::string out;
    // Only an estimate: a mapped character can take more bytes, as U+023A (two) lowers to U+2C65
    // (three).
    out.reserve(utf8.size());
    for (char32_t c : ToUtf32(utf8))
        AppendUtf8(out, map(c));
    return out;
}

}  // namespace

char32_t LowerChar(char32_t c) noexcept
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    const locale_t locale = Utf8Locale();
    if (locale == static_cast<locale_t>(nullptr))
        return c;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

char32_t UpperChar(char32_t c) noexcept
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 32 : c;
    const locale_t locale = Utf8Locale();
    if (locale == static_cast<locale_t>(nullptr))
        return c;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
}

std::string LowerCase(std::string_view utf8)
{
    return MapText(utf8, LowerChar);
}

std::string UpperCase(std::string_view utf8)
{
    return MapText(utf8, UpperChar);
}

// The length never changes, so an index into the result fits the input too.
std::u32string UpperCase(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t& c : out)
        c = UpperChar(c);
    return out;
}

}  // namespace glossator
