#pragma once

#include <vector>

#include "translation/translation_edit.h"

namespace glossator {

// What a view of the document hears about: it reads the new values from the
// document itself. Every call comes after the change, one per change.
class TranslationListener {
public:
    virtual ~TranslationListener() = default;

    // Texts or statuses of these custom-table positions (ascending) changed.
    // origin is what the edit named as its maker (none for undo, redo and
    // loads): a view that made the change has nothing to show again.
    virtual void MessagesChanged(const std::vector<int>& positions, const void* origin)
    {
        (void)positions;
        (void)origin;
    }
    // Marks (findings, source changes) of these positions changed; all of
    // them when the list is empty.
    virtual void MarksChanged(const std::vector<int>& positions) { (void)positions; }
    virtual void HeaderFieldChanged(THeaderField field, const void* origin)
    {
        (void)field;
        (void)origin;
    }
    // A path, or the encoding a save would write.
    virtual void FileChanged() {}
    // The reference's keys were read again: their shown width may differ.
    virtual void KeysChanged() {}
    virtual void CountersChanged() {}
    virtual void UnsavedChanged(bool unsaved) { (void)unsaved; }
    // An edit was made, undone or redone, or the translation was saved.
    virtual void HistoryChanged() {}
};

}  // namespace glossator
