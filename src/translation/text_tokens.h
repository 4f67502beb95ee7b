#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/byte_scan.h"
#include "translation/msg_element.h"

// What the message checks read in a text: the blanks at its ends, and its
// tokens (placeholders, constants, line breaks, access keys) as a Scanner
// hands them to a sink.
namespace glossator::text_tokens {

// ---------------------------------------------------------------------------
// Blanks

inline unsigned char Byte(std::string_view s, std::size_t i) noexcept { return static_cast<unsigned char>(s[i]); }

inline bool EndsWithAt(std::string_view s, std::size_t end, std::string_view tail) noexcept
{
    return end >= tail.size() && std::memcmp(s.data() + end - tail.size(), tail.data(), tail.size()) == 0;
}

// Space, tab, and the no-break, narrow no-break and ideographic spaces: what
// a translator cannot tell apart on screen at either end of a text.
constexpr std::string_view kWideBlanks[] = {"\xC2\xA0", "\xE2\x80\xAF", "\xE3\x80\x80"};

// Length of the blank that starts at i; 0 when none does.
inline std::size_t BlankAt(std::string_view s, std::size_t i) noexcept
{
    const unsigned char c = Byte(s, i);
    if (c == ' ' || c == '\t')
        return 1;
    if (c != 0xC2 && c != 0xE2 && c != 0xE3)
        return 0;
    for (std::string_view b : kWideBlanks)
        if (s.substr(i, b.size()) == b)
            return b.size();
    return 0;
}

// Length of the blank that ends at end; 0 when none does.
inline std::size_t BlankBefore(std::string_view s, std::size_t end) noexcept
{
    const unsigned char c = Byte(s, end - 1);
    if (c == ' ' || c == '\t')
        return 1;
    if (c != 0xA0 && c != 0xAF && c != 0x80)
        return 0;
    for (std::string_view b : kWideBlanks)
        if (EndsWithAt(s, end, b))
            return b.size();
    return 0;
}

inline std::size_t LeadingBlanks(std::string_view s) noexcept
{
    std::size_t i = 0;
    while (i < s.size())
        if (const std::size_t b = BlankAt(s, i))
            i += b;
        else
            break;
    return i;
}

// The blanks at the end, not counting those LeadingBlanks already took (so a
// text of blanks only has them at the start).
inline std::size_t TrailingBlanks(std::string_view s, std::size_t leading) noexcept
{
    std::size_t end = s.size();
    while (end > leading)
        if (const std::size_t b = BlankBefore(s, end))
            end -= b;
        else
            break;
    return s.size() - end;
}

// A text of blanks only counts as empty.
inline bool IsBlank(std::string_view s) noexcept { return LeadingBlanks(s) == s.size(); }

// ---------------------------------------------------------------------------
// The tokens of a text: placeholders, constants, line breaks, access keys

constexpr std::string_view kConstants[] = {"[name]", "[name/ver]", "[kb]", "[mb]", "[gb]"};
constexpr int kConstantCount = static_cast<int>(std::size(kConstants));

// printf arguments are numbered 1..kMaxArgument; conversions beyond are not
// compared (no real message has that many).
constexpr int kMaxArgument = 99;
// {n} markers are compared for n up to 63.
constexpr int kMaxBraceMarker = 63;

// What a printf argument is read as: the type and its size after the default
// promotions, so that %d and %i, %x and %u, %f and %lf count as the same
// argument while %d and %ld, %s and %ls do not.
enum ArgumentType : std::uint8_t { kInt = 1, kFloat = 2, kString = 3, kPointer = 4 };
enum ArgumentSize : std::uint8_t { kPlain = 0, kLong = 1, kLongLong = 2, kSizeT = 3, kLongDouble = 4 };
inline std::uint8_t ArgumentKey(ArgumentType type, ArgumentSize size) noexcept
{
    return static_cast<std::uint8_t>(type * 8 + size);
}

struct Conversion {
    std::size_t length = 0;
    int position = 0;         // n of %n$; 0: the next argument in order
    int widthArgument = 0;    // for '*': -1 the next in order, n for *n$; 0 none
    int precisionArgument = 0;
    std::uint8_t key = 0;
};

// Reads a decimal number at j, moving j past it; the number of digits read.
inline int ReadNumber(std::string_view s, std::size_t& j, int& value) noexcept
{
    int digits = 0;
    value = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        if (value < 100000)
            value = value * 10 + (s[j] - '0');
        ++j;
        ++digits;
    }
    return digits;
}

