#pragma once

class QAbstractButton;

namespace glossator::ui {

// A button can hold the keyboard focus without showing it: the first one of
// the window gets it at the start, a click gives it. Space then presses it
// though the user meant something else (closing the window with Exit). Space
// presses such a button only while the window shows where the focus is,
// which it does once the focus has moved by keyboard.
void PressWithSpaceOnlyWhenFocusShows(QAbstractButton* button);

}  // namespace glossator::ui
