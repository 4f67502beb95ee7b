#pragma once

#include <QString>

namespace glossator {
class TranslationState;
struct TEditRecord;
}  // namespace glossator

namespace glossator::ui {

// What an edit changed, as the undo and redo menu entries name it; counts
// in the locale's digits.
QString EditDescription(const TranslationState& state, const TEditRecord& record);

}  // namespace glossator::ui
