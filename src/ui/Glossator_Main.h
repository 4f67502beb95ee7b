#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translation/translation_session.h"
#include "translation/translation_state.h"
#include "ui/handler_guard.h"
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
class TConcordanceDialog;
class TElidedLabel;
class TDialogs;
class TFilterComboBox;
class TFindReplace;
class TGridPair;
class THelperTexts;
class TLanguagesDock;
class TJournalScheduler;
class TMessageGridModel;
class TMachineService;
class TMemoryService;
class TMessageGridView;
class TRecentPairsMenu;
class TReplaceDialog;
class TRowEditor;
class TSessionQuestions;
class TSuggestionsPanel;
class TTranslationMemo;
class TUndoRedo;
class TWindowSpelling;
class TWindowGlossary;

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
    // Opens another translation of the folder against the same reference and
    // previous reference, after the save question, as the custom file's button does.
    void OpenSibling(const std::string& path);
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
    int CurrentRow() const noexcept;
    // Rows on show under the filter.
    int FilteredCount() const;
    bool SearchActive() const noexcept;
    // The one model of both grids, and the grids as one.
    TMessageGridModel* GridModel() const noexcept;
    TGridPair& Grids() const noexcept { return *grids_; }
    // The dictionary, the memo's underline and "Check spelling".
    TWindowSpelling& Spelling() const noexcept { return *spelling_; }
    // Where the grids stand side by side.
    QWidget* GridArea() const noexcept { return gridArea_; }

    // The controls, by the names the handlers use.
    QPushButton* BTN_Esci;
    QPushButton* BTN_Export;
    QPushButton* BTN_Import;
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
    // Beside the counters while the merge's added or removed messages wait for a save.
    QLabel* LBL_MergeNotice;
    QLabel* LBL_TotalMessages;
    // Messages with findings not accepted (and the file's own, as one), and unreviewed source changes.
    QLabel* LBL_WarningMessages;
    QLabel* LBL_ChangedMessages;
    // Under the translation memo while any message is marked: the current
    // message's findings, what its source change asks for, and the button that accepts the findings.
    QWidget* PNL_Findings;
    TElidedLabel* LBL_Findings;
    QLabel* LBL_SourceChanged;
    QLabel* LBL_Filled;  // a fill's mark
    QPushButton* BTN_Accept;
    TMessageGridView* SGR_FileOriginale;
    TMessageGridView* SGR_FileUtente;
    QCheckBox* CKB_Check;
    // Between the grids and the memos.
    QSplitter* SPL_Memos;
    // The drop-down of both browse buttons.
    TRecentPairsMenu* MNU_RecentPairs;
    // Between the grids and the memos: what the translation memory offers for the current message.
    TSuggestionsPanel* PNL_Suggestions;
    // Ctrl+Shift+F, made when first asked for.
    TConcordanceDialog* DLG_Concordance = nullptr;
    TMemoryService& Memory() const noexcept;
    // The glossary of the translation's language: the reference memo's underline, Add to glossary, the editor.
    TWindowGlossary& Glossary() const noexcept { return *glossary_; }
    // Beside the grids: the other translations in the custom file's folder.
    TLanguagesDock* DCK_Languages;
    // Under the original memo: the current message in the helper languages.
    THelperTexts* PNL_HelperTexts;

    // Handlers. Each catches what its steps throw and shows it in the error box.
    void BTN_SalvaClick();
    // Every New message whose reference text the memory holds gets its translation, as one edit.
    void FillFromMemory();
    void ShowConcordance();
    // Ctrl+1 ... Ctrl+5: the n-th suggestion (0-based) into the memo, as if typed.
    void InsertSuggestion(int n);
    // Machine translation (Glossator_Machine.cpp): every New message without
    // an exact match in the memory gets the machine's text, as one edit;
    // the language the machine translates a new translation into; the memory's file.
    void PreTranslate();
    void ChooseTranslationLanguage();
    void ChooseMemoryFile();
    TMachineService& Machine() const noexcept;
    // Takes the service (tests give one with a translator of their own).
    void SetMachineService(TMachineService* service);
    // The progress of a pre-translation, with its Cancel.
    QWidget* PNL_PreTranslation;
    QLabel* LBL_PreTranslation;
    QPushButton* BTN_CancelPreTranslation;
    // The translation to a PO or XLIFF file for a translation platform, and
    // such a file's translations back in as one edit.
    void BTN_ExportClick();
    void BTN_ImportClick();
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
    void CBX_FilterChange();
    // The select-cell of either grid: they share the current row.
    void SGR_FileUtenteSelectCell(int row);
    void DLG_ReplaceFind();
    // Take back or make again an edit of the translation, and show the message it changed.
    void UndoEdit();
    void RedoEdit();
    // The custom grid's context menu: undo and redo, named after their edits, and accepting findings.
    std::unique_ptr<QMenu> CustomGridMenu();
    // Where the journal of unsaved changes goes (tests point it elsewhere).
    TJournalScheduler& Journal() noexcept { return *journal_; }
    // F3: the next match of the last search; the dialog when there is none.
    void FindNextKey();
    // Ctrl+G: asks for a key and makes its row current, showing every
    // status when the filter hides it.
    void GoToKey();
    // The filter goes back to "All".
    void ShowEveryStatus();
    // Runs a handler's steps; an error ends them and shows in the error box.
    void Guarded(const std::function<void()>& steps);

    // Operations.
    void EnableControls(bool on);
    void AdjustColumns();
    void ShowCounters();
    // The file's encoding and the one a save would write, beside the custom file's path.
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
    void ShowUnsaved();
    // As if the key were pressed in the custom grid.
    void SendKeyToCustomGrid(int key, Qt::KeyboardModifiers modifiers);
    // Asks the save question when something is unsaved; false when the
    // command that asked is cancelled. closing: the question comes before the
    // translation goes (Exit, closing, opening another file): Yes, No, or
    // Cancel, which cancels; No lets the command give the unsaved changes up.
    // Without closing (Save) it is Yes or No, and No does nothing.
    bool ConfirmSave(bool closing = false);
    // Both grids lose their rows; the empty row is current, as the user would make it.
    void ClearGrids();
    // Makes a row current at the top of both grids and loads it.
    void GotoRow(int row);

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
    void BuildSideColumn();
    void BuildFileRows();
    void BuildHeaderFields(const QFont& fixedBold);
    void BuildMemos(const QFont& fixedBold);
    void BuildGrids(const QFont& fixedBold);
    void BuildBrowseMenus();
    void BuildLayout();
    void LayOutSideColumn();
    void LayOutTopStrip();
    void LayOutMemos();
    void SetTabOrder();
    void ConnectHandlers();
    void FormResize();
    // After an open: a review file that could not be read is reported.
    void ReportReviewFileProblem();
    // The previous file's row can be used while a reference is open.
    void EnablePreviousFile(bool on);
    // A translation open read-only can be read, searched and copied from;
    // every control that would edit it refuses.
    void ShowReadOnly(bool readOnly);
    // A reference picked as an Opera language file that does not look like
    // one was opened under "All files", with these keys: the controls say so.
    void ShowReadAsAnyKind(TIdentifierKind identifierKind);
    // The helper languages ticked in the list, under the original memo; the
    // memos keep their height, the grids give up the room.
    void ShowHelperLanguages();
    // The language code, name and charset fields, which only .lng files have.
    void SetHeadersEnabled(bool on);
    // The translation memory (Glossator_Memory.cpp).
    void SetUpMemory();
    void RequestSuggestions(int row);
    // What a save adds to the memory.
    void RememberSaved();
    void ReportMemoryFailure(const QString& message);
    // The translation's language tag, empty when its files do not tell.
    std::string MemoryLanguage() const;
    void SetUpMachine();
    void RequestMachineSuggestions(int row);
    // The language the machine translates into: the files', else the user's choice, else the file name's.
    std::string MachineLanguage() const;

    TDialogs& dialogs_;
    int exchangeFilter_ = 1;  // the format Export and Import chose last
    THandlerGuard guard_;
    TWindowSettings settings_;
    TranslationState state_;
    TGridPair* grids_;
    TFindReplace* findReplace_ = nullptr;
    std::unique_ptr<TSessionQuestions> questions_;
    TranslationSession session_;
    TJournalScheduler* journal_;
    std::unique_ptr<TRowEditor> rowEditor_;
    TUndoRedo* undoRedo_ = nullptr;
    TWindowSpelling* spelling_ = nullptr;
    QString baseTitle_;
    QWidget* gridArea_ = nullptr;
    bool exitConfirmed_ = false;
    TMemoryService* memory_ = nullptr;
    TWindowGlossary* glossary_ = nullptr;
    // Counts the suggestion requests, so that only the last one's answer is shown.
    unsigned suggestionTicket_ = 0;
    // Counts the files loaded, so that an answer meant for another is dropped.
    unsigned fileGeneration_ = 0;
    bool memoryReported_ = false;
    TMachineService* machine_ = nullptr;
    unsigned machineTicket_ = 0;
    bool machineReported_ = false;

    // Counts the visits of the header fields: the keystrokes of one are one edit.
    unsigned headerVisit_ = 1;
    // The filter the reference was read under, remembered with its pair.
    TFileKind referenceKind_ = fkNone;
};

}  // namespace glossator::ui
