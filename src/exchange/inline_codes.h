#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// A piece of a message text: words a translator writes, or a code the
// program reads (a placeholder, a constant, an access key mark, an escape)
// that platforms should protect and put back as it was.
struct TextRun {
    enum class Kind { Text, Code, Control } kind = Kind::Text;
    std::string text;
};

// A text as runs, by the rules of the file kind:
// - every kind: {..} constants and markers ({app}, {0}, {cm:Name}; "{{" is
//   a brace), & before a letter marks an access key, "&&" an ampersand;
// - isl: %1..%9, %n a line break, %% a percent sign, [name]-style constants;
// - lng: printf conversions, %% a percent sign, %1..%9 and backslash escapes;
// - any: as lng, and %n as well;
// characters XML cannot hold (controls but tab and line feed) are runs of
// their own, Control.
// Joined, the runs give back the text byte for byte.
std::vector<TextRun> SplitInlineCodes(TFileKind kind, std::string_view text);

}  // namespace glossator
