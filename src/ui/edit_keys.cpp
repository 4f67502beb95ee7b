/*
 * Matches a key press against the undo, redo and accept shortcuts, after masking out the keypad
 * flag.
 */
#include "ui/edit_keys.h"

namespace glossator::ui {

namespace {

// The keypad's own keys count as the others.
Qt::KeyboardModifiers Pressed(Qt::KeyboardModifiers modifiers)
{
    return modifiers & ~Qt::KeypadModifier;
}

}  // namespace

bool IsUndoKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The whole modifier set must be equal, not merely contain Ctrl: Ctrl+Shift+Z would otherwise
    // count as undo as well as redo, and Ctrl+Alt+Z matches neither.
    return key == Qt::Key_Z && Pressed(modifiers) == Qt::ControlModifier;
}

bool IsRedoKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers pressed = Pressed(modifiers);
    return (key == Qt::Key_Z && pressed == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (key == Qt::Key_Y && pressed == Qt::ControlModifier);
}

bool IsAcceptKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_A && Pressed(modifiers) == (Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace glossator::ui
