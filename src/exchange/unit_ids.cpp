/*
 * Derives XLIFF unit ids from message keys: a plain key passes unchanged, others are escaped byte
 * by byte.
 */
#include "exchange/unit_ids.h"

namespace glossator {

namespace {

// The underscore is left out because it opens an escape: in a key that needs escaping it becomes
// _5F, so "a_b c" gives "a_5Fb_20c".
bool IsIdByte(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

bool IsPlainUnitId(std::string_view key) noexcept
{
    if (key.empty())
        return false;
    for (const char c : key)
        if (!IsIdByte(c) && c != '_')
            return false;
    return true;
}

std::string UnitIdOf(std::string_view key)
{
    if (IsPlainUnitId(key))
        return std::string(key);
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    id.reserve(key.size() * 2 + 1);
    // An id cannot be empty.
    if (key.empty())
        id.push_back('_');
    for (const char c : key) {
        if (IsIdByte(c)) {
            id.push_back(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        id.push_back('_');
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 15]);
    }
    return id;
}

}  // namespace glossator
