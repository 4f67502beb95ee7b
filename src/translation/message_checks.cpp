#include "translation/message_checks.h"

#include "platform/byte_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

namespace glossator {

namespace {
constexpr CheckDescription kChecks[kCheckCount] = {
    {CheckId::Placeholders, "placeholders", CheckSeverity::Error},
    {CheckId::Constants, "constants", CheckSeverity::Error},
    {CheckId::LineBreaks, "line-breaks", CheckSeverity::Error},
    {CheckId::Accelerator, "accelerator", CheckSeverity::Warning},
    {CheckId::Whitespace, "whitespace", CheckSeverity::Warning},
    {CheckId::EndPunctuation, "end-punctuation", CheckSeverity::Warning},
    {CheckId::Empty, "empty", CheckSeverity::Warning},
    {CheckId::LangOptions, "lang-options", CheckSeverity::Error},
    {CheckId::Charset, "charset", CheckSeverity::Error},
    {CheckId::SourceChanged, "source-changed", CheckSeverity::Warning},
};
}  // namespace

const CheckDescription& DescribeCheck(CheckId id) noexcept { return kChecks[static_cast<int>(id)]; }

std::optional<CheckId> CheckFromName(std::string_view name) noexcept
{
    for (const CheckDescription& d : kChecks)
        if (d.name == name)
            return d.id;
    return std::nullopt;
}

std::string_view SeverityName(CheckSeverity severity) noexcept
{
    return severity == CheckSeverity::Error ? "error" : "warning";
}

namespace {

// ---------------------------------------------------------------------------
// Blanks and the end of a text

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

std::size_t LeadingBlanks(std::string_view s) noexcept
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
std::size_t TrailingBlanks(std::string_view s, std::size_t leading) noexcept
{
    std::size_t end = s.size();
    while (end > leading)
        if (const std::size_t b = BlankBefore(s, end))
            end -= b;
        else
            break;
    return s.size() - end;
}

// Closing quotation marks and brackets. Languages put the full stop inside or
// outside them by their own rules, so the end punctuation is read behind them.
constexpr std::string_view kClosers[] = {
    "\xC2\xBB",      // »
    "\xC2\xAB",      // « (closes in Danish and others)
    "\xE2\x80\x99",  // ’
    "\xE2\x80\x98",  // ‘ (closes in German)
    "\xE2\x80\x9D",  // ”
    "\xE2\x80\x9C",  // “ (closes in German)
    "\xE2\x80\xBA",  // ›
    "\xE2\x80\xB9",  // ‹
    "\xE3\x80\x89",  // 〉
    "\xE3\x80\x8B",  // 》
    "\xE3\x80\x8D",  // 」
    "\xE3\x80\x8F",  // 』
    "\xE3\x80\x91",  // 】
    "\xEF\xBC\x89",  // ）
    "\xEF\xBC\xBD",  // ］
};

// The first byte of the UTF-8 character that ends at end (a continuation
// byte: end - 1 is a character's last byte); 0 for an ASCII character.
inline unsigned char LeadBefore(std::string_view s, std::size_t end) noexcept
{
    if (Byte(s, end - 1) < 0x80)
        return 0;
    for (std::size_t back = 2; back <= 4 && back <= end; ++back)
        if (const unsigned char c = Byte(s, end - back); c >= 0xC0)
            return c;
    return 0;
}

inline std::size_t CloserBefore(std::string_view s, std::size_t end) noexcept
{
    const unsigned char c = Byte(s, end - 1);
    if (c == '"' || c == '\'' || c == ')' || c == ']' || c == '}')
        return 1;
    if (c < 0x80)
        return 0;
    if (const unsigned char lead = LeadBefore(s, end); lead != 0xC2 && lead != 0xE2 && lead != 0xE3 && lead != 0xEF)
        return 0;
    for (std::string_view q : kClosers)
        if (EndsWithAt(s, end, q))
            return q.size();
    return 0;
}

// How a text ends. Unjudged: a mark whose meaning depends on the language
// (';' is the Greek question mark); no finding is made on it.
enum EndMark : std::uint8_t { kNoMark, kFullStop, kColon, kQuestion, kExclamation, kEllipsis, kUnjudged };

struct WideMark {
    std::string_view bytes;
    EndMark mark;
};
constexpr WideMark kWideMarks[] = {
    {"\xE2\x80\xA6", kEllipsis},     // …
    {"\xE2\x8B\xAF", kEllipsis},     // ⋯ (Chinese)
    {"\xE3\x80\x82", kFullStop},     // 。
    {"\xEF\xBC\x8E", kFullStop},     // ．
    {"\xEF\xBD\xA1", kFullStop},     // ｡
    {"\xE0\xA5\xA4", kFullStop},     // । (Devanagari)
    {"\xDB\x94", kFullStop},         // ۔ (Urdu)
    {"\xD6\x89", kFullStop},         // ։ (Armenian)
    {"\xE1\x8D\xA2", kFullStop},     // ። (Ethiopic)
    {"\xE1\x81\x8B", kFullStop},     // ။ (Myanmar)
    {"\xE1\x9F\x94", kFullStop},     // ។ (Khmer)
    {"\xE0\xBC\x8D", kFullStop},     // ། (Tibetan)
    {"\xEF\xBC\x9A", kColon},        // ：
    {"\xEF\xBC\x9F", kQuestion},     // ？
    {"\xD8\x9F", kQuestion},         // ؟ (Arabic)
    {"\xCD\xBE", kQuestion},         // ; (Greek question mark)
    {"\xEF\xBC\x81", kExclamation},  // ！
    {"\xD5\x9E", kUnjudged},         // Armenian question mark, written over the word
    {"\xD5\x9C", kUnjudged},         // Armenian exclamation mark, the same
};

EndMark EndMarkOf(std::string_view s) noexcept
{
    std::size_t end = s.size();
    while (end > 0) {
        if (const std::size_t b = BlankBefore(s, end))
            end -= b;
        else if (const std::size_t q = CloserBefore(s, end))
            end -= q;
        else
            break;
    }
    if (end == 0)
        return kNoMark;
    const unsigned char c = Byte(s, end - 1);
    if (c < 0x80) {
        switch (c) {
        case '.':
            return end >= 2 && s[end - 2] == '.' ? kEllipsis : kFullStop;
        case ':':
            return kColon;
        case '?':
            return kQuestion;
        case '!':
            return kExclamation;
        case ';':
            return kUnjudged;
        default:
            return kNoMark;
        }
    }
    switch (LeadBefore(s, end)) {
    case 0xCD:
    case 0xD5:
    case 0xD6:
    case 0xD8:
    case 0xDB:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xEF:
        // Thai and Lao end sentences with no mark at all.
        if (LeadBefore(s, end) == 0xE0 && end >= 3 && Byte(s, end - 2) >= 0xB8 && Byte(s, end - 2) <= 0xBB)
            return kUnjudged;
        for (const WideMark& m : kWideMarks)
            if (EndsWithAt(s, end, m.bytes)) {
                // Armenian marks a question or an exclamation over a word and
                // ends the sentence with its full stop.
                if (m.bytes == "\xD6\x89" && (s.find("\xD5\x9E") != std::string_view::npos ||
                                               s.find("\xD5\x9C") != std::string_view::npos))
                    return kUnjudged;
                return m.mark;
            }
        return kNoMark;
    default:  // letters of every script, and the rest
        return kNoMark;
    }
}

bool EndMarksDiffer(EndMark reference, EndMark translation) noexcept
{
    return reference != translation && reference != kUnjudged && translation != kUnjudged;
}

std::string_view EndMarkName(EndMark mark) noexcept
{
    switch (mark) {
    case kFullStop:
        return ".";
    case kColon:
        return ":";
    case kQuestion:
        return "?";
    case kExclamation:
        return "!";
    case kEllipsis:
        return "...";
    default:
        return "";
    }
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

// A '*' at j: the argument it takes. False for a position out of range.
inline bool ReadStar(std::string_view s, std::size_t& j, int& argument) noexcept
{
    ++j;
    std::size_t k = j;
    int value = 0;
    if (ReadNumber(s, k, value) > 0 && k < s.size() && s[k] == '$') {
        if (value < 1 || value > kMaxArgument)
            return false;
        argument = value;
        j = k + 1;
    } else {
        argument = -1;
    }
    return true;
}

// %[n$][flags][width][.precision][length]type at i (s[i] == '%'). The blank
// flag is left out: "50 % off" is text.
bool ParseConversion(std::string_view s, std::size_t i, Conversion& out) noexcept
{
    const std::size_t n = s.size();
    std::size_t j = i + 1;
    {
        std::size_t k = j;
        int value = 0;
        if (ReadNumber(s, k, value) > 0 && k < n && s[k] == '$') {
            if (value < 1 || value > kMaxArgument)
                return false;
            out.position = value;
            j = k + 1;
        }
    }
    while (j < n && (s[j] == '-' || s[j] == '+' || s[j] == '#' || s[j] == '0' || s[j] == '\''))
        ++j;
    int ignored = 0;
    if (j < n && s[j] == '*') {
        if (!ReadStar(s, j, out.widthArgument))
            return false;
    } else {
        ReadNumber(s, j, ignored);
    }
    if (j < n && s[j] == '.') {
        ++j;
        if (j < n && s[j] == '*') {
            if (!ReadStar(s, j, out.precisionArgument))
                return false;
        } else {
            ReadNumber(s, j, ignored);
        }
    }
    ArgumentSize size = kPlain;
    if (j < n) {
        switch (s[j]) {
        case 'h':  // promoted to int
            ++j;
            if (j < n && s[j] == 'h')
                ++j;
            break;
        case 'l':
            ++j;
            size = kLong;
            if (j < n && s[j] == 'l') {
                ++j;
                size = kLongLong;
            }
            break;
        case 'q':
        case 'j':
            ++j;
            size = kLongLong;
            break;
        case 'z':
        case 't':
            ++j;
            size = kSizeT;
            break;
        case 'L':
            ++j;
            size = kLongDouble;
            break;
        case 'I':  // Microsoft: I (size_t), I32, I64
            if (s.substr(j, 3) == "I64") {
                j += 3;
                size = kLongLong;
            } else if (s.substr(j, 3) == "I32") {
                j += 3;
            } else {
                ++j;
                size = kSizeT;
            }
            break;
        default:
            break;
        }
    }
    if (j >= n)
        return false;
    ArgumentType type;
    switch (s[j]) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'c':
        type = kInt;
        if (size == kLongDouble)
            size = kPlain;
        break;
    case 'C':  // wint_t
        type = kInt;
        size = kLong;
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        type = kFloat;
        if (size != kLongDouble)
            size = kPlain;
        break;
    case 's':
        type = kString;
        if (size != kLong)
            size = kPlain;
        break;
    case 'S':
        type = kString;
        size = kLong;
        break;
    case 'p':
        type = kPointer;
        size = kPlain;
        break;
    default:  // %n is left out on purpose: no message writes through it
        return false;
    }
    out.length = j + 1 - i;
    out.key = ArgumentKey(type, size);
    return true;
}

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
template <class Sink>
void Scan(TFileKind kind, std::string_view s, Sink& sink)
{
    const bool isl = kind == fkIsl;
    const bool percentBreaks = kind != fkLng;
    const std::size_t n = s.size();
    std::size_t tokenEnd = 0;  // where the last token ended: the text before it is text
    int nextArgument = 1;
    std::size_t i = 0;
    while (i < n) {
        i = SkipText(s, i, isl);
        if (i >= n)
            break;
        const unsigned char c = Byte(s, i);
        const char next = i + 1 < n ? s[i + 1] : '\0';
        switch (c) {
        case '%': {
            if (next == '%') {
                i += 2;
                continue;
            }
            if (next == 'n' && percentBreaks) {
                sink.LineBreak();
                i += 2;
                tokenEnd = i;
                continue;
            }
            Conversion conv;
            if (!isl && next != ' ' && next != '\t' && ParseConversion(s, i, conv) &&
                !(i > tokenEnd && s[i - 1] >= '0' && s[i - 1] <= '9')) {
                const std::string_view spelling = s.substr(i, conv.length);
                const auto take = [&](int given, std::uint8_t key) {
                    const int argument = given > 0 ? given : nextArgument++;
                    if (argument <= kMaxArgument)
                        sink.Conversion(argument, key, spelling);
                };
                if (conv.widthArgument != 0)
                    take(conv.widthArgument, ArgumentKey(kInt, kPlain));
                if (conv.precisionArgument != 0)
                    take(conv.precisionArgument, ArgumentKey(kInt, kPlain));
                take(conv.position, conv.key);
                i += conv.length;
                tokenEnd = i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                sink.Numbered(next - '0');
                i += 2;
                tokenEnd = i;
                continue;
            }
            ++i;
            continue;
        }
        case '\\':
            if (next == 'n') {
                sink.LineBreak();
                i += 2;
                tokenEnd = i;
            } else {
                i += next == '\\' ? 2 : 1;
            }
            continue;
        case '&':
            if (next == '&') {
                i += 2;
                continue;
            }
            if (i + 1 < n && BlankAt(s, i + 1) == 0)
                sink.AccessKey();
            ++i;
            continue;
        case '{': {
            if (next == '{') {
                i += 2;
                continue;
            }
            std::size_t j = i + 1;
            int value = 0;
            const int digits = ReadNumber(s, j, value);
            ++i;
            if (digits == 0 || digits > 2 || value > kMaxBraceMarker || j >= n)
                continue;
            if (s[j] == '}') {
                sink.Brace(value);
                i = j + 1;
                tokenEnd = i;
                continue;
            }
            // {0:N2}, {1,8}: a marker with a format, when it is closed soon.
            if (s[j] == ':' || s[j] == ',') {
                const std::size_t close = s.substr(j, 32).find_first_of("{}");
                if (close != std::string_view::npos && s[j + close] == '}') {
                    sink.Brace(value);
                    i = j + close + 1;
                    tokenEnd = i;
                }
            }
            continue;
        }
        case '[': {
            const int k = ConstantAt(s, i);
            if (k < 0) {
                ++i;
                continue;
            }
            sink.Constant(k);
            i += kConstants[k].size();
            tokenEnd = i;
            continue;
        }
        default:
            ++i;
            continue;
        }
    }
}

// ---------------------------------------------------------------------------
// The fast comparison: a fixed-size summary per text

// printf arguments kept in the summary; texts with more are compared again
// argument by argument.
constexpr int kSummaryArguments = 16;

struct Summary {
    std::uint64_t braces = 0;
    std::uint16_t numbered = 0;  // bit n: %n
    std::uint8_t accessKeys = 0;
    bool argumentsOverflow = false;
    std::uint32_t lineBreaks = 0;
    std::array<std::uint8_t, kConstantCount> constants {};
    std::array<std::uint8_t, kSummaryArguments + 1> arguments {};  // the key per argument

