#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translation/translation_session.h"
#include "translation/translation_state.h"
#include "ui/open_dialog.h"
#include "ui/window_settings.h"

class QMenu;
class QPoint;

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QToolButton;

namespace glossator::ui {

class TCommentLabel;
class TElidedLabel;
class TDialogs;
class TFilterComboBox;
class TJournalScheduler;
class TMessageGridModel;
class TMessageGridView;
class TRecentPairsMenu;
class TReplaceDialog;
class TSessionQuestions;
class TTranslationMemo;

// The editor's one window: the reference and its translation side by side,
// the row being edited below, the commands on the right. It owns the
// translation document, shows its values and hands the user's input to it.
class TFRM_Glossator : public QWidget, private TranslationListener {
    Q_OBJECT
public:
    explicit TFRM_Glossator(TDialogs& dialogs, QWidget* parent = nullptr);
    ~TFRM_Glossator() override;

    // Opens the files as if chosen in the dialog under the filter that
    // matches their extension; an empty custom path opens the reference only.
    // Paths are the system's bytes, as the command line gives them.
    void OpenFiles(const std::string& referencePath, const std::string& customPath);
    // Opens a pair from the browse buttons' drop-down, each file under the filter it was read with.
    void OpenRecentPair(const TRecentPair& pair);
    // Takes the previous version of the reference (the system's bytes), as the Previous file row does.
    void OpenPreviousFile(const std::string& path);
    // The size, place and split of the last run, or centred on the screen.
    void RestoreLayout();

    TranslationState& State() noexcept { return state_; }
    // The translation's commands, which ask through the window's dialogs.
    TranslationSession& Session() noexcept { return session_; }
    // Whether anything would be lost without a save (the document's mark,
    // which counts the memo's uncommitted text). Save is enabled exactly then.
    bool Unsaved() const { return state_.Unsaved(); }
    int CurrentRow() const noexcept { return CurrentRow_; }
    // Rows on show under the filter.
    int FilteredCount() const;
    bool SearchActive() const noexcept { return SearchActive_; }
    TMessageGridModel* OriginalModel() const noexcept { return originalModel_; }
    TMessageGridModel* CustomModel() const noexcept { return customModel_; }

    // The controls, by the names the handlers use.
    QPushButton* BTN_Esci;
    QPushButton* BTN_Find;
    QPushButton* BTN_Next;
    QPushButton* BTN_Prev;
    QPushButton* BTN_Salva;
    TFilterComboBox* CBX_Filter;
    QLineEdit* EDT_Charset;
    QLineEdit* EDT_FileOriginale;
    QLineEdit* EDT_FilePrecedente;
    QLineEdit* EDT_FileUtente;
    QLineEdit* EDT_LanguageCode;
    QLineEdit* EDT_LanguageName;
    QLabel* Label1;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* LabelPrevious;
    QLabel* LabelWarnings;
    QLabel* LabelChanged;
    TCommentLabel* LBL_Comment;
    TTranslationMemo* MEM_Originale;
    TTranslationMemo* MEM_Utente;
    TOpenDialog DLG_Open;
    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QGroupBox* RGP_Identifier;
    QButtonGroup* RGP_IdentifierItems;
    TReplaceDialog* DLG_Replace;
    QToolButton* BTN_SfogliaFileOriginale;
    QToolButton* BTN_SfogliaFilePrecedente;
    QToolButton* BTN_SfogliaFileUtente;
    // The previous file's drop-down: Clear.
    QMenu* MNU_Previous;
    QAction* ACT_ClearPrevious;
    QLabel* LBL_DeletedMessages;
    QLabel* LBL_Encoding;
    // A warning sign beside the encoding while the translation's file has findings of its own.
    QLabel* LBL_FileFindings;
    // Says when a .lng reference that is no Opera language file was opened under "All files".
    QLabel* LBL_KindNotice;
    QLabel* LBL_FilteredMessages;
    QLabel* LBL_InsertedMessages;
    QLabel* LBL_TotalMessages;
    // Messages with findings not accepted (and the file's own, as one), and unreviewed source changes.
    QLabel* LBL_WarningMessages;
    QLabel* LBL_ChangedMessages;
    // Under the translation memo while any message is marked: the current
    // message's findings, what its source change asks for, and the button that accepts the findings.
    QWidget* PNL_Findings;
    TElidedLabel* LBL_Findings;
    QLabel* LBL_SourceChanged;
    QPushButton* BTN_Accept;
    TMessageGridView* SGR_FileOriginale;
    TMessageGridView* SGR_FileUtente;
    QCheckBox* CKB_Check;
    // Between the grids and the memos.
    QSplitter* SPL_Memos;
    // The drop-down of both browse buttons.
    TRecentPairsMenu* MNU_RecentPairs;

    // Handlers. Each catches what its steps throw and shows it in the error box.
    void BTN_SalvaClick();
    void BTN_EsciClick();
    void BTN_FindClick();
    void BTN_PrevClick();
    void BTN_NextClick();
    void BTN_SfogliaFileOriginaleClick();
    void BTN_SfogliaFileUtenteClick();
    void BTN_SfogliaFilePrecedenteClick();
    // The previous file's Clear: no message is source-changed any more.
    void ClearPreviousFile();
    // Ctrl+Shift+A, the button and the context menu: the current message's
    // findings are intended (storing the memo's edit first).
    void BTN_AcceptClick();
    void EDT_CharsetChange();
    void EditFieldsChange();
    // A header field's text goes to the document as it is typed.
    void HeaderFieldEdited(THeaderField field);
    void MEM_UtenteEnter();
    bool MEM_UtenteKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void CBX_FilterChange();
    void SGR_FileOriginaleSelectCell(int row);
    void SGR_FileUtenteSelectCell(int row);
    void SGR_FileOriginaleTopLeftChanged();
    void SGR_FileUtenteTopLeftChanged();
    void DLG_ReplaceShow();
    void DLG_ReplaceFind();
    void DLG_ReplaceReplace();
    // Take back or make again an edit of the translation, and show the message it changed.
    void UndoEdit();
    void RedoEdit();
    void SGR_FileUtenteContextMenu(const QPoint& at);
    // The custom grid's context menu: undo and redo, named after their edits, and accepting findings.
    std::unique_ptr<QMenu> CustomGridMenu();
    // Where the journal of unsaved changes goes (tests point it elsewhere).
    TJournalScheduler& Journal() noexcept { return *journal_; }
    // F3: the next match of the last search; the dialog when there is none.
    void FindNextKey();
    // Ctrl+G: asks for a key and makes its row current, showing every
    // status when the filter hides it.
    void GoToKey();

