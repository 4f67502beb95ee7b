#pragma once

#include <QString>
#include <Qt>
#include <vector>

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

class TFRM_Glossator;
class TJournalScheduler;

// The row being edited: loads a row's texts into the memos, stores the
// translation memo's edit into the document when the row is left or
// confirmed, and tells the document and the journal about text typed and
// not yet stored.
class TRowEditor {
public:
    TRowEditor(TFRM_Glossator& window, TranslationState& state, TJournalScheduler& journal);

    int CurrentRow() const noexcept { return currentRow_; }
    void LoadRow(int row);
    // A message still to translate comes selected, so that typing replaces it.
    void PreselectTranslation();
    // Stores the memo's edit. review: the translator confirmed the message
    // (Enter), which clears a source-change mark, edited or not.
    void CommitEdit(bool review = false);
    // The memo holds an edit that leaving the row would store as a new text.
    bool MemoEdited() const;
    // Tells the document whether the memo holds uncommitted text, and the
    // journal what it is.
    void ReportMemoEdit();
    // Before the history moves: text typed and not yet stored becomes the
    // edit undone; typing undone back to the stored text is nothing to store.
    void SettleMemo();
    // No row: the memo empties and holds nothing to store.
    void ClearMemo();
    // A change the memo did not make (a replace, an undo) shows in it at
    // once, so that typing there goes on from the new text.
    void MessagesChanged(const std::vector<int>& positions, const void* origin);
    // The memo's own keys; true swallows the key.
    bool MemoKeyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    TFRM_Glossator& window_;
    TranslationState& state_;
    TJournalScheduler& journal_;
    int currentRow_ = 0;
    // The row's text as loaded, which Esc brings back.
    QString rowSavedText_;
    // What the memo held when its row was loaded or its edit last stored.
    QString memoStoredText_;
};

}  // namespace glossator::ui
