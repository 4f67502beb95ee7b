#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "huge_page_buffer.h"
#include "key_compare.h"

namespace glossator {

// Open-addressing hash index from keys (compared as CompareKeys does) to their
// positions in a caller's sequence. A lookup costs a couple of memory accesses
// where a bisection over a million keys costs twenty cache misses; each slot
// keeps part of its key's hash, so a probe reads a key only when that agrees.
// The caller keeps the keys alive and unchanged while the index is used.
class KeyIndex {
public:
    // keyAt(i) gives the key at position i of the caller's sequence.
    template <class KeyAt>
    KeyIndex(std::size_t count, KeyAt keyAt)
    {
        Reset(count);
        // Each key goes in a few keys after its slot was asked for, so the
        // waits for the slots overlap.
        constexpr std::size_t kAhead = 16;
        std::size_t hashes[kAhead];
        for (std::size_t i = 0; i < count + kAhead; ++i) {
            if (i >= kAhead) {
                const std::size_t earlier = i - kAhead;
                Insert(keyAt(earlier), hashes[earlier % kAhead], static_cast<std::uint32_t>(earlier), keyAt);
            }
            if (i < count) {
                hashes[i % kAhead] = HashKey(keyAt(i));
                PrefetchSlot(hashes[i % kAhead]);
            }
        }
    }

    explicit KeyIndex(std::size_t capacity) { Reset(capacity); }

    // Position of a key equal to key, or -1.
    template <class KeyAt>
    long Find(std::string_view key, KeyAt keyAt) const
    {
        return Find(key, HashKey(key), keyAt);
    }

    // The same with the key's hash (HashKey) already known.
    template <class KeyAt>
    long Find(std::string_view key, std::size_t hash, KeyAt keyAt) const
    {
        const auto tag = Tag(hash);
        std::size_t slot = hash & mask_;
        for (;;) {
            const Slot stored = slots_[slot];
            if (stored.position == 0)
                return -1;
            if (stored.tag == tag && KeysEqual(keyAt(stored.position - 1), key))
                return static_cast<long>(stored.position - 1);
            slot = (slot + 1) & mask_;
        }
    }

    // Adds position unless an equal key is present; returns the position that
    // holds the key afterwards (the earlier one if it was present).
    template <class KeyAt>
    std::uint32_t Insert(std::string_view key, std::uint32_t position, KeyAt keyAt)
    {
        return Insert(key, HashKey(key), position, keyAt);
    }

    template <class KeyAt>
    std::uint32_t Insert(std::string_view key, std::size_t hash, std::uint32_t position, KeyAt keyAt)
    {
        const auto tag = Tag(hash);
        std::size_t slot = hash & mask_;
        for (;;) {
            const Slot stored = slots_[slot];
            if (stored.position == 0) {
                slots_[slot] = Slot{position + 1, tag};
                return position;
            }
            if (stored.tag == tag && KeysEqual(keyAt(stored.position - 1), key))
                return stored.position - 1;
            slot = (slot + 1) & mask_;
        }
    }

    // Lookups of many keys can overlap their memory waits: ask for a key's
    // first slot early, then for the position it most likely holds (-1 for
    // none), then find it.
    void PrefetchSlot(std::size_t hash) const noexcept { __builtin_prefetch(&slots_[hash & mask_]); }
    long LikelyPosition(std::size_t hash) const noexcept
    {
        const Slot slot = slots_[hash & mask_];
        return slot.position != 0 && slot.tag == Tag(hash) ? static_cast<long>(slot.position) - 1 : -1;
    }

private:
    struct Slot {
        std::uint32_t position;  // + 1; 0 marks a free slot
        std::uint32_t tag;
    };

    // The hash's high half: the low bits already chose the slot.
    static std::uint32_t Tag(std::size_t hash) noexcept { return static_cast<std::uint32_t>(hash >> 32); }

    void Reset(std::size_t count)
    {
        // At most two thirds full: probes stay short, and a million keys
        // take 16 MB of fresh memory, not 32.
        std::size_t size = 16;
        while (size < count + count / 2)
            size <<= 1;
        slots_.clear();
        slots_.reserve(size);
        AdviseHugePages(slots_.data(), size * sizeof(Slot));
        slots_.assign(size, Slot{0, 0});
        mask_ = size - 1;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace glossator
