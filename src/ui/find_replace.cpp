/*
 * Carries a search or replace from the dialog's signals to the window's grid model, memo and
 * document state. Each Find or Replace first prepares searchText_ from the dialog's field; the row
 * helpers then read it together with the dialog's options as they stand, so none of them may run
 * before it is set. Matches are looked for by row on show, while edits are addressed by table
 * position, and the grid model translates between the two. searchActive_ links one Find to the
 * next: it decides whether the scan goes on below the current row or starts at the top.
 */
#include "ui/find_replace.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextCursor>
#include <optional>
#include <vector>

#include "translation/text_search.h"
#include "ui/Glossator_Main.h"
#include "ui/dialog_placement.h"
#include "ui/dialogs.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/replace_dialog.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

// The window is the QObject parent, so it deletes this object along with itself. The dialog and
// the dialogs helper are only referenced and must outlive every call made here.
TFindReplace::TFindReplace(TFRM_Glossator& window, TReplaceDialog& dialog, TDialogs& dialogs)
    : QObject(&window), window_(window), dialog_(dialog), dialogs_(dialogs)
{
    connect(&dialog_, &TReplaceDialog::Shown, this, &TFindReplace::DLG_ReplaceShow);
    connect(&dialog_, &TReplaceDialog::Find, this, &TFindReplace::DLG_ReplaceFind);
    connect(&dialog_, &TReplaceDialog::Replace, this, &TFindReplace::DLG_ReplaceReplace);
    connect(&dialog_, &TReplaceDialog::FindNextKey, this, &TFindReplace::FindNextKey);
}

void TFindReplace::BTN_FindClick()
{
    // The method also serves a shortcut, which does not go through the button, so the button's
    // enabled state is checked here as well.
    if (!window_.BTN_Find->isEnabled())
        return;
    if (dialog_.isVisible()) {
        dialog_.raise();
        dialog_.activateWindow();
    } else {
        // Placed before it is shown, so that it does not open over the row and then jump away.
        PlaceFindDialog();
        dialog_.show();
    }
    // Whichever field had the focus before, the search text is typed over.
    dialog_.FocusFindWhat();
}

void TFindReplace::PlaceFindDialog()
{
    // The current row as a band across both grids, on the screen.
    const QWidget* area = window_.GridArea();
    const QRect grids(area->mapToGlobal(QPoint(0, 0)), area->size());
    TMessageGridView* grid = window_.SGR_FileUtente;
    // visualRect answers in viewport coordinates, so the viewport and not the view maps it to the
    // screen below. Only the top and height of this cell are used; left and width come from the
    // grid area. With grids at x 100, 800 px wide, and a cell 20 px high at screen y 340, the band
    // is 800 by 20 at (100, 340).
    const QRect cell = grid->visualRect(window_.GridModel()->index(window_.CurrentRow(), TMessageGridModel::TextColumn));
    const QRect row(grids.left(), grid->viewport()->mapToGlobal(cell.topLeft()).y(), grids.width(), cell.height());
    KeepDialogClearOfRow(&dialog_, window_.frameGeometry(), grids, row);
}

void TFindReplace::DLG_ReplaceShow()
{
    // A newly shown dialog starts over: the next Find scans from the top row.
    searchActive_ = false;
}

void TFindReplace::DLG_ReplaceFind()
{
    window_.Guarded([this] {
        // Prepared anew at each Find, since the text or the case option may have changed since the
        // last one.
        searchText_ = PrepareSearchText(dialog_.FindText().toStdString(), dialog_.MatchCase());
        const int row = FindNextRow();
        // The move comes before the selection, because SelectMatchInMemo works on the text the
        // memo holds at that moment.
        window_.GotoRow(row);
        if (row >= 0)
            SelectMatchInMemo(MatchInRow(row));
    });
}

