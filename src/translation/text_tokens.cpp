#include "translation/text_tokens.h"

namespace glossator::text_tokens {

namespace {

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

// The n$ of %n$ at j, moving j past it; 0 where none stands, -1 for a
// position out of range.
inline int ReadPosition(std::string_view s, std::size_t& j) noexcept
{
    std::size_t k = j;
    int value = 0;
    if (ReadNumber(s, k, value) == 0 || k >= s.size() || s[k] != '$')
        return 0;
    if (value < 1 || value > kMaxArgument)
        return -1;
    j = k + 1;
    return value;
}

inline void SkipFlags(std::string_view s, std::size_t& j) noexcept
{
    while (j < s.size() && (s[j] == '-' || s[j] == '+' || s[j] == '#' || s[j] == '0' || s[j] == '\''))
        ++j;
}

// A width or precision: digits, or a '*' that takes an argument. False for
// a '*' whose position is out of range.
inline bool ReadField(std::string_view s, std::size_t& j, int& argument) noexcept
{
    if (j < s.size() && s[j] == '*')
        return ReadStar(s, j, argument);
    int ignored = 0;
    ReadNumber(s, j, ignored);
    return true;
}

// The length modifier at j (hh, h, l, ll, q, j, z, t, L, I, I32, I64),
// moving j past it.
ArgumentSize ReadLength(std::string_view s, std::size_t& j) noexcept
{
    if (j >= s.size())
        return kPlain;
    switch (s[j]) {
    case 'h':  // promoted to int
        ++j;
        if (j < s.size() && s[j] == 'h')
            ++j;
        return kPlain;
    case 'l':
        ++j;
        if (j < s.size() && s[j] == 'l') {
            ++j;
            return kLongLong;
        }
        return kLong;
    case 'q':
    case 'j':
        ++j;
        return kLongLong;
    case 'z':
    case 't':
        ++j;
        return kSizeT;
    case 'L':
        ++j;
        return kLongDouble;
    case 'I':  // Microsoft: I (size_t), I32, I64
        if (s.substr(j, 3) == "I64") {
            j += 3;
            return kLongLong;
        }
        if (s.substr(j, 3) == "I32") {
            j += 3;
            return kPlain;
        }
        ++j;
        return kSizeT;
    default:
        return kPlain;
    }
}

// The argument key of a conversion character under its length modifier; 0
// for a character that makes no conversion.
std::uint8_t ConversionKey(char type, ArgumentSize size) noexcept
{
    switch (type) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'c':
        return ArgumentKey(kInt, size == kLongDouble ? kPlain : size);
    case 'C':  // wint_t
        return ArgumentKey(kInt, kLong);
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return ArgumentKey(kFloat, size == kLongDouble ? kLongDouble : kPlain);
    case 's':
        return ArgumentKey(kString, size == kLong ? kLong : kPlain);
    case 'S':
        return ArgumentKey(kString, kLong);
    case 'p':
        return ArgumentKey(kPointer, kPlain);
    default:  // %n is left out on purpose: no message writes through it
        return 0;
    }
}

}  // namespace

// %[n$][flags][width][.precision][length]type at i (s[i] == '%'). The blank
// flag is left out: "50 % off" is text.
bool ParseConversion(std::string_view s, std::size_t i, Conversion& out) noexcept
{
    std::size_t j = i + 1;
    out.position = ReadPosition(s, j);
    if (out.position < 0)
        return false;
    SkipFlags(s, j);
    if (!ReadField(s, j, out.widthArgument))
        return false;
    if (j < s.size() && s[j] == '.') {
        ++j;
        if (!ReadField(s, j, out.precisionArgument))
            return false;
    }
    const ArgumentSize size = ReadLength(s, j);
    if (j >= s.size())
        return false;
    out.key = ConversionKey(s[j], size);
    if (out.key == 0)
        return false;
    out.length = j + 1 - i;
    return true;
}

}  // namespace glossator::text_tokens
