#pragma once

#include <string>
#include <vector>

#include "exchange/imported_unit.h"

namespace glossator {

// The messages of a PO file, read by libgettextpo, in the file's order: the
// header entry and obsolete entries left out, msgctxt as the key, an empty
// msgstr as no translation. Throws PlatformError when the file cannot be
// opened and ExchangeFormatError when gettext cannot parse it or it is not
// in UTF-8.
std::vector<ImportedUnit> ReadPo(const std::string& path);

}  // namespace glossator
