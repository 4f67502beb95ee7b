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
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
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
#include "translation/lng_file_check.h"
#include "translation/text_search.h"
#include "ui/comment_label.h"
#include "ui/dialog_placement.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/loss_warnings.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/replace_dialog.h"
#include "ui/translation_memo.h"

namespace glossator::ui {

namespace {

QString LowerText(const QString& text)
{
    return QString::fromStdString(LowerCase(text.toStdString()));
}

// Holds a field in lower case, whether the text is typed or set.
class LowerCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (input != input.toLower())  // cheap test first; the mapping below is one to one
            input = LowerText(input);
        return Acceptable;
    }
};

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

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

QFont BoldFont(QFont font)
{
    font.setBold(true);
    return font;
}

constexpr int kIdentifierNumeric = 0;
constexpr int kIdentifierAlpha = 1;

}  // namespace

TFRM_Glossator::TFRM_Glossator(TDialogs& dialogs, QWidget* parent)
    : QWidget(parent), DLG_Open(dialogs, this), dialogs_(dialogs)
{
    originalModel_ = new TMessageGridModel(state_, state_.LST_MsgOriginale, this);
    customModel_ = new TMessageGridModel(state_, state_.LST_MsgUtente, this);
    BuildControls();
    BuildLayout();
    ConnectHandlers();
    state_.SetListener(this);

    // FormCreate
    AdjustColumns();
    CurrentRow_ = 0;
    EnableControls(false);
}

TFRM_Glossator::~TFRM_Glossator()
{
    state_.SetListener(nullptr);
    // The views may not read the tables once the state frees them.
    DetachGrids();
}

// ---------------------------------------------------------------- layout