    // Operations.
    void EnableControls(bool on);
    void AdjustColumns();
    void ShowCounters();
    // The encoding a save would write, beside the custom file's path.
    void ShowEncoding();
    // The warning sign of the file's own findings, beside the encoding.
    void ShowFileFindings();
    void ShowPreviousOnlyKeys();
    // The current message's findings and source change, under the memo.
    void ShowFindings();
    // The reference text of a row; a changed one shows how it changed.
    void ShowReferenceText(int row);
    void LoadRow(int row);
    // Stores the memo's edit. review: the translator confirmed the message
    // (Enter), which clears a source-change mark, edited or not.
    void CommitEdit(bool review = false);
    void PreselectTranslation();
    // Asks the save question when something is unsaved; false when the
    // command that asked is cancelled. closing: the question comes before the
    // translation goes (Exit, closing, opening another file): Yes, No, or
    // Cancel, which cancels; No lets the command give the unsaved changes up.
    // Without closing (Save) it is Yes or No, and No does nothing.
    bool ConfirmSave(bool closing = false);
    void ClearGrid(TMessageGridView* grid);
    void FillOriginalGrid();
    void FillCustomGrid();
    int FindNextRow();
    void GotoRow(int row);
    int MatchInRow(int row) const;
    void ReplaceInRow(int row, int position);
    // A row's text with the match at position (1-based) replaced.
    std::string ReplacedText(int row, int position) const;
    bool ReplaceAll();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the document says changed.
    void MessagesChanged(const std::vector<int>& positions, const void* origin) override;
    void MarksChanged(const std::vector<int>& positions) override;
    void HeaderFieldChanged(THeaderField field, const void* origin) override;
    void FileChanged() override;
    void KeysChanged() override;
    void CountersChanged() override;
    void UnsavedChanged(bool unsaved) override;

    QLineEdit* HeaderEdit(THeaderField field) const;

    // The ids of the identifier kind's radio buttons.
    static constexpr int kIdentifierNumeric = 0;
    static constexpr int kIdentifierAlpha = 1;

    void BuildControls();
    void BuildLayout();
    void ConnectHandlers();
    void FormResize();
    // Runs a handler's steps; an error ends them and shows in the error box.
    void Guarded(const std::function<void()>& steps);
    // Both models give up their rows, before any table is freed or rebuilt.
    void DetachGrids();
    void SendKeyToCustomGrid(int key, Qt::KeyboardModifiers modifiers);
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, of the translation's history.
    static bool IsUndoKey(int key, Qt::KeyboardModifiers modifiers);
    static bool IsRedoKey(int key, Qt::KeyboardModifiers modifiers);
    // Ctrl+Shift+A.
    static bool IsAcceptKey(int key, Qt::KeyboardModifiers modifiers);
    // After an open: a review file that could not be read is reported.
    void ReportReviewFileProblem();
    // The previous file's row can be used while a reference is open.
    void EnablePreviousFile(bool on);
    // Selects the message an undone or redone edit changed, under "All" if its row is hidden.
    void ShowEditedMessage(const TEditRecord& record);
    void SettleMemo();
    // Keeps the find dialog clear of the current row.
    void PlaceFindDialog();
    // The memo holds an edit that leaving the row would store as a new text.
    bool MemoEdited() const;
    // Tells the document whether the memo holds uncommitted text, and the
    // journal what it is.
    void ReportMemoEdit();
    // A translation open read-only can be read, searched and copied from;
    // every control that would edit it refuses.
    void ShowReadOnly(bool readOnly);
    void ShowUnsaved();
    std::vector<int> FilteredPositions(const TMsgList& table) const;
    // A reference picked as an Opera language file that does not look like
    // one was opened under "All files", with these keys: the controls say so.
    void ShowReadAsAnyKind(TIdentifierKind identifierKind);
    // The language code, name and charset fields, which only .lng files have.
    void SetHeadersEnabled(bool on);

    TDialogs& dialogs_;
    TWindowSettings settings_;
    TranslationState state_;
    std::unique_ptr<TSessionQuestions> questions_;
    TranslationSession session_;
    TMessageGridModel* originalModel_;
    TMessageGridModel* customModel_;
    TJournalScheduler* journal_;
    QString baseTitle_;
    QWidget* gridArea_ = nullptr;
    bool exitConfirmed_ = false;
    int guardDepth_ = 0;

    bool SearchActive_ = false;
    int CurrentRow_ = 0;
    std::u32string SearchText_;
    QString RowSavedText_;
    // What the memo held when its row was loaded or its edit last stored.
    QString MemoStoredText_;
    // Counts the visits of the header fields: the keystrokes of one are one edit.
    unsigned headerVisit_ = 1;
    QString lastKey_;
    // The filter the reference was read under, remembered with its pair.
    TFileKind referenceKind_ = fkNone;
};

}  // namespace glossator::ui