    void Numbered(int number) { numbered = static_cast<std::uint16_t>(numbered | (1u << number)); }
    void Brace(int number) { braces |= std::uint64_t {1} << number; }
    void Conversion(int argument, std::uint8_t key, std::string_view)
    {
        if (argument > kSummaryArguments)
            argumentsOverflow = true;
        else if (arguments[argument] == 0)  // a repeated position keeps its first type
            arguments[argument] = key;
    }
    void Constant(int index)
    {
        if (constants[index] < 255)
            ++constants[index];
    }
    void LineBreak() { ++lineBreaks; }
    void AccessKey()
    {
        if (accessKeys < 255)
            ++accessKeys;
    }
};

// Sinks that look for one thing only.
struct NoTokens {
    void Numbered(int) {}
    void Brace(int) {}
    void Conversion(int, std::uint8_t, std::string_view) {}
    void Constant(int) {}
    void LineBreak() {}
    void AccessKey() {}
};
struct HighestArgument : NoTokens {
    int highest = 0;
    void Conversion(int argument, std::uint8_t, std::string_view)
    {
        if (argument > highest)
            highest = argument;
    }
};
struct ArgumentKeyOf : NoTokens {
    int wanted = 0;
    std::uint8_t key = 0;
    void Conversion(int argument, std::uint8_t k, std::string_view)
    {
        if (argument == wanted && key == 0)
            key = k;
    }
};

// For texts with many arguments: each argument looked up in both texts.
bool ArgumentsDifferSlowly(TFileKind kind, std::string_view reference, std::string_view translation)
{
    HighestArgument highest;
    Scan(kind, reference, highest);
    Scan(kind, translation, highest);
    for (int argument = 1; argument <= highest.highest; ++argument) {
        ArgumentKeyOf inReference, inTranslation;
        inReference.wanted = inTranslation.wanted = argument;
        Scan(kind, reference, inReference);
        Scan(kind, translation, inTranslation);
        if (inReference.key != inTranslation.key)
            return true;
    }
    return false;
}

struct BlankEnds {
    bool start = false;
    bool end = false;
};
BlankEnds BlanksDiffer(std::string_view reference, std::string_view translation) noexcept
{
    const std::size_t leadR = LeadingBlanks(reference);
    const std::size_t leadT = LeadingBlanks(translation);
    const std::size_t trailR = TrailingBlanks(reference, leadR);
    const std::size_t trailT = TrailingBlanks(translation, leadT);
    return {reference.substr(0, leadR) != translation.substr(0, leadT),
            reference.substr(reference.size() - trailR) != translation.substr(translation.size() - trailT)};
}

// ---------------------------------------------------------------------------
// The detailed comparison, for the sentences

struct Details {
    std::uint64_t braces = 0;
    std::uint16_t numbered = 0;
    int accessKeys = 0;
    int lineBreaks = 0;
    std::array<int, kConstantCount> constants {};
    struct Argument {
        std::uint8_t key = 0;
        std::string_view spelling;
    };
    std::vector<Argument> arguments = std::vector<Argument>(kMaxArgument + 1);

