#pragma once

#include <QString>

namespace glossator::ui {

// A right-to-left text (Hebrew, Arabic) would reorder the codes inside it:
// "%n%4" shows as "n%4%". For display, each run of placeholders (%1, %s,
// %1$s, {0}), bracketed constants ([name], [mb]) and line-break codes (%n,
// \n) in a text that holds right-to-left letters is wrapped in a
// left-to-right isolate, U+2066 ... U+2069; other texts come back as they are.
QString IsolatedForDisplay(const QString& text);

// The text without the isolate marks IsolatedForDisplay puts in.
QString WithoutIsolates(const QString& text);

// True when the text holds a letter written right to left.
bool HoldsRightToLeft(const QString& text);

}  // namespace glossator::ui
