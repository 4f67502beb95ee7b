#pragma once

#include "cli/cli_options.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// Reads REFERENCE and merges CUSTOM into t as the editor does when both files
// are chosen under the options' kinds. Throws the platform's errors.
void OpenMergedTranslation(const CliOptions& options, StandaloneTranslation& t);

}  // namespace glossator::cli
