#include "translation/edit_history.h"

namespace glossator {

namespace {

bool TextChanged(const TEditRecord::MessageChange& change) noexcept
{
    return change.oldText.data() != change.newText.data() || change.oldText.size() != change.newText.size();
}

// The record and the texts before and after it: what keeping it can hold.
std::size_t CostOf(const TEditRecord& record) noexcept
{
    std::size_t bytes = sizeof(TEditRecord) + record.messages.capacity() * sizeof(TEditRecord::MessageChange) +
                        record.reviews.capacity() * sizeof(TEditRecord::ReviewChange) + record.oldValue.size() +
                        record.newValue.size();
    for (const auto& change : record.messages)
        if (TextChanged(change))
            bytes += change.oldText.size() + change.newText.size();
    return bytes;
}

// The texts of one side of an edit's changes that only it still refers to:
// those an applied edit replaced, or those an undone one would put back.
std::size_t SideTextBytes(const TEditRecord& record, std::string_view TEditRecord::MessageChange::*side) noexcept
{
    std::size_t bytes = 0;
    for (const auto& change : record.messages)
        if (TextChanged(change))
            bytes += (change.*side).size();
    return bytes;
}

}  // namespace

void EditHistory::Clear() noexcept
{
    records_.clear();
    costs_.clear();
    applied_ = 0;
    bytes_ = 0;
    MarkClean();
}

void EditHistory::MarkClean() noexcept
{
    clean_ = applied_;
    cleanLost_ = false;
}

std::size_t EditHistory::Push(TEditRecord record)
{
    std::size_t released = 0;
    // The undone edits go; where the clean point was among them, it goes too.
    if (clean_ > applied_) {
        clean_ = applied_;
        cleanLost_ = true;
    }
    while (records_.size() > applied_) {
        released += SideTextBytes(records_.back(), &TEditRecord::MessageChange::newText);
        PopBack();
    }
    const std::size_t cost = CostOf(record);
    records_.push_back(std::move(record));
    costs_.push_back(cost);
    bytes_ += cost;
    ++applied_;
    // The oldest go first; the newest stays whatever it holds.
    while (bytes_ > budget_ && records_.size() > 1) {
        if (clean_ > 0)
            --clean_;
        else
            cleanLost_ = true;
        released += SideTextBytes(records_.front(), &TEditRecord::MessageChange::oldText);
        PopFront();
    }
    return released;
}

void EditHistory::PopFront()
{
    bytes_ -= costs_.front();
    records_.pop_front();
    costs_.pop_front();
    --applied_;
}

void EditHistory::PopBack()
{
    bytes_ -= costs_.back();
    records_.pop_back();
    costs_.pop_back();
}

TEditRecord* EditHistory::OpenLast() noexcept
{
    if (applied_ == 0 || applied_ != records_.size() || AtClean())
        return nullptr;
    return &records_.back();
}

void EditHistory::DropLast() noexcept
{
    PopBack();
    --applied_;
}

}  // namespace glossator
