/*
 * Runs the editor window: it builds the helper objects around one shared document, state_, and
 * passes input and change reports between them. Input arrives through signals, shortcuts and the
 * event filter, and handlers turn it into calls on the row editor, the grids, the undo helper or
 * the document. Changes come back through the listener callbacks, which refresh fields, counters,
 * grids and marks from what the document now holds. The memo's text belongs to the current row
 * until CommitEdit stores it, so code that moves to another row or refills the grids commits first
 * and loads the new row afterwards.
 */
#include "ui/Glossator_Main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "platform/case_mapping.h"
#include "platform/text_encoding.h"
#include "translation/line_grammar.h"
#include "ui/comment_label.h"
#include "ui/dialogs.h"
#include "ui/edit_keys.h"
#include "ui/encoding_label.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/find_replace.h"
#include "ui/grid_pair.h"
#include "ui/handler_guard.h"
#include "ui/helper_texts.h"
#include "ui/languages_dock.h"
#include "ui/loss_warnings.h"
#include "ui/message_grid_model.h"
#include "ui/journal_scheduler.h"
#include "ui/merge_notice.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/refused_text.h"
#include "ui/session_questions.h"
#include "ui/replace_dialog.h"
#include "ui/row_editor.h"
#include "ui/translation_memo.h"
#include "ui/undo_redo.h"
#include "ui/window_spelling.h"

