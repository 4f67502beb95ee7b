#pragma once

class QWidget;

namespace glossator::ui {

// A dialog's frame as the window manager shows it: a title and a close
// button, no minimise or maximise button.
void SetDialogFrame(QWidget* dialog);

}  // namespace glossator::ui
