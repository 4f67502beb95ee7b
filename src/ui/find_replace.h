#pragma once

#include <QObject>
#include <QString>
#include <string>

namespace glossator::ui {

class TDialogs;
class TFRM_Glossator;
class TReplaceDialog;

// Find and replace over the translations of the rows on show, and going to a
// key (Ctrl+G). It answers the modeless dialog's requests, edits the document
// and moves the window's current row.
class TFindReplace : public QObject {
    Q_OBJECT
public:
    TFindReplace(TFRM_Glossator& window, TReplaceDialog& dialog, TDialogs& dialogs);

    // Whether Find Next goes on after the row of the last match.
    bool SearchActive() const noexcept { return searchActive_; }

    // The Find button and Ctrl+F: the dialog, opened or brought up.
    void BTN_FindClick();
    // F3: the next match of the last search; the dialog when there is none.
    void FindNextKey();
    // Ctrl+G: asks for a key and makes its row current, showing every
    // status when the filter hides it.
    void GoToKey();
    // Keeps the dialog clear of the current row.
    void PlaceFindDialog();

    void DLG_ReplaceShow();
    void DLG_ReplaceFind();
    void DLG_ReplaceReplace();

    // The next row on show from the last match (or the top) whose text
    // matches, or -1 after saying there is none.
    int FindNextRow();
    // The 1-based position of the first match in a row's text, or 0.
    int MatchInRow(int row) const;
    void ReplaceInRow(int row, int position);
    // A row's text with the match at position (1-based) replaced.
    std::string ReplacedText(int row, int position) const;
    // Every match in the rows on show, as one edit; false when there is none.
    bool ReplaceAll();

private:
    // Selects the match at position (1-based, in characters) of the current row in the memo.
    void SelectMatchInMemo(int position);

    TFRM_Glossator& window_;
    TReplaceDialog& dialog_;
    TDialogs& dialogs_;
    bool searchActive_ = false;
    std::u32string searchText_;
    QString lastKey_;
};

}  // namespace glossator::ui