namespace glossator::ui {

namespace {

// Leaves an equal text alone because QLineEdit::setText moves the cursor to the end and drops the
// field's typing undo. Without the test, a header field refreshed with the text just typed into it
// would lose both on each keystroke.
void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void SetLabelText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

}  // namespace

// Members are initialised in the order the header declares them, not the order of this list.
// questions_ must therefore stay declared before session_, which dereferences it, and DLG_Open
// takes the parameter because dialogs_ is declared after it.
TFRM_Glossator::TFRM_Glossator(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      DLG_Open(dialogs, this),
      dialogs_(dialogs),
      guard_(dialogs, this),
      questions_(std::make_unique<TSessionQuestions>(dialogs, this)),
      session_(state_, *questions_)
{
    // The callback receives the exception itself, so GoToRefusedText can work from what it carries
    // rather than from the displayed message alone.
    guard_.SetAfterError([this](const std::exception& error) { GoToRefusedText(*this, error); });
    // The open dialog starts on the filter of the file last opened.
    DLG_Open.RememberFilterIn(settings_);
    // From here the order follows the dependencies: the row editor takes a reference to the
    // journal, and the undo helper one to the row editor, so each must exist before the next is
    // made.
    grids_ = new TGridPair(state_, this);
    journal_ = new TJournalScheduler(state_, [this](const QString& error) { dialogs_.Error(this, error); }, this);
    session_.SetJournalKeeper(journal_);
    rowEditor_ = std::make_unique<TRowEditor>(*this, state_, *journal_);
    undoRedo_ = new TUndoRedo(*this, state_, *rowEditor_);
    BuildControls();
    spelling_ = new TWindowSpelling(*this, state_, settings_);
    SetUpMemory();
    SetUpMachine();
    BuildLayout();
    // DLG_Replace is dereferenced here and the layout's controls are used by the connections
    // below, so this cannot move above BuildControls.
    findReplace_ = new TFindReplace(*this, *DLG_Replace, dialogs_);
    ConnectHandlers();
    // Kept before any file is open, since ShowReadOnly builds its title from this text and later
    // restores it unchanged.
    baseTitle_ = windowTitle();
    // Listening starts only now because the callbacks write straight into the controls and helpers
    // made above.
    state_.AddListener(this);

    // FormCreate
    AdjustColumns();
    EnableControls(false);
}

TFRM_Glossator::~TFRM_Glossator()
{
    // Deregistered first, so that no step of the teardown below can call back into a window that
    // is partly gone.
    state_.RemoveListener(this);
    // Its work off the window's thread reads the document: it ends first.
    delete spelling_;
    // The list hears the document too.
    delete DCK_Languages;
    // The journal hears the document, which goes before the window's children do.
    session_.SetJournalKeeper(nullptr);
    // A child QObject deleted by hand removes itself from its parent, so the window does not
    // delete it a second time.
    delete journal_;
    // The views may not read the tables once the state frees them.
    GridModel()->Clear();
}

TMessageGridModel* TFRM_Glossator::GridModel() const noexcept
{
    return grids_->Model();
}

void TFRM_Glossator::ConnectHandlers()
{
    connect(BTN_Salva, &QPushButton::clicked, this, &TFRM_Glossator::BTN_SalvaClick);
    connect(BTN_Export, &QPushButton::clicked, this, &TFRM_Glossator::BTN_ExportClick);
    connect(BTN_Import, &QPushButton::clicked, this, &TFRM_Glossator::BTN_ImportClick);
    connect(BTN_Esci, &QPushButton::clicked, this, &TFRM_Glossator::BTN_EsciClick);
    connect(BTN_Find, &QPushButton::clicked, this, &TFRM_Glossator::BTN_FindClick);
    connect(BTN_Prev, &QPushButton::clicked, this, &TFRM_Glossator::BTN_PrevClick);
    connect(BTN_Next, &QPushButton::clicked, this, &TFRM_Glossator::BTN_NextClick);
    connect(BTN_SfogliaFileOriginale, &QToolButton::clicked, this, &TFRM_Glossator::BTN_SfogliaFileOriginaleClick);
    connect(BTN_SfogliaFileUtente, &QToolButton::clicked, this, &TFRM_Glossator::BTN_SfogliaFileUtenteClick);
    connect(BTN_SfogliaFilePrecedente, &QToolButton::clicked, this, &TFRM_Glossator::BTN_SfogliaFilePrecedenteClick);
    connect(ACT_ClearPrevious, &QAction::triggered, this, &TFRM_Glossator::ClearPreviousFile);
    connect(BTN_Accept, &QPushButton::clicked, this, &TFRM_Glossator::BTN_AcceptClick);
    // Every change counts, whatever made it: typing, Delete, a context menu, a paste.
    connect(EDT_Charset, &QLineEdit::textChanged, this, &TFRM_Glossator::EDT_CharsetChange);
    connect(EDT_LanguageCode, &QLineEdit::textChanged, this,
            [this] { HeaderFieldEdited(THeaderField::LanguageCode); });
    connect(EDT_LanguageName, &QLineEdit::textChanged, this,
            [this] { HeaderFieldEdited(THeaderField::LanguageName); });
    // Both grids are watched along with the three header fields. eventFilter tells them apart by
    // casting to QLineEdit, which gives null for a grid.
    for (QWidget* watched : std::initializer_list<QWidget*>{EDT_LanguageCode, EDT_LanguageName, EDT_Charset,
                                                            SGR_FileOriginale, SGR_FileUtente})
        watched->installEventFilter(this);
    SGR_FileUtente->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SGR_FileUtente, &QWidget::customContextMenuRequested, undoRedo_, &TUndoRedo::SGR_FileUtenteContextMenu);
    // The text and the modified flag are both followed, as the flag can change alone:
    // ClearModified, for example, can leave the text as it is.
    connect(MEM_Utente, &QPlainTextEdit::textChanged, this, &TFRM_Glossator::EditFieldsChange);
    connect(MEM_Utente->document(), &QTextDocument::modificationChanged, this, &TFRM_Glossator::EditFieldsChange);
    MEM_Utente->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        return rowEditor_->MemoKeyDown(key, modifiers);
    };
    MEM_Utente->OnFocusIn = [this] { MEM_UtenteEnter(); };
    connect(CKB_Check, &QCheckBox::toggled, this, [this](bool on) { state_.SetCheckDup(on); });
    // QComboBox emits activated only for a choice made by the user. Code that sets the index has
    // to call CBX_FilterChange itself, as ShowEveryStatus does.
    connect(CBX_Filter, &QComboBox::activated, this, &TFRM_Glossator::CBX_FilterChange);
    connect(grids_, &TGridPair::CurrentRowChanged, this, &TFRM_Glossator::SGR_FileUtenteSelectCell);
    // Kept for the kind of file open, which the next file of that kind opens with.
    connect(grids_, &TGridPair::KeyWidthChosen, this, [this](int width) {
        if (state_.FileKind() != fkNone)
            settings_.SetKeyColumnWidth(state_.FileKind(), width);
    });
    gridArea_->installEventFilter(this);

