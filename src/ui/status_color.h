#pragma once

#include <QColor>
#include <QPalette>

namespace glossator::ui {

// The colour legend of the message statuses: "All" and "To do" black, "New"
// red, "Done" blue, "Modified" purple; any other value the window text colour.
QColor StatusColor(int status, const QPalette& palette);

// Background of selected grid cells.
inline QColor SelectedCellColor()
{
    return QColor(160, 160, 164);
}

}  // namespace glossator::ui
