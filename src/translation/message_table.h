#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// One table of messages: entries of a few words each, held by value, their
// keys and texts views into the file buffers and arenas the document keeps.
// Keys keep the bytes of their line. Under numeric keys they match and sort
// by their form without blanks at the ends, right-aligned (shorter first),
// as the grids show them, without a padded copy of any. While sorted, equal
// keys go by the place of their section, then as they stood.
// Entries stay at 40 bytes: a million messages are 40 MB a table.
static_assert(sizeof(TMsgElement) == 24);

class MessageTable {
public:
    struct Entry {
        std::string_view key;
        TMsgElement message;
    };

    // keys: the identifier kind of the document that holds the table, which
    // says whether keys are numeric; it must outlive the table.
    explicit MessageTable(const TIdentifierKind& keys) noexcept : keys_(&keys) {}

    int Count() const noexcept { return static_cast<int>(entries_.size()); }
    bool Empty() const noexcept { return entries_.empty(); }
    // Throws ListError for an index outside 0..Count()-1.
    std::string_view Strings(int index) const;
    TMsgElement* Objects(int index);
    const TMsgElement* Objects(int index) const;
    const std::vector<Entry>& Entries() const noexcept { return entries_; }

    // A key as it matches: without its blanks under numeric keys.
    std::string_view MatchForm(std::string_view key) const noexcept;
    // The order of two keys in this table.
    int Compare(std::string_view a, std::string_view b) const noexcept;

    // Sorted under the identifier kind the keys now have.
    bool Sorted() const noexcept { return sortedUnder_ == *keys_; }
    // movedTo, when given and the entries move, receives each old position's new one.
    void SetSorted(bool on, std::vector<std::uint32_t>* movedTo = nullptr);

    // Sorted without a check: for a table filled in the order of a sorted one
    // with keys that match its keys one by one.
    void MarkSorted() noexcept { sortedUnder_ = *keys_; }

    // Index of an entry whose key matches key (in any of its forms), or -1.
    int IndexOf(std::string_view key) const noexcept;
    // The first of them: a key that stands in several sections has an entry
    // for each, side by side while sorted, by the place of their sections.
    int FirstIndexOf(std::string_view key) const noexcept;
    // The entry of a key in a section (its place, or KeySections::kUnqualified), or -1.
    int IndexOf(std::string_view key, std::uint32_t section) const noexcept;

    // Appends; the table is unsorted until sorted again, unless it already
    // stands in order (a merge fills it in the reference's order).
    void Add(std::string_view key, const TMsgElement& message) { entries_.push_back(Entry{key, message}); }
    // Replaces a key in place; refused while sorted, since that could break the order.
    void SetKey(int index, std::string_view key);
    void Reserve(std::size_t count);
    void Clear() noexcept;

private:
    // Whether keys match and sort right-aligned without their blanks, or as they are.
    bool NumericKeys() const noexcept { return *keys_ == idNumeric; }
    void SortEntries(std::vector<std::uint32_t>* movedTo);

    std::vector<Entry> entries_;
    const TIdentifierKind* keys_;
    // The identifier kind whose order the entries stand in, if any.
    std::optional<TIdentifierKind> sortedUnder_;
};

}  // namespace glossator
