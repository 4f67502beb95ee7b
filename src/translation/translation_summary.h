#pragma once

#include <string>
#include <string_view>

#include "translation/translation_state.h"

namespace glossator {

// Where one translation of a product stands, as a list of its languages
// shows it: which language, how it is written, and how much is done.
struct TranslationSummary {
    std::string languageName;
    // How the file is written ("UTF-8", "UTF-8 with BOM", "Windows-1251",
    // "ASCII" for a file of ASCII only); empty for a new translation.
    std::string encoding;
    int total = 0;  // the reference's messages
    int done = 0;   // translated: done or edited
    int newCount = 0;
    int todo = 0;
    int warnings = 0;
    int changed = 0;  // source changes not reviewed; 0 without a previous reference

    // The share of the reference's messages done, in percent, rounded down
    // to a tenth so that 100 means all of them.
    double PercentDone() const noexcept;
};

// The summary of the translation merged into t.
TranslationSummary SummarizeTranslation(const TranslationState& t);

// The language's own name: the LanguageName header of an Opera file, else
// the [LangOptions] LanguageName of an Inno Setup file (when the translation
// has one), else the Language header.
std::string LanguageNameOf(const TranslationState& t);

// Inno Setup writes characters its file's code page lacks as <XXXX>, four
// hexadecimal digits of the UTF-16 unit; those become the characters.
std::string DecodeUnitEscapes(std::string_view text);

}  // namespace glossator
