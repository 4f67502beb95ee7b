// The two grids: models, filter, counters, colours, selection and scrolling in step.
#include <QHelpEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QStyleOptionViewItem>

#include "ui/grid_cell_delegate.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using GridsTest = WindowTest;

TEST_F(GridsTest, ModelsPassTheItemModelTesterThroughFillsAndClears)
{
    // The tester is attached while no file is open yet and lives to the end of the test, so it
    // watches the signals of every reset, insert and removal that follows. In Fatal mode a broken
    // model rule aborts the run at the step that caused it instead of being counted as a failure.
    QAbstractItemModelTester tester(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    OpenPair();
    for (int filter : {1, 2, 4, 0})
        ChooseFilter(filter);
    dialogs.AnswerConfirm(false);
    OpenReference(referencePath);
    // A grid with nothing to list still has one blank row, as the filter without a match shows in
    // the test of the filters, so the count expected here is 1 and not 0.
    EXPECT_EQ(Custom().rowCount(), 1);
}

TEST_F(GridsTest, FilterAllShowsEveryMessageInKeyOrderWithTheCounters)
{
    OpenPair();
    // Keys come padded with blanks to the width of the longest one, here "100", so 1 reads "  1"
    // and 10 reads " 10". The order is that of the numbers.
    EXPECT_EQ(Column(Model(), 0), QStringList({"  1", "  2", "  3", " 10", "100"}));
    EXPECT_EQ(Column(Model(), kReferenceText), QStringList({"One", "Two", "Three", "Ten", "Hundred"}));
    EXPECT_EQ(Column(Custom(), 0), Column(Model(), 0));
    // Key 3 is new and shows the reference's "Three" until it is translated. The "Two" of key 2 is
    // the translation still to be done.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Uno", "Two", "Three", "Dieci", "Cento"}));
    EXPECT_EQ(window->LBL_TotalMessages->text(), "5");
    // The deleted message is counted here but gets no row: the total and the rows both stay at the
    // reference's five.
    EXPECT_EQ(window->LBL_DeletedMessages->text(), "1");
    EXPECT_EQ(window->LBL_InsertedMessages->text(), "1");
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "5");
    EXPECT_EQ(window->MEM_Originale->Text(), "One");
    EXPECT_EQ(window->MEM_Utente->Text(), "Uno");
}

TEST_F(GridsTest, EachFilterShowsItsStatusFromRowZeroAtTheTop)
{
    const struct {
        int filter;
        QStringList keys;
        QStringList texts;
    } cases[] = {
        {1, {"  3"}, {"Three"}},
        {2, {"  1", " 10", "100"}, {"Uno", "Dieci", "Cento"}},
        {3, {"  2"}, {"Two"}},
        {4, {""}, {""}},
        {0, {"  1", "  2", "  3", " 10", "100"}, {"Uno", "Two", "Three", "Dieci", "Cento"}},
    };
    OpenPair();
    for (const auto& c : cases) {
        // The last row of the old filter is made current first. Otherwise row 0 would already be
        // current and the checks below would pass even if choosing a filter reset nothing.
        ClickRow(window->SGR_FileOriginale, Model().rowCount() - 1);
        ChooseFilter(c.filter);
        EXPECT_EQ(Column(Model(), 0), c.keys) << c.filter;
        EXPECT_EQ(Column(Custom(), 0), c.keys) << c.filter;
        EXPECT_EQ(Column(Custom(), kText), c.texts) << c.filter;
        // A filter without a match shows one blank row, so rowCount() is 1 there while
        // FilteredCount() and the label must say 0. No message has been edited yet, which is why
        // filter 4 is that case.
        const int matching = c.keys == QStringList({""}) ? 0 : static_cast<int>(c.keys.size());
        EXPECT_EQ(Model().FilteredCount(), matching);
        EXPECT_EQ(window->LBL_FilteredMessages->text(), QString::number(matching));
        EXPECT_EQ(window->CurrentRow(), 0);
        EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), 0);
        EXPECT_EQ(window->SGR_FileUtente->currentIndex().row(), 0);
        EXPECT_EQ(window->SGR_FileUtente->TopRow(), 0);
        // The memo must follow the reset as well: it holds the text of the new row 0, or nothing
        // when that row is the blank one.
        EXPECT_EQ(window->MEM_Utente->Text(), c.texts.front());
    }
}

