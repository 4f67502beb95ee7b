/*
 * Creates the widgets of the main window and arranges them in layouts, in two separate passes.
 * BuildControls makes the panels first and then the widgets that stand on them, and BuildLayout
 * afterwards places those same widgets through the members both passes share. The layout pass also
 * places widgets that BuildControls does not make, among them PNL_PreTranslation and
 * PNL_Suggestions, so these must exist before it runs. After that, ShowHelperLanguages is the one
 * function here that moves the border between grids and memos, when the helper texts need more or
 * less room.
 */
#include "ui/Glossator_Main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/case_mapping.h"
#include "ui/button_keys.h"
#include "ui/comment_label.h"
#include "ui/dialog_placement.h"
#include "ui/elided_label.h"
#include "ui/file_names.h"
#include "ui/filter_combo.h"
#include "ui/grid_pair.h"
#include "ui/helper_texts.h"
#include "ui/languages_dock.h"
#include "ui/mark_signs.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"
#include "ui/recent_pairs_menu.h"
#include "ui/replace_dialog.h"
#include "ui/status_color.h"
#include "ui/suggestions_panel.h"
#include "ui/translation_memo.h"
#include "ui/window_spelling.h"

// The window's controls and how they are laid out.
namespace glossator::ui {

namespace {

// Goes through UTF-8, the encoding toStdString and fromStdString use, because LowerCase works on a
// std::string.
QString LowerText(const QString& text)
{
    return QString::fromStdString(LowerCase(text.toStdString()));
}

// Holds a field in lower case, whether the text is typed or set.
class LowerCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place and accepts it, so no keystroke is refused: "UTF-8" simply
    // becomes "utf-8" in the field. The cursor position is left alone, which relies on the mapping
    // keeping the length of the text.
    State validate(QString& input, int&) const override
    {
        if (input != input.toLower())  // cheap test first; the mapping below is one to one
            input = LowerText(input);
        return Acceptable;
    }
};

// The desktop's icon theme comes first; the style's own pixmap stands in where the theme has no
// icon of that name, as on platforms without icon themes.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

// Takes the font by value, so the caller's font, often the window's own, stays as it was.
QFont BoldFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Works on a copy of the palette and sets it back, since palette() gives no way to change it in
// place. Without a colour group, setColor covers the active, inactive and disabled states alike,
// so the colour also stays on a disabled label.
void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, color);
    widget->setPalette(colours);
}

// The parent owns the button. An ampersand in the caption makes the next letter the Alt shortcut,
// so the letters must stay distinct across the window, in each translation too.
QPushButton* MakeSideButton(QWidget* parent, const QFont& font, const QString& caption, const char* icon,
                           QStyle::StandardPixmap fallback)
{
    auto* button = new QPushButton(ThemeIcon(icon, fallback), caption, parent);
    button->setFont(font);
    PressWithSpaceOnlyWhenFocusShows(button);
    return button;
}

// A counter's box: right-aligned figures, wide enough for millions.
QLabel* MakeCounter(QWidget* parent, const QFont& font)
{
    auto* counter = new QLabel(parent);
    counter->setFont(font);
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Measured in the font the figures are drawn in: nine characters of "0,000,000" plus 8 pixels.
    // Call it with the final font, as a later change of font would not renew this width.
    counter->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("0,000,000")) + 8);
    // A taller neighbour (the merge notice, wrapped) must not stretch it.
    counter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return counter;
}