    // The shortcuts call the handlers and not the buttons, so a key such as Ctrl+S reaches its
    // handler even while the button is disabled.
    const auto onKey = [this](QKeyCombination key, void (TFRM_Glossator::*command)()) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, command);
    };
    onKey(Qt::CTRL | Qt::Key_S, &TFRM_Glossator::BTN_SalvaClick);
    onKey(Qt::CTRL | Qt::Key_F, &TFRM_Glossator::BTN_FindClick);
    onKey(QKeyCombination(Qt::Key_F3), &TFRM_Glossator::FindNextKey);
    onKey(Qt::CTRL | Qt::Key_G, &TFRM_Glossator::GoToKey);
    onKey(Qt::CTRL | Qt::Key_Q, &TFRM_Glossator::BTN_EsciClick);
    connect(MNU_RecentPairs, &TRecentPairsMenu::PairChosen, this, &TFRM_Glossator::OpenRecentPair);
    connect(DCK_Languages, &TLanguagesDock::TranslationChosen, this, &TFRM_Glossator::OpenSibling);
    connect(DCK_Languages, &TLanguagesDock::HelpersChanged, this, &TFRM_Glossator::ShowHelperLanguages);
}

void TFRM_Glossator::RestoreLayout()
{
    if (settings_.RestoreWindow(this, SPL_Memos))
        return;
    // Subtracting the two centres gives the top left corner. On an available area of 1920 by 1040
    // at the origin, a window of 1000 by 700 goes to (959 - 499, 519 - 349), which is (460, 170).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Returning true swallows a key that was turned into a command, so the watched widget never sees
// it. Resizes, focus changes and other keys are only observed here and go on to their widget.
bool TFRM_Glossator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridArea_ && event->type() == QEvent::Resize)
        FormResize();
    else if (event->type() == QEvent::KeyPress && watched != gridArea_) {
        // In a header field its own typing undo comes first.
        const auto* press = static_cast<QKeyEvent*>(event);
        auto* field = qobject_cast<QLineEdit*>(watched);
        // A grid has no field, so the key goes straight to the document's undo. A header field
        // keeps the key while it has typing of its own to take back; once that is used up, the
        // same key undoes document edits.
        if (IsUndoKey(press->key(), press->modifiers()) && !(field && field->isUndoAvailable())) {
            UndoEdit();
            return true;
        }
        if (IsRedoKey(press->key(), press->modifiers()) && !(field && field->isRedoAvailable())) {
            RedoEdit();
            return true;
        }
        // Limited to the grids: in a header field the key is left to the field.
        if (!field && IsAcceptKey(press->key(), press->modifiers())) {
            BTN_AcceptClick();
            return true;
        }
    }
    else if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
             qobject_cast<QLineEdit*>(watched)) {
        // A menu or another window taking the focus for a while ends no visit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The number goes with each header edit, and a new one separates later typing from earlier
        // typing. Moving from one field to another raises it twice, once for the focus out and
        // once for the focus in; only its being different matters.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            ++headerVisit_;
    }
    return QWidget::eventFilter(watched, event);
}

void TFRM_Glossator::FormResize()
{
    grids_->Place(gridArea_->width(), gridArea_->height());
    AdjustColumns();
    // Grids made shorter keep the current row in sight; the other grid follows.
    const int visible = SGR_FileUtente->VisibleRowCount();
    // With 10 rows visible from row 5 and row 17 current, 17 >= 15 holds and the top becomes 8,
    // which makes row 17 the last one in sight. When no row fits, nothing scrolls, as the sum
    // would put the top past the current row.
    if (visible > 0 && CurrentRow() >= SGR_FileUtente->TopRow() + visible)
        SGR_FileUtente->SetTopRow(CurrentRow() - visible + 1);
}

void TFRM_Glossator::AdjustColumns()
{
    if (state_.LST_MsgOriginale().Empty())
        grids_->SetSelectionRow(0);
    // A key of several sections shows its section before it.
    grids_->SizeColumns(state_.ShownKeyLength());
}