TEST_F(GridsTest, CellsAreColouredByStatusAndSelection)
{
    OpenPair();
    // The empty row has no status and keeps the default text colour.
    ChooseFilter(4);
    EXPECT_FALSE(Custom().index(0, kText).data(TMessageGridModel::StatusRole).isValid());
    ChooseFilter(0);

    // The edit goes straight to the state, past the memo. It takes a position in the table and not
    // a grid row, hence TablePosition(4), which here is key 100. The changed text turns that row
    // from done to modified, so all four statuses are on show at once.
    window->State().Edit(TranslationEdit::MessageText(Custom().TablePosition(4), "Cento!"));
    QStyleOptionViewItem option;
    option.palette = window->SGR_FileUtente->palette();
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), purple(128, 0, 128);
    const QColor expected[] = {blue, black, red, blue, purple};
    const int statuses[] = {msDone, msToDo, msNew, msDone, msModified};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Custom().index(row, kText).data(TMessageGridModel::StatusRole).toInt(), statuses[row]);
        EXPECT_EQ(TGridCellDelegate::Foreground(option, Custom().index(row, kText)), expected[row]) << row;
        // The status colours the translation's text and nothing else; the key and the reference
        // text stay black in every row.
        EXPECT_EQ(TGridCellDelegate::Foreground(option, Model().index(row, TMessageGridModel::KeyColumn)), black) << row;
        EXPECT_EQ(TGridCellDelegate::Foreground(option, Model().index(row, kReferenceText)), black) << row;
    }
    option.state = QStyle::State_Selected;
    EXPECT_EQ(TGridCellDelegate::Background(option), QColor(160, 160, 164));
    option.state = QStyle::State_None;
    EXPECT_EQ(TGridCellDelegate::Background(option), option.palette.color(QPalette::Base));

    // The filter list is the legend.
    const QColor legend[] = {black, red, blue, black, purple};
    // The index in the list is the filter's number, the same one ChooseFilter takes: 1 is red as
    // new rows are, 2 blue as done, 4 purple as modified. All and to do are both black.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->CBX_Filter->ItemColor(i), legend[i]);
}