// Without focus the button stays out of the tab order, and a click on it leaves the caret where it
// was. Menus and tooltips follow in BuildBrowseMenus.
QToolButton* MakeBrowseButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(ThemeIcon("document-open", QStyle::SP_DialogOpenButton));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// Order matters here: a widget's parent must exist before the widget, and some widgets take others
// in their constructors. The members state_, settings_ and grids_ are used on the way, so they
// must be ready before the call.
void TFRM_Glossator::BuildControls()
{
    // The program's name and version, which no language changes.
    setWindowTitle(QStringLiteral("Parlance (Version 1.1)"));
    // One font for header fields, memos and grids, so that the same text has the same width in
    // each of them.
    const QFont fixedBold = BoldFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    Panel1 = new QFrame(this);
    Panel2 = new QFrame(this);
    Panel3 = new QFrame(Panel2);
    Panel4 = new QFrame(Panel2);
    for (QFrame* panel : {Panel1, Panel3, Panel4})
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Panel2 only holds the other parts, which draw their own frames; a frame here would double
    // theirs.
    Panel2->setFrameStyle(QFrame::NoFrame);
    gridArea_ = new QWidget(Panel2);

    BuildSideColumn();
    BuildFileRows();
    BuildHeaderFields(fixedBold);
    BuildMemos(fixedBold);
    BuildGrids(fixedBold);
    // The dock comes before the helper texts, which take its worker, and both come after
    // BuildMemos, because MEM_Utente is dereferenced for the helper texts.
    DCK_Languages = new TLanguagesDock(state_, settings_, Panel2);
    PNL_HelperTexts = new THelperTexts(state_, DCK_Languages->Worker(), *MEM_Utente, Panel4);

    DLG_Replace = new TReplaceDialog(this);
    // Stays empty until LayOutMemos puts the grids' side and Panel4 into it, in that order;
    // ShowHelperLanguages relies on there being two parts.
    SPL_Memos = new QSplitter(Qt::Vertical, Panel2);
    // Needs the browse buttons that BuildFileRows made.
    BuildBrowseMenus();
}

// Creates the widgets of Panel1 but gives them no position; LayOutSideColumn does that. Save,
// Export and Import start disabled, so whatever makes them usable must enable them.
void TFRM_Glossator::BuildSideColumn()
{
    const QFont bold = BoldFont(font());
    BTN_Salva = MakeSideButton(Panel1, bold, tr("&Save"), "document-save", QStyle::SP_DialogSaveButton);
    BTN_Salva->setEnabled(false);
    // Beside Save and smaller: the file goes elsewhere, in another format.
    BTN_Export = MakeSideButton(Panel1, font(), tr("Expor&t..."), "document-export", QStyle::SP_ArrowRight);
    BTN_Import = MakeSideButton(Panel1, font(), tr("I&mport..."), "document-import", QStyle::SP_ArrowLeft);
    BTN_Export->setToolTip(tr("Write the translation to a PO or XLIFF file for a translation platform"));
    BTN_Import->setToolTip(tr("Take the translations of a PO or XLIFF file from a translation platform; "
                              "Undo takes them back"));
    for (QPushButton* button : {BTN_Export, BTN_Import})
        button->setEnabled(false);
    BTN_Find = MakeSideButton(Panel1, bold, tr("&Find"), "edit-find", QStyle::SP_FileDialogContentsView);
    BTN_Esci = MakeSideButton(Panel1, bold, tr("E&xit"), "application-exit", QStyle::SP_DialogCloseButton);
    BTN_Prev = MakeSideButton(Panel1, bold, tr("&Prev"), "go-up", QStyle::SP_ArrowUp);
    BTN_Next = MakeSideButton(Panel1, bold, tr("&Next"), "go-down", QStyle::SP_ArrowDown);

    Label8 = new QLabel(tr("Filter"), Panel1);
    CBX_Filter = new TFilterComboBox(Panel1);
    CBX_Filter->setFont(bold);
    Label9 = new QLabel(tr("Filtered msg"), Panel1);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBL_FilteredMessages = MakeCounter(Panel1, bold);

    RGP_Identifier = new QGroupBox(tr(" Identifier "), Panel1);
    // The button group draws nothing: it ties an id to each radio button, so that the choice can
    // be read as kIdentifierNumeric or kIdentifierAlpha. The group box owns it.
    RGP_IdentifierItems = new QButtonGroup(RGP_Identifier);
    auto* numeric = new QRadioButton(tr("N&umeric"), RGP_Identifier);
    auto* alpha = new QRadioButton(tr("&Alpha"), RGP_Identifier);
    RGP_IdentifierItems->addButton(numeric, kIdentifierNumeric);
    RGP_IdentifierItems->addButton(alpha, kIdentifierAlpha);
    // One button is checked from the start. The group is exclusive by default, so the user can
    // move the choice but never clear it.
    alpha->setChecked(true);
    auto* radios = new QVBoxLayout(RGP_Identifier);
    radios->addWidget(numeric);
    radios->addWidget(alpha);

    CKB_Check = new QCheckBox(tr("Check &dup"), Panel1);
    Label3 = new QLabel(QStringLiteral("Glossator 1.1"), Panel1);
    SetTextColor(Label3, QColor(0, 0, 255));
}