// %[n$][flags][width][.precision][length]type at i (s[i] == '%'), into out;
// false where none stands.
bool ParseConversion(std::string_view s, std::size_t i, Conversion& out) noexcept;

// Index of the constant that starts at i; -1 when none does.
inline int ConstantAt(std::string_view s, std::size_t i) noexcept
{
    for (int k = 0; k < kConstantCount; ++k)
        if (s.substr(i, kConstants[k].size()) == kConstants[k])
            return k;
    return -1;
}

// Which bytes start a token, per kind.
struct SpecialBytes {
    bool byte[256];
};
constexpr SpecialBytes MakeSpecial(bool isl)
{
    SpecialBytes t {};
    t.byte[static_cast<unsigned char>('%')] = true;
    t.byte[static_cast<unsigned char>('&')] = true;
    t.byte[static_cast<unsigned char>('{')] = true;
    t.byte[static_cast<unsigned char>(isl ? '[' : '\\')] = true;
    return t;
}
constexpr SpecialBytes kIslSpecial = MakeSpecial(true);
constexpr SpecialBytes kOtherSpecial = MakeSpecial(false);

// The position of the first byte at or after i that may start a token; eight
// bytes a step, since most of a text is words.
inline std::size_t SkipText(std::string_view s, std::size_t i, bool isl) noexcept
{
    using byte_scan::HasZero;
    constexpr std::uint64_t kPercent = byte_scan::kOnes * '%';
    constexpr std::uint64_t kAmpersand = byte_scan::kOnes * '&';
    constexpr std::uint64_t kBrace = byte_scan::kOnes * '{';
    const std::uint64_t kFourth = byte_scan::kOnes * static_cast<unsigned char>(isl ? '[' : '\\');
#if defined(__SSE2__)
    if (s.size() >= 16) {
        const __m128i percent = _mm_set1_epi8('%');
        const __m128i ampersand = _mm_set1_epi8('&');
        const __m128i brace = _mm_set1_epi8('{');
        const __m128i fourth = _mm_set1_epi8(isl ? '[' : '\\');
        const auto hits = [&](std::size_t at) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
            const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, percent), _mm_cmpeq_epi8(w, ampersand)),
                                               _mm_or_si128(_mm_cmpeq_epi8(w, brace), _mm_cmpeq_epi8(w, fourth)));
            return static_cast<unsigned>(_mm_movemask_epi8(found));
        };
        for (; i + 16 <= s.size(); i += 16)
            if (const unsigned found = hits(i); found != 0)
                return i + static_cast<std::size_t>(std::countr_zero(found));
        if (i == s.size())
            return i;
        // The last 16 bytes, of which those before i are done.
        const std::size_t last = s.size() - 16;
        const unsigned found = hits(last) >> (i - last);
        return found != 0 ? i + static_cast<std::size_t>(std::countr_zero(found)) : s.size();
    }
#endif
    // On a little-endian machine the lowest marked byte comes first.
    while (std::endian::native == std::endian::little && i + 8 <= s.size()) {
        const std::uint64_t w = byte_scan::Load(s.data() + i);
        // Only the lowest byte HasZero marks is sure to be zero; it is the one taken.
        const std::uint64_t found = HasZero(w ^ kPercent) | HasZero(w ^ kAmpersand) | HasZero(w ^ kBrace) |
                                    HasZero(w ^ kFourth);
        if (found != 0)
            return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        i += 8;
    }
    const SpecialBytes& special = isl ? kIslSpecial : kOtherSpecial;
    while (i < s.size() && !special.byte[Byte(s, i)])
        ++i;
    return i;
}

// The rules per kind:
// - isl: %1..%9, %n a line break, %% a percent sign; constants in brackets.
// - lng: printf conversions and %1..%9; a backslash and n is a line break (a
//   doubled backslash is one backslash, so "\\n" is none).
// - any (and no kind): as lng, and %n is a line break as well: such files come
//   from programs of either style, and a text that writes its breaks one way
//   keeps them that way in translation, so counting both never reports a
//   correct translation. A "%n" is never taken for a printf conversion.
// - every kind: {n} markers ({{ is a brace); & marks an access key unless
//   doubled or followed by a blank or the end.
// A '%' followed by a blank or the end is text ("50% done"), and so is one
// right after a digit of the text ("50%ige"), which printf texts never need.
// Each token reader starts at its token's first byte and returns where the
// scan goes on.
template <class Sink>
class Scanner {
public:
    Scanner(TFileKind kind, std::string_view s, Sink& sink) noexcept
        : s_(s), sink_(sink), isl_(kind == fkIsl), percentBreaks_(kind != fkLng)
    {
    }

