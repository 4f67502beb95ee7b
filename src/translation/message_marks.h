#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "translation/message_checks.h"

namespace glossator {

// Hashes that review states are bound to (stable across runs and builds).
std::uint64_t TextHash(std::string_view text) noexcept;
std::uint64_t TextsHash(std::string_view reference, std::string_view translation) noexcept;

// How many messages carry findings, source changes and fill marks, kept as their marks
// change so that counting never walks the table.
class MessageMarks {
public:
    void Reset() noexcept { findingMessages_ = changedMessages_ = filledMessages_ = 0; }
    // Puts a message's new marks in their place; whether they changed.
    bool Set(std::uint16_t& held, CheckMask marks) noexcept
    {
        if (held == marks)
            return false;
        findingMessages_ += ((marks & kFindings) != 0) - ((held & kFindings) != 0);
        changedMessages_ += ((marks & kChanged) != 0) - ((held & kChanged) != 0);
        filledMessages_ += ((marks & kFilled) != 0) - ((held & kFilled) != 0);
        held = marks;
        return true;
    }
    // Counts kept apart for other messages, as when two threads set marks.
    void Add(const MessageMarks& other) noexcept
    {
        findingMessages_ += other.findingMessages_;
        changedMessages_ += other.changedMessages_;
    }
    int FindingMessages() const noexcept { return findingMessages_; }
    int ChangedMessages() const noexcept { return changedMessages_; }
    int FilledMessages() const noexcept { return filledMessages_; }

    static constexpr CheckMask kFindings = (CheckMask{1} << kMarkingCheckCount) - 1;
    static constexpr CheckMask kChanged = CheckBit(CheckId::SourceChanged);
    static constexpr CheckMask kFilled = CheckBit(CheckId::FromMemory) | CheckBit(CheckId::MachineTranslated);

private:
    int findingMessages_ = 0;
    int changedMessages_ = 0;
    int filledMessages_ = 0;
};

}  // namespace glossator
