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
#include <QTextCursor>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "platform/case_mapping.h"
#include "platform/text_encoding.h"
#include "translation/line_grammar.h"
#include "translation/text_search.h"
#include "ui/comment_label.h"
#include "ui/dialog_placement.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/grid_cell_delegate.h"
#include "ui/message_grid_model.h"
#include "ui/journal_scheduler.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/session_questions.h"
#include "ui/replace_dialog.h"
#include "ui/translation_memo.h"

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

}  // namespace

TFRM_Glossator::TFRM_Glossator(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      DLG_Open(dialogs, this),
      dialogs_(dialogs),
      questions_(std::make_unique<TSessionQuestions>(dialogs, this)),
      session_(state_, *questions_)
{
    originalModel_ = new TMessageGridModel(state_, state_.LST_MsgOriginale(), this);
    customModel_ = new TMessageGridModel(state_, state_.LST_MsgUtente(), this);
    journal_ = new TJournalScheduler(state_, [this](const QString& error) { dialogs_.Error(this, error); }, this);
    session_.SetJournalKeeper(journal_);
    BuildControls();
    BuildLayout();
    ConnectHandlers();
    baseTitle_ = windowTitle();
    state_.AddListener(this);

    // FormCreate
    AdjustColumns();
    CurrentRow_ = 0;
    EnableControls(false);
}

TFRM_Glossator::~TFRM_Glossator()
{
    state_.RemoveListener(this);
    // The journal hears the document, which goes before the window's children do.
    session_.SetJournalKeeper(nullptr);
    delete journal_;
    // The views may not read the tables once the state frees them.
    DetachGrids();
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
    connect(SGR_FileUtente, &QWidget::customContextMenuRequested, this, &TFRM_Glossator::SGR_FileUtenteContextMenu);
    connect(MEM_Utente, &QPlainTextEdit::textChanged, this, &TFRM_Glossator::EditFieldsChange);
    connect(MEM_Utente->document(), &QTextDocument::modificationChanged, this, &TFRM_Glossator::EditFieldsChange);
    MEM_Utente->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        return MEM_UtenteKeyDown(key, modifiers);
    };
    MEM_Utente->OnFocusIn = [this] { MEM_UtenteEnter(); };
    connect(CKB_Check, &QCheckBox::toggled, this, [this](bool on) { state_.SetCheckDup(on); });
    connect(CBX_Filter, &QComboBox::activated, this, &TFRM_Glossator::CBX_FilterChange);
    connect(SGR_FileOriginale, &TMessageGridView::CurrentRowChanged, this,
            &TFRM_Glossator::SGR_FileOriginaleSelectCell);
    connect(SGR_FileUtente, &TMessageGridView::CurrentRowChanged, this, &TFRM_Glossator::SGR_FileUtenteSelectCell);
    connect(SGR_FileOriginale, &TMessageGridView::TopRowChanged, this,
            &TFRM_Glossator::SGR_FileOriginaleTopLeftChanged);
    connect(SGR_FileUtente, &TMessageGridView::TopRowChanged, this, &TFRM_Glossator::SGR_FileUtenteTopLeftChanged);
    connect(DLG_Replace, &TReplaceDialog::Shown, this, &TFRM_Glossator::DLG_ReplaceShow);
    connect(DLG_Replace, &TReplaceDialog::Find, this, &TFRM_Glossator::DLG_ReplaceFind);
    connect(DLG_Replace, &TReplaceDialog::Replace, this, &TFRM_Glossator::DLG_ReplaceReplace);
    gridArea_->installEventFilter(this);

    const auto onKey = [this](QKeyCombination key, void (TFRM_Glossator::*command)()) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, command);
    };
    onKey(Qt::CTRL | Qt::Key_S, &TFRM_Glossator::BTN_SalvaClick);
    onKey(Qt::CTRL | Qt::Key_F, &TFRM_Glossator::BTN_FindClick);
    onKey(QKeyCombination(Qt::Key_F3), &TFRM_Glossator::FindNextKey);
    onKey(Qt::CTRL | Qt::Key_G, &TFRM_Glossator::GoToKey);
    onKey(Qt::CTRL | Qt::Key_Q, &TFRM_Glossator::BTN_EsciClick);
    connect(DLG_Replace, &TReplaceDialog::FindNextKey, this, &TFRM_Glossator::FindNextKey);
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
    // Both grids get the same width; the gap between them is 2 or 3 px.
    const int width = gridArea_->width();
    const int height = gridArea_->height();
    const int half = (width - 2) / 2;
    SGR_FileOriginale->setGeometry(0, 0, half, height);
    SGR_FileUtente->setGeometry(width - half, 0, half, height);
    AdjustColumns();
    // Grids made shorter keep the current row in sight; the other grid follows.
    const int visible = SGR_FileUtente->VisibleRowCount();
    if (visible > 0 && CurrentRow_ >= SGR_FileUtente->TopRow() + visible)
        SGR_FileUtente->SetTopRow(CurrentRow_ - visible + 1);
}

