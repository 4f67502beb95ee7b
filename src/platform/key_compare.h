#pragma once

#include <cstddef>
#include <string_view>

namespace glossator {

inline unsigned char FoldAsciiLetter(unsigned char c) noexcept
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Total order on message keys: ASCII letters compare without regard to case,
// every other byte by its value, every character counting. A proper prefix
// sorts first. So " 9" < "10" and "alpha" == "ALPHA". Inline: the sorts of a
// million keys call it twenty million times.
inline int CompareKeys(std::string_view a, std::string_view b) noexcept
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = FoldAsciiLetter(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAsciiLetter(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

inline bool KeysEqual(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && CompareKeys(a, b) == 0;
}

// Hash consistent with CompareKeys equality.
std::size_t HashKey(std::string_view key) noexcept;

}  // namespace glossator
