#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "translation/translation_summary.h"

namespace glossator::cli {

// One translation of `stats --summary`: its name in the folder (or its path
// as given) and its summary.
struct SummaryRow {
    std::string file;
    TranslationSummary summary;
};

// A header line, then one line per row, in columns a monospaced page shows
// aligned: file, language, encoding, done, new, to do, warnings, changed,
// done in percent (one decimal). Texts are left-aligned, numbers right-aligned.
void WriteSummaryTable(std::ostream& out, const std::vector<SummaryRow>& rows);

// One JSON object on one line, "file" first.
void WriteSummaryJson(std::ostream& out, const SummaryRow& row);

// Columns a text takes in a monospaced font: combining marks none, East
// Asian wide characters two, every other character one.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace glossator::cli