// The path fields are read-only: a path can be selected and copied there but not typed. Of the
// three browse buttons only the original's starts enabled, so the reference is the first file to
// be picked.
void TFRM_Glossator::BuildFileRows()
{
    Label1 = new QLabel(tr("Original file"), Panel3);
    Label2 = new QLabel(tr("Custom file"), Panel3);
    LabelPrevious = new QLabel(tr("Previous file"), Panel3);
    EDT_FileOriginale = new QLineEdit(Panel3);
    EDT_FileUtente = new QLineEdit(Panel3);
    EDT_FilePrecedente = new QLineEdit(Panel3);
    for (QLineEdit* path : {EDT_FileOriginale, EDT_FileUtente, EDT_FilePrecedente})
        path->setReadOnly(true);
    EDT_FilePrecedente->setToolTip(PreviousFileToolTip());
    // The encoding a save writes the translation in.
    LBL_Encoding = new QLabel(Panel3);
    LBL_Encoding->setObjectName(QStringLiteral("LBL_Encoding"));
    LBL_FileFindings = new QLabel(Panel3);
    LBL_FileFindings->setObjectName(QStringLiteral("LBL_FileFindings"));
    // The label shows a picture only, so a screen reader needs this name to have something to say.
    LBL_FileFindings->setAccessibleName(tr("The file's findings"));
    // The sign is sized by the label's font, cap height plus 5, so it fits a line of text. The
    // pixel ratio is read once, at build time, to draw it sharp on a scaled screen.
    LBL_FileFindings->setPixmap(
        WarningSignPixmap(QFontMetrics(LBL_FileFindings->font()).capHeight() + 5, devicePixelRatio()));
    LBL_FileFindings->hide();
    LBL_KindNotice = new QLabel(Panel3);
    LBL_KindNotice->setObjectName(QStringLiteral("LBL_KindNotice"));
    LBL_KindNotice->setToolTip(
        tr("The reference has the extension .lng but is no Opera language file: read as one, every "
           "value would lose its first and last character. Both files are read under \"All files\"."));
    // Takes the room the strip has and never widens it: the header fields keep theirs.
    LBL_KindNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    BTN_SfogliaFileOriginale = MakeBrowseButton(Panel3);
    BTN_SfogliaFileUtente = MakeBrowseButton(Panel3);
    BTN_SfogliaFilePrecedente = MakeBrowseButton(Panel3);
    BTN_SfogliaFileUtente->setEnabled(false);
    BTN_SfogliaFilePrecedente->setEnabled(false);
}

