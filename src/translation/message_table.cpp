/*
 * Keeps messages in one flat vector that is searched linearly while unsorted and by bisection once
 * sorted. MatchForm and Compare define what counts as the same key and which comes first, and the
 * lookups and the sort all rest on them. The order is tied to the identifier kind it was made
 * under: when the document's kind changes, Sorted() turns false and lookups go back to scanning
 * until SetSorted runs again.
 */
#include "translation/message_table.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/huge_page_buffer.h"
#include "platform/key_compare.h"
#include "platform/platform_error.h"
#include "translation/line_grammar.h"

namespace glossator {

namespace {

// The first eight folded bytes, big-endian, zero-filled: ordering by it
// agrees with CompareKeys wherever two prefixes differ.
std::uint64_t KeyPrefix(std::string_view key) noexcept
{
    // The first byte ends up highest, so comparing integers compares bytes from the left: "12"
    // gives 0x3132000000000000. Equal prefixes prove nothing about keys longer than eight bytes,
    // which need a full comparison.
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const unsigned char c = i < key.size() ? FoldAsciiLetter(static_cast<unsigned char>(key[i])) : 0;
        prefix = (prefix << 8) | c;
    }
    return prefix;
}

}  // namespace

std::string_view MessageTable::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    return entries_[static_cast<std::size_t>(index)].key;
}

// The pointer goes into the vector: growth can invalidate it, and sorting can leave another
// message behind it.
TMsgElement* MessageTable::Objects(int index)
{
    if (index < 0 || index >= Count())
        throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    return &entries_[static_cast<std::size_t>(index)].message;
}

const TMsgElement* MessageTable::Objects(int index) const
{
    // The other overload only checks the index and takes an address, so nothing is modified.
    return const_cast<MessageTable*>(this)->Objects(index);
}

// Only the view is stored, so its bytes must outlive their use in the table.
void MessageTable::SetKey(int index, std::string_view key)
{
    if (Sorted())
        throw ListError("Operation not allowed on sorted list");
    if (index < 0 || index >= Count())
        throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    entries_[static_cast<std::size_t>(index)].key = key;
}

std::string_view MessageTable::MatchForm(std::string_view key) const noexcept
{
    return NumericKeys() ? TrimKey(key) : key;
}

