#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace glossator {

// Word-at-a-time scans over bytes: eight bytes per step instead of one.
namespace byte_scan {

inline std::uint64_t Load(const char* p) noexcept
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Non-zero when some byte of w is zero.
inline std::uint64_t HasZero(std::uint64_t w) noexcept
{
    return (w - kOnes) & ~w & kHighs;
}

}  // namespace byte_scan

// Position of the first byte of 0x80 or above at or after from, or size.
inline std::size_t FindNonAscii(std::string_view s, std::size_t from) noexcept
{
    std::size_t i = from;
    while (i + 8 <= s.size() && (byte_scan::Load(s.data() + i) & byte_scan::kHighs) == 0)
        i += 8;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// Position of the first CR, LF or NUL at or after from, or size.
inline std::size_t FindLineEnd(std::string_view s, std::size_t from) noexcept
{
    using namespace byte_scan;
    std::size_t i = from;
    while (i + 8 <= s.size()) {
        const std::uint64_t w = Load(s.data() + i);
        // The lowest flag of each test marks its first match exactly.
        const std::uint64_t found = HasZero(w) | HasZero(w ^ (kOnes * '\r')) | HasZero(w ^ (kOnes * '\n'));
        if (found != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(found) / 8);
            break;
        }
        i += 8;
    }
    while (i < s.size() && s[i] != '\r' && s[i] != '\n' && s[i] != '\0')
        ++i;
    return i;
}

}  // namespace glossator
