#pragma once

#include <QColor>
#include <QPalette>

namespace glossator::ui {

// The colour legend of the message statuses: "All" and "To do" black, "New"
// red, "Done" blue, "Modified" purple; any other value the window text colour.
QColor StatusColor(int status, const QPalette& palette);

// The marks a message carries, in the filter list and the marker column:
// findings dark orange, a changed reference text teal.
inline QColor WarningMarkColor()
{
    return QColor(204, 85, 0);
}

inline QColor ChangedMarkColor()
{
    return QColor(0, 128, 128);
}

// The colour of a filter item: its status's, or its mark's after the statuses.
QColor FilterItemColor(int item, const QPalette& palette);

// A text the memory or the machine filled in: slate blue.
inline QColor FilledMarkColor()
{
    return QColor(72, 61, 139);
}

// Background of selected grid cells.
inline QColor SelectedCellColor()
{
    return QColor(160, 160, 164);
}

}  // namespace glossator::ui