void TFindReplace::SelectMatchInMemo(int position)
{
    if (position < 1)
        return;
    // The match is counted in characters; the memo counts UTF-16 units and shows isolate marks.
    TTranslationMemo* memo = window_.MEM_Utente;
    const QString text = memo->Text();
    // Steps over whole characters from a UTF-16 offset: a surrogate pair advances by 2, anything
    // else by 1, and the end of the text stops it. In "a", an emoji, "b", a match on "b" has
    // position 3: two characters are skipped, 1 + 2 units, so start is 3 and end is 4.
    const auto unitsAfter = [&text](int from, std::size_t characters) {
        int at = from;
        for (std::size_t c = 0; c < characters && at < text.size(); ++c)
            at += at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        return at;
    };
    const int start = unitsAfter(0, static_cast<std::size_t>(position - 1));
    // searchText_ holds one element per character, so its size is the match's length in
    // characters.
    const int end = unitsAfter(start, searchText_.size());
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->DocumentPosition(start));
    // The first setPosition drops the anchor at the start and this one moves only the caret, which
    // makes the selection.
    cursor.setPosition(memo->DocumentPosition(end), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

void TFindReplace::FindNextKey()
{
    if (!window_.BTN_Find->isEnabled())
        return;
    // Reads the dialog's field even while the dialog is hidden, so F3 repeats a search after it
    // was closed.
    if (dialog_.FindText().isEmpty())
        BTN_FindClick();
    else
        DLG_ReplaceFind();
}

void TFindReplace::GoToKey()
{
    window_.Guarded([this] {
        if (!window_.SGR_FileUtente->isEnabled())
            return;
        const std::optional<QString> key = dialogs_.GoToKey(&window_, lastKey_);
        if (!key)
            return;
        // Kept before the lookup, so a mistyped key is offered again for correction. Cancelling
        // leaves the former one.
        lastKey_ = *key;
        const int position = window_.State().FindKey(key->toStdString());
        if (position < 0) {
            dialogs_.Warning(&window_, QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Key %1 not found").arg(key->trimmed()));
            return;
        }
        // FindKey gives a table position; a negative row means that the filter hides the message.
        // Showing every status changes the row numbers, so the row is looked up again afterwards.
        if (window_.GridModel()->RowOf(position) < 0)
            window_.ShowEveryStatus();
        window_.GotoRow(window_.GridModel()->RowOf(position));
        window_.MEM_Utente->setFocus();
    });
}

int TFindReplace::FindNextRow()
{
    const int rows = window_.GridModel()->rowCount();
    int start = 0;
    if (searchActive_) {
        const int selected = window_.SGR_FileUtente->CurrentRow();
        // From row 3 of 10 the scan starts at row 4; from the last row, 9, it starts at 0.
        start = selected >= rows - 1 ? 0 : selected + 1;
    }
    for (int row = start; row < rows; ++row) {
        if (MatchInRow(row) > 0) {
            searchActive_ = true;
            return row;
        }
    }
    // The scan ends at the last row without coming round to the rows above the start. Clearing the
    // flag makes the next Find begin at the top.
    searchActive_ = false;
    dialogs_.Warning(&window_, QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Search string not found"));
    return -1;
}

int TFindReplace::MatchInRow(int row) const
{
    return MatchInText(window_.GridModel()->TextBytes(row), searchText_, dialog_.MatchCase(), dialog_.WholeWord());
}

std::string TFindReplace::ReplacedText(int row, int position) const
{
    // The position must come from MatchInRow for the same searchText_, as its size is taken as the
    // length to replace.
    return ReplaceInText(window_.GridModel()->TextBytes(row), position, searchText_.size(),
                         dialog_.ReplaceText().toStdString());
}

void TFindReplace::ReplaceInRow(int row, int position)
{
    const int tablePosition = window_.GridModel()->TablePosition(row);
    if (tablePosition >= 0)
        window_.State().Edit(TranslationEdit::MessageText(tablePosition, ReplacedText(row, position)));
}

bool TFindReplace::ReplaceAll()
{
    // One edit, however many messages and matches it changes.
    const TMessageGridModel& model = *window_.GridModel();
    // Gathered in full before anything is edited, each text with its table position, because the
    // edit names messages and not rows.
    std::vector<TranslationEdit::NewText> texts;
    const std::string replacement = dialog_.ReplaceText().toStdString();
    const bool matchCase = dialog_.MatchCase();
    const bool wholeWord = dialog_.WholeWord();
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        const int tablePosition = model.TablePosition(row);
        if (tablePosition < 0)
            continue;
        ReplacedMatches replaced = ReplaceEveryMatch(model.TextBytes(row), searchText_, matchCase, wholeWord, replacement);
        if (replaced.count > 0)
            texts.push_back({tablePosition, std::move(replaced.text)});
    }
    // The caller says "No match found!": one box for one command.
    if (texts.empty())
        return false;
    window_.State().Edit(TranslationEdit::ReplaceAll(std::move(texts)));
    return true;
}

void TFindReplace::DLG_ReplaceReplace()
{
    window_.Guarded([this] {
        if (window_.State().ReadOnly())
            return;
        // The replace works on what the memo shows.
        window_.CommitEdit();
        // The field may have been changed without a Find since, so the text of the last search
        // cannot be relied on.
        searchText_ = PrepareSearchText(dialog_.FindText().toStdString(), dialog_.MatchCase());
        const int row = window_.CurrentRow();
        if (!dialog_.ReplaceAllRequested()) {
            // Without "all", only the first match in the current row is replaced, and the current
            // row stays where it is.
            const int position = MatchInRow(row);
            if (position > 0)
                ReplaceInRow(row, position);
            else
                dialogs_.Warning(&window_, QCoreApplication::translate("glossator::ui::TFRM_Glossator", "No match found in current row!"));
        } else if (!ReplaceAll()) {
            dialogs_.Warning(&window_, QCoreApplication::translate("glossator::ui::TFRM_Glossator", "No match found!"));
        }
    });
}

}  // namespace glossator::ui
