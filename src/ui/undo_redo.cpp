/*
 * Carries undo and redo from the keys or the grid's menu to the translation state, then leads the
 * window to the message concerned. Both ways deal with the memo's unstored typing first, because
 * the state knows only stored edits. The record that the state returns tells which position to
 * show. The menu is built anew for each opening, so its names and enabled commands fit the history
 * and the current row.
 */
#include "ui/undo_redo.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

#include "translation/translation_state.h"
#include "ui/Glossator_Main.h"
#include "ui/window_spelling.h"
#include "ui/edit_description.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/row_editor.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

TUndoRedo::TUndoRedo(TFRM_Glossator& window, TranslationState& state, TRowEditor& rowEditor)
    : QObject(&window), window_(window), state_(state), rowEditor_(rowEditor)
{
}

void TUndoRedo::UndoEdit()
{
    window_.Guarded([this] {
        // The memo is settled before the state steps back, so that the undo starts from what the
        // user has typed.
        rowEditor_.SettleMemo();
        if (const TEditRecord* record = state_.Undo())
            ShowEditedMessage(*record);
    });
}

void TUndoRedo::RedoEdit()
{
    window_.Guarded([this] {
        // Typing not yet stored would be lost to a redo, or the redo to it.
        if (rowEditor_.MemoEdited())
            return;
        // The redo may change the text behind the memo, so its mark is taken off before the state
        // moves on.
        window_.MEM_Utente->ClearModified();
        if (const TEditRecord* record = state_.Redo())
            ShowEditedMessage(*record);
    });
}

void TUndoRedo::ShowEditedMessage(const TEditRecord& record)
{
    if (record.messages.empty() && record.reviews.empty())
        return;  // a header field, which shows its value itself
    // An edit of several messages is shown by its first one; reviews count only where no message
    // changed.
    const int position = record.messages.empty() ? record.reviews.front().position : record.messages.front().position;
    if (window_.GridModel()->RowOf(position) < 0)
        window_.ShowEveryStatus();
    // The row is asked for again, since showing every status gives the messages other rows than
    // before.
    window_.GotoRow(window_.GridModel()->RowOf(position));
}

void TUndoRedo::SGR_FileUtenteContextMenu(const QPoint& at)
{
    // The menu lives until exec() returns, which is when the user has chosen or closed it.
    const std::unique_ptr<QMenu> menu = CustomGridMenu();
    window_.Spelling().AddCommands(*menu);
    menu->exec(window_.SGR_FileUtente->viewport()->mapToGlobal(at));
}

// The caller owns the menu although the window is its parent: deleted first, it takes itself off
// the window's children. The texts are looked up under the main window's translation context, not
// this class's, so a changed context name would leave them untranslated.
std::unique_ptr<QMenu> TUndoRedo::CustomGridMenu()
{
    auto menu = std::make_unique<QMenu>(&window_);
    // Null when there is nothing to take back: the command then has its bare name and is disabled.
    // The same holds for redo.
    const TEditRecord* undo = state_.History().NextUndo();
    const TEditRecord* redo = state_.History().NextRedo();
    QAction* undoAction = menu->addAction(
        undo ? QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Undo %1").arg(EditDescription(state_, *undo)) : QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Undo"),
        this, &TUndoRedo::UndoEdit);
    undoAction->setEnabled(undo != nullptr);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = menu->addAction(
        redo ? QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Redo %1").arg(EditDescription(state_, *redo)) : QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Redo"),
        this, &TUndoRedo::RedoEdit);
    redoAction->setEnabled(redo != nullptr);
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    menu->addSeparator();
    QAction* acceptAction = menu->addAction(QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Accept findings"), &window_, &TFRM_Glossator::BTN_AcceptClick);
    // Needs a translation that may be written and a finding on the current row; the row is turned
    // into a table position first, as hidden messages make the two differ.
    acceptAction->setEnabled(!state_.ReadOnly() &&
                             (state_.Marks(window_.GridModel()->TablePosition(window_.CurrentRow())) &
                              MessageMarks::kFindings));
    acceptAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    menu->addAction(QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Fill from memory"), &window_,
                    &TFRM_Glossator::FillFromMemory)
        ->setEnabled(!state_.ReadOnly());
    menu->addAction(QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Pre-translate New messages"),
                    &window_, &TFRM_Glossator::PreTranslate)
        ->setEnabled(!state_.ReadOnly());
    menu->addAction(QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Translation language..."), &window_,
                    &TFRM_Glossator::ChooseTranslationLanguage);
    menu->addAction(QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Translation memory file..."),
                    &window_, &TFRM_Glossator::ChooseMemoryFile);
    return menu;
}

}  // namespace glossator::ui