    void Numbered(int number) { numbered = static_cast<std::uint16_t>(numbered | (1u << number)); }
    void Brace(int number) { braces |= std::uint64_t {1} << number; }
    void Conversion(int argument, std::uint8_t key, std::string_view spelling)
    {
        if (arguments[argument].key == 0)
            arguments[argument] = {key, spelling};
    }
    void Constant(int index) { ++constants[index]; }
    void LineBreak() { ++lineBreaks; }
    void AccessKey() { ++accessKeys; }
};

// Text pieces one after the other (GCC 12 sees overlapping copies in chains
// of std::string operator+ at -O3).
std::string Join(std::initializer_list<std::string_view> pieces)
{
    std::string s;
    for (std::string_view p : pieces)
        s += p;
    return s;
}

// The differences one finding names, each once, joined by commas.
class Parts {
public:
    void Add(std::string part)
    {
        for (const std::string& p : parts_)
            if (p == part)
                return;
        parts_.push_back(std::move(part));
    }
    std::string Sentence() const
    {
        std::string sentence;
        for (const std::string& p : parts_) {
            if (!sentence.empty())
                sentence += ", ";
            sentence += p;
        }
        return sentence;
    }

private:
    std::vector<std::string> parts_;
};

std::string PlaceholderSentence(const Details& r, const Details& t)
{
    Parts parts;
    for (int number = 1; number <= 9; ++number) {
        const bool inR = (r.numbered >> number) & 1u;
        const bool inT = (t.numbered >> number) & 1u;
        if (inR != inT)
            parts.Add(Join({"%", std::to_string(number), inR ? " is missing" : " is added"}));
    }
    for (int argument = 1; argument <= kMaxArgument; ++argument) {
        const Details::Argument& a = r.arguments[argument];
        const Details::Argument& b = t.arguments[argument];
        if (a.key == b.key)
            continue;
        if (b.key == 0)
            parts.Add(Join({a.spelling, " is missing"}));
        else if (a.key == 0)
            parts.Add(Join({b.spelling, " is added"}));
        else
            parts.Add(Join({b.spelling, " where the reference has ", a.spelling}));
    }
    for (int number = 0; number <= kMaxBraceMarker; ++number) {
        const bool inR = (r.braces >> number) & 1u;
        const bool inT = (t.braces >> number) & 1u;
        if (inR != inT)
            parts.Add(Join({"{", std::to_string(number), inR ? "} is missing" : "} is added"}));
    }
    return parts.Sentence();
}

std::string Times(int count) { return count == 1 ? "once" : Join({std::to_string(count), " times"}); }

std::string ConstantSentence(const Details& r, const Details& t)
{
    Parts parts;
    for (int k = 0; k < kConstantCount; ++k) {
        const int inR = r.constants[k];
        const int inT = t.constants[k];
        if (inR == inT)
            continue;
        if (inT == 0)
            parts.Add(Join({kConstants[k], " is missing"}));
        else if (inR == 0)
            parts.Add(Join({kConstants[k], " is added"}));
        else
            parts.Add(Join({"the reference has ", kConstants[k], " ", Times(inR), " and the translation ", Times(inT)}));
    }
    return parts.Sentence();
}

std::string_view LineBreakSpelling(TFileKind kind)
{
    switch (kind) {
    case fkIsl:
        return "%n";
    case fkLng:
        return "\\n";
    default:
        return "\\n or %n";
    }
}

}  // namespace

CheckMask CheckMessage(TFileKind kind, std::string_view reference, std::string_view translation)
{
    if (reference == translation)
        return 0;
    // An empty translation is that one finding: every other would repeat it.
    if (IsBlank(translation) && !IsBlank(reference))
        return CheckBit(CheckId::Empty);

    CheckMask mask = 0;
    Summary r, t;
    Scan(kind, reference, r);
    Scan(kind, translation, t);

    bool argumentsDiffer;
    if (r.argumentsOverflow || t.argumentsOverflow)
        argumentsDiffer = ArgumentsDifferSlowly(kind, reference, translation);
    else
        argumentsDiffer = r.arguments != t.arguments;
    if (argumentsDiffer || r.numbered != t.numbered || r.braces != t.braces)
        mask |= CheckBit(CheckId::Placeholders);
    if (r.constants != t.constants)
        mask |= CheckBit(CheckId::Constants);
    if (t.lineBreaks < r.lineBreaks)
        mask |= CheckBit(CheckId::LineBreaks);
    if (r.accessKeys == 1 && t.accessKeys != 1)
        mask |= CheckBit(CheckId::Accelerator);
    if (const BlankEnds blanks = BlanksDiffer(reference, translation); blanks.start || blanks.end)
        mask |= CheckBit(CheckId::Whitespace);
    if (EndMarksDiffer(EndMarkOf(reference), EndMarkOf(translation)))
        mask |= CheckBit(CheckId::EndPunctuation);
    return mask;
}

std::vector<Finding> DescribeMessageFindings(TFileKind kind, std::string_view reference, std::string_view translation)
{
    std::vector<Finding> findings;
    if (reference == translation)
        return findings;
    if (IsBlank(translation) && !IsBlank(reference)) {
        findings.push_back({CheckId::Empty, "the translation is empty"});
        return findings;
    }

    Details r, t;
    Scan(kind, reference, r);
    Scan(kind, translation, t);

    if (std::string s = PlaceholderSentence(r, t); !s.empty())
        findings.push_back({CheckId::Placeholders, std::move(s)});
    if (std::string s = ConstantSentence(r, t); !s.empty())
        findings.push_back({CheckId::Constants, std::move(s)});
    if (t.lineBreaks < r.lineBreaks)
        findings.push_back({CheckId::LineBreaks,
                            Join({"the reference has ", std::to_string(r.lineBreaks),
                                  r.lineBreaks == 1 ? " line break (" : " line breaks (", LineBreakSpelling(kind),
                                  ") and the translation ", std::to_string(t.lineBreaks)})});
    if (r.accessKeys == 1 && t.accessKeys != 1)
        findings.push_back({CheckId::Accelerator, t.accessKeys == 0
                                                      ? std::string("no access key (&) where the reference has 1")
                                                      : Join({std::to_string(t.accessKeys),
                                                              " access keys (&) where the reference has 1"})});
    if (const BlankEnds blanks = BlanksDiffer(reference, translation); blanks.start || blanks.end)
        findings.push_back({CheckId::Whitespace, blanks.start && blanks.end ? "blanks at the start and at the end differ"
                                                 : blanks.start             ? "blanks at the start differ"
                                                                            : "blanks at the end differ"});
    const EndMark markR = EndMarkOf(reference);
    const EndMark markT = EndMarkOf(translation);
    if (EndMarksDiffer(markR, markT)) {
        const auto quoted = [](EndMark m) { return Join({"'", EndMarkName(m), "'"}); };
        std::string sentence;
        if (markR == kNoMark)
            sentence = Join({"the translation ends with ", quoted(markT), " where the reference has no end punctuation"});
        else if (markT == kNoMark)
            sentence = Join({"the translation has no end punctuation where the reference ends with ", quoted(markR)});
        else
            sentence = Join({"the reference ends with ", quoted(markR), " and the translation with ", quoted(markT)});
        findings.push_back({CheckId::EndPunctuation, std::move(sentence)});
    }
    return findings;
}

}  // namespace glossator
