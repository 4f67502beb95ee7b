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
    TMsgElement(std::string text, TMsgStatus status) : Text(std::move(text)), Status(status) {}

    std::string Text;
    TMsgStatus Status = msNone;
};

}  // namespace glossator
