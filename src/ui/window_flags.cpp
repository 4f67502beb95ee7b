/*
 * Limits a dialog's frame to the hints listed; call before showing, as setWindowFlags hides the
 * widget.
 */
#include "ui/window_flags.h"

#include <QWidget>

namespace glossator::ui {

void SetDialogFrame(QWidget* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
}

}  // namespace glossator::ui
