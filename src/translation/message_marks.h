#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "translation/message_checks.h"

namespace glossator {

// Hashes that review states are bound to (stable across runs and builds).
std::uint64_t TextHash(std::string_view text) noexcept;
std::uint64_t TextsHash(std::string_view reference, std::string_view translation) noexcept;

// The marks of each message of a translation (a CheckMask a position) and
// how many messages carry findings and source changes, kept as they change
// so that counting never walks the table.
class MessageMarks {
public:
    void Reset(std::size_t count);
    CheckMask Marks(int position) const noexcept
    {
        return position >= 0 && static_cast<std::size_t>(position) < marks_.size()
                   ? marks_[static_cast<std::size_t>(position)]
                   : CheckMask{0};
    }
    // Whether the position's marks changed.
    bool Set(int position, CheckMask marks) noexcept;
    int FindingMessages() const noexcept { return findingMessages_; }
    int ChangedMessages() const noexcept { return changedMessages_; }

    static constexpr CheckMask kFindings = (CheckMask{1} << kMessageCheckCount) - 1;
    static constexpr CheckMask kChanged = CheckBit(CheckId::SourceChanged);

private:
    std::vector<CheckMask> marks_;
    int findingMessages_ = 0;
    int changedMessages_ = 0;
};

}  // namespace glossator
