/*
 * Picks the colour for a status or filter item: the two mark filters are matched first, all other
 * numbers go to the status descriptions, and an undescribed one gets the palette's text colour.
 */
#include "ui/status_color.h"

#include "translation/message_status.h"

namespace glossator::ui {

QColor StatusColor(int status, const QPalette& palette)
{
    const StatusDescription* description = DescribeStatus(status);
    return description ? QColor(QRgb(description->rgb)) : palette.color(QPalette::WindowText);
}

QColor FilterItemColor(int item, const QPalette& palette)
{
    switch (item) {
    case kWarningsFilter:
        return WarningMarkColor();
    case kSourceChangedFilter:
        return ChangedMarkColor();
    default:
        return StatusColor(item, palette);
    }
}

}  // namespace glossator::ui
