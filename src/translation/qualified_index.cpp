/*
 * Builds a hash table once from a sorted message table and answers lookups of a key in a section
 * by linear probing. Both sides make the same identity from the index of the key's first entry and
 * the section number.
 */
#include "translation/qualified_index.h"

namespace glossator {

QualifiedIndex::QualifiedIndex(const TMsgList& table)
{
    const auto& entries = table.Entries();
    std::size_t count = 0;
    for (const auto& entry : entries)
        count += entry.message.Section != KeySections::kUnqualified;
    // At least twice the count, so free slots remain and every probe ends: 10 messages need 20 and
    // get 32.
    std::size_t size = 16;
    while (size < count * 2)
        size <<= 1;
    slots_.resize(size);
    mask_ = size - 1;

    std::size_t first = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t section = entries[i].message.Section;
        if (section == KeySections::kUnqualified)
            continue;
        // Entries of one key share the index of the first as their identity's upper half: those at
        // 5 and 6 both use 5.
        const bool sameKey = i > 0 && entries[i - 1].message.Section != KeySections::kUnqualified &&
                             table.Compare(entries[i - 1].key, entries[i].key) == 0;
        if (!sameKey)
            first = i;
        const std::uint64_t identity = Identity(first, section);
        std::size_t at = Home(identity);
        while (slots_[at].identity != 0 && slots_[at].identity != identity)
            at = (at + 1) & mask_;
        slots_[at] = Slot{identity, static_cast<std::uint32_t>(i)};
    }
}

long QualifiedIndex::Find(long first, std::uint32_t section) const
{
    // A section the reference lacks has no number: no message stands there.
    if (slots_.empty() || section == KeySections::kUnqualified)
        return -1;
    const std::uint64_t identity = Identity(static_cast<std::size_t>(first), section);
    for (std::size_t at = Home(identity);; at = (at + 1) & mask_) {
        if (slots_[at].identity == identity)
            return static_cast<long>(slots_[at].position);
        if (slots_[at].identity == 0)
            return -1;
    }
}

}  // namespace glossator
