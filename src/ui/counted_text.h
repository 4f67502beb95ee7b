#pragma once

#include <QString>

namespace glossator::ui {

// A translated text that holds a count (%Ln, in the locale's digits). No
// English translation is loaded, so the English source names its singular
// itself: one for a count of 1, many otherwise. Each language's plural forms
// come from its translation of either.
QString CountedText(const char* context, const char* one, const char* many, int count);

}  // namespace glossator::ui
