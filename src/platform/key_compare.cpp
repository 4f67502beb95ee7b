#include "key_compare.h"

namespace glossator {

std::size_t HashKey(std::string_view key) noexcept
{
    // FNV-1a over the folded bytes, then mixed so that the low bits used by
    // the open-addressing index depend on every byte.
    std::size_t h = 1469598103934665603ull;
    for (char c : key) {
        h ^= FoldAsciiLetter(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

}  // namespace glossator
