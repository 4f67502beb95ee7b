#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translation/msg_element.h"

namespace glossator {

// A text made ready for a machine translation: in Apertium's stream format
// (its special characters escaped), each part that is no prose (placeholder,
// constant, line break, address) as a superblank "[_N_]" it passes through
// untouched, the access key taken out and its letter kept.
struct MaskedText {
    std::string stream;
    std::vector<std::string> spans;  // the parts by N
    std::string accessKey;           // the letter "&" marked (UTF-8); empty for none
    std::string leading;             // blanks at the ends, kept aside
    std::string trailing;
};

MaskedText MaskForMachine(std::string_view text, TFileKind kind);

// A machine translation with the masked parts back in place.
struct MachineText {
    std::string text;
    std::vector<std::string> unknownWords;  // words the machine left as they were
};

// Reads the machine's output: escapes undone, its marks (*unknown,
// #not generated, @not translated) taken out and the unknown words listed,
// the parts put back where their superblanks stand (a part the machine lost
// goes at the end, so nothing is dropped) and the access key put before the
// first letter that is the same, letter case aside; without one it stays out.
MachineText UnmaskFromMachine(std::string_view output, const MaskedText& masked);

}  // namespace glossator
