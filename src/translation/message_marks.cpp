#include "translation/message_marks.h"

namespace glossator {

void MessageMarks::Reset(std::size_t count)
{
    marks_.assign(count, 0);
    findingMessages_ = 0;
    changedMessages_ = 0;
}

bool MessageMarks::Set(int position, CheckMask marks) noexcept
{
    if (position < 0 || static_cast<std::size_t>(position) >= marks_.size())
        return false;
    CheckMask& held = marks_[static_cast<std::size_t>(position)];
    if (held == marks)
        return false;
    findingMessages_ += ((marks & kFindings) != 0) - ((held & kFindings) != 0);
    changedMessages_ += ((marks & kChanged) != 0) - ((held & kChanged) != 0);
    held = marks;
    return true;
}

}  // namespace glossator
