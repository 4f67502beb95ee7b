#pragma once

#include <string>

class QWidget;

namespace glossator {
class TranslationState;
}

namespace glossator::ui {

class TDialogs;

// After a translation opens: when a journal of unsaved changes to it exists,
// asks whether to recover them; Yes applies them as edits, No removes the
// journal. Recovered changes the translation has no place for are kept in a
// file beside the journal, named in a warning. A journal that cannot be read
// is reported and set aside; the translation stays open either way.
void OfferRecovery(TDialogs& dialogs, QWidget* parent, TranslationState& state, const std::string& folder);

}  // namespace glossator::ui