// Makes the right half of the top strip: the three header fields, the counters and the merge
// notice. LayOutTopStrip sets them in rows.
void TFRM_Glossator::BuildHeaderFields(const QFont& fixedBold)
{
    Label11 = new QLabel(tr("Language Code"), Panel3);
    Label12 = new QLabel(tr("Language Name"), Panel3);
    Label13 = new QLabel(tr("Charset"), Panel3);
    EDT_LanguageCode = new QLineEdit(Panel3);
    EDT_LanguageName = new QLineEdit(Panel3);
    EDT_Charset = new QLineEdit(Panel3);
    // Room for seventeen letters m in the fixed font plus 8 pixels; the width is fixed, so spare
    // width in the strip goes to the paths.
    const int headerWidth = QFontMetrics(fixedBold).horizontalAdvance(QString(17, QLatin1Char('m'))) + 8;
    for (QLineEdit* header : {EDT_LanguageCode, EDT_LanguageName, EDT_Charset}) {
        header->setFont(fixedBold);
        header->setFixedWidth(headerWidth);
    }
    // QLineEdit does not take ownership of its validator, so the field is passed as the parent and
    // deletes it. The language name gets none and keeps its capitals.
    EDT_LanguageCode->setValidator(new LowerCaseValidator(EDT_LanguageCode));
    EDT_Charset->setValidator(new LowerCaseValidator(EDT_Charset));

    const QFont bold = BoldFont(font());
    Label5 = new QLabel(tr("Total msg"), Panel3);
    Label6 = new QLabel(tr("Deleted msg"), Panel3);
    Label7 = new QLabel(tr("Inserted msg"), Panel3);
    for (QLabel* label : {Label11, Label12, Label13, Label5, Label6, Label7})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBL_TotalMessages = MakeCounter(Panel3, bold);
    LBL_DeletedMessages = MakeCounter(Panel3, bold);
    LBL_InsertedMessages = MakeCounter(Panel3, bold);
    LBL_MergeNotice = new QLabel(Panel3);
    LBL_MergeNotice->setWordWrap(true);
    // A wrapped label needs a limit to wrap at; without one a long notice could ask for width that
    // the paths would lose.
    LBL_MergeNotice->setMaximumWidth(220);
    LBL_MergeNotice->hide();
    // Captioned in the colours of their filter items and marker signs.
    LabelWarnings = new QLabel(tr("Warnings"), Panel3);
    // Short, so the counters' column keeps its width; the tooltip names the filter item.
    LabelChanged = new QLabel(tr("Changed"), Panel3);
    LBL_WarningMessages = MakeCounter(Panel3, bold);
    LBL_ChangedMessages = MakeCounter(Panel3, bold);
    for (QLabel* label : {LabelWarnings, LabelChanged})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {LabelWarnings, LBL_WarningMessages})
        SetTextColor(label, WarningMarkColor());
    for (QLabel* label : {LabelChanged, LBL_ChangedMessages})
        SetTextColor(label, ChangedMarkColor());
    LBL_WarningMessages->setToolTip(tr("Messages with findings not accepted, and the file's own findings as one"));
    LBL_ChangedMessages->setToolTip(ChangedCounterToolTip());
    // Read back from the counter, so caption and figure show the same words even if the text is
    // changed above.
    LabelChanged->setToolTip(LBL_ChangedMessages->toolTip());
}

// Makes the contents of Panel4 except the helper texts and the pre-translation strip. The two
// memos share class, font and minimum height, and differ in that the original can be neither
// edited nor focused.
void TFRM_Glossator::BuildMemos(const QFont& fixedBold)
{
    LBL_Comment = new TCommentLabel(Panel4);
    MEM_Originale = new TTranslationMemo(Panel4);
    MEM_Originale->SetEditable(false);
    MEM_Originale->setFocusPolicy(Qt::NoFocus);
    QPalette face = MEM_Originale->palette();
    // The original memo takes the button colour as its background, so it looks like part of the
    // panel and not like a field to type in.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    MEM_Originale->setPalette(face);
    MEM_Utente = new TTranslationMemo(Panel4);
    for (TTranslationMemo* memo : {MEM_Originale, MEM_Utente}) {
        memo->setFont(fixedBold);
        // They grow with the window, never below a line.
        memo->setMinimumHeight(memo->HeightForLines(1));
    }

    // The line under the memos: the current message's findings and marks.
    PNL_Findings = new QWidget(Panel4);
    LBL_Findings = new TElidedLabel(PNL_Findings);
    LBL_Findings->setObjectName(QStringLiteral("LBL_Findings"));
    SetTextColor(LBL_Findings, WarningMarkColor());
    LBL_SourceChanged = new QLabel(PNL_Findings);
    LBL_SourceChanged->setObjectName(QStringLiteral("LBL_SourceChanged"));
    // The text is set once here; later code only has to show or hide the label.
    LBL_SourceChanged->setText(QString(kChangedSign) + QLatin1Char(' ') + tr("Original changed: Enter reviews it"));
    LBL_SourceChanged->setToolTip(tr("The original text differs from the previous file's; the original memo shows how"));
    SetTextColor(LBL_SourceChanged, ChangedMarkColor());
    LBL_Filled = new QLabel(PNL_Findings);
    LBL_Filled->setObjectName(QStringLiteral("LBL_Filled"));
    SetTextColor(LBL_Filled, FilledMarkColor());
    LBL_Filled->hide();
    BTN_Accept = new QPushButton(tr("Accept"), PNL_Findings);
    BTN_Accept->setToolTip(tr("These findings are intended: keep them silent until either text changes (Ctrl+Shift+A)"));
    // A click on Accept leaves the focus in the memo, so typing can go on at once. The keyboard
    // has the shortcut named in the tooltip.
    BTN_Accept->setFocusPolicy(Qt::NoFocus);
    // The line keeps its height from message to message.
    QSizePolicy keepsRoom = BTN_Accept->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    BTN_Accept->setSizePolicy(keepsRoom);
    BTN_Accept->hide();
    LBL_SourceChanged->hide();
    // Hiding the whole panel gives its height back to the memos. Hiding Accept alone does not,
    // because of the retained size set above.
    PNL_Findings->hide();
}

