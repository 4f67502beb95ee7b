#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/translation_stats.h"
#include "translation/msg_element.h"

namespace glossator::cli {

// Over a folder, JSON rows begin with "file", the translation's name there
// (file empty: no member), and plain blocks with a `file: NAME` line.
void WriteFileHeader(std::ostream& out, std::string_view name);

// `name: value` lines, one per counter and header field.
void WriteStatsLines(std::ostream& out, const TranslationStats& stats);

// One JSON object on one line.
void WriteStatsJson(std::ostream& out, const TranslationStats& stats, std::string_view file = {});

// "new", "done", "todo" or "modified" ("none" for a status no merge gives).
std::string_view StatusName(TMsgStatus status);

// One row of `list --status previous-only`: a key only the previous reference has, and its text there.
void WritePreviousOnlyRow(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                          std::string_view previous, std::string_view file = {});

// One JSON Lines row of `list`. keyBytes are the key's bytes as the table
// holds them (shown decoded as ANSI); section, for a key that stands in
// several sections, and the texts are UTF-8. previous, for a source change
// not yet reviewed, is the previous reference's text.
void WriteListRow(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                  TMsgStatus status, std::string_view reference, std::string_view translation,
                  std::optional<std::string_view> previous = std::nullopt, std::string_view file = {});

// One thing `check` reports.
struct CheckReport {
    std::string_view file;         // JSON "file": see WriteFileHeader, or the reference for its line
    std::string_view translation;  // over a folder, the translation a line of the reference is about
    std::string_view keyBytes;                // empty for the file as a whole
    std::optional<std::string_view> section;  // as in list rows
    std::string_view shownKey;                // as the grid shows it, section included (UTF-8); "(file)"
    std::string_view check;
    std::string_view severity;
    std::string_view message;
    int line = 1;  // 1-based, in the translation unless file names the reference
};

// `KEY: CHECK: sentence` ("(file)" for the file), or a JSON Lines object.
void WriteCheckReport(std::ostream& out, const CheckReport& report, bool json);

}  // namespace glossator::cli