void TFRM_Glossator::AdjustColumns()
{
    if (state_.LST_MsgOriginale().Empty())
        SGR_FileUtente->SetSelectionRow(0);
    const QFontMetrics metrics(SGR_FileOriginale->font());
    // 2 px before the key as the cell draws it and 4 px between the longest key and its text;
    // a key of several sections shows its section before it.
    // It never takes more than a third of the grid: longer keys are elided.
    const int keyWidth = std::min(state_.ShownKeyLength() * metrics.horizontalAdvance(QLatin1Char('0')) + 2 + 4,
                                  SGR_FileOriginale->width() / 3);
    // The text takes the rest of the width (the last section stretches).
    SGR_FileOriginale->setColumnWidth(TMessageGridModel::KeyColumn, keyWidth);
    SGR_FileUtente->setColumnWidth(TMessageGridModel::KeyColumn, keyWidth);
    SGR_FileUtente->setColumnWidth(TMessageGridModel::MarkerColumn,
                                   TGridCellDelegate::MarkerWidth(SGR_FileUtente->font()));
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
        MemoStoredText_.clear();
        MEM_Utente->SetText(QString());
    }
    if (!on || state_.FileKind() == fkLng) {
        for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
            header->setEnabled(on);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{BTN_Find, BTN_Next, BTN_Prev, CBX_Filter,
                                                             SGR_FileOriginale, SGR_FileUtente, MEM_Utente})
        control->setEnabled(on);
}

int TFRM_Glossator::FilteredCount() const
{
    return customModel_->FilledCount();
}

void TFRM_Glossator::ShowCounters()
{
    const QLocale locale;
    SetLabelText(LBL_TotalMessages, locale.toString(qlonglong{state_.TotalCount()}));
    SetLabelText(LBL_DeletedMessages, locale.toString(qlonglong{state_.DeletedCount()}));
    SetLabelText(LBL_InsertedMessages, locale.toString(qlonglong{state_.InsertedCount()}));
    SetLabelText(LBL_FilteredMessages, locale.toString(qlonglong{FilteredCount()}));
    SetLabelText(LBL_WarningMessages, locale.toString(qlonglong{state_.WarningCount()}));
    SetLabelText(LBL_ChangedMessages, locale.toString(qlonglong{state_.ChangedCount()}));
    ShowFileFindings();
    ShowPreviousOnlyKeys();
    // The findings line stands while any message is marked, so the memos keep their height from row to row.
    const int markedMessages = state_.WarningCount() - (state_.FileFindings().empty() ? 0 : 1) + state_.ChangedCount();
    PNL_Findings->setVisible(markedMessages > 0 && !state_.CustomPath().empty());
}

// ---------------------------------------------------------------- document changes