TEST_F(GridsTest, TheKeyColumnTakesAtMostAThirdAndCutTextsShowWholeAsTooltips)
{
    const QString longKey = "IDS_" + QString(70, 'K') + "_TITLE";
    const QString longText = QString("word ").repeated(60) + "end";
    OpenReference(Write("r.isl", "Short=Short text\n" + longKey.toStdString() + "=" + longText.toStdString() + "\n"), 2);
    // Nothing has been written to c.isl, so its messages are new and show the reference's text.
    // That is how longText gets into the translation grid for the checks below.
    OpenCustom(dir.File("c.isl"), 2);
    TMessageGridView* grid = window->SGR_FileOriginale;
    // The file has two messages, so once the long key's row is known the short one is at 1 - row,
    // whichever comes first.
    const int row = Column(Model(), 0).indexOf(longKey);
    ASSERT_GE(row, 0);

    // The tooltip the cell shows where the mouse rests, or none.
    const auto tooltip = [&](TMessageGridView* view, int r, int column) {
        // A tip goes a moment after it is told to.
        QToolTip::hideText();
        // Without this wait the tip of the cell asked before could still be visible and be taken
        // for this cell's answer.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect cell = view->visualRect(view->model()->index(r, column));
        // An item view handles tooltips in its viewport's events, so the position is in viewport
        // coordinates, as visualRect() gives it, and the event goes to the viewport. sendEvent()
        // returns after the event is handled, so the tip can be read at once.
        QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Asks the delegate for the text it would show, with the view's own font and the cell's
    // present rectangle, so the result follows the column widths without anything being painted.
    const auto shown = [&](TMessageGridView* view, int r, int column) {
        QStyleOptionViewItem option;
        option.font = view->font();
        option.rect = view->visualRect(view->model()->index(r, column));
        return TGridCellDelegate::ShownText(option, view->model()->index(r, column));
    };
    for (const int width : {800, 1400}) {
        window->resize(width, 600);
        // The new size must have reached the grids and their columns before widths and cut texts
        // are measured.
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        // What fits has no tooltip.
        EXPECT_EQ(shown(grid, 1 - row, 0), "Short");
        EXPECT_EQ(tooltip(grid, 1 - row, kReferenceText), "");
        EXPECT_LE(grid->columnWidth(0), grid->width() / 3);
        // Together with the line above this allows a third of the grid or one pixel less: for a
        // width of 400, 133 or 132. The long key needs far more, so the column has to sit at its
        // limit.
        EXPECT_GT(grid->columnWidth(0), grid->width() / 3 - 2);
        // Both ends of a cut key stay readable.
        const QString key = shown(grid, row, 0);
        EXPECT_TRUE(key.startsWith("IDS_") && key.endsWith("_TITLE") && key.contains(QChar(0x2026))) << key.toStdString();
        EXPECT_TRUE(tooltip(grid, row, 0).contains(longKey));
        EXPECT_TRUE(shown(window->SGR_FileUtente, row, kText).endsWith(QChar(0x2026)));
        EXPECT_TRUE(tooltip(window->SGR_FileUtente, row, kText).contains(longText));
    }
    // Short keys keep the width they need.
    DiscardOnNextQuestion();
    OpenPair();
    const int digit = QFontMetrics(grid->font()).horizontalAdvance(QLatin1Char('0'));
    // The widest key is "100", three digits, plus six pixels: with digits 8 pixels wide the column
    // takes 30. The limit of a third must not stretch a column that needs less.
    EXPECT_EQ(grid->columnWidth(0), 3 * digit + 2 + 4);
}

TEST_F(GridsTest, ShorterGridsKeepTheCurrentRowInSight)
{
    std::string reference;
    for (int i = 1; i <= 80; ++i)
        reference += std::to_string(i) + "=\"Text " + std::to_string(i) + "\"\n";
    OpenReference(Write("many.lng", reference));
    OpenCustom(dir.File("many-it.lng"));
    TMessageGridView* grid = window->SGR_FileUtente;
    // The last row in sight is the first to be lost when the grid gets shorter.
    const int row = grid->VisibleRowCount() - 1;
    ClickRow(grid, row);
    QList<int> sizes = window->SPL_Memos->sizes();
    // Half of the first pane goes to the second and the sum stays the same, also for odd sizes:
    // 401 and 200 become 200 and 401.
    window->SPL_Memos->setSizes({sizes[0] / 2, sizes[1] + sizes[0] - sizes[0] / 2});
    QCoreApplication::processEvents();
    // The row must lie from TopRow() up to, but not including, TopRow() + VisibleRowCount(). If 20
    // rows shrink to 10, row 19 is in sight only with a top row from 10 to 19.
    EXPECT_LE(grid->TopRow(), row);
    EXPECT_LT(row, grid->TopRow() + grid->VisibleRowCount());
    EXPECT_EQ(window->SGR_FileOriginale->TopRow(), grid->TopRow());
    EXPECT_EQ(window->CurrentRow(), row);
}

TEST_F(GridsTest, AStoredEditStaysOnShowUnderItsOldFilterUntilTheFilterChanges)
{
    OpenPair();
    ChooseFilter(3);
    TypeInMemo("Due");
    Press(window->MEM_Utente, Qt::Key_Return);
    // Storing does not run the filter again: the row stays, now modified, in the list of those to
    // do, and the counter below still says 1.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Due"}));
    EXPECT_EQ(Custom().index(0, kText).data(TMessageGridModel::StatusRole).toInt(), msModified);
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "1");
    // Choosing the same filter again is enough to rebuild the list; the row drops out and leaves
    // the blank one.
    ChooseFilter(3);
    EXPECT_EQ(Column(Custom(), kText), QStringList({""}));
    ChooseFilter(4);
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Due"}));
}

