#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "translation/translation_edit.h"

namespace glossator {

// The edits of a translation in the order they were made, with a cursor: the
// edits before it are applied, those after it were undone and can be redone.
// The clean point is where the cursor stood at the last load or save.
//
// The history holds at most a budget of bytes (its records and the texts
// before and after each edit, counted as each edit comes): past it the
// oldest edits go, never the newest. The clean point may go with them, or
// with undone edits a new one replaces; then it is lost: the document stays
// unsaved until the next save (what differs from the file is the document's
// clean point to name, not the history's).
class EditHistory {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    // Drops every edit; the start is clean.
    void Clear() noexcept;

    void SetBudget(std::size_t bytes) noexcept { budget_ = bytes; }
    std::size_t Budget() const noexcept { return budget_; }
    // What the edits held count, as checked against the budget.
    std::size_t Bytes() const noexcept { return bytes_; }

    // A new edit at the cursor; the edits that were undone are gone, and the
    // oldest while the history is over budget. Returns the bytes of texts no
    // edit refers to any more, which the document shows nowhere either.
    std::size_t Push(TEditRecord record);

    bool CanUndo() const noexcept { return applied_ > 0; }
    bool CanRedo() const noexcept { return applied_ < records_.size(); }
    // The edit an undo or a redo would take back or make again.
    const TEditRecord* NextUndo() const noexcept { return CanUndo() ? &records_[applied_ - 1] : nullptr; }
    const TEditRecord* NextRedo() const noexcept { return CanRedo() ? &records_[applied_] : nullptr; }
    // Moves the cursor over that edit; the caller applies it.
    const TEditRecord& StepBack() noexcept { return records_[--applied_]; }
    const TEditRecord& StepForward() noexcept { return records_[applied_++]; }

    // The last applied edit, while the document stands past the clean point
    // and nothing was undone: the one a continued header visit may merge into.
    TEditRecord* OpenLast() noexcept;
    void DropLast() noexcept;

    void MarkClean() noexcept;
    bool AtClean() const noexcept { return !cleanLost_ && clean_ == applied_; }
    bool CleanLost() const noexcept { return cleanLost_; }

    // Every text view the edits hold, for the document to move its texts.
    template <class Visit>
    void ForEachText(Visit visit)
    {
        for (TEditRecord& record : records_)
            for (TEditRecord::MessageChange& change : record.messages) {
                visit(change.oldText);
                visit(change.newText);
            }
    }

    std::size_t Size() const noexcept { return records_.size(); }
    const std::deque<TEditRecord>& Records() const noexcept { return records_; }

private:
    void PopFront();
    void PopBack();

    std::deque<TEditRecord> records_;
    std::deque<std::size_t> costs_;  // of each record, as counted when it came
    std::size_t applied_ = 0;
    // The clean point; once lost, where the history left it.
    std::size_t clean_ = 0;
    bool cleanLost_ = false;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultBudget;
};

}  // namespace glossator