void TFRM_Glossator::MessagesChanged(const std::vector<int>& positions, const void* origin)
{
    customModel_->PositionsChanged(positions);
    // A change the memo did not make (a replace) shows in it at once, so
    // that typing there goes on from the new text.
    const int current = customModel_->TablePosition(CurrentRow_);
    if (origin == MEM_Utente || current < 0 || !std::binary_search(positions.begin(), positions.end(), current))
        return;
    RowSavedText_ = customModel_->Text(CurrentRow_);
    MemoStoredText_ = RowSavedText_;
    MEM_Utente->SetText(RowSavedText_);
    ReportMemoEdit();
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

void TFRM_Glossator::HeaderFieldChanged(THeaderField field, const void*)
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

void TFRM_Glossator::ShowEncoding()
{
    SetLabelText(LBL_Encoding, state_.CustomPath().empty()
                                   ? QString()
                                   : QString::fromStdString(EncodingName(state_.WrittenEncoding())));
}

// ---------------------------------------------------------------- unsaved mark

bool TFRM_Glossator::MemoEdited() const
{
    // Undoing back to the stored text keeps the memo's mark but loses nothing.
    return MEM_Utente->Modified() && customModel_->Message(CurrentRow_) && MEM_Utente->Text() != MemoStoredText_;
}

void TFRM_Glossator::ReportMemoEdit()
{
    const bool edited = MemoEdited();
    state_.SetUncommittedText(edited);
    // Typed text is kept for recovery as soon as an edit would be, stored or not.
    journal_->SetPendingText(edited ? std::optional<PendingText>(PendingText{customModel_->TablePosition(CurrentRow_),
                                                                             MEM_Utente->Text().toStdString()})
                                    : std::nullopt);
    ShowUnsaved();
}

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
    // Only the outermost handler shows the error: a failing step ends
    // everything that is running, as in one event handler.
    if (guardDepth_ > 0) {
        steps();
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    QString failure;
    {
        Depth inside(guardDepth_);
        try {
            steps();
            return;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    dialogs_.Error(this, failure);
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
    ReportMemoEdit();
}

void TFRM_Glossator::MEM_UtenteEnter()
{
    Guarded([this] { PreselectTranslation(); });
}

bool TFRM_Glossator::MEM_UtenteKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    bool swallow = false;
    Guarded([&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            swallow = true;
            CommitEdit(true);
            SendKeyToCustomGrid(Qt::Key_Down, modifiers);
        } else if (IsAcceptKey(key, modifiers)) {
            swallow = true;
            BTN_AcceptClick();
        } else if (IsUndoKey(key, modifiers) && !MEM_Utente->document()->isUndoAvailable()) {
            // Back at the row's loaded text: the translation's history goes on.
            swallow = true;
            UndoEdit();
        } else if (IsRedoKey(key, modifiers) && !MEM_Utente->document()->isRedoAvailable()) {
            swallow = true;
            RedoEdit();
        } else if (key == Qt::Key_Escape) {
            swallow = true;
            MEM_Utente->SetText(RowSavedText_);
        } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && (modifiers & Qt::ShiftModifier)) {
            swallow = true;
            SendKeyToCustomGrid(key, modifiers);
        }
    });
    return swallow;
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
        ClearGrid(SGR_FileOriginale);
        ClearGrid(SGR_FileUtente);
        FillOriginalGrid();
        FillCustomGrid();
        LoadRow(CurrentRow_);
        ShowCounters();
    });
}

void TFRM_Glossator::ClearGrid(TMessageGridView* grid)
{
    grid->GridModel()->Clear();
    grid->SelectRow(0);
}

void TFRM_Glossator::DetachGrids()
{
    originalModel_->Clear();
    customModel_->Clear();
}

std::vector<int> TFRM_Glossator::FilteredPositions(const TMsgList& table) const
{
    // Rows pair by position: row r of both grids is one position of both tables,
    // chosen by the status or the marks of the custom message there.
    const int filter = CBX_Filter->currentIndex();
    const int count = table.Count();
    std::vector<int> positions;
    if (filter == 0)
        positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (filter == 0 || state_.InFilter(i, filter))
            positions.push_back(i);
    }
    positions.shrink_to_fit();
    return positions;
}

void TFRM_Glossator::FillOriginalGrid()
{
    originalModel_->Fill(FilteredPositions(state_.LST_MsgOriginale()));
    SGR_FileOriginale->SetSelectionRow(0);
}

