#include "ui/status_color.h"

#include "translation/msg_element.h"

namespace glossator::ui {

QColor StatusColor(int status, const QPalette& palette)
{
    switch (status) {
    case msNone:
    case msToDo:
        return QColor(0, 0, 0);
    case msNew:
        return QColor(255, 0, 0);
    case msDone:
        return QColor(0, 0, 255);
    case msModified:
        return QColor(128, 0, 128);
    default:
        return palette.color(QPalette::WindowText);
    }
}

}  // namespace glossator::ui
