// The window at start, its layout, EnableControls, counters and the header fields.
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>

#include "state_access.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using MainWindowTest = WindowTest;

// No file is opened here, so these are the values the window has before a merge. A later test that
// needs a control enabled or filled has to bring that about itself, as most do with OpenPair().
TEST_F(MainWindowTest, StartsWithEveryControlInItsInitialState)
{
    EXPECT_EQ(window->windowTitle(), "Parlance (Version 1.1)");
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));

    // Captions and items.
    EXPECT_EQ(window->BTN_Salva->text(), "&Save");
    // The ampersand makes the next letter work together with Alt. The captions are compared with
    // it in place, because moving it would change a key that users press.
    EXPECT_EQ(window->BTN_Find->text(), "&Find");
    EXPECT_EQ(window->BTN_Esci->text(), "E&xit");
    EXPECT_EQ(window->BTN_Prev->text(), "&Prev");
    EXPECT_EQ(window->BTN_Next->text(), "&Next");
    EXPECT_EQ(window->Label1->text(), "Original file");
    EXPECT_EQ(window->Label2->text(), "Custom file");
    EXPECT_EQ(window->Label5->text(), "Total msg");
    EXPECT_EQ(window->Label6->text(), "Deleted msg");
    EXPECT_EQ(window->Label7->text(), "Inserted msg");
    EXPECT_EQ(window->Label8->text(), "Filter");
    EXPECT_EQ(window->Label9->text(), "Filtered msg");
    EXPECT_EQ(window->Label11->text(), "Language Code");
    EXPECT_EQ(window->Label12->text(), "Language Name");
    EXPECT_EQ(window->Label13->text(), "Charset");
    EXPECT_EQ(window->RGP_Identifier->title(), " Identifier ");
    EXPECT_EQ(window->RGP_IdentifierItems->button(0)->text(), "N&umeric");
    EXPECT_EQ(window->RGP_IdentifierItems->button(1)->text(), "&Alpha");
    EXPECT_EQ(window->RGP_IdentifierItems->checkedId(), 1);
    EXPECT_EQ(window->CKB_Check->text(), "Check &dup");
    EXPECT_FALSE(window->CKB_Check->isChecked());
    // The order counts as well as the words: the monkey test takes an index from 1 to 4 as a
    // status number and compares it with each message's status.
    QStringList items;
    for (int i = 0; i < window->CBX_Filter->count(); ++i)
        items << window->CBX_Filter->itemText(i);
    EXPECT_EQ(items, QStringList({"All", "New", "Done", "To do", "Modified", "Warnings", "Source changed"}));
    EXPECT_EQ(window->CBX_Filter->currentIndex(), 0);

    // Enabled and disabled.
    for (QWidget* on : std::initializer_list<QWidget*>{window->BTN_Esci, window->BTN_SfogliaFileOriginale,
                                                        window->RGP_Identifier, window->CKB_Check,
                                                        window->EDT_FileOriginale, window->EDT_FileUtente,
                                                        window->MEM_Originale})
        EXPECT_TRUE(on->isEnabled()) << on->metaObject()->className();
    // The class name in the failure text is the only hint to which widget was wrong; widgets of
    // one class print the same name.
    for (QWidget* off : std::initializer_list<QWidget*>{
             window->BTN_Salva, window->BTN_SfogliaFileUtente, window->BTN_SfogliaFilePrecedente,
             window->EDT_LanguageCode, window->EDT_LanguageName,
             window->EDT_Charset, window->BTN_Find, window->BTN_Next, window->BTN_Prev, window->CBX_Filter,
             window->SGR_FileOriginale, window->SGR_FileUtente, window->MEM_Utente})
        EXPECT_FALSE(off->isEnabled()) << off->metaObject()->className();
    // Read-only is separate from enabled. EDT_FileOriginale and EDT_FileUtente are enabled above,
    // so their paths can be selected and copied, but not typed over.
    EXPECT_TRUE(window->EDT_FileOriginale->isReadOnly());
    EXPECT_TRUE(window->EDT_FileUtente->isReadOnly());
    EXPECT_TRUE(window->EDT_FilePrecedente->isReadOnly());
    EXPECT_TRUE(window->MEM_Originale->isReadOnly());

    // Texts empty, one empty row per grid, keys hidden in the custom grid,
    // marks in the reference grid; no findings anywhere.
    for (QLabel* counter : {window->LBL_TotalMessages, window->LBL_DeletedMessages, window->LBL_InsertedMessages,
                            window->LBL_FilteredMessages, window->LBL_WarningMessages, window->LBL_ChangedMessages})
        EXPECT_TRUE(counter->text().isEmpty());
    // isHidden() looks at the widget's own flag. isVisible() would also be false merely because a
    // parent is not on screen.
    EXPECT_TRUE(window->LBL_FileFindings->isHidden());
    EXPECT_TRUE(window->PNL_Findings->isHidden());
    // The count is 1 and not 0, so that both grids have a row to be current while no message is
    // loaded. Rows() in the monkey test counts the same way.
    EXPECT_EQ(Model().rowCount(), 1);
    EXPECT_EQ(Custom().rowCount(), 1);
    EXPECT_EQ(Column(Custom(), kText), QStringList({""}));
    EXPECT_TRUE(window->SGR_FileUtente->isColumnHidden(TMessageGridModel::KeyColumn));
    EXPECT_FALSE(window->SGR_FileUtente->isColumnHidden(TMessageGridModel::MarkerColumn));
    EXPECT_FALSE(window->SGR_FileOriginale->isColumnHidden(TMessageGridModel::KeyColumn));
    EXPECT_TRUE(window->SGR_FileOriginale->isColumnHidden(TMessageGridModel::MarkerColumn));
    EXPECT_EQ(window->SGR_FileOriginale->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(window->SGR_FileUtente->selectionBehavior(), QAbstractItemView::SelectRows);
    // Comparing whole indexes checks row, column and model at once: the current cell is in the
    // text column, not in the marker column.
    EXPECT_EQ(window->SGR_FileUtente->currentIndex(), Custom().index(0, kText));
    EXPECT_EQ(window->State().MaxKeyLength(), 6);
    EXPECT_FALSE(window->State().IsUtf8());
    EXPECT_EQ(window->CurrentRow(), 0);

    // Fixed bold font for grids, memos and header fields.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Only family and weight are compared, so the size may differ from that of the system's fixed
    // font.
    for (QWidget* w : std::initializer_list<QWidget*>{window->SGR_FileOriginale, window->SGR_FileUtente,
                                                       window->MEM_Originale, window->MEM_Utente,
                                                       window->EDT_LanguageCode, window->EDT_LanguageName,
                                                       window->EDT_Charset}) {
        EXPECT_EQ(w->font().family(), fixed.family());
        EXPECT_TRUE(w->font().bold());
    }
    // The digit is measured in the grid's own bold font, since the plain one may give another
    // width.
    const int digit = QFontMetrics(window->SGR_FileOriginale->font()).horizontalAdvance(QLatin1Char('0'));
    // Room for six digits, the number MaxKeyLength() gives above, and 2 + 4 pixels more. With a
    // digit 8 pixels wide the column is 6 * 8 + 2 + 4 = 54.
    EXPECT_EQ(window->SGR_FileOriginale->columnWidth(0), 6 * digit + 2 + 4);
}

