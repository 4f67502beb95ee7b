#pragma once

#include <cstdint>
#include <string>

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

// One message: its text (Unicode, UTF-8) and, for a custom message, its status.
struct TMsgElement {
    TMsgElement() = default;
    TMsgElement(std::string text, TMsgStatus status, std::uint32_t section = 0)
        : Text(std::move(text)), Status(status), Section(section)
    {
    }

    std::string Text;
    TMsgStatus Status = msNone;
    // For a key that stands in more than one section of the reference, the
    // place of this message's section there (KeySections); 0 for any other key.
    std::uint32_t Section = 0;
};

// Messages of one key sort by the place of their section.
struct SectionRank {
    std::uint32_t operator()(const TMsgElement* message) const noexcept { return message ? message->Section : 0; }
};

}  // namespace glossator
