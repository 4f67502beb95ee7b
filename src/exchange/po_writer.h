#pragma once

#include <string>
#include <string_view>

#include "exchange/exchange_file.h"

namespace glossator {

// A string as a PO file quotes it: \\ \" \n \t and the other control
// characters escaped. Not wrapped: one line, as gettext's --no-wrap writes it.
std::string PoQuoted(std::string_view text);

// The translation as a gettext PO file in UTF-8: the header entry with one
// quoted line per field, then per message its reference comments as "#.",
// "#, fuzzy" for an unreviewed source change (with "#| msgid" and the
// previous text when withPrevious), msgctxt the key, msgid the reference
// text and msgstr the translation, empty for a new message.
std::string WritePo(const ExchangeFile& file, bool withPrevious);

}  // namespace glossator
