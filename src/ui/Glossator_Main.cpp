#include "ui/Glossator_Main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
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
#include "translation/lng_file_check.h"
#include "translation/reference_as_translation.h"
#include "ui/comment_label.h"
#include "ui/dialogs.h"
#include "ui/edit_keys.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/find_replace.h"
#include "ui/grid_pair.h"
#include "ui/handler_guard.h"
#include "ui/loss_warnings.h"
#include "ui/message_grid_model.h"
#include "ui/journal_scheduler.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/recovery_offer.h"
#include "ui/replace_dialog.h"
#include "ui/row_editor.h"
#include "ui/translation_memo.h"
#include "ui/undo_redo.h"

namespace glossator::ui {

namespace {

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

// The folder part of a path (the system's bytes), or empty.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

TFRM_Glossator::TFRM_Glossator(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), DLG_Open(dialogs, this), dialogs_(dialogs), guard_(dialogs, this)
{
    grids_ = new TGridPair(state_, this);
    journal_ = new TJournalScheduler(state_, [this](const QString& error) { dialogs_.Error(this, error); }, this);
    rowEditor_ = std::make_unique<TRowEditor>(*this, state_, *journal_);
    undoRedo_ = new TUndoRedo(*this, state_, *rowEditor_);
    BuildControls();
    BuildLayout();
    findReplace_ = new TFindReplace(*this, *DLG_Replace, dialogs_);
    ConnectHandlers();
    baseTitle_ = windowTitle();
    state_.SetListener(this);

    // FormCreate
    AdjustColumns();
    EnableControls(false);
}

TFRM_Glossator::~TFRM_Glossator()
{
    state_.SetListener(nullptr);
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
    for (QWidget* watched : std::initializer_list<QWidget*>{EDT_LanguageCode, EDT_LanguageName, EDT_Charset,
                                                            SGR_FileOriginale, SGR_FileUtente})
        watched->installEventFilter(this);
    SGR_FileUtente->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SGR_FileUtente, &QWidget::customContextMenuRequested, undoRedo_, &TUndoRedo::SGR_FileUtenteContextMenu);
    connect(MEM_Utente, &QPlainTextEdit::textChanged, this, &TFRM_Glossator::EditFieldsChange);
    connect(MEM_Utente->document(), &QTextDocument::modificationChanged, this, &TFRM_Glossator::EditFieldsChange);
    MEM_Utente->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        return rowEditor_->MemoKeyDown(key, modifiers);
    };
    MEM_Utente->OnFocusIn = [this] { MEM_UtenteEnter(); };
    connect(CKB_Check, &QCheckBox::toggled, this, [this](bool on) { state_.SetCheckDup(on); });
    connect(CBX_Filter, &QComboBox::activated, this, &TFRM_Glossator::CBX_FilterChange);
    connect(grids_, &TGridPair::CurrentRowChanged, this, &TFRM_Glossator::SGR_FileUtenteSelectCell);
    gridArea_->installEventFilter(this);

    const auto onKey = [this](QKeyCombination key, void (TFRM_Glossator::*command)()) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, command);
    };
    onKey(Qt::CTRL | Qt::Key_S, &TFRM_Glossator::BTN_SalvaClick);
    onKey(Qt::CTRL | Qt::Key_F, &TFRM_Glossator::BTN_FindClick);
    onKey(QKeyCombination(Qt::Key_F3), &TFRM_Glossator::FindNextKey);
    onKey(Qt::CTRL | Qt::Key_G, &TFRM_Glossator::GoToKey);
    onKey(Qt::CTRL | Qt::Key_Q, &TFRM_Glossator::BTN_EsciClick);
    connect(MNU_RecentPairs, &TRecentPairsMenu::PairChosen, this, &TFRM_Glossator::OpenRecentPair);
}