    void Run()
    {
        std::size_t i = 0;
        while (i < s_.size()) {
            i = SkipText(s_, i, isl_);
            if (i >= s_.size())
                break;
            switch (s_[i]) {
            case '%':
                i = Percent(i);
                break;
            case '\\':
                i = Backslash(i);
                break;
            case '&':
                i = Ampersand(i);
                break;
            case '{':
                i = Brace(i);
                break;
            case '[':
                i = Bracket(i);
                break;
            default:
                ++i;
                break;
            }
        }
    }

private:
    char Next(std::size_t i) const noexcept { return i + 1 < s_.size() ? s_[i + 1] : '\0'; }

    // A token ends at end: the text before the next one is text.
    std::size_t TokenEnd(std::size_t end) noexcept
    {
        tokenEnd_ = end;
        return end;
    }

    std::size_t Percent(std::size_t i)
    {
        const char next = Next(i);
        if (next == '%')
            return i + 2;
        if (next == 'n' && percentBreaks_) {
            sink_.LineBreak();
            return TokenEnd(i + 2);
        }
        Conversion conv;
        if (!isl_ && next != ' ' && next != '\t' && ParseConversion(s_, i, conv) && !AfterDigitOfText(i)) {
            TakeConversion(conv, s_.substr(i, conv.length));
            return TokenEnd(i + conv.length);
        }
        if (next >= '1' && next <= '9') {
            sink_.Numbered(next - '0');
            return TokenEnd(i + 2);
        }
        return i + 1;
    }

    bool AfterDigitOfText(std::size_t i) const noexcept
    {
        return i > tokenEnd_ && s_[i - 1] >= '0' && s_[i - 1] <= '9';
    }

    // The arguments a conversion reads: its '*' width and precision first.
    void TakeConversion(const Conversion& conv, std::string_view spelling)
    {
        const auto take = [&](int given, std::uint8_t key) {
            const int argument = given > 0 ? given : nextArgument_++;
            if (argument <= kMaxArgument)
                sink_.Conversion(argument, key, spelling);
        };
        if (conv.widthArgument != 0)
            take(conv.widthArgument, ArgumentKey(kInt, kPlain));
        if (conv.precisionArgument != 0)
            take(conv.precisionArgument, ArgumentKey(kInt, kPlain));
        take(conv.position, conv.key);
    }

    std::size_t Backslash(std::size_t i)
    {
        const char next = Next(i);
        if (next == 'n') {
            sink_.LineBreak();
            return TokenEnd(i + 2);
        }
        return i + (next == '\\' ? 2 : 1);
    }

    std::size_t Ampersand(std::size_t i)
    {
        if (Next(i) == '&')
            return i + 2;
        if (i + 1 < s_.size() && BlankAt(s_, i + 1) == 0)
            sink_.AccessKey();
        return i + 1;
    }

    std::size_t Brace(std::size_t i)
    {
        if (Next(i) == '{')
            return i + 2;
        std::size_t j = i + 1;
        int value = 0;
        const int digits = ReadNumber(s_, j, value);
        if (digits == 0 || digits > 2 || value > kMaxBraceMarker || j >= s_.size())
            return i + 1;
        if (s_[j] == '}') {
            sink_.Brace(value);
            return TokenEnd(j + 1);
        }
        // {0:N2}, {1,8}: a marker with a format, when it is closed soon.
        if (s_[j] == ':' || s_[j] == ',') {
            const std::size_t close = s_.substr(j, 32).find_first_of("{}");
            if (close != std::string_view::npos && s_[j + close] == '}') {
                sink_.Brace(value);
                return TokenEnd(j + close + 1);
            }
        }
        return i + 1;
    }

    std::size_t Bracket(std::size_t i)
    {
        const int k = ConstantAt(s_, i);
        if (k < 0)
            return i + 1;
        sink_.Constant(k);
        return TokenEnd(i + kConstants[k].size());
    }

    std::string_view s_;
    Sink& sink_;
    bool isl_;
    bool percentBreaks_;
    std::size_t tokenEnd_ = 0;
    int nextArgument_ = 1;
};

template <class Sink>
void Scan(TFileKind kind, std::string_view s, Sink& sink)
{
    Scanner<Sink>(kind, s, sink).Run();
}

}  // namespace glossator::text_tokens