TEST_F(MainWindowTest, LaysOutTheSideColumnRightTheStripOnTopAndTheGridsSharingTheWidth)
{
    // A widget's own position is relative to its parent. These widgets have different parents, so
    // their rectangles are mapped to the window before they are compared.
    auto global = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    const QRect side = global(window->Panel1);
    const QRect original = global(window->SGR_FileOriginale);
    const QRect custom = global(window->SGR_FileUtente);
    EXPECT_GE(side.left(), custom.right());
    EXPECT_LT(global(window->Panel3).bottom(), original.top());
    EXPECT_GT(global(window->MEM_Utente).top(), original.bottom());

    // Even and odd widths are used, so that beside a side column of fixed width the halving below
    // is tried with and without a remainder.
    for (int width : {800, 1001, 1234}) {
        window->resize(width, 700);
        // The layout may still have events waiting after a resize; without this the rectangles
        // could be those of the width before.
        QCoreApplication::processEvents();
        const QRect left = global(window->SGR_FileOriginale);
        const QRect right = global(window->SGR_FileUtente);
        const int area = window->SGR_FileUtente->parentWidget()->width();
        EXPECT_EQ(left.width(), (area - 2) / 2);
        EXPECT_EQ(right.width(), left.width());
        // right() is the last pixel inside a QRect, so the gap starts at right() + 1. An area 600
        // wide gives two grids of 299 and a gap of 2; one 601 wide gives 299 again and a gap of 3,
        // so the odd pixel goes to the gap.
        EXPECT_EQ(right.left() - (left.right() + 1), area - 2 * left.width());
    }

    // Widening moves the header fields and counters with the right edge and
    // stretches the path fields.
    window->resize(800, 600);
    QCoreApplication::processEvents();
    const int codeX = global(window->EDT_LanguageCode).left();
    const int pathWidth = window->EDT_FileOriginale->width();
    const int keyWidth = window->SGR_FileOriginale->columnWidth(0);
    window->resize(1000, 600);
    QCoreApplication::processEvents();
    // All 200 extra pixels go to what lies left of the side column: the code field moves by 200
    // and the path field grows by 200.
    EXPECT_EQ(global(window->EDT_LanguageCode).left(), codeX + 200);
    EXPECT_EQ(window->EDT_FileOriginale->width(), pathWidth + 200);
    EXPECT_EQ(window->SGR_FileOriginale->columnWidth(0), keyWidth);
    // The viewport leaves out the frame and a scroll bar, so the columns fill just the visible
    // width.
    EXPECT_EQ(window->SGR_FileOriginale->columnWidth(kReferenceText), window->SGR_FileOriginale->viewport()->width() - keyWidth);
    // The custom grid's marker column keeps its width, the text takes the rest.
    const int markerWidth = window->SGR_FileUtente->columnWidth(TMessageGridModel::MarkerColumn);
    EXPECT_GT(markerWidth, 0);
    EXPECT_EQ(window->SGR_FileUtente->columnWidth(kText), window->SGR_FileUtente->viewport()->width() - markerWidth);
}