// Both grids get the same font and row height, so that equal rows stand at equal heights side by
// side. Attach needs both views, hence it comes last.
void TFRM_Glossator::BuildGrids(const QFont& fixedBold)
{
    SGR_FileOriginale = new TMessageGridView(gridArea_);
    SGR_FileUtente = new TMessageGridView(gridArea_);
    for (TMessageGridView* grid : {SGR_FileOriginale, SGR_FileUtente}) {
        grid->setFont(fixedBold);
        // The row height follows the font's height plus 4 pixels. It is not measured again, so a
        // new grid font needs this line again.
        grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixedBold).height() + 4);
    }
    grids_->Attach(SGR_FileOriginale, SGR_FileUtente);
}

void TFRM_Glossator::BuildBrowseMenus()
{
    // One menu serves both buttons. QToolButton::setMenu does not take ownership, so the window is
    // its parent.
    MNU_RecentPairs = new TRecentPairsMenu(settings_, this);
    for (QToolButton* browse : {BTN_SfogliaFileOriginale, BTN_SfogliaFileUtente}) {
        browse->setMenu(MNU_RecentPairs);
        // With MenuButtonPopup a click on the button itself still browses, and only the arrow
        // opens the menu.
        browse->setPopupMode(QToolButton::MenuButtonPopup);
    }
    BTN_SfogliaFileOriginale->setToolTip(tr("Open the original file; the arrow lists the pairs opened last"));
    BTN_SfogliaFileUtente->setToolTip(tr("Open the custom file; the arrow lists the pairs opened last"));
    MNU_Previous = new QMenu(this);
    ACT_ClearPrevious = MNU_Previous->addAction(tr("Clear"));
    // Nothing has been opened yet, so there is nothing to clear.
    ACT_ClearPrevious->setEnabled(false);
    BTN_SfogliaFilePrecedente->setMenu(MNU_Previous);
    BTN_SfogliaFilePrecedente->setPopupMode(QToolButton::MenuButtonPopup);
    BTN_SfogliaFilePrecedente->setToolTip(
        tr("Open the previous version of the original file, to see which texts changed; the arrow clears it"));
}

// Must run once, after BuildControls and after SetUpMachine, whose strip LayOutMemos places. The
// three helpers fill Panel1, Panel3 and the splitter; then Panel3 and the splitter are stacked in
// Panel2, and Panel1 is set to its right.
void TFRM_Glossator::BuildLayout()
{
    LayOutSideColumn();
    LayOutTopStrip();
    LayOutMemos();

    auto* middle = new QVBoxLayout(Panel2);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(Panel3);
    // Stretch 1 gives the splitter all spare height, and the top strip above keeps what it needs.
    middle->addWidget(SPL_Memos, 1);

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(Panel2, 1);
    window->addWidget(Panel1);

    SetTabOrder();
    setMinimumSize(800, 600);
    // The starting size equals the minimum, so the window can grow from here but not shrink.
    resize(800, 600);
}

void TFRM_Glossator::LayOutSideColumn()
{
    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(6, 8, 6, 6);
    side->setSpacing(7);
    side->addWidget(BTN_Salva);
    side->addWidget(BTN_Export);
    side->addWidget(BTN_Import);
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
    // The stretch takes the spare height, which keeps the name, Prev and Next at the bottom of the
    // column.
    side->addStretch(1);
    side->addWidget(Label3);
    side->addWidget(BTN_Prev);
    side->addWidget(BTN_Next);
    // Must follow the last addWidget, as the hint counts only what the layout holds by then. With
    // a hint of 70 the column is 87 wide; with longer translated captions and a hint of 110 it is
    // 110, so that no caption is cut.
    Panel1->setFixedWidth(std::max(87, side->sizeHint().width()));
}