void TFRM_Glossator::FillCustomGrid()
{
    // Tables of one length pair row by row, so the reference grid's walk
    // already chose these rows: no second pass over a million records.
    const bool paired = state_.LST_MsgUtente().Count() == state_.LST_MsgOriginale().Count();
    customModel_->Fill(paired ? originalModel_->Positions() : FilteredPositions(state_.LST_MsgUtente()));
    SGR_FileUtente->SetSelectionRow(0);
}

void TFRM_Glossator::SGR_FileOriginaleSelectCell(int row)
{
    Guarded([this, row] {
        SGR_FileUtente->SetSelectionRow(row);
        CommitEdit();
        LoadRow(row);
    });
}

void TFRM_Glossator::SGR_FileUtenteSelectCell(int row)
{
    Guarded([this, row] {
        SGR_FileOriginale->SetSelectionRow(row);
        CommitEdit();
        LoadRow(row);
    });
}

void TFRM_Glossator::SGR_FileOriginaleTopLeftChanged()
{
    SGR_FileUtente->SetTopRow(SGR_FileOriginale->TopRow());
}

void TFRM_Glossator::SGR_FileUtenteTopLeftChanged()
{
    SGR_FileOriginale->SetTopRow(SGR_FileUtente->TopRow());
}

// ---------------------------------------------------------------- current row

void TFRM_Glossator::LoadRow(int row)
{
    CurrentRow_ = row;
    RowSavedText_ = customModel_->Text(row);
    MemoStoredText_ = RowSavedText_;
    ShowReferenceText(row);
    LBL_Comment->ShowComment(QString::fromStdString(state_.ReferenceComment(originalModel_->TablePosition(row))));
    MEM_Utente->SetText(RowSavedText_);
    // Its typing undo belongs to this row.
    MEM_Utente->document()->clearUndoRedoStacks();
    ReportMemoEdit();
    ShowFindings();
    PreselectTranslation();
}

void TFRM_Glossator::PreselectTranslation()
{
    const TMsgElement* message = customModel_->Message(CurrentRow_);
    if (!message)
        return;
    if (message->Status == msNew || message->Status == msToDo) {
        QTextCursor cursor = MEM_Utente->textCursor();
        cursor.select(QTextCursor::Document);
        MEM_Utente->setTextCursor(cursor);
    }
}

void TFRM_Glossator::CommitEdit(bool review)
{
    const int position = customModel_->TablePosition(CurrentRow_);
    if (position < 0 || state_.ReadOnly())
        return;
    // Confirming a message whose original changed reviews it, also unedited;
    // any other confirmation stores as leaving the row does.
    const bool toReview = review && (state_.Marks(position) & MessageMarks::kChanged);
    if (!MEM_Utente->Modified() && !toReview)
        return;
    session_.Edit(MEM_Utente->Modified()
                      ? TranslationEdit::MessageText(position, MEM_Utente->Text().toStdString(), toReview)
                      : TranslationEdit::Review(position),
                  MEM_Utente);
    MemoStoredText_ = MEM_Utente->Text();
    ReportMemoEdit();
}

// ---------------------------------------------------------------- find and replace

void TFRM_Glossator::BTN_FindClick()
{
    if (!BTN_Find->isEnabled())
        return;
    if (DLG_Replace->isVisible()) {
        DLG_Replace->raise();
        DLG_Replace->activateWindow();
    } else {
        PlaceFindDialog();
        DLG_Replace->show();
    }
}

void TFRM_Glossator::PlaceFindDialog()
{
    // The current row as a band across both grids, on the screen.
    const QRect grids(gridArea_->mapToGlobal(QPoint(0, 0)), gridArea_->size());
    const QRect cell = SGR_FileUtente->visualRect(customModel_->index(CurrentRow_, TMessageGridModel::TextColumn));
    const QRect row(grids.left(), SGR_FileUtente->viewport()->mapToGlobal(cell.topLeft()).y(), grids.width(),
                    cell.height());
    KeepDialogClearOfRow(DLG_Replace, frameGeometry(), grids, row);
}