void TFRM_Glossator::BuildControls()
{
    setWindowTitle(QStringLiteral("Parlance (Version 1.1)"));
    const QFont fixedBold = BoldFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFont bold = BoldFont(font());

    Panel1 = new QFrame(this);
    Panel2 = new QFrame(this);
    Panel3 = new QFrame(Panel2);
    Panel4 = new QFrame(Panel2);
    for (QFrame* panel : {Panel1, Panel3, Panel4})
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Panel2->setFrameStyle(QFrame::NoFrame);
    gridArea_ = new QWidget(Panel2);

    const auto makeButton = [&](const QString& caption, const char* icon, QStyle::StandardPixmap fallback) {
        auto* button = new QPushButton(ThemeIcon(icon, fallback), caption, Panel1);
        button->setFont(bold);
        return button;
    };
    BTN_Salva = makeButton(QStringLiteral("&Save"), "document-save", QStyle::SP_DialogSaveButton);
    BTN_Salva->setEnabled(false);
    BTN_Find = makeButton(QStringLiteral("&Find"), "edit-find", QStyle::SP_FileDialogContentsView);
    BTN_Esci = makeButton(QStringLiteral("E&xit"), "application-exit", QStyle::SP_DialogCloseButton);
    BTN_Prev = makeButton(QStringLiteral("&Prev"), "go-up", QStyle::SP_ArrowUp);
    BTN_Next = makeButton(QStringLiteral("&Next"), "go-down", QStyle::SP_ArrowDown);

    Label8 = new QLabel(QStringLiteral("Filter"), Panel1);
    CBX_Filter = new TFilterComboBox(Panel1);
    CBX_Filter->setFont(bold);
    Label9 = new QLabel(QStringLiteral("Filtered msg"), Panel1);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto makeCounter = [&](QWidget* parent) {
        auto* counter = new QLabel(parent);
        counter->setFont(bold);
        counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        counter->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("0,000,000")) + 8);
        return counter;
    };
    LBL_FilteredMessages = makeCounter(Panel1);

    RGP_Identifier = new QGroupBox(QStringLiteral(" Identifier "), Panel1);
    RGP_IdentifierItems = new QButtonGroup(RGP_Identifier);
    auto* numeric = new QRadioButton(QStringLiteral("N&umeric"), RGP_Identifier);
    auto* alpha = new QRadioButton(QStringLiteral("&Alpha"), RGP_Identifier);
    RGP_IdentifierItems->addButton(numeric, kIdentifierNumeric);
    RGP_IdentifierItems->addButton(alpha, kIdentifierAlpha);
    alpha->setChecked(true);
    auto* radios = new QVBoxLayout(RGP_Identifier);
    radios->addWidget(numeric);
    radios->addWidget(alpha);

    CKB_Check = new QCheckBox(QStringLiteral("Check &dup"), Panel1);
    Label3 = new QLabel(QStringLiteral("Glossator 1.1"), Panel1);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(blue);

    Label1 = new QLabel(QStringLiteral("Original file"), Panel3);
    Label2 = new QLabel(QStringLiteral("Custom file"), Panel3);
    EDT_FileOriginale = new QLineEdit(Panel3);
    EDT_FileUtente = new QLineEdit(Panel3);
    for (QLineEdit* path : {EDT_FileOriginale, EDT_FileUtente})
        path->setReadOnly(true);
    // The encoding a save writes the translation in.
    LBL_Encoding = new QLabel(Panel3);
    LBL_Encoding->setObjectName(QStringLiteral("LBL_Encoding"));
    LBL_Encoding->setToolTip(QStringLiteral("The encoding the translation is saved in"));
    LBL_KindNotice = new QLabel(Panel3);
    LBL_KindNotice->setObjectName(QStringLiteral("LBL_KindNotice"));
    LBL_KindNotice->setToolTip(
        QStringLiteral("The reference has the extension .lng but is no Opera language file: read as one, every "
                       "value would lose its first and last character. Both files are read under \"All files\"."));
    // Takes the room the strip has and never widens it: the header fields keep theirs.
    LBL_KindNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const auto makeBrowse = [&]() {
        auto* button = new QToolButton(Panel3);
        button->setIcon(ThemeIcon("document-open", QStyle::SP_DialogOpenButton));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    BTN_SfogliaFileOriginale = makeBrowse();
    BTN_SfogliaFileUtente = makeBrowse();
    BTN_SfogliaFileUtente->setEnabled(false);

    Label11 = new QLabel(QStringLiteral("Language Code"), Panel3);
    Label12 = new QLabel(QStringLiteral("Language Name"), Panel3);
    Label13 = new QLabel(QStringLiteral("Charset"), Panel3);
    EDT_LanguageCode = new QLineEdit(Panel3);
    EDT_LanguageName = new QLineEdit(Panel3);
    EDT_Charset = new QLineEdit(Panel3);
    const int headerWidth = QFontMetrics(fixedBold).horizontalAdvance(QString(17, QLatin1Char('m'))) + 8;
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset}) {
        header->setFont(fixedBold);
        header->setFixedWidth(headerWidth);
    }
    EDT_LanguageCode->setValidator(new LowerCaseValidator(EDT_LanguageCode));
    EDT_Charset->setValidator(new LowerCaseValidator(EDT_Charset));

    Label5 = new QLabel(QStringLiteral("Total msg"), Panel3);
    Label6 = new QLabel(QStringLiteral("Deleted msg"), Panel3);
    Label7 = new QLabel(QStringLiteral("Inserted msg"), Panel3);
    for (QLabel* label : {Label11, Label12, Label13, Label5, Label6, Label7})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBL_TotalMessages = makeCounter(Panel3);
    LBL_DeletedMessages = makeCounter(Panel3);
    LBL_InsertedMessages = makeCounter(Panel3);

    LBL_Comment = new TCommentLabel(Panel4);
    MEM_Originale = new TTranslationMemo(Panel4);
    MEM_Originale->setReadOnly(true);
    MEM_Originale->setFocusPolicy(Qt::NoFocus);
    QPalette face = MEM_Originale->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    MEM_Originale->setPalette(face);
    MEM_Utente = new TTranslationMemo(Panel4);
    for (TTranslationMemo* memo : {MEM_Originale, MEM_Utente}) {
        memo->setFont(fixedBold);
        // They grow with the window, never below a line.
        memo->setMinimumHeight(memo->HeightForLines(1));
    }

    SGR_FileOriginale = new TMessageGridView(true, gridArea_);
    SGR_FileUtente = new TMessageGridView(false, gridArea_);
    for (TMessageGridView* grid : {SGR_FileOriginale, SGR_FileUtente}) {
        grid->setFont(fixedBold);
        grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixedBold).height() + 4);
    }
    SGR_FileOriginale->SetGridModel(originalModel_);
    SGR_FileUtente->SetGridModel(customModel_);
    SGR_FileUtente->setColumnHidden(TMessageGridModel::KeyColumn, true);
    SGR_FileUtente->SetWorkColumn(TMessageGridModel::TextColumn);
    SGR_FileOriginale->SetSelectionRow(0);
    SGR_FileUtente->SetSelectionRow(0);

    DLG_Replace = new TReplaceDialog(this);

    SPL_Memos = new QSplitter(Qt::Vertical, Panel2);
    MNU_RecentPairs = new TRecentPairsMenu(settings_, this);
    for (QToolButton* browse : {BTN_SfogliaFileOriginale, BTN_SfogliaFileUtente}) {
        browse->setMenu(MNU_RecentPairs);
        browse->setPopupMode(QToolButton::MenuButtonPopup);
    }
    BTN_SfogliaFileOriginale->setToolTip(QStringLiteral("Open the original file; the arrow lists the pairs opened last"));
    BTN_SfogliaFileUtente->setToolTip(QStringLiteral("Open the custom file; the arrow lists the pairs opened last"));
}