// Sets two grids side by side in Panel3: paths with their notes on the left, taking spare width,
// and header fields with counters on the right. Both grids are made without a parent; addLayout
// hands them to the strip's layout at the end.
void TFRM_Glossator::LayOutTopStrip()
{
    auto* paths = new QGridLayout;
    paths->setHorizontalSpacing(4);
    paths->addWidget(Label1, 0, 0);
    paths->addWidget(EDT_FileOriginale, 0, 1);
    paths->addWidget(BTN_SfogliaFileOriginale, 0, 2);
    paths->addWidget(Label2, 1, 0);
    paths->addWidget(EDT_FileUtente, 1, 1);
    paths->addWidget(BTN_SfogliaFileUtente, 1, 2);
    // Under the custom path: what it is saved in and what is wrong with it as a whole.
    auto* notes = new QHBoxLayout;
    notes->setSpacing(12);
    auto* encoding = new QHBoxLayout;
    encoding->setSpacing(4);
    encoding->addWidget(LBL_Encoding);
    encoding->addWidget(LBL_FileFindings);
    notes->addLayout(encoding);
    notes->addWidget(Spelling().StatusLabel());
    notes->addWidget(LBL_KindNotice, 1);
    // Row 2, spanning the path column and the button column, so the notes begin exactly under the
    // custom path.
    paths->addLayout(notes, 2, 1, 1, 2);
    paths->addWidget(LabelPrevious, 3, 0);
    paths->addWidget(EDT_FilePrecedente, 3, 1);
    paths->addWidget(BTN_SfogliaFilePrecedente, 3, 2);
    paths->setColumnStretch(1, 1);

    auto* headers = new QGridLayout;
    headers->setVerticalSpacing(1);
    headers->setHorizontalSpacing(4);
    const QList<QPair<QLabel*, QWidget*>> headerRows = {
        {Label11, EDT_LanguageCode}, {Label12, EDT_LanguageName}, {Label13, EDT_Charset}};
    const QList<QPair<QLabel*, QWidget*>> counterRows = {
        {Label5, LBL_TotalMessages}, {Label6, LBL_DeletedMessages}, {Label7, LBL_InsertedMessages}};
    // Each row joins two lists: row 0 has the language code in columns 0 and 1 and the total in
    // columns 3 and 4. Both lists must keep at least three entries.
    for (int row = 0; row < 3; ++row) {
        headers->addWidget(headerRows[row].first, row, 0);
        headers->addWidget(headerRows[row].second, row, 1);
        headers->addWidget(counterRows[row].first, row, 3);
        headers->addWidget(counterRows[row].second, row, 4);
    }
    // The marks' counters under the statuses' (the header fields leave the row free).
    headers->addWidget(LabelWarnings, 3, 0);
    // Column 1 is as wide as the header fields; left alignment keeps the counter at its own width
    // instead of stretching it across.
    headers->addWidget(LBL_WarningMessages, 3, 1, Qt::AlignLeft);
    headers->addWidget(LabelChanged, 3, 3);
    headers->addWidget(LBL_ChangedMessages, 3, 4);
    // Column 2 holds no widget and serves as the gap between header fields and counters.
    headers->setColumnMinimumWidth(2, 12);
    // Why Save is on at once, beside the counters it explains.
    headers->addWidget(LBL_MergeNotice, 0, 5, 4, 1);

    auto* top = new QHBoxLayout(Panel3);
    top->setContentsMargins(4, 3, 4, 3);
    top->addLayout(paths, 1);
    top->addSpacing(12);
    top->addLayout(headers);
}

