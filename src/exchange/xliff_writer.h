#pragma once

#include <string>

#include "exchange/exchange_file.h"

namespace glossator {

// The translation as an XLIFF 2.0 document: one <file>, one <unit> per
// message (its id the key, or the key escaped with the key itself in
// name), the reference comments and the previous text of a changed source
// as <notes>, placeholders, constants and access keys as <ph> codes whose
// original text <originalData> keeps, and a <segment> whose state is
// initial (new, or a source change not reviewed), translated, or reviewed
// (confirmed after a source change). A new message has no <target>.
std::string WriteXliff(const ExchangeFile& file);

}  // namespace glossator
