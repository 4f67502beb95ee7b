/*
 * Converts between UTF-16 bytes of either order and UTF-8. For reading, Utf16MarkOf names the
 * order from the first two bytes, and Utf16ToUtf8, given the bytes behind the mark, joins
 * surrogate pairs and writes each character through PutUtf8. For writing, AppendUtf16 splits
 * characters above U+FFFF into pairs again; it puts no mark in front, so a caller that needs one
 * takes it from Utf16Mark first.
 */
#include "utf16_text.h"

#include "text_codec.h"

namespace glossator {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) noexcept
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Returns the place after the bytes written. It does not check the room left, so the caller sizes
// the buffer beforehand. U+20AC takes three bytes: its top four bits are 2, the next six 0x02, the
// last six 0x2C, which gives E2 82 AC.
char* PutUtf8(char* out, char32_t c) noexcept
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

Utf16Order Utf16MarkOf(std::string_view bytes) noexcept
{
    if (bytes.size() < 2)
        return Utf16Order::None;
    if (bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return Utf16Order::LittleEndian;
    if (bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

std::string_view Utf16Mark(Utf16Order order) noexcept
{
    switch (order) {
    case Utf16Order::LittleEndian:
        return "\xFF\xFE";
    case Utf16Order::BigEndian:
        return "\xFE\xFF";
    default:
        return {};
    }
}

HugePageBuffer Utf16ToUtf8(std::string_view units, Utf16Order order)
{
    const std::size_t count = units.size() / 2;
    // Any order but LittleEndian, None included, is read as big-endian.
    const bool little = order == Utf16Order::LittleEndian;
    const auto unitAt = [&](std::size_t k) -> char32_t {
        const auto first = static_cast<unsigned char>(units[2 * k]);
        const auto second = static_cast<unsigned char>(units[2 * k + 1]);
        return little ? (char32_t{second} << 8) | first : (char32_t{first} << 8) | second;
    };
    // A unit takes at most three bytes, a pair of them four.
    HugePageBuffer text(3 * count + 3);
    char* out = text.data();
    for (std::size_t k = 0; k < count;) {
        const char32_t unit = unitAt(k++);
        // k already stands at the next unit, which is consumed only if it completes the pair;
        // otherwise it is read afresh on the next turn. D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = U+1F600.
        if (IsHighSurrogate(unit) && k < count && IsLowSurrogate(unitAt(k))) {
            out = PutUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(k++) - 0xDC00));
            continue;
        }
        out = PutUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : unit);
    }
    if (units.size() % 2 != 0)
        out = PutUtf8(out, kReplacement);
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

void AppendUtf16(std::string& out, std::string_view utf8, Utf16Order order)
{
    const bool little = order == Utf16Order::LittleEndian;
    const auto put = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out.push_back(little ? low : high);
        out.push_back(little ? high : low);
    };
    // Two bytes out for each byte in is enough: an ASCII byte makes one unit, and the four bytes
    // of a character above U+FFFF make two.
    out.reserve(out.size() + 2 * utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = NextCodePoint(utf8, i);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
            // give DE00.
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
}

}  // namespace glossator
