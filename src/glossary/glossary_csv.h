#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glossary/glossary_term.h"

namespace glossator {

// A glossary as CSV (RFC 4180): the header line "term,translation,note,flag",
// then one row per decided translation, flag "do-not-translate" or empty.
std::string WriteGlossaryCsv(const std::vector<GlossaryTerm>& terms);

// Reads what WriteGlossaryCsv writes, and what a spreadsheet saves of it: the
// header names the columns (in any order; term is required), quoted fields
// may hold commas, quotes ("") and line breaks, lines end in CRLF or LF, a
// UTF-8 byte-order mark is skipped. Throws PlatformError naming the line of
// a field whose quotes do not close or a header without "term".
std::vector<GlossaryTerm> ReadGlossaryCsv(std::string_view bytes);

}  // namespace glossator
