#pragma once

#include <string>
#include <string_view>

namespace glossator {

// Whether a key can be an XLIFF unit id as it is: ASCII letters, digits,
// '.', '-' and '_' only (a safe part of XML's NMTOKEN).
bool IsPlainUnitId(std::string_view key) noexcept;

// A unit id for a key: the key itself where it is plain, else every byte
// but ASCII letters, digits, '.' and '-' as "_" and two hex digits
// ("[Error] 001" -> "_5BError_5D_20001").
std::string UnitIdOf(std::string_view key);

}  // namespace glossator
