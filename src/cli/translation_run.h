#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// One translation a command works on.
struct Translation {
    std::string path;  // as the command line leads to it
    std::string name;  // its name in the folder; empty for a CUSTOM that is a file
};

// Runs work on CUSTOM merged against REFERENCE, or, when CUSTOM is a folder,
// on each translation in it (LanguageFolder's order) merged against the
// reference read once, each exactly as it would be alone. Over a folder a
// translation that cannot be read, or whose work throws, is named on err and
// the others go on; the result says whether every one was done. Errors of
// the reference, the previous reference or a single CUSTOM throw.
bool ForEachTranslation(const CliOptions& options, std::ostream& err,
                        const std::function<void(const Translation&, TranslationState&)>& work);

// Whether CUSTOM names a folder of translations.
bool CustomIsFolder(const CliOptions& options);

}  // namespace glossator::cli
