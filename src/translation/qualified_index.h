#pragma once

#include <cstdint>
#include <vector>

#include "translation/translation_state.h"

namespace glossator {

// The messages of keys that stand in several sections, by the first entry of
// their key and their section: one lookup each, where a bisection among a
// million entries costs twenty cache misses. For a table at rest, whose
// messages of one key follow each other.
class QualifiedIndex {
public:
    QualifiedIndex() = default;
    explicit QualifiedIndex(const TMsgList& table);

    // The entry of the key whose first entry is `first` in this section; -1
    // when the key does not stand there.
    long Find(long first, std::uint32_t section) const;

private:
    // Never 0: a qualified message's section is 1 or more.
    static std::uint64_t Identity(std::size_t first, std::uint32_t section) noexcept
    {
        return (std::uint64_t{first} << 32) | section;
    }
    std::size_t Home(std::uint64_t identity) const noexcept
    {
        return static_cast<std::size_t>((identity * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    // Open addressing: an identity of 0 marks a free slot.
    struct Slot {
        std::uint64_t identity = 0;
        std::uint32_t position = 0;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace glossator
