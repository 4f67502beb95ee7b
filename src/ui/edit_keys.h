#pragma once

#include <Qt>

namespace glossator::ui {

// The keys of the translation's history and of accepting findings, wherever
// the focus is: Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y; Ctrl+Shift+A.
bool IsUndoKey(int key, Qt::KeyboardModifiers modifiers);
bool IsRedoKey(int key, Qt::KeyboardModifiers modifiers);
bool IsAcceptKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace glossator::ui