void TFRM_Glossator::RestoreLayout()
{
    if (settings_.RestoreWindow(this, SPL_Memos))
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TFRM_Glossator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gridArea_ && event->type() == QEvent::Resize)
        FormResize();
    else if (event->type() == QEvent::KeyPress && watched != gridArea_) {
        // In a header field its own typing undo comes first.
        const auto* press = static_cast<QKeyEvent*>(event);
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (IsUndoKey(press->key(), press->modifiers()) && !(field && field->isUndoAvailable())) {
            UndoEdit();
            return true;
        }
        if (IsRedoKey(press->key(), press->modifiers()) && !(field && field->isRedoAvailable())) {
            RedoEdit();
            return true;
        }
        if (!field && IsAcceptKey(press->key(), press->modifiers())) {
            BTN_AcceptClick();
            return true;
        }
    }
    else if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
             qobject_cast<QLineEdit*>(watched)) {
        // A menu or another window taking the focus for a while ends no visit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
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
    if (visible > 0 && CurrentRow() >= SGR_FileUtente->TopRow() + visible)
        SGR_FileUtente->SetTopRow(CurrentRow() - visible + 1);
}

void TFRM_Glossator::AdjustColumns()
{
    if (state_.LST_MsgOriginale.Empty())
        grids_->SetSelectionRow(0);
    // A key of several sections shows its section before it.
    grids_->SizeColumns(state_.ShownKeyLength());
}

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
    if (!on || state_.FileKind == fkLng) {
        for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
            header->setEnabled(on);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{BTN_Find, BTN_Next, BTN_Prev, CBX_Filter,
                                                             SGR_FileOriginale, SGR_FileUtente, MEM_Utente})
        control->setEnabled(on);
}

void TFRM_Glossator::ShowCounters()
{
    const QLocale locale;
    SetLabelText(LBL_TotalMessages, locale.toString(qlonglong{state_.TotalCount}));
    SetLabelText(LBL_DeletedMessages, locale.toString(qlonglong{state_.DeletedCount}));
    SetLabelText(LBL_InsertedMessages, locale.toString(qlonglong{state_.InsertedCount}));
    SetLabelText(LBL_FilteredMessages, locale.toString(qlonglong{GridModel()->FilteredCount()}));
    SetLabelText(LBL_WarningMessages, locale.toString(qlonglong{state_.WarningCount()}));
    SetLabelText(LBL_ChangedMessages, locale.toString(qlonglong{state_.ChangedCount()}));
    ShowFileFindings();
    ShowPreviousOnlyKeys();
    // The findings line stands while any message is marked, so the memos keep their height from row to row.
    const int markedMessages = state_.WarningCount() - (state_.FileFindings().empty() ? 0 : 1) + state_.ChangedCount();
    PNL_Findings->setVisible(markedMessages > 0 && !state_.CustomPath().empty());
}

// ---------------------------------------------------------------- document changes

void TFRM_Glossator::MessagesChanged(const std::vector<int>& positions)
{
    journal_->MessagesChanged(positions);
    GridModel()->PositionsChanged(positions);
    rowEditor_->MessagesChanged(positions);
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

void TFRM_Glossator::HeaderFieldChanged(THeaderField field)
{
    SetEditText(HeaderEdit(field), QString::fromStdString(state_.HeaderField(field)));
}

void TFRM_Glossator::FileChanged()
{
    // The fields show the names; the document keeps the bytes that open the files.
    SetEditText(EDT_FileOriginale, ShownFileName(state_.ReferencePath()));
    SetEditText(EDT_FileUtente, ShownFileName(state_.CustomPath()));
    SetEditText(EDT_FilePrecedente, ShownFileName(state_.PreviousPath()));
    ACT_ClearPrevious->setEnabled(!state_.PreviousPath().empty());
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

void TFRM_Glossator::UnsavedChanged(bool)
{
    ShowUnsaved();
}

void TFRM_Glossator::HistoryChanged()
{
    journal_->EditMade();
}

void TFRM_Glossator::ShowEncoding()
{
    SetLabelText(LBL_Encoding, state_.CustomPath().empty()
                                   ? QString()
                                   : QString::fromStdString(EncodingName(state_.WrittenEncoding())));
}

// ---------------------------------------------------------------- unsaved mark

void TFRM_Glossator::ShowReadOnly(bool readOnly)
{
    state_.SetReadOnly(readOnly);
    MEM_Utente->setReadOnly(readOnly);
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
        header->setReadOnly(readOnly);
    DLG_Replace->SetReplaceAllowed(!readOnly);
    if (readOnly)
        BTN_Accept->hide();
    setWindowTitle(readOnly ? QStringLiteral("%1 - %2 (read-only)")
                                  .arg(baseTitle_, ShownFileName(state_.CustomPath()).section(QLatin1Char('/'), -1))
                            : baseTitle_);
}

void TFRM_Glossator::ShowUnsaved()
{
    BTN_Salva->setEnabled(state_.Unsaved());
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
    QCoreApplication::sendEvent(SGR_FileUtente, &press);
}

// ---------------------------------------------------------------- grids

void TFRM_Glossator::CBX_FilterChange()
{
    Guarded([this] {
        CommitEdit();
        ClearGrids();
        grids_->ShowFilter(CBX_Filter->currentIndex());
        LoadRow(CurrentRow());
        ShowCounters();
    });
}

void TFRM_Glossator::ShowEveryStatus()
{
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
        CommitEdit();
        LoadRow(row);
    });
}

