#pragma once

#include <string>
#include <vector>

#include "exchange/imported_unit.h"

namespace glossator {

// The units of an XLIFF 2.0 file in document order, groups included: the
// key from the unit's name, else its id; source and target with their
// inline codes given back their original text (<originalData>, else the
// code's disp or equiv) and <cp> characters decoded; the segments of a
// unit joined. A unit without any <target> has no translation. Throws
// PlatformError when the file cannot be opened and ExchangeFormatError when
// it is not well-formed XLIFF 2.0.
std::vector<ImportedUnit> ReadXliff(const std::string& path);

}  // namespace glossator
