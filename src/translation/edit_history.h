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
// unsaved until the next save, and what the edits that went had changed is
// kept as positions (Lost), so that everything unsaved can still be named.
class EditHistory {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    // Positions, each once, in the order they came.
    class PositionSet {
    public:
        void Insert(int position);
        const std::vector<int>& Positions() const noexcept { return positions_; }

    private:
        std::vector<int> positions_;
        std::vector<bool> present_;
    };

    // What edits no longer in the history changed since the last load or
    // save: messages whose text or status, and messages whose review state,
    // differ from the file, and whether a header field does.
    struct LostChanges {
        PositionSet messages;
        PositionSet reviews;
        bool headerField = false;
    };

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

    // The edits between the clean point and the cursor: with Lost, what a
    // save would write that the file lacks. Once the clean point is lost,
    // the edits between where the history left it and the cursor.
    template <class Visit>
    void ForEachUnsaved(Visit visit) const
    {
        const std::size_t from = clean_ < applied_ ? clean_ : applied_;
        const std::size_t to = clean_ < applied_ ? applied_ : clean_;
        for (std::size_t i = from; i < to; ++i)
            visit(records_[i]);
    }
    const LostChanges& Lost() const noexcept { return lost_; }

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
    // The clean point lies in edits about to go: what they changed stays unsaved.
    void Lose(const TEditRecord& record);
    void PopFront();
    void PopBack();

    std::deque<TEditRecord> records_;
    std::deque<std::size_t> costs_;  // of each record, as counted when it came
    std::size_t applied_ = 0;
    // The clean point; once lost, where the history left it.
    std::size_t clean_ = 0;
    bool cleanLost_ = false;
    LostChanges lost_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultBudget;
};

}  // namespace glossator