void TFRM_Glossator::BuildLayout()
{
    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(6, 8, 6, 6);
    side->setSpacing(7);
    side->addWidget(BTN_Salva);
    side->addWidget(BTN_Find);
    side->addWidget(BTN_Esci);
    side->addSpacing(18);
    side->addWidget(Label8);
    side->addWidget(CBX_Filter);
    side->addSpacing(6);
    side->addWidget(Label9);
    side->addWidget(LBL_FilteredMessages);
    side->addSpacing(24);
    side->addWidget(RGP_Identifier);
    side->addSpacing(18);
    side->addWidget(CKB_Check);
    side->addStretch(1);
    side->addWidget(Label3);
    side->addWidget(BTN_Prev);
    side->addWidget(BTN_Next);
    Panel1->setFixedWidth(std::max(87, side->sizeHint().width()));

    auto* paths = new QGridLayout;
    paths->setHorizontalSpacing(4);
    paths->addWidget(Label1, 0, 0);
    paths->addWidget(EDT_FileOriginale, 0, 1);
    paths->addWidget(BTN_SfogliaFileOriginale, 0, 2);
    paths->addWidget(Label2, 1, 0);
    paths->addWidget(EDT_FileUtente, 1, 1);
    paths->addWidget(BTN_SfogliaFileUtente, 1, 2);
    // Under the custom path, where the strip has a third row to spare.
    auto* notes = new QHBoxLayout;
    notes->setSpacing(12);
    notes->addWidget(LBL_Encoding);
    notes->addWidget(LBL_KindNotice, 1);
    paths->addLayout(notes, 2, 1, 1, 2);
    paths->setColumnStretch(1, 1);

    auto* headers = new QGridLayout;
    headers->setVerticalSpacing(1);
    headers->setHorizontalSpacing(4);
    const QList<QPair<QLabel*, QWidget*>> headerRows = {
        {Label11, EDT_LanguageCode}, {Label12, EDT_LanguageName}, {Label13, EDT_Charset}};
    const QList<QPair<QLabel*, QWidget*>> counterRows = {
        {Label5, LBL_TotalMessages}, {Label6, LBL_DeletedMessages}, {Label7, LBL_InsertedMessages}};
    for (int row = 0; row < 3; ++row) {
        headers->addWidget(headerRows[row].first, row, 0);
        headers->addWidget(headerRows[row].second, row, 1);
        headers->addWidget(counterRows[row].first, row, 3);
        headers->addWidget(counterRows[row].second, row, 4);
    }
    headers->setColumnMinimumWidth(2, 12);

    auto* top = new QHBoxLayout(Panel3);
    top->setContentsMargins(4, 3, 4, 3);
    top->addLayout(paths, 1);
    top->addSpacing(12);
    top->addLayout(headers);

    auto* bottom = new QVBoxLayout(Panel4);
    bottom->setContentsMargins(4, 4, 4, 4);
    bottom->setSpacing(4);
    bottom->addWidget(LBL_Comment);
    bottom->addWidget(MEM_Originale, 1);
    bottom->addWidget(MEM_Utente, 1);

    // The grids and the memos share the height as the user drags their border;
    // at first each memo has room for three lines.
    SPL_Memos->addWidget(gridArea_);
    SPL_Memos->addWidget(Panel4);
    SPL_Memos->setChildrenCollapsible(false);
    SPL_Memos->setStretchFactor(0, 3);
    SPL_Memos->setStretchFactor(1, 1);
    SPL_Memos->setSizes({394, 2 * MEM_Utente->HeightForLines(3) + 12 + 2 * Panel4->frameWidth()});

    auto* middle = new QVBoxLayout(Panel2);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(Panel3);
    middle->addWidget(SPL_Memos, 1);

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(Panel2, 1);
    window->addWidget(Panel1);

    // Tab order: the side column first, then grids, top strip and memo.
    const QList<QWidget*> order = {BTN_Salva,         BTN_Esci,          BTN_Find,       CBX_Filter,
                                   BTN_Prev,          BTN_Next,          RGP_Identifier, CKB_Check,
                                   SGR_FileOriginale, SGR_FileUtente,    EDT_FileOriginale, EDT_FileUtente,
                                   EDT_Charset,       EDT_LanguageName,  EDT_LanguageCode, MEM_Utente};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QAbstractButton* radio : RGP_IdentifierItems->buttons())
        setTabOrder(RGP_Identifier, radio);

    setMinimumSize(800, 600);
    resize(800, 600);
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
    // Every change counts, whatever made it: typing, Delete, a context menu, a paste.
    connect(EDT_Charset, &QLineEdit::textChanged, this, &TFRM_Glossator::EDT_CharsetChange);
    connect(EDT_LanguageCode, &QLineEdit::textChanged, this,
            [this] { HeaderFieldEdited(THeaderField::LanguageCode); });
    connect(EDT_LanguageName, &QLineEdit::textChanged, this,
            [this] { HeaderFieldEdited(THeaderField::LanguageName); });
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset})
        header->installEventFilter(this);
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
    if (state_.LST_MsgOriginale.Empty())
        SGR_FileUtente->SetSelectionRow(0);
    const QFontMetrics metrics(SGR_FileOriginale->font());
    // 2 px before the key as the cell draws it and 4 px between the longest key and its text;
    // a key of several sections shows its section before it.
    // It never takes more than a third of the grid: longer keys are elided.
    const int keyWidth = std::min(state_.ShownKeyLength() * metrics.horizontalAdvance(QLatin1Char('0')) + 2 + 4,
                                  SGR_FileOriginale->width() / 3);
    // Column 1 takes the rest of the width (the last section stretches).
    SGR_FileOriginale->setColumnWidth(TMessageGridModel::KeyColumn, keyWidth);
    SGR_FileUtente->setColumnWidth(TMessageGridModel::KeyColumn, keyWidth);
}

