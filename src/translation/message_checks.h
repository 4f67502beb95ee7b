#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translation/end_punctuation.h"
#include "translation/msg_element.h"

namespace glossator {

// The checks, by the names scripts and the review file use. The checks of a
// message against its reference text first, then inconsistent (a message
// against those of the same reference text): both mark the message. The
// file checks and the source-change mark after them, then the marks of texts
// the memory or the machine filled in, until the translator reviews them.
enum class CheckId : std::uint8_t {
    Placeholders = 0,
    Constants = 1,
    LineBreaks = 2,
    Accelerator = 3,
    Whitespace = 4,
    EndPunctuation = 5,
    Empty = 6,
    Inconsistent = 7,
    Spelling = 8,
    Glossary = 9,
    LangOptions = 10,
    Charset = 11,
    SourceChanged = 12,
    FromMemory = 13,
    MachineTranslated = 14,
};
inline constexpr int kMessageCheckCount = 7;  // of a message against its reference text
inline constexpr int kMarkingCheckCount = 10;  // those, inconsistent, spelling and glossary: what a message is marked with
inline constexpr int kReportedCheckCount = 13;  // what scripts are told of: all but the fill marks
inline constexpr int kCheckCount = 15;

// error: the program that uses the file misbehaves; warning: it looks wrong.
enum class CheckSeverity : std::uint8_t { Error, Warning };

// The context the window translates check wordings in.
inline constexpr const char* kChecksContext = "Checks";

struct CheckDescription {
    CheckId id;
    std::string_view name;  // "placeholders", "end-punctuation", ...
    CheckSeverity severity;
    // The English sentences a finding of this check is made of, with %1, %2,
    // ... for its arguments; a finding names them by index.
    std::span<const char* const> wordings;
};

const CheckDescription& DescribeCheck(CheckId id) noexcept;
std::optional<CheckId> CheckFromName(std::string_view name) noexcept;
std::string_view SeverityName(CheckSeverity severity) noexcept;  // "error", "warning"

// One bit per CheckId.
using CheckMask = std::uint16_t;
constexpr CheckMask CheckBit(CheckId id) noexcept { return static_cast<CheckMask>(1u << static_cast<unsigned>(id)); }

// One difference a finding names: a wording of its check and the texts
// that fill its %1, %2, ...
struct FindingClause {
    std::uint8_t wording = 0;
    std::vector<std::string> arguments;

    bool operator==(const FindingClause&) const = default;
};

// What a check found, as data: the window words it in the translator's
// language, the CLI in English (finding_text.h).
struct Finding {
    CheckId check;
    std::vector<FindingClause> clauses;  // at least one

    bool operator==(const Finding&) const = default;
};

// A finding of one clause.
Finding MakeFinding(CheckId check, std::uint8_t wording, std::vector<std::string> arguments = {});

// What `source-changed` says: the reference text as it was.
Finding SourceChangeFinding(std::string_view previousText);

// The message checks a translation fails against its reference text, under
// the file kind's formats and the endings its language allows (texts UTF-8,
// as the document holds them). Fast: run for every message after a merge.
CheckMask CheckMessage(TFileKind kind, std::string_view reference, std::string_view translation,
                       EndingRules endings = EndingRules::Plain);

// The same checks with what they found, in CheckId order. Each check's full
// test runs apart from its fast one, so tests can hold the two together.
std::vector<Finding> DescribeMessageFindings(TFileKind kind, std::string_view reference, std::string_view translation,
                                             EndingRules endings = EndingRules::Plain);

}  // namespace glossator
