/*
 * Converts text between UTF-8 and UTF-16 and changes letter case with ICU's functions for single
 * code points. FoldedCase and Capitalized both decode with Utf16Of, work on the units and encode
 * with Utf8Of, so they treat malformed input alike: it becomes U+FFFD instead of failing.
 */
#include "language/icu_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace glossator {

std::u16string Utf16Of(std::string_view text)
{
    std::u16string units;
    // Enough for any input, as a code point never takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, text.size(), c);
        if (c < 0)
            c = 0xFFFD;
        if (U_IS_BMP(c)) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(U16_LEAD(c));
            units += static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return units;
}

std::string Utf8Of(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        UChar32 c = 0;
        U16_NEXT(units.data(), i, units.size(), c);
        char bytes[4];
        int32_t length = 0;
        UBool error = false;
        U8_APPEND(reinterpret_cast<uint8_t*>(bytes), length, 4, c, error);
        // An unpaired surrogate has no UTF-8 form and is dropped.
        if (!error)
            text.append(bytes, static_cast<std::size_t>(length));
    }
    return text;
}

std::string FoldedCase(std::string_view word)
{
    const std::u16string units = Utf16Of(word);
    std::u16string folded;
    folded.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        UChar32 c = 0;
        U16_NEXT(units.data(), i, units.size(), c);
        // Folds one code point to one, so ß stays and "Straße" and "STRASSE" remain different.
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U_IS_BMP(c)) {
            folded += static_cast<char16_t>(c);
        } else {
            folded += static_cast<char16_t>(U16_LEAD(c));
            folded += static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return Utf8Of(folded);
}

std::string Capitalized(std::string_view word)
{
    std::u16string units = Utf16Of(word);
    // A first character that takes two units cannot be changed through units[0] and is left as it
    // is.
    if (!units.empty() && !U16_IS_SURROGATE(units[0]))
        units[0] = static_cast<char16_t>(u_toupper(units[0]));
    return Utf8Of(units);
}

}  // namespace glossator