TEST_F(GridsTest, SelectingARowInEitherGridSelectsItInTheOtherAndLoadsIt)
{
    OpenPair();
    ClickRow(window->SGR_FileOriginale, 3);
    // The whole index is compared, not just the row: the translation grid's current cell is in its
    // text column although the click was in the other grid.
    EXPECT_EQ(window->SGR_FileUtente->currentIndex(), Custom().index(3, kText));
    EXPECT_TRUE(window->SGR_FileUtente->selectionModel()->isSelected(Custom().index(3, kText)));
    EXPECT_EQ(window->CurrentRow(), 3);
    EXPECT_EQ(window->MEM_Originale->Text(), "Ten");
    EXPECT_EQ(window->MEM_Utente->Text(), "Dieci");

    ClickRow(window->SGR_FileUtente, 1);
    EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), 1);
    EXPECT_TRUE(window->SGR_FileOriginale->selectionModel()->isRowSelected(1, {}));
    EXPECT_FALSE(window->SGR_FileOriginale->selectionModel()->isRowSelected(3, {}));
    EXPECT_EQ(window->MEM_Utente->Text(), "Two");

    // The key goes to the reference grid, but the step starts from row 1, which the click in the
    // translation grid made current.
    Press(window->SGR_FileOriginale, Qt::Key_Down);
    EXPECT_EQ(window->SGR_FileUtente->currentIndex().row(), 2);
    EXPECT_EQ(window->MEM_Utente->Text(), "Three");
}

TEST_F(GridsTest, CtrlKeysAndCtrlClicksNeverDeselectTheCurrentRow)
{
    OpenPair();
    for (int i = 0; i < 2; ++i) {
        // With Ctrl held, an item view may toggle a row instead of selecting it. The second round
        // presses Ctrl+End on a row that is already selected, where a toggle would clear it.
        Press(window->SGR_FileOriginale, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(window->CurrentRow(), 4);
        EXPECT_TRUE(window->SGR_FileOriginale->selectionModel()->isRowSelected(4, {}));
        EXPECT_TRUE(window->SGR_FileUtente->selectionModel()->isSelected(Custom().index(4, kText)));
        Press(window->SGR_FileOriginale, Qt::Key_Home);  // back to the key column of the same row
    }
    const QRect cell = window->SGR_FileUtente->visualRect(Custom().index(4, kText));
    QTest::mouseClick(window->SGR_FileUtente->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    EXPECT_TRUE(window->SGR_FileUtente->selectionModel()->isSelected(Custom().index(4, kText)));
}

TEST_F(GridsTest, ScrollingEitherGridScrollsTheOther)
{
    std::string reference, custom;
    for (int i = 1; i <= 300; ++i) {
        reference += std::to_string(i) + "=\"English " + std::to_string(i) + "\"\n";
        custom += std::to_string(i) + "=\"Italiano " + std::to_string(i) + "\"\n";
    }
    OpenReference(Write("big.lng", reference));
    OpenCustom(Write("grande.lng", custom));
    ASSERT_EQ(Custom().rowCount(), 300);

    // The bar counts in rows, so the value 120 puts row 120 at the top.
    window->SGR_FileOriginale->verticalScrollBar()->setValue(120);
    EXPECT_EQ(window->SGR_FileUtente->TopRow(), 120);
    window->SGR_FileUtente->verticalScrollBar()->setValue(40);
    EXPECT_EQ(window->SGR_FileOriginale->TopRow(), 40);

    // Keys move the other grid along with the one that scrolls to show its row.
    ClickRow(window->SGR_FileUtente, 41);
    // Row 41 was in sight with 40 at the top. Sixty steps lead to 41 + 60 = 101, far enough down
    // that the grid must scroll by itself to show it.
    for (int i = 0; i < 60; ++i)
        Press(window->SGR_FileUtente, Qt::Key_Down);
    EXPECT_EQ(window->CurrentRow(), 101);
    EXPECT_GT(window->SGR_FileUtente->TopRow(), 40);
    EXPECT_EQ(window->SGR_FileOriginale->TopRow(), window->SGR_FileUtente->TopRow());
    EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), 101);
}

