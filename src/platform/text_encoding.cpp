#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>

#include "text_codec.h"

namespace glossator {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t OpenConverter(const std::string& to, const std::string& from)
{
    return ::iconv_open(to.c_str(), from.c_str());
}

std::string IconvName(int codePage)
{
    return "CP" + std::to_string(codePage);
}

// Runs a whole conversion, flushing what a stateful page holds back at the
// end; false when the input holds a sequence the converter cannot take.
bool Convert(iconv_t converter, std::string_view in, std::string& out)
{
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    for (;;) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool flushing = inLeft == 0;
        const std::size_t result =
            flushing ? ::iconv(converter, nullptr, nullptr, &outPtr, &outLeft)
                     : ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result == static_cast<std::size_t>(-1)) {
            if (errno != E2BIG)
                return false;
        } else if (flushing) {
            return true;
        }
    }
}

}  // namespace

std::string EncodingName(TextEncoding encoding)
{
    if (encoding.IsUtf8())
        return encoding.byteOrderMark ? "UTF-8 with BOM" : "UTF-8";
    return "Windows-" + std::to_string(encoding.codePage);
}

bool HasByteAbove127(std::string_view bytes) noexcept
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool IsWindowsCodePage(int codePage) noexcept
{
    switch (codePage) {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
        return true;
    default:
        return codePage >= 1250 && codePage <= 1258;
    }
}

bool RoundTripsInCodePage(std::string_view bytes, int codePage)
{
    if (!IsWindowsCodePage(codePage))
        return false;
    if (codePage == kAnsiCodePage)
        return true;  // our table gives every byte a character that comes back
    const iconv_t to = OpenConverter("UTF-8", IconvName(codePage));
    const iconv_t from = OpenConverter(IconvName(codePage), "UTF-8");
    std::string text;
    std::string back;
    const bool same = to != kNoConverter && from != kNoConverter && Convert(to, bytes, text) &&
                      Convert(from, text, back) && back == bytes;
    if (to != kNoConverter)
        ::iconv_close(to);
    if (from != kNoConverter)
        ::iconv_close(from);
    return same;
}

TextCodec::TextCodec(TextEncoding encoding) : encoding_(encoding)
{
    if (encoding.IsUtf8() || encoding.codePage == kAnsiCodePage)
        return;
    const iconv_t to = OpenConverter("UTF-8", IconvName(encoding.codePage));
    const iconv_t from = OpenConverter(IconvName(encoding.codePage), "UTF-8");
    if (to == kNoConverter || from == kNoConverter) {
        // The system lacks the page: fall back to the lossless table.
        if (to != kNoConverter)
            ::iconv_close(to);
        if (from != kNoConverter)
            ::iconv_close(from);
        encoding_ = kAnsiEncoding;
        return;
    }
    toUtf8_ = to;
    fromUtf8_ = from;
}

TextCodec::~TextCodec()
{
    if (toUtf8_)
        ::iconv_close(static_cast<iconv_t>(toUtf8_));
    if (fromUtf8_)
        ::iconv_close(static_cast<iconv_t>(fromUtf8_));
}

std::string TextCodec::Decode(std::string_view bytes) const
{
    if (encoding_.IsUtf8())
        return DecodeUtf8(bytes);
    if (!toUtf8_ || !HasByteAbove127(bytes))
        return DecodeAnsi(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    if (!Convert(static_cast<iconv_t>(toUtf8_), bytes, text))
        return DecodeAnsi(bytes);
    return text;
}

bool TextCodec::Append(std::string& out, std::string_view utf8) const
{
    if (encoding_.IsUtf8()) {
        out.append(utf8);
        return true;
    }
    if (!fromUtf8_)
        return AppendAnsi(out, utf8);
    if (!HasByteAbove127(utf8)) {
        out.append(utf8);
        return true;
    }
    return Convert(static_cast<iconv_t>(fromUtf8_), utf8, out);
}

}  // namespace glossator