void TFRM_Glossator::DLG_ReplaceShow()
{
    SearchActive_ = false;
}

void TFRM_Glossator::DLG_ReplaceFind()
{
    Guarded([this] {
        SearchText_ = PrepareSearchText(DLG_Replace->FindText().toStdString(), DLG_Replace->MatchCase());
        GotoRow(FindNextRow());
    });
}

void TFRM_Glossator::FindNextKey()
{
    if (!BTN_Find->isEnabled())
        return;
    if (DLG_Replace->FindText().isEmpty())
        BTN_FindClick();
    else
        DLG_ReplaceFind();
}

void TFRM_Glossator::GoToKey()
{
    Guarded([this] {
        if (!SGR_FileUtente->isEnabled())
            return;
        const std::optional<QString> key = dialogs_.GoToKey(this, lastKey_);
        if (!key)
            return;
        lastKey_ = *key;
        const int position = state_.FindKey(key->toStdString());
        if (position < 0) {
            dialogs_.Warning(this, QStringLiteral("Key %1 not found").arg(key->trimmed()));
            return;
        }
        if (customModel_->RowOf(position) < 0) {
            CBX_Filter->setCurrentIndex(0);
            CBX_FilterChange();
        }
        GotoRow(customModel_->RowOf(position));
        MEM_Utente->setFocus();
    });
}

int TFRM_Glossator::FindNextRow()
{
    const int rows = customModel_->rowCount();
    int start = 0;
    if (SearchActive_) {
        const int selected = SGR_FileUtente->CurrentRow();
        start = selected >= rows - 1 ? 0 : selected + 1;
    }
    for (int row = start; row < rows; ++row) {
        if (MatchInRow(row) > 0) {
            SearchActive_ = true;
            return row;
        }
    }
    SearchActive_ = false;
    dialogs_.Warning(this, QStringLiteral("Search string not found"));
    return -1;
}

void TFRM_Glossator::GotoRow(int row)
{
    if (row < 0)
        return;
    CommitEdit();
    SGR_FileOriginale->SetTopRow(row);
    SGR_FileUtente->SetTopRow(row);
    SGR_FileOriginale->SetSelectionRow(row);
    SGR_FileUtente->SetSelectionRow(row);
    LoadRow(row);
    if (DLG_Replace->isVisible())
        PlaceFindDialog();
}

int TFRM_Glossator::MatchInRow(int row) const
{
    return MatchInText(customModel_->TextBytes(row), SearchText_, DLG_Replace->MatchCase(), DLG_Replace->WholeWord());
}

std::string TFRM_Glossator::ReplacedText(int row, int position) const
{
    return ReplaceInText(customModel_->TextBytes(row), position, SearchText_.size(),
                         DLG_Replace->ReplaceText().toStdString());
}

void TFRM_Glossator::ReplaceInRow(int row, int position)
{
    const int tablePosition = customModel_->TablePosition(row);
    if (tablePosition >= 0)
        state_.Edit(TranslationEdit::MessageText(tablePosition, ReplacedText(row, position)));
}

bool TFRM_Glossator::ReplaceAll()
{
    // One edit, however many messages and matches it changes.
    std::vector<TranslationEdit::NewText> texts;
    const std::string replacement = DLG_Replace->ReplaceText().toStdString();
    const bool matchCase = DLG_Replace->MatchCase();
    const bool wholeWord = DLG_Replace->WholeWord();
    const int rows = customModel_->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int tablePosition = customModel_->TablePosition(row);
        if (tablePosition < 0)
            continue;
        ReplacedMatches replaced =
            ReplaceEveryMatch(customModel_->TextBytes(row), SearchText_, matchCase, wholeWord, replacement);
        if (replaced.count > 0)
            texts.push_back({tablePosition, std::move(replaced.text)});
    }
    // The caller says "No match found!": one box for one command.
    if (texts.empty())
        return false;
    state_.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
    return true;
}

