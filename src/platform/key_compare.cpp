/*
 * Hashes keys eight bytes at a time with ASCII case folded, so that keys equal under CompareKeys
 * hash alike.
 */
#include "key_compare.h"

#include <cstring>

#include "byte_scan.h"

namespace glossator {

namespace {

// Upper-cases the ASCII lower-case letters of eight bytes at once.
inline std::uint64_t FoldWord(std::uint64_t w) noexcept
{
    using namespace byte_scan;
    const std::uint64_t low7 = w & ~kHighs;
    // Adding 0x1F brings 'a' (0x61) to 0x80, and adding 5 below does so for the byte after 'z'.
    // The high bits thus mark the letters, and shifted by two they become the case bit 0x20.
    const std::uint64_t atLeastA = low7 + kOnes * (0x80 - 'a');
    const std::uint64_t aboveZ = low7 + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lowerLetters = atLeastA & ~aboveZ & ~w & kHighs;
    return w ^ (lowerLetters >> 2);
}

// KeyIndex takes the slot from the low bits and the tag from the high half, so the bits are spread
// both ways.
inline std::uint64_t Mix(std::uint64_t h) noexcept
{
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::size_t HashKey(std::string_view key) noexcept
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8)
        h = (h ^ FoldWord(byte_scan::Load(key.data() + i))) * 0x100000001B3ull + (h >> 41);
    if (i < key.size()) {
        // The zero fill makes a full word of the last 1 to 7 bytes without reading past the key.
        std::uint64_t tail = 0;
        std::memcpy(&tail, key.data() + i, key.size() - i);
        h = (h ^ FoldWord(tail)) * 0x100000001B3ull + (h >> 41);
    }
    return Mix(h);
}

}  // namespace glossator