TEST_F(GridsTest, BothGridsAreOneModelThroughOneSelectionAndCannotDrift)
{
    // Every third message is missing from the translation, so the filters choose rows apart.
    std::string reference, custom;
    for (int i = 1; i <= 300; ++i) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely on "K" + string.
        std::string key(1, 'K');
        const std::string n = std::to_string(i);
        // Pads the number to three digits, so 7 gives K007. The subtraction is unsigned and would
        // wrap for four digits, so the loop must stay below 1000.
        key.append(3 - n.size(), '0');
        key += n;
        reference += key + "=English " + n + "\n";
        if (i % 3 != 0)
            custom += key + "=Deutsch " + n + "\n";
    }
    OpenReference(Write("big.isl", reference), 2);
    OpenCustom(Write("gross.isl", custom), 2);
    TMessageGridView* const left = window->SGR_FileOriginale;
    TMessageGridView* const right = window->SGR_FileUtente;
    // These are assertions because the rest of the test relies on both views sharing one model and
    // one selection.
    ASSERT_EQ(left->model(), right->model());
    ASSERT_EQ(left->model(), &Model());
    ASSERT_EQ(left->selectionModel(), right->selectionModel());

    // Each row pairs its key with that key's texts, one row current and selected, one top row.
    const auto inStep = [&](const char* step) {
        SCOPED_TRACE(step);
        const int current = window->CurrentRow();
        EXPECT_EQ(left->currentIndex().row(), current);
        EXPECT_EQ(right->currentIndex(), Model().index(current, kText));
        EXPECT_EQ(left->TopRow(), right->TopRow());
        EXPECT_LE(right->TopRow(), current);
        // The current row must be in sight, so inStep cannot follow a bare scroll; a click or a
        // key has to bring the current row back first.
        EXPECT_LT(current, right->TopRow() + right->VisibleRowCount());
        EXPECT_EQ(left->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(left->selectionModel()->isRowSelected(current, {}));
        for (int row = 0; row < Model().rowCount(); ++row) {
            // The expected texts come from the row's own key, K003 giving 3, and not from the row
            // number, so the check holds under every filter.
            const QString number = QString::number(Model().Key(row).mid(1).toInt());
            // Multiples of three were left out of the translation. They are new and show the
            // English text in both columns.
            const bool isNew = Model().Key(row).mid(1).toInt() % 3 == 0;
            ASSERT_EQ(Model().index(row, kReferenceText).data().toString(), "English " + number) << row;
            ASSERT_EQ(Model().index(row, kText).data().toString(), (isNew ? "English " : "Deutsch ") + number) << row;
        }
        EXPECT_EQ(window->MEM_Originale->Text(), Model().ReferenceText(current));
        EXPECT_EQ(window->MEM_Utente->Text(), Model().Text(current));
        EXPECT_EQ(window->LBL_FilteredMessages->text(), QString::number(Model().FilteredCount()));
    };
    inStep("opened");
    ClickRow(right, 5);
    // Row 5 stays current but is now out of sight; the click on row 155 puts the current row back
    // in view before the check.
    right->verticalScrollBar()->setValue(150);
    EXPECT_EQ(left->TopRow(), 150);
    ClickRow(left, 155);
    inStep("scrolled, then a click in the reference grid");
    // The reference grid's keys move from the row the translation grid made current.
    ClickRow(right, 157);
    Press(left, Qt::Key_Down);
    EXPECT_EQ(window->CurrentRow(), 158);
    Press(left, Qt::Key_PageDown);
    EXPECT_GT(window->CurrentRow(), 158);
    inStep("keys in the reference grid");
    Press(right, Qt::Key_Up);
    Press(right, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentRow(), 299);
    inStep("keys in the translation grid");

    ChooseFilter(1);  // New
    // 300 / 3 messages are missing from the translation, the first being K003; the other 200 make
    // up the Done filter below.
    EXPECT_EQ(Model().FilteredCount(), 100);
    EXPECT_EQ(Keys().front(), "K003");
    inStep("filter New");
    Press(left, Qt::Key_End, Qt::ControlModifier);
    inStep("filter New, last row");
    ChooseFilter(2);  // Done
    EXPECT_EQ(Model().FilteredCount(), 200);
    // Row 7 is K011 here, as the list runs 1, 2, 4, 5, 7, 8, 10, 11. A grid that still counted
    // unfiltered rows would pair it with other texts.
    ClickRow(left, 7);
    inStep("filter Done");
    ChooseFilter(0);
    EXPECT_EQ(Model().FilteredCount(), 300);
    inStep("filter All");
}

}  // namespace
}  // namespace glossator::ui::testing
