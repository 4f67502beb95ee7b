#pragma once

#include <QString>

#include <exception>

#include "platform/wording.h"

namespace glossator::ui {

// A wording in the user's language: its pattern translated in the context
// "Errors", then filled.
QString TranslatedWording(const Wording& wording);

// What went wrong, for a message box: in the user's language where the
// error carries a wording, else as the error says it.
QString ErrorMessage(const std::exception& error);

}  // namespace glossator::ui