void TFRM_Glossator::DLG_ReplaceReplace()
{
    Guarded([this] {
        if (state_.ReadOnly())
            return;
        // The replace works on what the memo shows.
        CommitEdit();
        SearchText_ = PrepareSearchText(DLG_Replace->FindText().toStdString(), DLG_Replace->MatchCase());
        if (!DLG_Replace->ReplaceAllRequested()) {
            const int position = MatchInRow(CurrentRow_);
            if (position > 0)
                ReplaceInRow(CurrentRow_, position);
            else
                dialogs_.Warning(this, QStringLiteral("No match found in current row!"));
        } else if (!ReplaceAll()) {
            dialogs_.Warning(this, QStringLiteral("No match found!"));
        }
    });
}

// ---------------------------------------------------------------- undo and redo

bool TFRM_Glossator::IsUndoKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Z && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool TFRM_Glossator::IsAcceptKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_A && (modifiers & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool TFRM_Glossator::IsRedoKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers pressed = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Z && pressed == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (key == Qt::Key_Y && pressed == Qt::ControlModifier);
}

void TFRM_Glossator::UndoEdit()
{
    Guarded([this] {
        SettleMemo();
        if (const TEditRecord* record = state_.Undo())
            ShowEditedMessage(*record);
    });
}

void TFRM_Glossator::RedoEdit()
{
    Guarded([this] {
        // Typing not yet stored would be lost to a redo, or the redo to it.
        if (MemoEdited())
            return;
        MEM_Utente->ClearModified();
        if (const TEditRecord* record = state_.Redo())
            ShowEditedMessage(*record);
    });
}

void TFRM_Glossator::SettleMemo()
{
    // Text typed in the memo and not yet stored becomes the edit undone; typing
    // undone back to the stored text is nothing to store.
    if (MemoEdited())
        CommitEdit();
    else
        MEM_Utente->ClearModified();
}

void TFRM_Glossator::ShowEditedMessage(const TEditRecord& record)
{
    if (record.messages.empty() && record.reviews.empty())
        return;  // a header field, which shows its value itself
    const int position = record.messages.empty() ? record.reviews.front().position : record.messages.front().position;
    const std::vector<int>& shown = customModel_->Positions();
    auto at = std::lower_bound(shown.begin(), shown.end(), position);
    if (at == shown.end() || *at != position) {
        CBX_Filter->setCurrentIndex(0);
        CBX_FilterChange();
        at = std::lower_bound(shown.begin(), shown.end(), position);
    }
    if (at != shown.end() && *at == position)
        GotoRow(static_cast<int>(at - shown.begin()));
}

void TFRM_Glossator::SGR_FileUtenteContextMenu(const QPoint& at)
{
    const std::unique_ptr<QMenu> menu = CustomGridMenu();
    menu->exec(SGR_FileUtente->viewport()->mapToGlobal(at));
}

std::unique_ptr<QMenu> TFRM_Glossator::CustomGridMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    const TEditRecord* undo = state_.History().NextUndo();
    const TEditRecord* redo = state_.History().NextRedo();
    QAction* undoAction = menu->addAction(
        undo ? QStringLiteral("Undo %1").arg(QString::fromStdString(state_.DescribeEdit(*undo))) : QStringLiteral("Undo"),
        this, &TFRM_Glossator::UndoEdit);
    undoAction->setEnabled(undo != nullptr);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = menu->addAction(
        redo ? QStringLiteral("Redo %1").arg(QString::fromStdString(state_.DescribeEdit(*redo))) : QStringLiteral("Redo"),
        this, &TFRM_Glossator::RedoEdit);
    redoAction->setEnabled(redo != nullptr);
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    menu->addSeparator();
    QAction* acceptAction = menu->addAction(QStringLiteral("Accept findings"), this, &TFRM_Glossator::BTN_AcceptClick);
    acceptAction->setEnabled(!state_.ReadOnly() &&
                             (state_.Marks(customModel_->TablePosition(CurrentRow_)) & MessageMarks::kFindings));
    acceptAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    return menu;
}

}  // namespace glossator::ui
