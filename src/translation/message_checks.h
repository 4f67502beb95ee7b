#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// The checks, by the names scripts and the review file use. Message checks
// first; the file checks and the source-change mark after them.
enum class CheckId : std::uint8_t {
    Placeholders = 0,
    Constants = 1,
    LineBreaks = 2,
    Accelerator = 3,
    Whitespace = 4,
    EndPunctuation = 5,
    Empty = 6,
    LangOptions = 7,
    Charset = 8,
    SourceChanged = 9,
};
inline constexpr int kMessageCheckCount = 7;
inline constexpr int kCheckCount = 10;

// error: the program that uses the file misbehaves; warning: it looks wrong.
enum class CheckSeverity : std::uint8_t { Error, Warning };

struct CheckDescription {
    CheckId id;
    std::string_view name;  // "placeholders", "end-punctuation", ...
    CheckSeverity severity;
};

const CheckDescription& DescribeCheck(CheckId id) noexcept;
std::optional<CheckId> CheckFromName(std::string_view name) noexcept;
std::string_view SeverityName(CheckSeverity severity) noexcept;  // "error", "warning"

// One bit per CheckId.
using CheckMask = std::uint16_t;
constexpr CheckMask CheckBit(CheckId id) noexcept { return static_cast<CheckMask>(1u << static_cast<unsigned>(id)); }

struct Finding {
    CheckId check;
    // Names what differs: "%2 is missing", "2 access keys (&) where the reference has 1".
    std::string message;

    bool operator==(const Finding&) const = default;
};

// The message checks a translation fails against its reference text, under
// the file kind's formats (texts UTF-8, as the document holds them). Fast:
// run for every message after a merge.
CheckMask CheckMessage(TFileKind kind, std::string_view reference, std::string_view translation);

// The same findings with their sentences, in CheckId order.
std::vector<Finding> DescribeMessageFindings(TFileKind kind, std::string_view reference, std::string_view translation);

}  // namespace glossator
