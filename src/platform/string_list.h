#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "key_compare.h"
#include "platform_error.h"

namespace glossator {

// The order of entries whose keys compare equal, when sorting puts them in
// order: by default they keep the order they stood in.
struct NoRank {
    template <class T>
    std::uint32_t operator()(const T*) const noexcept
    {
        return 0;
    }
};

// An indexed list of keys, each with an associated object that the list does
// not own: emptying it leaves the objects alive, whoever owns them frees them.
// While Sorted is on the keys stay in CompareKeys order, equal keys in Rank
// order, and a key already present is not added again.
template <class T, class Rank = NoRank>
class StringList {
public:
    struct Entry {
        std::string key;
        T* object = nullptr;
    };

    int Count() const noexcept { return static_cast<int>(entries_.size()); }
    bool Empty() const noexcept { return entries_.empty(); }

    const std::string& Strings(int index) const
    {
        CheckIndex(index);
        return entries_[static_cast<std::size_t>(index)].key;
    }

    T* Objects(int index) const
    {
        CheckIndex(index);
        return entries_[static_cast<std::size_t>(index)].object;
    }

    void SetObject(int index, T* object)
    {
        CheckIndex(index);
        entries_[static_cast<std::size_t>(index)].object = object;
    }

    // Replaces a key in place; refused while sorted, since that could break the order.
    void SetString(int index, std::string key)
    {
        if (sorted_)
            throw ListError("Operation not allowed on sorted list");
        CheckIndex(index);
        entries_[static_cast<std::size_t>(index)].key = std::move(key);
    }

    bool Sorted() const noexcept { return sorted_; }

    void SetSorted(bool on)
    {
        if (on == sorted_)
            return;
        if (on)
            SortEntries();
        sorted_ = on;
    }

    // Bisection on a sorted list, stopping at the first middle entry that
    // compares equal; *insertAt receives where the key would go.
    bool Find(std::string_view key, int* insertAt) const noexcept
    {
        int low = 0;
        int high = Count() - 1;
        while (low <= high) {
            const int middle = static_cast<int>((static_cast<unsigned>(low) + static_cast<unsigned>(high)) >> 1);
            const int c = CompareKeys(entries_[static_cast<std::size_t>(middle)].key, key);
            if (c == 0) {
                *insertAt = middle;
                return true;
            }
            if (c < 0)
                low = middle + 1;
            else
                high = middle - 1;
        }
        *insertAt = low;
        return false;
    }

    // Index of an entry whose key compares equal, or -1.
    int IndexOf(std::string_view key) const noexcept
    {
        if (sorted_) {
            int at = 0;
            return Find(key, &at) ? at : -1;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (KeysEqual(entries_[i].key, key))
                return static_cast<int>(i);
        return -1;
    }

    // Appends (unsorted) or inserts in order (sorted). On a sorted list a key
    // already present is ignored: the result is the present entry's index and
    // *added is false, so the caller still owns the object.
    int AddObject(std::string key, T* object, bool* added = nullptr)
    {
        int at = Count();
        if (sorted_ && Find(key, &at)) {
            if (added)
                *added = false;
            return at;
        }
        entries_.insert(entries_.begin() + at, Entry{std::move(key), object});
        if (added)
            *added = true;
        return at;
    }

    // Empties the list; objects are not destroyed; Sorted keeps its setting.
    void Clear() noexcept { entries_.clear(); }

    void Reserve(std::size_t n) { entries_.reserve(n); }

    const std::vector<Entry>& Entries() const noexcept { return entries_; }

private:
    // Sorts small records (a key prefix, a view of the key, the position) and
    // moves every entry once: far cheaper than swapping strings a million
    // times, and the prefix settles most comparisons without touching the key.
    // Equal keys, which are rare, go by rank, then stay as they stood.
    void SortEntries()
    {
        const Rank rank{};
        const auto less = [&rank](const Entry& a, const Entry& b) {
            const int c = CompareKeys(a.key, b.key);
            return c < 0 || (c == 0 && rank(a.object) < rank(b.object));
        };
        if (std::is_sorted(entries_.begin(), entries_.end(), less))
            return;
        struct Item {
            std::uint64_t prefix;
            std::string_view key;
            std::size_t position;
        };
        std::vector<Item> items;
        items.reserve(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i)
            items.push_back(Item{KeyPrefix(entries_[i].key), entries_[i].key, i});
        std::sort(items.begin(), items.end(), [this, &rank](const Item& a, const Item& b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            if (const int c = CompareKeys(a.key, b.key); c != 0)
                return c < 0;
            const std::uint32_t rankA = rank(entries_[a.position].object);
            const std::uint32_t rankB = rank(entries_[b.position].object);
            return rankA != rankB ? rankA < rankB : a.position < b.position;
        });
        std::vector<Entry> sorted;
        sorted.reserve(entries_.size());
        for (const Item& item : items)
            sorted.push_back(std::move(entries_[item.position]));
        entries_ = std::move(sorted);
    }

    // The first eight folded bytes, big-endian, zero-filled: ordering by it
    // agrees with CompareKeys wherever two prefixes differ.
    static std::uint64_t KeyPrefix(std::string_view key) noexcept
    {
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            const unsigned char c = i < key.size() ? FoldAsciiLetter(static_cast<unsigned char>(key[i])) : 0;
            prefix = (prefix << 8) | c;
        }
        return prefix;
    }

    void CheckIndex(int index) const
    {
        if (index < 0 || index >= Count())
            throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    }

    std::vector<Entry> entries_;
    bool sorted_ = false;
};

}  // namespace glossator
