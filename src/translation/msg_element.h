#pragma once

#include <cstdint>
#include <string_view>

namespace glossator {

// Numbered like the items of the status filter ("All", "New", "Done", "To do", "Modified").
enum TMsgStatus : std::uint8_t {
    msNone = 0,
    msNew = 1,
    msDone = 2,
    msToDo = 3,
    msModified = 4,
};

// The 1-based index of the open dialog's filter; 0 before any file was chosen.
enum TFileKind : std::uint8_t {
    fkNone = 0,
    fkLng = 1,
    fkIsl = 2,
    fkAny = 3,
};

enum TIdentifierKind : std::uint8_t {
    idNumeric = 0,
    idAlpha = 1,
};

// One message: its text (Unicode, UTF-8) and, for a custom message, its
// status. The text is a view into a file buffer or an arena the document owns.
struct TMsgElement {
    TMsgElement() = default;
    TMsgElement(std::string_view text, TMsgStatus status, std::uint32_t section = 0)
        : Text(text), Section(section), Status(status)
    {
    }

    std::string_view Text;
    // For a key that stands in more than one section of the reference, the
    // place of this message's section there (KeySections); 0 for any other key.
    std::uint32_t Section = 0;
    TMsgStatus Status = msNone;
    // A custom message's findings not accepted and its unreviewed source
    // change (a CheckMask), kept by the document; it fills what would be padding.
    std::uint16_t Marks = 0;
};

}  // namespace glossator
