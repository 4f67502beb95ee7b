#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "machine/machine_suggestion.h"
#include "memory/memory_segment.h"

namespace glossator::cli {

// A text on one line: a line break written as the two characters \n.
std::string OneLine(std::string_view text);

// Where a segment came from: "FILE:KEY", or whichever of them it has.
std::string MemoryOrigin(const MemorySegment& segment);

// One suggestion of `suggest`: `KEY: SCORE%: TEXT (ORIGIN)`, or a JSON Lines
// object {"file"?, "key", "section"?, "source":"memory", "score", "text", "origin"}.
void WriteSuggestion(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                     const MemoryMatch& match, bool json, std::string_view file = {});

// A machine's suggestion: `KEY: mt PAIR: TEXT [unknown: ...] [findings: ...]`,
// or {"file"?, "key", "section"?, "source":"mt", "pair", "text", "unknown"?, "findings"?}.
void WriteMachineSuggestion(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                            const MachineSuggestion& suggestion, bool json, std::string_view file = {});

// One segment `memory search` found: an origin line with the languages, then
// the source and the target indented; or a JSON Lines object.
void WriteFoundSegment(std::ostream& out, const MemorySegment& segment, bool json);

}  // namespace glossator::cli
