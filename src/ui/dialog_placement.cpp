/*
 * Finds a spot for a dialog that leaves the user's row visible, and moves the dialog there.
 * KeepDialogClearOfRow gathers the frame size and the screen; PlaceClearOfRow then computes the
 * top left corner from rectangles alone. It tries right of the window, then left of it, then over
 * the grids.
 */
#include "ui/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace glossator::ui {

namespace {

constexpr int kGap = 8;

// When high is below low, as with a frame taller than the screen, low wins, so the dialog's top
// left corner stays on the screen.
int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

}  // namespace

QPoint PlaceClearOfRow(const QRect& screen, const QRect& window, const QRect& grids, const QRect& row,
                       const QSize& frame)
{
    const int topOnScreen = Clamp(grids.top(), screen.top(), screen.bottom() + 1 - frame.height());
    // QRect::right() is the last column inside. With a window ending at 999 and a frame 300 wide,
    // the dialog covers 1008 to 1307, and the sum compared here is that same 1307.
    if (window.right() + kGap + frame.width() <= screen.right())
        return {window.right() + 1 + kGap, topOnScreen};
    if (window.left() - kGap - frame.width() >= screen.left())
        return {window.left() - kGap - frame.width(), topOnScreen};
    // Over the right end of the grids, in the half the row is not in.
    const int x = Clamp(grids.right() + 1 - kGap - frame.width(), screen.left(), screen.right() + 1 - frame.width());
    const int roomAbove = row.top() - grids.top();
    const int roomBelow = grids.bottom() - row.bottom();
    // The row's edge outranks the grids' edge: max pushes the dialog further down, min further up,
    // until the gap to the row is kept.
    const int y = roomBelow >= roomAbove ? std::max(row.bottom() + 1 + kGap, grids.bottom() + 1 - kGap - frame.height())
                                         : std::min(row.top() - kGap - frame.height(), grids.top() + kGap);
    // Staying on the screen is applied last and so outranks the gap to the row.
    return {x, Clamp(y, screen.top(), screen.bottom() + 1 - frame.height())};
}

void KeepDialogClearOfRow(QWidget* dialog, const QRect& window, const QRect& grids, const QRect& row)
{
    // Before its first showing the frame is not known: the title bar is guessed.
    const QSize frame = dialog->isVisible()
                            ? dialog->frameGeometry().size()
                            : dialog->sizeHint() + QSize(0, dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (dialog->isVisible() && !dialog->frameGeometry().intersects(row))
        return;
    // screenAt gives null when the window's centre lies on no screen.
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    dialog->move(PlaceClearOfRow(screen->availableGeometry(), window, grids, row, frame));
}

}  // namespace glossator::ui