// Stacks Panel4 from the comment down to the pre-translation strip, then nests the parts above it:
// grids beside the languages, suggestions under both, and all that over Panel4 in the vertical
// splitter. Adding a widget to a splitter or layout also gives it a new parent.
void TFRM_Glossator::LayOutMemos()
{
    auto* bottom = new QVBoxLayout(Panel4);
    bottom->setContentsMargins(4, 4, 4, 4);
    bottom->setSpacing(4);
    bottom->addWidget(LBL_Comment);
    // Both memos have stretch 1, so they share spare height equally, while the texts between and
    // below them keep their own height.
    bottom->addWidget(MEM_Originale, 1);
    bottom->addWidget(PNL_HelperTexts);
    bottom->addWidget(MEM_Utente, 1);
    auto* findings = new QHBoxLayout(PNL_Findings);
    findings->setContentsMargins(0, 0, 0, 0);
    findings->setSpacing(8);
    findings->addWidget(LBL_SourceChanged);
    findings->addWidget(LBL_Filled);
    findings->addWidget(LBL_Findings, 1);
    findings->addWidget(BTN_Accept);
    bottom->addWidget(PNL_Findings);
    bottom->addWidget(PNL_PreTranslation);

    // The grids and the memos share the height as the user drags their border;
    // at first each memo has room for three lines.
    // The Languages list stands beside the grids; the suggestions take their
    // room from both, under them; the memos keep theirs.
    auto* besideGrids = new QSplitter(Qt::Horizontal, Panel2);
    besideGrids->addWidget(gridArea_);
    besideGrids->addWidget(DCK_Languages);
    // Only the grids' side has a stretch factor, so a wider window widens the grids and not the
    // Languages list.
    besideGrids->setStretchFactor(0, 1);
    besideGrids->setChildrenCollapsible(false);
    auto* gridsAndSuggestions = new QWidget(Panel2);
    auto* column = new QVBoxLayout(gridsAndSuggestions);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(besideGrids, 1);
    column->addWidget(PNL_Suggestions);
    SPL_Memos->addWidget(gridsAndSuggestions);
    SPL_Memos->addWidget(Panel4);
    SPL_Memos->setChildrenCollapsible(false);
    // When the window grows, the grids' side takes three parts of the new height for each one the
    // memos take.
    SPL_Memos->setStretchFactor(0, 3);
    SPL_Memos->setStretchFactor(1, 1);
    // The 12 equals the two margins of 4 and one spacing of 4 set above. With 60 pixels for three
    // lines and a frame of 1, the memos' side asks for 120 + 12 + 2 = 134. QSplitter scales both
    // figures to the height it really has, so they act as a proportion.
    SPL_Memos->setSizes({394, 2 * MEM_Utente->HeightForLines(3) + 12 + 2 * Panel4->frameWidth()});
}

// Measures the helper texts before and after the change and moves the splitter by the difference,
// so that the memos keep their height. If helper texts grow from 0 to 44 with sizes 394 and 140,
// the result is 350 and 184. While the window is not shown, both measures are 0 and nothing moves.
void TFRM_Glossator::ShowHelperLanguages()
{
    const int before = PNL_HelperTexts->isVisible() ? PNL_HelperTexts->sizeHint().height() : 0;
    PNL_HelperTexts->SetHelpers(DCK_Languages->Helpers());
    const int after = PNL_HelperTexts->isVisible() ? PNL_HelperTexts->sizeHint().height() : 0;
    QList<int> sizes = SPL_Memos->sizes();
    // A sum of 0 means the splitter has not been given any height yet, so there is nothing to
    // share out.
    if (sizes.size() != 2 || sizes[0] + sizes[1] == 0)
        return;
    // The grids keep a few rows.
    constexpr int kGridsLeast = 120;
    // Limits growth only: with the grids at 130, a wish for 44 yields 10, and at 120 or less it
    // yields 0. A negative difference passes unchanged and gives the height back to the grids.
    const int grown = std::min(after - before, std::max(0, sizes[0] - kGridsLeast));
    if (grown == 0)
        return;
    sizes[0] -= grown;
    sizes[1] += grown;
    SPL_Memos->setSizes(sizes);
}

// Differs only by its capital from Qt's static setTabOrder, which it calls. That function places
// its second widget right after its first, so linking neighbours from the front builds the whole
// chain.
void TFRM_Glossator::SetTabOrder()
{
    // The side column first, then grids, top strip and memo.
    const QList<QWidget*> order = {BTN_Salva,         BTN_Esci,          BTN_Find,          BTN_Export,
                                   BTN_Import,        CBX_Filter,        BTN_Prev,          BTN_Next,
                                   RGP_Identifier,    CKB_Check,
                                   SGR_FileOriginale, SGR_FileUtente,    EDT_FileOriginale, EDT_FileUtente,
                                   EDT_FilePrecedente,
                                   EDT_Charset,       EDT_LanguageName,  EDT_LanguageCode, MEM_Utente};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Runs after the chain is complete, which puts the radio buttons between their group box and
    // CKB_Check.
    for (QAbstractButton* radio : RGP_IdentifierItems->buttons())
        setTabOrder(RGP_Identifier, radio);
}

}  // namespace glossator::ui
