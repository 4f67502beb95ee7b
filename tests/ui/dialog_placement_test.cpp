// Where the find dialog goes: clear of the row the user is looking at.
#include <gtest/gtest.h>

#include "ui/dialog_placement.h"

namespace glossator::ui::testing {
namespace {

TEST(DialogPlacement, TheDialogGoesBesideTheWindowOrOverTheGridsAwayFromTheRow)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize frame(400, 200);
    const struct {
        const char* name;
        QRect window;
        int rowTop;  // the row is 16 px high, across the grids
        QPoint at;
    } cases[] = {
        {"room at the right", QRect(100, 100, 800, 600), 300, QPoint(908, 160)},
        {"room at the left only", QRect(1000, 100, 900, 600), 300, QPoint(592, 160)},
        {"no room: the row at the top, the dialog low", QRect(0, 0, 1920, 1080), 70, QPoint(1422, 652)},
        {"no room: the row low, the dialog at the top", QRect(0, 0, 1920, 1080), 900, QPoint(1422, 68)},
        {"no room: the row in the middle, the dialog below it", QRect(0, 0, 1920, 1080), 400, QPoint(1422, 652)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The grids start 60 px below the window's top and end 220 px above its bottom, 90 px from its right.
        const QRect grids(c.window.left(), c.window.top() + 60, c.window.width() - 90, c.window.height() - 280);
        const QRect row(grids.left(), c.rowTop, grids.width(), 16);
        const QPoint at = PlaceClearOfRow(screen, c.window, grids, row, frame);
        EXPECT_EQ(at, c.at);
        const QRect dialog(at, frame);
        EXPECT_TRUE(screen.contains(dialog));
        EXPECT_FALSE(dialog.intersects(row));
    }
}

TEST(DialogPlacement, ADialogTallerThanTheRoomStaysOnTheScreen)
{
    const QRect screen(0, 0, 800, 600);
    const QRect window = screen;
    const QRect grids(0, 60, 710, 400);
    for (const int rowTop : {60, 250, 444}) {
        const QRect row(0, rowTop, 710, 16);
        const QRect dialog(PlaceClearOfRow(screen, window, grids, row, QSize(500, 500)), QSize(500, 500));
        EXPECT_TRUE(screen.contains(dialog)) << rowTop;
    }
}

}  // namespace
}  // namespace glossator::ui::testing
