/*
 * Chooses how text in a given encoding is turned into UTF-8 and back, either by the routines of
 * text_codec.h or by a pair of iconv converters. TextCodec settles this once in its constructor:
 * converters_ is set only for an encoding that is neither UTF-8 nor kAnsiCodePage and that iconv
 * could open, and Decode and Append branch on that. Convert drives either converter and resets it
 * first, since the same handle serves one text after another.
 */
#include "text_encoding.h"

#include <cerrno>
#include <iconv.h>

#include "text_codec.h"

namespace glossator {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

std::string IconvName(int codePage)
{
    return "CP" + std::to_string(codePage);
}

// Runs a whole conversion, flushing what a stateful page holds back at the
// end; false when the input holds a sequence the converter cannot take.
bool Convert(iconv_t converter, std::string_view in, std::string& out)
{
    ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // iconv takes a pointer to non-const input, though it does not write to it.
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    for (;;) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // Once the input is used up, a call without input writes out whatever shift state or held
        // character is left; only when that succeeds is the conversion complete.
        const bool flushing = inLeft == 0;
        const std::size_t result =
            flushing ? ::iconv(converter, nullptr, nullptr, &outPtr, &outLeft)
                     : ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result == static_cast<std::size_t>(-1)) {
            // E2BIG means only that buffer was full: its bytes are already in out, so the loop
            // goes on with the rest. An invalid or cut-off sequence returns false and leaves the
            // part converted so far in out.
            if (errno != E2BIG)
                return false;
        } else if (flushing) {
            return true;
        }
    }
}

}  // namespace

// The two iconv converters of one code page, closed with it.
class CodePageConverters {
public:
    explicit CodePageConverters(int codePage)
        : toUtf8_(::iconv_open("UTF-8", IconvName(codePage).c_str())),
          fromUtf8_(::iconv_open(IconvName(codePage).c_str(), "UTF-8"))
    {
    }
    ~CodePageConverters()
    {
        for (const iconv_t converter : {toUtf8_, fromUtf8_})
            if (converter != kNoConverter)
                ::iconv_close(converter);
    }
    // A copy would close the same iconv handles a second time.
    CodePageConverters(const CodePageConverters&) = delete;
    CodePageConverters& operator=(const CodePageConverters&) = delete;

    // False where the system lacks the page.
    bool Opened() const noexcept { return toUtf8_ != kNoConverter && fromUtf8_ != kNoConverter; }
    bool ToUtf8(std::string_view bytes, std::string& out) const { return Convert(toUtf8_, bytes, out); }
    bool FromUtf8(std::string_view utf8, std::string& out) const { return Convert(fromUtf8_, utf8, out); }

private:
    iconv_t toUtf8_;
    iconv_t fromUtf8_;
};

std::string EncodingName(TextEncoding encoding)
{
    if (encoding.IsUtf16())
        return encoding.utf16 == Utf16Order::LittleEndian ? "UTF-16 LE" : "UTF-16 BE";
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
    const CodePageConverters page(codePage);
    std::string text;
    std::string back;
    // Converting there and back without an error is not enough: two byte sequences may share a
    // character, and then only one of them comes back, so the bytes are compared.
    return page.Opened() && page.ToUtf8(bytes, text) && page.FromUtf8(text, back) && back == bytes;
}

TextCodec::TextCodec(TextEncoding encoding) : encoding_(encoding)
{
    if (encoding.IsUtf8() || encoding.codePage == kAnsiCodePage)
        return;
    auto converters = std::make_unique<CodePageConverters>(encoding.codePage);
    if (converters->Opened())
        converters_ = std::move(converters);
    else
        encoding_ = kAnsiEncoding;  // the system lacks the page: the lossless table stands in
}

TextCodec::~TextCodec() = default;

std::string TextCodec::Decode(std::string_view bytes) const
{
    if (encoding_.IsUtf8())
        return DecodeUtf8(bytes);
    if (!converters_ || !HasByteAbove127(bytes))
        return DecodeAnsi(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    // One bad sequence sends the whole text through the table, and the partly filled text is
    // dropped, so a result never mixes two decodings.
    if (!converters_->ToUtf8(bytes, text))
        return DecodeAnsi(bytes);
    return text;
}

bool TextCodec::Append(std::string& out, std::string_view utf8) const
{
    if (encoding_.IsUtf8()) {
        out.append(utf8);
        return true;
    }
    if (!converters_)
        return AppendAnsi(out, utf8);
    if (!HasByteAbove127(utf8)) {
        out.append(utf8);
        return true;
    }
    // On false, out keeps the part converted before the failing character.
    return converters_->FromUtf8(utf8, out);
}

}  // namespace glossator
