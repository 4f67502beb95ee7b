#include "ui/row_editor.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "translation/translation_state.h"
#include "ui/Glossator_Main.h"
#include "ui/comment_label.h"
#include "ui/edit_keys.h"
#include "ui/journal_scheduler.h"
#include "ui/message_grid_model.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

TRowEditor::TRowEditor(TFRM_Glossator& window, TranslationState& state, TJournalScheduler& journal)
    : window_(window), state_(state), journal_(journal)
{
}

void TRowEditor::LoadRow(int row)
{
    const TMessageGridModel& model = *window_.GridModel();
    currentRow_ = row;
    rowSavedText_ = model.Text(row);
    memoStoredText_ = rowSavedText_;
    window_.ShowReferenceText(row);
    window_.LBL_Comment->ShowComment(QString::fromStdString(state_.ReferenceComment(model.TablePosition(row))));
    window_.MEM_Utente->SetText(rowSavedText_);
    // Its typing undo belongs to this row.
    window_.MEM_Utente->document()->clearUndoRedoStacks();
    ReportMemoEdit();
    window_.ShowFindings();
    PreselectTranslation();
}

void TRowEditor::PreselectTranslation()
{
    const TMsgElement* message = window_.GridModel()->Message(currentRow_);
    if (!message)
        return;
    if (message->Status == msNew || message->Status == msToDo) {
        TTranslationMemo* memo = window_.MEM_Utente;
        QTextCursor cursor = memo->textCursor();
        cursor.select(QTextCursor::Document);
        memo->setTextCursor(cursor);
    }
}

void TRowEditor::CommitEdit(bool review)
{
    const int position = window_.GridModel()->TablePosition(currentRow_);
    if (position < 0 || state_.ReadOnly())
        return;
    // Confirming a message whose original changed, or whose text was filled
    // in, reviews it, also unedited; any other confirmation stores as leaving the row does.
    const bool toReview = review && (state_.Marks(position) & (MessageMarks::kChanged | MessageMarks::kFilled));
    const TTranslationMemo* memo = window_.MEM_Utente;
    if (!memo->Modified() && !toReview)
        return;
    // The memo is the edit's origin: its own text does not come back to it.
    window_.Session().Edit(memo->Modified()
                               ? TranslationEdit::MessageText(position, memo->Text().toStdString(), toReview)
                               : TranslationEdit::Review(position),
                           memo);
    memoStoredText_ = memo->Text();
    ReportMemoEdit();
}

bool TRowEditor::MemoEdited() const
{
    // Undoing back to the stored text keeps the memo's mark but loses nothing.
    const TTranslationMemo* memo = window_.MEM_Utente;
    return memo->Modified() && window_.GridModel()->Message(currentRow_) && memo->Text() != memoStoredText_;
}

void TRowEditor::ReportMemoEdit()
{
    const bool edited = MemoEdited();
    state_.SetUncommittedText(edited);
    // Typed text is kept for recovery as soon as an edit would be, stored or not.
    journal_.SetPendingText(edited ? std::optional<PendingText>(
                                         PendingText{window_.GridModel()->TablePosition(currentRow_),
                                                     window_.MEM_Utente->Text().toStdString()})
                                   : std::nullopt);
    window_.ShowUnsaved();
}

void TRowEditor::SettleMemo()
{
    if (MemoEdited())
        CommitEdit();
    else
        window_.MEM_Utente->ClearModified();
}

void TRowEditor::ClearMemo()
{
    memoStoredText_.clear();
    window_.MEM_Utente->SetText(QString());
}

void TRowEditor::MessagesChanged(const std::vector<int>& positions, const void* origin)
{
    const TMessageGridModel& model = *window_.GridModel();
    const int current = model.TablePosition(currentRow_);
    if (origin == window_.MEM_Utente || current < 0 || !std::binary_search(positions.begin(), positions.end(), current))
        return;
    rowSavedText_ = model.Text(currentRow_);
    memoStoredText_ = rowSavedText_;
    window_.MEM_Utente->SetText(rowSavedText_);
    ReportMemoEdit();
}

bool TRowEditor::MemoKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TTranslationMemo* memo = window_.MEM_Utente;
    bool swallow = false;
    window_.Guarded([&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            swallow = true;
            CommitEdit(true);
            // Ctrl stores and stays: the grid would scroll the row out of sight instead of moving.
            if (!(modifiers & Qt::ControlModifier))
                window_.SendKeyToCustomGrid(Qt::Key_Down, modifiers);
        } else if (IsAcceptKey(key, modifiers)) {
            swallow = true;
            window_.BTN_AcceptClick();
        } else if (IsUndoKey(key, modifiers) && !memo->document()->isUndoAvailable()) {
            // Back at the row's loaded text: the translation's history goes on.
            swallow = true;
            window_.UndoEdit();
        } else if (IsRedoKey(key, modifiers) && !memo->document()->isRedoAvailable()) {
            swallow = true;
            window_.RedoEdit();
        } else if (key == Qt::Key_Escape) {
            swallow = true;
            memo->SetText(rowSavedText_);
        } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && (modifiers & Qt::ShiftModifier)) {
            swallow = true;
            window_.SendKeyToCustomGrid(key, modifiers);
        }
    });
    return swallow;
}

}  // namespace glossator::ui
