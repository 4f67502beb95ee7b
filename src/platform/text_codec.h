#pragma once

#include <string>
#include <string_view>

namespace glossator {

// Texts are held as UTF-8; files are bytes. "ANSI" is Windows-1252 with the
// five unassigned bytes mapped to the C1 controls of the same value, so every
// byte decodes to one character and encodes back to itself.

// Bytes taken unconverted: each byte becomes its Windows-1252 character.
std::string DecodeAnsi(std::string_view bytes);

// Encodes to Windows-1252. Returns false, leaving *out unspecified, when a
// character has no Windows-1252 byte.
bool EncodeAnsi(std::string_view utf8, std::string* out);

// Appends the Windows-1252 bytes of the text to out. Returns false when a
// character has no Windows-1252 byte; out then holds a part of the text.
bool AppendAnsi(std::string& out, std::string_view utf8);

// Whether every character of the text has a Windows-1252 byte.
bool IsAnsiRepresentable(std::string_view utf8);

// Decodes UTF-8; a byte that is not part of a well-formed sequence is taken on
// its own as its Windows-1252 character, so nothing is dropped.
std::string DecodeUtf8(std::string_view bytes);

bool IsWellFormedUtf8(std::string_view bytes);
// How many of the bytes to keep so that a cut at most bytes long falls
// before a UTF-8 sequence, not inside one: at most three bytes fewer.
inline std::size_t Utf8CutLength(std::string_view bytes, std::size_t most) noexcept
{
    if (most >= bytes.size())
        return bytes.size();
    std::size_t cut = most;
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    return cut;
}

// Decodes by the given switch: UTF-8 (with fallback) or ANSI.
inline std::string DecodeText(std::string_view bytes, bool utf8)
{
    return utf8 ? DecodeUtf8(bytes) : DecodeAnsi(bytes);
}

// UTF-8 <-> code points. The UTF-8 given must be well formed (as every text
// we hold is); an ill-formed byte reads as its Windows-1252 character.
std::u32string ToUtf32(std::string_view utf8);
std::string FromUtf32(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);
// The character that starts at bytes[at], moving at past it; a byte that is
// not part of a well-formed sequence is its Windows-1252 character.
char32_t NextCodePoint(std::string_view bytes, std::size_t& at) noexcept;

}  // namespace glossator