void TFRM_Glossator::GotoRow(int row)
{
    if (row < 0)
        return;
    CommitEdit();
    SGR_FileUtente->SetTopRow(row);
    grids_->SetSelectionRow(row);
    LoadRow(row);
    if (DLG_Replace->isVisible())
        findReplace_->PlaceFindDialog();
}

// ---------------------------------------------------------------- current row

int TFRM_Glossator::CurrentRow() const noexcept
{
    return rowEditor_->CurrentRow();
}

void TFRM_Glossator::LoadRow(int row)
{
    rowEditor_->LoadRow(row);
}

void TFRM_Glossator::CommitEdit(bool review)
{
    rowEditor_->CommitEdit(review);
}

// ---------------------------------------------------------------- file commands

bool TFRM_Glossator::ConfirmSave(bool closing)
{
    if (!Unsaved())
        return true;
    CommitEdit();
    const QString question = QStringLiteral("Do you want to save the current language file?");
    if (closing) {
        // No lets the command go on; the edits and their journal go only
        // when it replaces them (DiscardJournal).
        const TSaveAnswer answer = dialogs_.AskSave(this, question);
        if (answer != TSaveAnswer::Yes)
            return answer == TSaveAnswer::No;
    } else if (!dialogs_.Confirm(this, question)) {
        return true;
    }
    return SaveTranslation();
}

bool TFRM_Glossator::SaveTranslation()
{
    const std::string& path = state_.CustomPath();
    if (state_.CustomChangedOnDisk() && !dialogs_.ConfirmRisk(this, ChangedOnDiskQuestion(path)))
        return false;
    if (state_.CustomHeldNul() && !dialogs_.ConfirmRisk(this, NulSaveQuestion(path, state_.CustomLinesAfterNul())))
        return false;
    if (state_.SaveWouldShrink() &&
        !dialogs_.ConfirmRisk(this, ShrinkingSaveQuestion(path, state_.MessagesInFile(), state_.MessagesToWrite())))
        return false;
    state_.SaveCustomFile();
    journal_->Remove(path);
    WriteReviewFile();
    return true;
}

void TFRM_Glossator::DiscardJournal()
{
    // Unsaved edits given up at the save question go now, and their journal
    // with them; with nothing unsaved any journal there is not ours.
    if (state_.Unsaved())
        journal_->Remove(state_.CustomPath());
}

void TFRM_Glossator::BTN_SalvaClick()
{
    Guarded([this] { ConfirmSave(); });
}

void TFRM_Glossator::BTN_EsciClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        exitConfirmed_ = true;
        close();
        exitConfirmed_ = false;
    });
}

void TFRM_Glossator::closeEvent(QCloseEvent* event)
{
    // The frame's close button asks as Exit does; a failed save keeps the window.
    if (!exitConfirmed_) {
        try {
            if (!ConfirmSave(true)) {
                event->ignore();
                return;
            }
        } catch (const std::exception& error) {
            dialogs_.Error(this, QString::fromUtf8(error.what()));
            event->ignore();
            return;
        }
    }
    DiscardJournal();
    DLG_Replace->close();
    settings_.SaveWindow(this, SPL_Memos);
    event->accept();
}