TEST_F(MainWindowTest, EnableControlsSwitchesTheWorkingControlsAndBlanksCountersAndMemos)
{
    // The counters are empty before a pair is opened, so without this step the checks for blank
    // texts would pass even if EnableControls(false) did nothing.
    OpenPair();
    window->EnableControls(false);
    EXPECT_TRUE(window->LBL_TotalMessages->text().isEmpty());
    EXPECT_TRUE(window->LBL_FilteredMessages->text().isEmpty());
    EXPECT_TRUE(window->MEM_Originale->Text().isEmpty());
    EXPECT_TRUE(window->MEM_Utente->Text().isEmpty());
    EXPECT_FALSE(window->EDT_Charset->isEnabled());
    EXPECT_FALSE(window->SGR_FileUtente->isEnabled());
    // Grid contents, paths and header texts stay.
    EXPECT_EQ(Custom().rowCount(), 5);
    EXPECT_FALSE(window->EDT_FileUtente->text().isEmpty());
    EXPECT_EQ(window->EDT_LanguageCode->text(), "it");

    window->EnableControls(true);
    // The number was only blanked on screen; enabling shows it again without a new merge.
    EXPECT_EQ(window->LBL_TotalMessages->text(), "5");
    EXPECT_TRUE(window->EDT_Charset->isEnabled());
    EXPECT_TRUE(window->MEM_Utente->isEnabled());

    // For other kinds than lng the header fields keep their state.
    window->State().SetKinds(fkIsl, window->State().IdentifierKind());
    window->EnableControls(false);
    window->EnableControls(true);
    // The code field is still off after false and then true, while Find is on again: for this
    // kind, switching on leaves the header fields out.
    EXPECT_FALSE(window->EDT_LanguageCode->isEnabled());
    EXPECT_TRUE(window->BTN_Find->isEnabled());
}

