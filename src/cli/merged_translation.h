#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// Reads REFERENCE and merges CUSTOM into t as the editor does when both files
// are chosen under the options' kinds. A .lng REFERENCE that is no Opera
// language file, without --kind, is read as "any" and a line on err says so,
// as does a review file that cannot be read. With --previous, the previous
// reference is read after the merge. A CUSTOM that is REFERENCE itself is
// refused before anything is read. Throws the platform's errors.
void OpenMergedTranslation(const CliOptions& options, TranslationState& t, std::ostream& err);

}  // namespace glossator::cli