void TFRM_Glossator::EnableControls(bool on)
{
    if (on) {
        ShowCounters();
    } else {
        for (QLabel* counter : {LBL_DeletedMessages, LBL_FilteredMessages, LBL_InsertedMessages, LBL_TotalMessages})
            SetLabelText(counter, QString());
        MEM_Originale->SetText(QString());
        LBL_Comment->ShowComment(QString());
        MemoStoredText_.clear();
        MEM_Utente->SetText(QString());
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
    SetLabelText(LBL_FilteredMessages, locale.toString(qlonglong{state_.FilteredCount}));
}

// ---------------------------------------------------------------- document changes

void TFRM_Glossator::MessagesChanged(const std::vector<int>& positions)
{
    customModel_->PositionsChanged(positions);
    // A change the memo did not make (a replace) shows in it at once, so
    // that typing there goes on from the new text.
    const int current = customModel_->TablePosition(CurrentRow_);
    if (storingMemo_ || current < 0 || !std::binary_search(positions.begin(), positions.end(), current))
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

void TFRM_Glossator::HeaderFieldChanged(THeaderField field)
{
    SetEditText(HeaderEdit(field), QString::fromStdString(state_.HeaderField(field)));
}

void TFRM_Glossator::FileChanged()
{
    // The fields show the names; the document keeps the bytes that open the files.
    SetEditText(EDT_FileOriginale, ShownFileName(state_.ReferencePath()));
    SetEditText(EDT_FileUtente, ShownFileName(state_.CustomPath()));
    ShowEncoding();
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
    state_.SetUncommittedText(MemoEdited());
    ShowUnsaved();
}

void TFRM_Glossator::ShowUnsaved()
{
    BTN_Salva->setEnabled(state_.Unsaved());
}

// ---------------------------------------------------------------- handlers

template <class Steps>
void TFRM_Glossator::Guarded(Steps steps)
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
            CommitEdit();
            SendKeyToCustomGrid(Qt::Key_Down, modifiers);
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
    // chosen by the status of the custom message there.
    const int filter = CBX_Filter->currentIndex();
    const auto& custom = state_.LST_MsgUtente.Entries();
    const std::size_t count = static_cast<std::size_t>(table.Count());
    std::vector<int> positions;
    if (filter == 0)
        positions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (filter == 0 || (i < custom.size() && custom[i].message.Status == filter))
            positions.push_back(static_cast<int>(i));
    }
    positions.shrink_to_fit();
    return positions;
}