void TFRM_Glossator::BTN_SfogliaFileOriginaleClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        DLG_Open.FileMustExist = true;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Reference);
        DLG_Open.AnyKindExtension = ".lng";
        BTN_SfogliaFileUtente->setEnabled(false);
        EnablePreviousFile(false);
        EnableControls(false);
        BTN_Salva->setEnabled(false);
        if (!DLG_Open.Execute()) {
            if (!state_.CustomPath().empty()) {
                EnableControls(true);
                BTN_SfogliaFileUtente->setEnabled(true);
                EnablePreviousFile(true);
                LoadRow(CurrentRow());
            }
            // Cancelling loses no unsaved-changes mark.
            ShowUnsaved();
            return;
        }
        // The translation goes with the old reference, also when the new one cannot be read.
        DiscardJournal();
        for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
            header->setEnabled(false);
        auto fileKind = static_cast<TFileKind>(DLG_Open.FilterIndex);
        state_.FileKind = fileKind;
        TIdentifierKind identifierKind = idAlpha;
        if (fileKind == fkLng) {
            RGP_IdentifierItems->button(kIdentifierNumeric)->setChecked(true);
            identifierKind = idNumeric;
            for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
                header->setEnabled(true);
        } else if (fileKind == fkIsl) {
            RGP_IdentifierItems->button(kIdentifierAlpha)->setChecked(true);
        } else {
            identifierKind = RGP_IdentifierItems->checkedId() == kIdentifierNumeric ? idNumeric : idAlpha;
        }
        state_.IdentifierKind = identifierKind;
        state_.SetCustomPath({});
        journal_->Release();
        ShowReadOnly(false);
        ClearGrids();
        state_.SetReferencePath(DLG_Open.FilePath);
        SetLabelText(LBL_KindNotice, QString());
        // The message tables go before the file is read, also when it cannot be.
        state_.CloseMessages();
        TextLines lines = ReadLines(state_.ReferencePath());
        if (fileKind == fkLng && OpenAsAnyKind(lines, identifierKind))
            fileKind = fkAny;
        state_.LoadReference(std::move(lines), fileKind, identifierKind);
        BTN_SfogliaFileUtente->setEnabled(true);
        EnablePreviousFile(true);
        referenceKind_ = fileKind;
        settings_.SetLastFolder(TFileRole::Reference, state_.ReferencePath());
        if (!state_.ReferenceHoldsMessages())
            dialogs_.Warning(this, NoMessagesWarning(state_.ReferencePath(), fileKind, identifierKind));
    });
}

void TFRM_Glossator::BTN_SfogliaFileUtenteClick()
{
    Guarded([this] {
        if (!ConfirmSave(true))
            return;
        DLG_Open.FileMustExist = false;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Custom);
        // The reference's own name, last confirmed in the dialog, would invite a save over it.
        if (IsReferenceFile(state_.ReferencePath(), DLG_Open.FilePath)) {
            DLG_Open.FilePath.clear();
            DLG_Open.FileName.clear();
            if (DLG_Open.Folder.empty())
                DLG_Open.Folder = FolderOf(state_.ReferencePath());
        }
        // A new translation named without an extension under "All files" takes the reference's.
        DLG_Open.AnyKindExtension = TOpenDialog::ExtensionOf(state_.ReferencePath());
        if (!DLG_Open.Execute())
            return;
        RefuseReferenceAsTranslation(state_.ReferencePath(), DLG_Open.FilePath);
        // A translation open in another window keeps its journal to itself.
        const bool readOnly = journal_->Claim(DLG_Open.FilePath) == TJournalScheduler::TClaim::HeldElsewhere;
        if (readOnly && !dialogs_.OfferReadOnly(this, QStringLiteral("%1 is open in another Glossator window. Open "
                                                                     "it read-only?")
                                                          .arg(ShownFileName(DLG_Open.FilePath)
                                                                   .section(QLatin1Char('/'), -1)))) {
            journal_->DropClaim();
            return;
        }
        const TFileKind oldFileKind = state_.FileKind;
        const std::string oldPath = state_.CustomPath();
        const int oldRow = CurrentRow();
        const int oldTop = SGR_FileUtente->TopRow();
        state_.FileKind = static_cast<TFileKind>(DLG_Open.FilterIndex);
        // The merge reads the file before it touches a table; when it cannot,
        // the window shows the translation it had.
        std::vector<int> shownRows = GridModel()->TakePositions();
        state_.SetCustomPath(DLG_Open.FilePath);
        try {
            state_.MergeCustomFile(state_.CustomPath());
        } catch (...) {
            state_.FileKind = oldFileKind;
            state_.SetCustomPath(oldPath);
            GridModel()->Fill(std::move(shownRows));
            grids_->SetSelectionRow(oldRow);
            SGR_FileUtente->SetTopRow(oldTop);
            ShowUnsaved();
            journal_->DropClaim();
            throw;
        }
        if (readOnly)
            journal_->Release();
        else
            journal_->Adopt();
        ShowReadOnly(readOnly);
        ClearGrids();
        CBX_Filter->setCurrentIndex(0);
        CBX_FilterChange();
        EnableControls(true);
        ShowUnsaved();
        ReportReviewFileProblem();
        if (state_.CustomHeldNul())
            dialogs_.Warning(this, NulWarning(state_.CustomPath(), state_.CustomLinesAfterNul()));
        settings_.SetLastFolder(TFileRole::Custom, state_.CustomPath());
        settings_.AddRecentPair({state_.ReferencePath(), referenceKind_, state_.CustomPath(), state_.FileKind,
                                 state_.IdentifierKind == idNumeric});
        // Recovered texts reach the memo as every document change does.
        if (!journal_->HeldPath().empty())
            OfferRecovery(dialogs_, this, state_, journal_->Folder());
    });
}

