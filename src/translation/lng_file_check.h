#pragma once

#include "platform/text_lines.h"
#include "translation/msg_element.h"

namespace glossator {

// Many programs keep key=value language files under the extension .lng.
// Read with the Opera rules, such a file would lose the first and last
// character of every value.
struct LngFileCheck {
    bool operaFile = true;
    // The keys to read it with under "All files" when it is no Opera file.
    TIdentifierKind identifierKind = idNumeric;
};

// An Opera language file has a line beginning with "; Opera", or an [Info]
// or [Translation] section, or no message line to tell by; otherwise at
// least half of the values of its lines that begin with a letter or digit
// and hold "=" stand in quotation marks. A file that is none of these has
// numeric keys when more of those lines begin with a digit than with a letter.
LngFileCheck CheckLngFile(const TextLines& lines);

}  // namespace glossator