void TFRM_Glossator::FillOriginalGrid()
{
    originalModel_->Fill(FilteredPositions(state_.LST_MsgOriginale));
    SGR_FileOriginale->SetSelectionRow(0);
}

void TFRM_Glossator::FillCustomGrid()
{
    // Tables of one length pair row by row, so the reference grid's walk
    // already chose these rows: no second pass over a million records.
    const bool paired = state_.LST_MsgUtente.Count() == state_.LST_MsgOriginale.Count();
    customModel_->Fill(paired ? originalModel_->Positions() : FilteredPositions(state_.LST_MsgUtente));
    SGR_FileUtente->SetSelectionRow(0);
    state_.FilteredCount = customModel_->FilledCount();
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
    MEM_Originale->SetText(originalModel_->Text(row));
    LBL_Comment->ShowComment(QString::fromStdString(state_.ReferenceComment(originalModel_->TablePosition(row))));
    MEM_Utente->SetText(RowSavedText_);
    ReportMemoEdit();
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

void TFRM_Glossator::CommitEdit()
{
    if (!MEM_Utente->Modified())
        return;
    const int position = customModel_->TablePosition(CurrentRow_);
    if (position < 0)
        return;
    {
        const QScopedValueRollback storing(storingMemo_, true);
        state_.Edit(TranslationEdit::MessageText(position, MEM_Utente->Text().toStdString()));
    }
    MemoStoredText_ = MEM_Utente->Text();
    ReportMemoEdit();
}

// ---------------------------------------------------------------- file commands

bool TFRM_Glossator::ConfirmSave()
{
    if (!Unsaved())
        return true;
    CommitEdit();
    if (!dialogs_.Confirm(this, QStringLiteral("Do you want to save the current language file?")))
        return true;
    if (state_.SaveWouldShrink() &&
        !dialogs_.ConfirmRisk(
            this, ShrinkingSaveQuestion(state_.CustomPath(), state_.MessagesInFile(), state_.MessagesToWrite())))
        return false;
    state_.SaveCustomFile();
    return true;
}

void TFRM_Glossator::BTN_SalvaClick()
{
    Guarded([this] { ConfirmSave(); });
}

void TFRM_Glossator::BTN_EsciClick()
{
    Guarded([this] {
        if (!ConfirmSave())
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
            if (!ConfirmSave()) {
                event->ignore();
                return;
            }
        } catch (const std::exception& error) {
            dialogs_.Error(this, QString::fromUtf8(error.what()));
            event->ignore();
            return;
        }
    }
    DLG_Replace->close();
    settings_.SaveWindow(this, SPL_Memos);
    event->accept();
}

void TFRM_Glossator::BTN_SfogliaFileOriginaleClick()
{
    Guarded([this] {
        if (!ConfirmSave())
            return;
        DLG_Open.FileMustExist = true;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Reference);
        BTN_SfogliaFileUtente->setEnabled(false);
        EnableControls(false);
        BTN_Salva->setEnabled(false);
        if (!DLG_Open.Execute()) {
            if (!state_.CustomPath().empty()) {
                EnableControls(true);
                BTN_SfogliaFileUtente->setEnabled(true);
                LoadRow(CurrentRow_);
            }
            // Cancelling loses no unsaved-changes mark.
            ShowUnsaved();
            return;
        }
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
        DetachGrids();
        ClearGrid(SGR_FileOriginale);
        ClearGrid(SGR_FileUtente);
        state_.SetReferencePath(DLG_Open.FilePath);
        SetLabelText(LBL_KindNotice, QString());
        // The message tables go before the file is read, also when it cannot be.
        state_.CloseMessages();
        TextLines lines = ReadLines(state_.ReferencePath());
        if (fileKind == fkLng && OpenAsAnyKind(lines, identifierKind))
            fileKind = fkAny;
        state_.LoadReference(std::move(lines), fileKind, identifierKind);
        BTN_SfogliaFileUtente->setEnabled(true);
        referenceKind_ = fileKind;
        settings_.SetLastFolder(TFileRole::Reference, state_.ReferencePath());
        if (!state_.ReferenceHoldsMessages())
            dialogs_.Warning(this, NoMessagesWarning(state_.ReferencePath(), fileKind, identifierKind));
    });
}

