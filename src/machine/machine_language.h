#pragma once

#include <string>
#include <string_view>

#include "language/translation_language.h"

namespace glossator {

// The language a machine translates into: what the translation's files say;
// for a new translation, whose language fields are still the reference's,
// the tag the user chose, else its file name's. Empty when none tells.
std::string MachineTargetLanguage(const LanguageClues& clues, std::string_view userTag = {});

// The language of the reference's texts, English where its files name none.
std::string MachineSourceLanguage(const LanguageClues& clues);

}  // namespace glossator
