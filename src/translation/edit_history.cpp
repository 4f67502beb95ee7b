#include "translation/edit_history.h"

namespace glossator {

void EditHistory::Clear() noexcept
{
    records_.clear();
    applied_ = 0;
    clean_ = 0;
}

void EditHistory::Push(TEditRecord record)
{
    if (clean_ != kUnreachable && clean_ > applied_)
        clean_ = kUnreachable;
    records_.resize(applied_);
    records_.push_back(std::move(record));
    ++applied_;
}

TEditRecord* EditHistory::OpenLast() noexcept
{
    if (applied_ == 0 || applied_ != records_.size() || clean_ == applied_)
        return nullptr;
    return &records_.back();
}

void EditHistory::DropLast() noexcept
{
    records_.pop_back();
    --applied_;
}

}  // namespace glossator