// Switching on fills the counters from the document; switching off also blanks the texts, memos
// and findings, so nothing of the last file stays on show.
void TFRM_Glossator::EnableControls(bool on)
{
    if (on) {
        ShowCounters();
    } else {
        for (QLabel* counter : {LBL_DeletedMessages, LBL_FilteredMessages, LBL_InsertedMessages, LBL_TotalMessages,
                                LBL_WarningMessages, LBL_ChangedMessages})
            SetLabelText(counter, QString());
        PNL_Findings->hide();
        MEM_Originale->SetText(QString());
        LBL_Comment->ShowComment(QString());
        rowEditor_->ClearMemo();
    }
    // Switching off reaches the header fields whatever the kind of file. Switching on reaches them
    // only for fkLng and leaves them as they are for other kinds.
    if (!on || state_.FileKind() == fkLng) {
        for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
            header->setEnabled(on);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{BTN_Find, BTN_Next, BTN_Prev, CBX_Filter, BTN_Export, BTN_Import,
                                         SGR_FileOriginale, SGR_FileUtente, MEM_Utente})
        control->setEnabled(on);
}

int TFRM_Glossator::FilteredCount() const
{
    return GridModel()->FilteredCount();
}

void TFRM_Glossator::ShowCounters()
{
    const QLocale locale;
    // The cast to qlonglong picks one of QLocale's integer overloads, and the locale adds its
    // digit grouping, so 12345 reads 12,345 in an English locale.
    SetLabelText(LBL_TotalMessages, locale.toString(qlonglong{state_.TotalCount()}));
    SetLabelText(LBL_DeletedMessages, locale.toString(qlonglong{state_.DeletedCount()}));
    SetLabelText(LBL_InsertedMessages, locale.toString(qlonglong{state_.InsertedCount()}));
    SetLabelText(LBL_FilteredMessages, locale.toString(qlonglong{FilteredCount()}));
    SetLabelText(LBL_WarningMessages, locale.toString(qlonglong{state_.WarningCount()}));
    SetLabelText(LBL_ChangedMessages, locale.toString(qlonglong{state_.ChangedCount()}));
    ShowFileFindings();
    ShowPreviousOnlyKeys();
    // The findings line stands while any message is marked, so the memos keep their height from row to row.
    const int markedMessages = state_.WarningCount() - (state_.FileFindings().empty() ? 0 : 1) + state_.ChangedCount() +
                               state_.FilledCount();
    // WarningCount includes the file's own findings as one, which belongs to no message and is
    // taken off. With a count of 1 that is only the file's, and nothing changed or filled, the sum
    // is 0 and the panel hides; with 3 including the file's, and 2 changed, it is 4 and the panel
    // shows.
    PNL_Findings->setVisible(markedMessages > 0 && !state_.CustomPath().empty());
}

// ---------------------------------------------------------------- document changes

void TFRM_Glossator::MessagesChanged(const std::vector<int>& positions, const void* origin)
{
    // The model is told before the row editor, so a row editor that asks for the changed rows
    // meets a model that already knows of them.
    GridModel()->PositionsChanged(positions);
    rowEditor_->MessagesChanged(positions, origin);
}

QLineEdit* TFRM_Glossator::HeaderEdit(THeaderField field) const
{
    switch (field) {
    case THeaderField::LanguageCode:
        return EDT_LanguageCode;
    case THeaderField::LanguageName:
        return EDT_LanguageName;
    default:
        return EDT_Charset;
    }
}

// Reached for changes from any origin, typing in the field included. The origin is not needed,
// because SetEditText ignores a text the field already shows.
void TFRM_Glossator::HeaderFieldChanged(THeaderField field, const void*)
{
    SetEditText(HeaderEdit(field), QString::fromStdString(state_.HeaderField(field)));
    if (field == THeaderField::Charset)
        ShowEncoding();
}

