#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace glossator {

// How a file's bytes map to characters, as Windows numbers its code pages.
inline constexpr int kUtf8CodePage = 65001;
inline constexpr int kAnsiCodePage = 1252;

// A file in UTF-16 says so by its byte-order mark: FF FE little-endian,
// FE FF big-endian.
enum class Utf16Order : std::uint8_t { None, LittleEndian, BigEndian };

struct TextEncoding {
    int codePage = kAnsiCodePage;
    bool byteOrderMark = false;  // the UTF-8 one
    // A file in UTF-16 is read into UTF-8 (code page UTF-8, no UTF-8 mark)
    // and written back in UTF-16 of the same order, behind its mark.
    Utf16Order utf16 = Utf16Order::None;

    bool IsUtf8() const noexcept { return codePage == kUtf8CodePage; }
    bool IsUtf16() const noexcept { return utf16 != Utf16Order::None; }
    friend bool operator==(const TextEncoding&, const TextEncoding&) = default;
};

inline constexpr TextEncoding kUtf8Encoding{kUtf8CodePage, false};
inline constexpr TextEncoding kUtf8WithBomEncoding{kUtf8CodePage, true};
inline constexpr TextEncoding kAnsiEncoding{kAnsiCodePage, false};
inline constexpr TextEncoding kUtf16LeEncoding{kUtf8CodePage, false, Utf16Order::LittleEndian};
inline constexpr TextEncoding kUtf16BeEncoding{kUtf8CodePage, false, Utf16Order::BigEndian};

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE", "Windows-1252",
// "Windows-1251", ...
std::string EncodingName(TextEncoding encoding);

bool HasByteAbove127(std::string_view bytes) noexcept;

// The Windows ANSI code pages that a file may name: 874, 932, 936, 949, 950
// and 1250 to 1258.
bool IsWindowsCodePage(int codePage) noexcept;

// Whether the bytes decode in the code page and encode back to the very same
// bytes (some pages compose accents or fold duplicate codes on the way).
bool RoundTripsInCodePage(std::string_view bytes, int codePage);

class CodePageConverters;

// Converts between one encoding and UTF-8. Windows-1252 uses our lossless
// table; other code pages go through iconv, opened once per codec.
class TextCodec {
public:
    explicit TextCodec(TextEncoding encoding);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    TextEncoding Encoding() const noexcept { return encoding_; }

    // Never drops a byte: what the code page cannot decode is taken as its
    // Windows-1252 character.
    std::string Decode(std::string_view bytes) const;

    // Appends the text's bytes in this encoding. Returns false when a
    // character has no byte in it; out then holds a part of the text.
    bool Append(std::string& out, std::string_view utf8) const;

private:
    TextEncoding encoding_;
    std::unique_ptr<CodePageConverters> converters_;  // none for UTF-8 and Windows-1252
};

}  // namespace glossator
