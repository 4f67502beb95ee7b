#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/translation_stats.h"
#include "translation/msg_element.h"

namespace glossator::cli {

// `name: value` lines, one per counter and header field.
void WriteStatsLines(std::ostream& out, const TranslationStats& stats);

// One JSON object on one line.
void WriteStatsJson(std::ostream& out, const TranslationStats& stats);

// "new", "done", "todo" or "modified" ("none" for a status no merge gives).
std::string_view StatusName(TMsgStatus status);

// One JSON Lines row of `list`. keyBytes are the key's bytes as the table
// holds them (shown decoded as ANSI); section, for a key that stands in
// several sections, and the texts are UTF-8.
void WriteListRow(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                  TMsgStatus status, std::string_view reference, std::string_view translation);

}  // namespace glossator::cli