void TFRM_Glossator::OpenFiles(const std::string& referencePath, const std::string& customPath)
{
    if (referencePath.empty())
        return;
    const std::string reference = AbsoluteFileName(referencePath);
    DLG_Open.Preset(reference, TOpenDialog::FilterIndexFor(ShownFileName(reference)));
    openingFromCommandLine_ = true;
    BTN_SfogliaFileOriginaleClick();
    openingFromCommandLine_ = false;
    DLG_Open.DropPreset();
    if (customPath.empty() || !BTN_SfogliaFileUtente->isEnabled())
        return;
    const std::string custom = AbsoluteFileName(customPath);
    // A reference opened under "All files" in place of Opera's takes its translation with it.
    const bool anyKind = !LBL_KindNotice->text().isEmpty();
    DLG_Open.Preset(custom, anyKind ? fkAny : TOpenDialog::FilterIndexFor(ShownFileName(custom)));
    BTN_SfogliaFileUtenteClick();
    DLG_Open.DropPreset();
}

void TFRM_Glossator::OpenRecentPair(const TRecentPair& pair)
{
    if (pair.referenceFilter == fkAny)
        RGP_IdentifierItems->button(pair.numericKeys ? kIdentifierNumeric : kIdentifierAlpha)->setChecked(true);
    DLG_Open.Preset(pair.reference, pair.referenceFilter);
    BTN_SfogliaFileOriginaleClick();
    // A question may have cancelled the command before its dialog took the preset.
    if (DLG_Open.DropPreset() || !BTN_SfogliaFileUtente->isEnabled())
        return;
    DLG_Open.Preset(pair.custom, pair.customFilter);
    BTN_SfogliaFileUtenteClick();
    DLG_Open.DropPreset();
}

bool TFRM_Glossator::OpenAsAnyKind(const TextLines& lines, TIdentifierKind& identifierKind)
{
    // Many programs keep key=value files of their own under .lng.
    const LngFileCheck check = CheckLngFile(lines);
    if (check.operaFile)
        return false;
    const QString name = ShownFileName(state_.ReferencePath()).section(QLatin1Char('/'), -1);
    if (!openingFromCommandLine_ &&
        !dialogs_.Confirm(this, QStringLiteral("%1 does not look like an Opera language file: read as one, every value "
                                               "would lose its first and last character.\n\n"
                                               "Open it under \"All files\" instead?")
                                    .arg(name)))
        return false;
    identifierKind = check.identifierKind;
    RGP_IdentifierItems->button(identifierKind == idNumeric ? kIdentifierNumeric : kIdentifierAlpha)->setChecked(true);
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
        header->setEnabled(false);
    state_.FileKind = fkAny;
    state_.IdentifierKind = identifierKind;
    // The dialog offers the translation under the same filter.
    DLG_Open.FilterIndex = fkAny;
    SetLabelText(LBL_KindNotice, QStringLiteral("Read as \"All files\""));
    return true;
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

std::unique_ptr<QMenu> TFRM_Glossator::CustomGridMenu()
{
    return undoRedo_->CustomGridMenu();
}

}  // namespace glossator::ui
