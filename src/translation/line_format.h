#pragma once

#include <string_view>

#include "translation/line_grammar.h"
#include "translation/msg_element.h"

namespace glossator {

enum class LineKind : std::uint8_t {
    Blank,
    Comment,  // begins with ";"
    Header,   // a .lng header line (Language=, LanguageName=, Charset=)
    Message,  // a key line of the file's kind
    Section,  // "[Name]"
    Other,
};

struct ClassifiedLine {
    LineKind kind = LineKind::Other;
    HeaderKind header = HeaderKind::None;  // for a Header line
};

// How the lines of one file kind read. Reading the reference, merging the
// translation and saving it all classify lines here, so they always agree.
class LineFormat {
public:
    LineFormat(TFileKind fileKind, TIdentifierKind identifierKind) noexcept
        : fileKind_(fileKind), identifierKind_(identifierKind)
    {
    }

    ClassifiedLine Classify(std::string_view line) const noexcept;

    // A message line begins with a digit (lng, any + numeric) or a letter
    // (isl, any + alpha); only ASCII counts.
    bool IsMessage(std::string_view line) const noexcept;

    bool Lng() const noexcept { return fileKind_ == fkLng; }

private:
    TFileKind fileKind_;
    TIdentifierKind identifierKind_;
};

// What the last "Charset=" header line of a .lng file says: 1 UTF-8,
// 0 anything else, -1 when it has none.
int CharsetDeclaration(const class TextLines& lines);

}  // namespace glossator
