#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "key_compare.h"

namespace glossator {

// Open-addressing hash index from keys (compared as CompareKeys does) to their
// positions in a caller's sequence. A lookup costs a couple of memory accesses
// where a bisection over a million keys costs twenty cache misses. The caller
// keeps the keys alive and unchanged while the index is used.
class KeyIndex {
public:
    // keyAt(i) gives the key at position i of the caller's sequence.
    template <class KeyAt>
    KeyIndex(std::size_t count, KeyAt keyAt)
    {
        Reset(count);
        for (std::size_t i = 0; i < count; ++i)
            Insert(keyAt(i), static_cast<std::uint32_t>(i), keyAt);
    }

    explicit KeyIndex(std::size_t capacity) { Reset(capacity); }

    // Position of a key equal to key, or -1.
    template <class KeyAt>
    long Find(std::string_view key, KeyAt keyAt) const
    {
        std::size_t slot = HashKey(key) & mask_;
        for (;;) {
            const std::uint32_t stored = slots_[slot];
            if (stored == 0)
                return -1;
            if (KeysEqual(keyAt(stored - 1), key))
                return static_cast<long>(stored - 1);
            slot = (slot + 1) & mask_;
        }
    }

    // Adds position unless an equal key is present; returns the position that
    // holds the key afterwards (the earlier one if it was present).
    template <class KeyAt>
    std::uint32_t Insert(std::string_view key, std::uint32_t position, KeyAt keyAt)
    {
        std::size_t slot = HashKey(key) & mask_;
        for (;;) {
            const std::uint32_t stored = slots_[slot];
            if (stored == 0) {
                slots_[slot] = position + 1;
                return position;
            }
            if (KeysEqual(keyAt(stored - 1), key))
                return stored - 1;
            slot = (slot + 1) & mask_;
        }
    }

private:
    void Reset(std::size_t count)
    {
        std::size_t size = 16;
        while (size < count * 2)
            size <<= 1;
        slots_.assign(size, 0);
        mask_ = size - 1;
    }

    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace glossator