TEST_F(MainWindowTest, CountersShowTheLocaleDigitGrouping)
{
    // The counts are put straight into the state, which does not update the labels; ShowCounters()
    // has to be called for that.
    TranslationStateAccess::SetCounts(window->State(), 1234567, 999, 1000);
    window->ShowCounters();
    // 999 and 1,000 lie on either side of the point where grouping starts. The comma presumes a
    // locale that groups as English does.
    EXPECT_EQ(window->LBL_TotalMessages->text(), "1,234,567");
    EXPECT_EQ(window->LBL_DeletedMessages->text(), "999");
    EXPECT_EQ(window->LBL_InsertedMessages->text(), "1,000");
    // No message is loaded. The grid's one empty row is not counted as a filtered message.
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "0");
}

TEST_F(MainWindowTest, IsUtf8FollowsTheCharsetFieldAsTyped)
{
    OpenPair();
    const struct {
        const char* typed;
        const char* held;
        bool utf8;
    } cases[] = {{"UTF-8", "utf-8", true}, {"utf-16", "utf-16", true}, {"utf", "utf", true},
                 {"ut", "ut", false},      {"xutf-8", "xutf-8", false}, {"", "", false}};
    // The charset counts as UTF as soon as the text begins with utf: the bare utf is enough, ut is
    // too short, and xutf-8 has it in the wrong place.
    for (const auto& c : cases) {
        // The old text goes by key as well, so the field's handler sees what it would see from a
        // user. For the empty case this Delete is the whole change.
        window->EDT_Charset->selectAll();
        Press(window->EDT_Charset, Qt::Key_Delete);
        QTest::keyClicks(window->EDT_Charset, c.typed);
        EXPECT_EQ(window->EDT_Charset->text(), c.held) << c.typed;
        EXPECT_EQ(window->State().IsUtf8(), c.utf8) << c.typed;
    }
    // Set from the program: lower case, and the handler runs at once.
    window->State().SetCharset("UTF-8");
    EXPECT_EQ(window->EDT_Charset->text(), "utf-8");
    EXPECT_TRUE(window->State().IsUtf8());

    // The typing lands behind the it and Italiano already there. The code field turns letters to
    // lower case; the name field keeps them as typed.
    QTest::keyClicks(window->EDT_LanguageCode, "DE");
    EXPECT_EQ(window->EDT_LanguageCode->text(), "itde");
    QTest::keyClicks(window->EDT_LanguageName, "X");
    EXPECT_EQ(window->EDT_LanguageName->text(), "ItalianoX");
}

TEST_F(MainWindowTest, KeysThatChangeAHeaderFieldEnableSaveAndCaretKeysDoNot)
{
    OpenPair();
    // A merge that adds or drops messages can leave Save enabled. Saving first gives a clean
    // start, so that an enabled button later can come only from the keys pressed here.
    SaveNow();
    // From the start of the text, Right has somewhere to go and Delete has a character to remove.
    window->EDT_LanguageName->setCursorPosition(0);
    Press(window->EDT_LanguageName, Qt::Key_Right);
    Press(window->EDT_LanguageName, Qt::Key_Left);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    Press(window->EDT_LanguageName, Qt::Key_Delete);
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
}

}  // namespace
}  // namespace glossator::ui::testing