// Under numeric keys length decides first: "9" sorts before "10", though its first character is
// greater, and " 7 " equals "7".
int MessageTable::Compare(std::string_view a, std::string_view b) const noexcept
{
    a = MatchForm(a);
    b = MatchForm(b);
    // Right-aligned, a shorter key stands behind blanks, which sort before
    // the first character of any key without them.
    if (NumericKeys() && a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return CompareKeys(a, b);
}

// When the table is already sorted, or its entries turn out to be in order, movedTo is left as the
// caller passed it. Switching off only forgets the order; no entry moves.
void MessageTable::SetSorted(bool on, std::vector<std::uint32_t>* movedTo)
{
    if (on && !Sorted())
        SortEntries(movedTo);
    if (on)
        sortedUnder_ = *keys_;
    else
        sortedUnder_.reset();
}

// Among equal keys the scan returns the first, while bisection may return whichever it hits.
// Callers that need the first use FirstIndexOf.
int MessageTable::IndexOf(std::string_view key) const noexcept
{
    if (!Sorted()) {
        const std::string_view wanted = MatchForm(key);
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (KeysEqual(MatchForm(entries_[i].key), wanted))
                return static_cast<int>(i);
        return -1;
    }
    // Bisection, stopping at the first entry that compares equal.
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        // Added as unsigned, so that the sum of two large indices cannot overflow an int.
        const int middle = static_cast<int>((static_cast<unsigned>(low) + static_cast<unsigned>(high)) >> 1);
        const int c = Compare(entries_[static_cast<std::size_t>(middle)].key, key);
        if (c == 0)
            return middle;
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

// Sorting puts equal keys side by side, so stepping back from the hit reaches the first. A miss
// stays -1, since the loop needs at > 0.
int MessageTable::FirstIndexOf(std::string_view key) const noexcept
{
    int at = IndexOf(key);
    if (Sorted())
        while (at > 0 && Compare(entries_[static_cast<std::size_t>(at - 1)].key, key) == 0)
            --at;
    return at;
}

int MessageTable::IndexOf(std::string_view key, std::uint32_t section) const noexcept
{
    const int first = FirstIndexOf(key);
    if (first < 0)
        return -1;
    // While sorted, the walk ends at the first differing key; unsorted, entries of the key may be
    // scattered, so it runs to the end.
    for (int at = first; at < Count(); ++at) {
        const Entry& entry = entries_[static_cast<std::size_t>(at)];
        const bool sameKey = Compare(entry.key, key) == 0;
        if (sameKey && entry.message.Section == section)
            return at;
        if (!sameKey && Sorted())
            return -1;  // past the key's entries
    }
    return -1;
}

void MessageTable::Reserve(std::size_t count)
{
    entries_.reserve(count);
    // Covers the whole reserved capacity, before new entries are written to it.
    AdviseHugePages(entries_.data(), entries_.capacity() * sizeof(Entry));
}

void MessageTable::Clear() noexcept
{
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<Entry>().swap(entries_);
}

void MessageTable::SortEntries(std::vector<std::uint32_t>* movedTo)
{
    const auto less = [this](const Entry& a, const Entry& b) {
        const int c = Compare(a.key, b.key);
        return c < 0 || (c == 0 && a.message.Section < b.message.Section);
    };
    // A table already in order costs one linear pass and no extra memory.
    if (std::is_sorted(entries_.begin(), entries_.end(), less))
        return;
    // Sorts small records (length, prefix, position) and moves every entry
    // once; the prefix settles most comparisons without touching the key.
    struct Item {
        std::uint64_t length;  // of the matching form under numeric keys, else 0
        std::uint64_t prefix;
        std::uint32_t position;
    };
    std::vector<Item> items;
    items.reserve(entries_.size());
    AdviseHugePages(items.data(), items.capacity() * sizeof(Item));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string_view key = MatchForm(entries_[i].key);
        items.push_back(Item{NumericKeys() ? key.size() : 0, KeyPrefix(key), static_cast<std::uint32_t>(i)});
    }
    // Must agree with the order of less above. Length comes before prefix, or "10" would precede
    // "9". The old position as last key makes the result stable, which std::sort alone does not
    // promise. The comparison reads entries_, so no entry may move until it is done.
    std::sort(items.begin(), items.end(), [this](const Item& a, const Item& b) {
        if (a.length != b.length)
            return a.length < b.length;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const Entry& ea = entries_[a.position];
        const Entry& eb = entries_[b.position];
        if (const int c = CompareKeys(MatchForm(ea.key), MatchForm(eb.key)); c != 0)
            return c < 0;
        if (ea.message.Section != eb.message.Section)
            return ea.message.Section < eb.message.Section;
        return a.position < b.position;
    });
    // Inverts the sorted items: C, A, B sorts to positions 1, 2, 0, which makes movedTo 2, 0, 1.
    // This has to come before the moves, which overwrite the positions.
    if (movedTo) {
        movedTo->resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            (*movedTo)[items[i].position] = static_cast<std::uint32_t>(i);
    }
    // Entries move in place, cycle by cycle: no second table of fresh memory.
    constexpr std::uint32_t kPlaced = UINT32_MAX;
    for (std::size_t start = 0; start < items.size(); ++start) {
        if (items[start].position == kPlaced)
            continue;
        // Saved because the first move overwrites it. With C, A, B, slot 0 takes A, slot 1 takes
        // B, and slot 2, whose source is the start, takes the saved C. An entry already in place
        // is a cycle of one.
        const Entry first = entries_[start];
        std::size_t to = start;
        for (;;) {
            const std::uint32_t from = items[to].position;
            items[to].position = kPlaced;
            if (from == start) {
                entries_[to] = first;
                break;
            }
            entries_[to] = entries_[from];
            to = from;
        }
    }
}

}  // namespace glossator