void TFRM_Glossator::FileChanged()
{
    // Raised before the fields are refreshed, so an answer asked for under the old number no
    // longer matches from this point on.
    ++fileGeneration_;
    // The fields show the names; the document keeps the bytes that open the files.
    SetEditText(EDT_FileOriginale, ShownFileName(state_.ReferencePath()));
    SetEditText(EDT_FileUtente, ShownFileName(state_.CustomPath()));
    SetEditText(EDT_FilePrecedente, ShownFileName(state_.PreviousPath()));
    ACT_ClearPrevious->setEnabled(!state_.PreviousPath().empty());
    grids_->ChooseKeyWidth(state_.FileKind() == fkNone ? 0 : settings_.KeyColumnWidth(state_.FileKind()));
    ShowEncoding();
    ShowFileFindings();
}

void TFRM_Glossator::KeysChanged()
{
    AdjustColumns();
}

void TFRM_Glossator::CountersChanged()
{
    ShowCounters();
}

// The flag passed in is ignored; ShowUnsaved reads the document's current state instead.
void TFRM_Glossator::UnsavedChanged(bool)
{
    // A save may have changed the file's encoding.
    ShowEncoding();
    ShowUnsaved();
}

void TFRM_Glossator::ShowEncoding()
{
    const TEncodingLabel shown = EncodingLabel(state_);
    SetLabelText(LBL_Encoding, shown.text);
    LBL_Encoding->setToolTip(shown.toolTip);
}

// ---------------------------------------------------------------- unsaved mark

void TFRM_Glossator::ShowReadOnly(bool readOnly)
{
    state_.SetReadOnly(readOnly);
    MEM_Utente->SetEditable(!readOnly);
    // Read-only rather than disabled, so the text can still be selected and copied. This is
    // separate from the enabled state that EnableControls sets.
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
        header->setReadOnly(readOnly);
    DLG_Replace->SetReplaceAllowed(!readOnly);
    // Only the hiding happens here; leaving read-only mode does not bring the button back by
    // itself.
    if (readOnly)
        BTN_Accept->hide();
    // section with -1 keeps what follows the last slash, so dir/it.lng gives it.lng. Both values
    // go into one arg call, which fills the places in a single pass, so a %1 or %2 inside a file
    // name stays as written.
    setWindowTitle(readOnly ? tr("%1 - %2 (read-only)")
                                  .arg(baseTitle_, ShownFileName(state_.CustomPath()).section(QLatin1Char('/'), -1))
                            : baseTitle_);
}

void TFRM_Glossator::ShowUnsaved()
{
    BTN_Salva->setEnabled(state_.Unsaved());
    // The reason is empty unless the message set itself is unsaved. An empty reason hides the
    // notice and also clears the one the save question held, so the two agree.
    const QString reason = state_.MessageSetUnsaved()
                               ? MergeNotice(state_.InsertedCount(), state_.DeletedCount())
                               : QString();
    LBL_MergeNotice->setText(reason);
    LBL_MergeNotice->setVisible(!reason.isEmpty());
    questions_->SetSaveReason(reason);
}

// ---------------------------------------------------------------- handlers

void TFRM_Glossator::Guarded(const std::function<void()>& steps)
{
    guard_.Run(steps);
}

void TFRM_Glossator::EDT_CharsetChange()
{
    HeaderFieldEdited(THeaderField::Charset);
}

void TFRM_Glossator::HeaderFieldEdited(THeaderField field)
{
    Guarded([this, field] {
        const std::string text = HeaderEdit(field)->text().toStdString();
        // Ends the round trip: when the document changes a field, as an undo may, setText fires
        // textChanged and leads back here, where the texts are equal and no new edit is made.
        if (text != state_.HeaderField(field))
            state_.Edit(TranslationEdit::HeaderField(field, text, headerVisit_));
    });
}

void TFRM_Glossator::EditFieldsChange()
{
    rowEditor_->ReportMemoEdit();
}

void TFRM_Glossator::MEM_UtenteEnter()
{
    Guarded([this] { rowEditor_->PreselectTranslation(); });
}

void TFRM_Glossator::BTN_NextClick()
{
    // Modifiers held during the click are passed along, so a Ctrl+click acts as Ctrl+Down would in
    // the grid.
    Guarded([this] { SendKeyToCustomGrid(Qt::Key_Down, QGuiApplication::keyboardModifiers()); });
}

void TFRM_Glossator::BTN_PrevClick()
{
    Guarded([this] { SendKeyToCustomGrid(Qt::Key_Up, QGuiApplication::keyboardModifiers()); });
}

