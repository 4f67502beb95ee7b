#pragma once

#include <cstddef>
#include <vector>

#include "translation/translation_edit.h"

namespace glossator {

// The edits of a translation in the order they were made, with a cursor: the
// edits before it are applied, those after it were undone and can be redone.
// The clean point is where the cursor stood at the last load or save.
class EditHistory {
public:
    // Drops every edit; the start is clean.
    void Clear() noexcept;

    // A new edit at the cursor; the edits that were undone are gone.
    void Push(TEditRecord record);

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

    void MarkClean() noexcept { clean_ = applied_; }
    bool AtClean() const noexcept { return clean_ == applied_; }

    // The edits between the clean point and the cursor: what a save would
    // write that the file lacks.
    template <class Visit>
    void ForEachUnsaved(Visit visit) const
    {
        if (clean_ == kUnreachable) {
            for (std::size_t i = 0; i < applied_; ++i)
                visit(records_[i]);
            return;
        }
        const std::size_t from = clean_ < applied_ ? clean_ : applied_;
        const std::size_t to = clean_ < applied_ ? applied_ : clean_;
        for (std::size_t i = from; i < to; ++i)
            visit(records_[i]);
    }

    std::size_t Size() const noexcept { return records_.size(); }
    const std::vector<TEditRecord>& Records() const noexcept { return records_; }

private:
    // The clean point was among the edits a new one replaced.
    static constexpr std::size_t kUnreachable = static_cast<std::size_t>(-1);

    std::vector<TEditRecord> records_;
    std::size_t applied_ = 0;
    std::size_t clean_ = 0;
};

}  // namespace glossator
