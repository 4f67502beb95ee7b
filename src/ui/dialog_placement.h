#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace glossator::ui {

// Where a dialog of the given frame size goes so that it hides no part of
// the row the user is looking at: beside the window where the screen has
// room, otherwise over the grids in the half away from the row. All in
// global coordinates; the result lies on the screen.
QPoint PlaceClearOfRow(const QRect& screen, const QRect& window, const QRect& grids, const QRect& row,
                       const QSize& frame);

// Moves a dialog there when it is about to open or when its frame covers
// the row; a dialog the user moved elsewhere stays where it is.
void KeepDialogClearOfRow(QWidget* dialog, const QRect& window, const QRect& grids, const QRect& row);

}  // namespace glossator::ui