void TFRM_Glossator::BTN_SfogliaFileUtenteClick()
{
    Guarded([this] {
        if (!ConfirmSave())
            return;
        DLG_Open.FileMustExist = false;
        DLG_Open.Folder = settings_.LastFolder(TFileRole::Custom);
        if (!DLG_Open.Execute())
            return;
        const TFileKind oldFileKind = state_.FileKind;
        const std::string oldPath = state_.CustomPath();
        const int oldRow = CurrentRow_;
        const int oldTop = SGR_FileUtente->TopRow();
        state_.FileKind = static_cast<TFileKind>(DLG_Open.FilterIndex);
        // The merge reads the file before it touches a table; when it cannot,
        // the window shows the translation it had.
        std::vector<int> originalRows = originalModel_->TakePositions();
        std::vector<int> customRows = customModel_->TakePositions();
        state_.SetCustomPath(DLG_Open.FilePath);
        try {
            state_.MergeCustomFile(state_.CustomPath());
        } catch (...) {
            state_.FileKind = oldFileKind;
            state_.SetCustomPath(oldPath);
            originalModel_->Fill(std::move(originalRows));
            customModel_->Fill(std::move(customRows));
            SGR_FileOriginale->SetSelectionRow(oldRow);
            SGR_FileUtente->SetSelectionRow(oldRow);
            SGR_FileUtente->SetTopRow(oldTop);
            ShowUnsaved();
            throw;
        }
        ClearGrid(SGR_FileUtente);
        CBX_Filter->setCurrentIndex(0);
        CBX_FilterChange();
        EnableControls(true);
        ShowUnsaved();
        settings_.SetLastFolder(TFileRole::Custom, state_.CustomPath());
        settings_.AddRecentPair({state_.ReferencePath(), referenceKind_, state_.CustomPath(), state_.FileKind,
                                 state_.IdentifierKind == idNumeric});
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
    // One edit, however many messages it changes.
    std::vector<TranslationEdit::NewText> texts;
    const int rows = customModel_->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int position = MatchInRow(row);
        const int tablePosition = customModel_->TablePosition(row);
        if (position > 0 && tablePosition >= 0)
            texts.push_back({tablePosition, ReplacedText(row, position)});
    }
    if (texts.empty()) {
        dialogs_.Warning(this, QStringLiteral("Search string not found"));
        return false;
    }
    state_.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
    return true;
}

void TFRM_Glossator::DLG_ReplaceReplace()
{
    Guarded([this] {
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

}  // namespace glossator::ui