void TFRM_Glossator::SendKeyToCustomGrid(int key, Qt::KeyboardModifiers modifiers)
{
    // As if the key were pressed in the grid: it moves (or with Ctrl
    // scrolls), and its select-cell handler has run when this returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers at once and does not take ownership, which is why the event can live on
    // the stack. The event also passes through this window's eventFilter, as the grid is watched.
    QCoreApplication::sendEvent(SGR_FileUtente, &press);
}

// ---------------------------------------------------------------- grids

void TFRM_Glossator::CBX_FilterChange()
{
    Guarded([this] {
        // Must come before the grids are cleared: the memo's text belongs to a row of the old
        // filter, and the refill changes which message each row number means.
        CommitEdit();
        // The edit is stored and its row left: the memo's mark must not ride
        // on into a row that happens to hold the same text, whichever rows the
        // grids pass through while they refill.
        MEM_Utente->ClearModified();
        ClearGrids();
        grids_->ShowFilter(CBX_Filter->currentIndex());
        // The current row is asked for again after the refill, so the memos show the message that
        // now stands there.
        LoadRow(CurrentRow());
        ShowCounters();
    });
}

void TFRM_Glossator::ShowEveryStatus()
{
    // Setting the index from code does not emit activated, so the refill has to be started by the
    // call below.
    CBX_Filter->setCurrentIndex(0);
    CBX_FilterChange();
}

void TFRM_Glossator::ClearGrids()
{
    grids_->Clear();
}

void TFRM_Glossator::SGR_FileUtenteSelectCell(int row)
{
    Guarded([this, row] {
        // Stored before LoadRow replaces the memo's content. If storing throws, Guarded ends the
        // steps here and the new row is not loaded over the memo.
        CommitEdit();
        LoadRow(row);
    });
}

void TFRM_Glossator::GotoRow(int row)
{
    // A negative row means there is nowhere to go; it returns before the commit, so the memo's
    // edit stays pending.
    if (row < 0)
        return;
    // Nothing here catches an error, so a commit that throws leaves the grids where they were and
    // passes the exception to the caller.
    CommitEdit();
    SGR_FileUtente->SetTopRow(row);
    grids_->SetSelectionRow(row);
    LoadRow(row);
    // Done last, once the grids have scrolled, so the dialog is placed against the row's final
    // position.
    if (DLG_Replace->isVisible())
        findReplace_->PlaceFindDialog();
}

// ---------------------------------------------------------------- current row

int TFRM_Glossator::CurrentRow() const noexcept
{
    return rowEditor_->CurrentRow();
}

// The row is a grid row under the filter, while the helper texts need the position in the whole
// table, so the model translates between them. If a filter shows only table positions 4 and 9, for
// instance, the two numbers differ.
void TFRM_Glossator::LoadRow(int row)
{
    rowEditor_->LoadRow(row);
    PNL_HelperTexts->ShowPosition(GridModel()->TablePosition(row));
    RequestSuggestions(row);
}

void TFRM_Glossator::CommitEdit(bool review)
{
    rowEditor_->CommitEdit(review);
}

// ---------------------------------------------------------------- find and replace

bool TFRM_Glossator::SearchActive() const noexcept
{
    return findReplace_->SearchActive();
}

void TFRM_Glossator::BTN_FindClick()
{
    findReplace_->BTN_FindClick();
}

void TFRM_Glossator::DLG_ReplaceFind()
{
    findReplace_->DLG_ReplaceFind();
}

void TFRM_Glossator::FindNextKey()
{
    findReplace_->FindNextKey();
}

void TFRM_Glossator::GoToKey()
{
    findReplace_->GoToKey();
}

// ---------------------------------------------------------------- undo and redo

void TFRM_Glossator::UndoEdit()
{
    undoRedo_->UndoEdit();
}

void TFRM_Glossator::RedoEdit()
{
    undoRedo_->RedoEdit();
}

// The menu belongs to the caller, who must keep the pointer alive for as long as the menu is in
// use.
std::unique_ptr<QMenu> TFRM_Glossator::CustomGridMenu()
{
    return undoRedo_->CustomGridMenu();
}

}  // namespace glossator::ui
