/*
 * Converts between UTF-8, Windows-1252 bytes and code points. DecodeOne decides what a well-formed
 * UTF-8 sequence is, and the readers of UTF-8 here go through it, while AppendUtf8 writes code
 * points out. Where DecodeOne finds no sequence, the decoders take the single byte through the
 * Windows-1252 table, so bad input yields text instead of an error. The byte converters copy
 * unchanged stretches in one piece: run marks where the uncopied stretch starts, and has to move
 * past each byte or sequence that was handled apart.
 */
#include "text_codec.h"

#include <array>

#include "byte_scan.h"

namespace glossator {

namespace {

// Windows-1252 0x80..0x9F; unassigned bytes map to the control of the same value.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char32_t AnsiToCodePoint(unsigned char b) noexcept
{
    return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : b;
}

// -1 when the code point has no Windows-1252 byte.
int CodePointToAnsi(char32_t c) noexcept
{
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point. The range between goes to
    // the table, where U+0081 is found but U+0080 is not, as byte 0x80 is U+20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[static_cast<std::size_t>(i)] == c)
            return 0x80 + i;
    return -1;
}

// Length of the well-formed UTF-8 sequence at s[i], 0 if none; *cp receives it.
std::size_t DecodeOne(std::string_view s, std::size_t i, char32_t* cp) noexcept
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = b(i);
    const std::size_t left = s.size() - i;
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character. C3 A9 gives 0x03 << 6 | 0x29, which is U+00E9.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (left < 2 || (b(i + 1) & 0xC0) != 0x80)
            return 0;
        *cp = (char32_t(b0 & 0x1F) << 6) | (b(i + 1) & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3)
            return 0;
        const unsigned char b1 = b(i + 1);
        // The second byte is bounded more tightly after two lead bytes: below 0xA0 after 0xE0
        // would be overlong, above 0x9F after 0xED would be a surrogate.
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        if (b1 < lo || b1 > hi || (b(i + 2) & 0xC0) != 0x80)
            return 0;
        *cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | (b(i + 2) & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4)
            return 0;
        const unsigned char b1 = b(i + 1);
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (b1 < lo || b1 > hi || (b(i + 2) & 0xC0) != 0x80 || (b(i + 3) & 0xC0) != 0x80)
            return 0;
        *cp = (char32_t(b0 & 0x07) << 18) | (char32_t(b1 & 0x3F) << 12) | (char32_t(b(i + 2) & 0x3F) << 6) |
              (b(i + 3) & 0x3F);
        return 4;
    }
    return 0;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    // U+20AC takes the third branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t NextCodePoint(std::string_view bytes, std::size_t& at) noexcept
{
    char32_t cp = 0;
    // at must be below bytes.size(), since DecodeOne reads its first byte unchecked.
    const std::size_t n = DecodeOne(bytes, at, &cp);
    if (n == 0) {
        cp = AnsiToCodePoint(static_cast<unsigned char>(bytes[at]));
        ++at;
    } else {
        at += n;
    }
    return cp;
}

std::string DecodeAnsi(std::string_view bytes)
{
    std::string out;
    // Each byte above 127 grows to two or three bytes, so an eighth extra is only a starting
    // guess.
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t run = 0;  // start of the pending run of ASCII bytes
    for (std::size_t i = FindNonAscii(bytes, 0); i < bytes.size(); i = FindNonAscii(bytes, i + 1)) {
        out.append(bytes.substr(run, i - run));
        AppendUtf8(out, AnsiToCodePoint(static_cast<unsigned char>(bytes[i])));
        run = i + 1;
    }
    out.append(bytes.substr(run));
    return out;
}

bool AppendAnsi(std::string& out, std::string_view utf8)
{
    std::size_t run = 0;  // start of the pending run of ASCII bytes
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        out.append(utf8.substr(run, i - run));
        char32_t cp = 0;
        const std::size_t n = DecodeOne(utf8, i, &cp);
        if (n == 0) {
            out.push_back(utf8[i]);  // not UTF-8: the byte stands for itself
            run = ++i;
            continue;
        }
        const int ansi = CodePointToAnsi(cp);
        if (ansi < 0)
            return false;
        out.push_back(static_cast<char>(ansi));
        i += n;
        run = i;
    }
    out.append(utf8.substr(run));
    return true;
}

bool EncodeAnsi(std::string_view utf8, std::string* out)
{
    out->clear();
    out->reserve(utf8.size());
    return AppendAnsi(*out, utf8);
}

bool IsAnsiRepresentable(std::string_view utf8)
{
    // The encoded bytes are thrown away; only the result counts.
    std::string ignored;
    return EncodeAnsi(utf8, &ignored);
}

std::string DecodeUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t run = 0;  // start of the pending run of well-formed bytes
    for (std::size_t i = FindNonAscii(bytes, 0); i < bytes.size(); i = FindNonAscii(bytes, i)) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char32_t cp = 0;
        const std::size_t n = DecodeOne(bytes, i, &cp);
        // A good sequence stays in the pending run and is copied later with the ASCII around it;
        // only a stray byte breaks the run. For 41 E9 42 the output is 41 C3 A9 42.
        if (n != 0) {
            i += n;
            continue;
        }
        out.append(bytes.substr(run, i - run));
        AppendUtf8(out, AnsiToCodePoint(b));
        run = ++i;
    }
    out.append(bytes.substr(run));
    return out;
}

bool IsWellFormedUtf8(std::string_view bytes)
{
    for (std::size_t i = FindNonAscii(bytes, 0); i < bytes.size(); i = FindNonAscii(bytes, i)) {
        char32_t cp = 0;
        const std::size_t n = DecodeOne(bytes, i, &cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::u32string ToUtf32(std::string_view utf8)
{
    std::u32string out;
    // No code point takes less than one byte, so this is enough and push_back never reallocates.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(NextCodePoint(utf8, i));
    return out;
}

std::string FromUtf32(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

}  // namespace glossator
