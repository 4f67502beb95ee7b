// The key column: at most a third of the grid unless the user drags its edge
// wider, the same width in both grids, remembered for each kind of file.
#include "window_fixture.h"

#include <QMouseEvent>

namespace glossator::ui::testing {
namespace {

using KeyColumnTest = WindowTest;

int KeyWidth(TMessageGridView* grid)
{
    return grid->columnWidth(TMessageGridModel::KeyColumn);
}

int KeyEdge(TMessageGridView* grid)
{
    return grid->columnViewportPosition(TMessageGridModel::KeyColumn) + KeyWidth(grid);
}

void SendMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF at(x, 5);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Presses on x, moves by steps to toX and lets go, as a mouse drag does.
void Drag(TMessageGridView* grid, int x, int toX)
{
    QWidget* viewport = grid->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, (x + toX) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, toX, Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, toX, Qt::LeftButton, Qt::NoButton);
}

const char* kLongKeysIsl = "[Messages]\r\nAbortRetryIgnoreSelectAction=Select action\r\n"
                           "ErrorFunctionFailedWithMessage=Failed\r\nShort=Short\r\n";

TEST_F(KeyColumnTest, ADraggedEdgeWidensBothGridsAndStaysForThatKindOfFile)
{
    const std::string reference = Write("Default.isl", kLongKeysIsl);
    const std::string custom = Write("German.isl", kLongKeysIsl);
    OpenReference(reference, 2);
    OpenCustom(custom, 2);
    TMessageGridView* keys = window->SGR_FileOriginale;
    TMessageGridView* texts = window->SGR_FileUtente;
    const int third = keys->width() / 3;
    ASSERT_EQ(KeyWidth(keys), third) << "long keys take a third by default";

    ClickRow(texts, 1);
    // A click on the edge selects no row and chooses no width.
    SendMouse(keys->viewport(), QEvent::MouseButtonPress, KeyEdge(keys), Qt::LeftButton, Qt::LeftButton);
    SendMouse(keys->viewport(), QEvent::MouseButtonRelease, KeyEdge(keys), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window->CurrentRow(), 1);
    EXPECT_FALSE(QSettings().contains("grids/keyColumnWidth2"));

    Drag(keys, KeyEdge(keys) - 1, KeyEdge(keys) + 59);
    const int wide = third + 60;
    EXPECT_EQ(KeyWidth(keys), wide);
    EXPECT_EQ(window->CurrentRow(), 1);
    // A drag never takes the text column's last room.
    Drag(keys, KeyEdge(keys), keys->viewport()->width() + 100);
    EXPECT_LT(KeyWidth(keys), keys->viewport()->width() - 20);
    Drag(keys, KeyEdge(keys), third + 60);
    EXPECT_EQ(KeyWidth(keys), wide);

    // The next run opens .isl files with it; an .lng starts from its own default.
    window.reset();
    window = std::make_unique<TFRM_Glossator>(dialogs);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    OpenReference(reference, 2);
    OpenCustom(custom, 2);
    EXPECT_EQ(KeyWidth(window->SGR_FileOriginale), wide);
    DiscardOnNextQuestion();
    OpenPair();
    const int lngDefault = KeyWidth(window->SGR_FileOriginale);
    EXPECT_LT(lngDefault, third) << "three-digit keys need less than a third";

    // A double-click on the edge gives the default back and forgets the width.
    DiscardOnNextQuestion();
    OpenReference(reference, 2);
    OpenCustom(custom, 2);
    TMessageGridView* grid = window->SGR_FileOriginale;
    SendMouse(grid->viewport(), QEvent::MouseButtonDblClick, KeyEdge(grid), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(KeyWidth(grid), third);
    EXPECT_FALSE(QSettings().contains("grids/keyColumnWidth2"));
}

}  // namespace
}  // namespace glossator::ui::testing
