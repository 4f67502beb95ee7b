#pragma once

#include <cstddef>
#include <string_view>

namespace glossator {

// Total order on message keys: ASCII letters compare without regard to case,
// every other byte by its value, every character counting. A proper prefix
// sorts first. So " 9" < "10" and "alpha" == "ALPHA".
int CompareKeys(std::string_view a, std::string_view b) noexcept;

inline bool KeysEqual(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && CompareKeys(a, b) == 0;
}

// Hash consistent with CompareKeys equality.
std::size_t HashKey(std::string_view key) noexcept;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return HashKey(key); }
};

struct KeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return KeysEqual(a, b); }
};

}  // namespace glossator
