#include "cli/merged_translation.h"

namespace glossator::cli {

void OpenMergedTranslation(const CliOptions& options, StandaloneTranslation& t)
{
    t.values.SetCheckDup(options.checkDup);
    t.values.SetReferencePath(options.reference);
    t.state.LoadReference(options.reference, options.fileKind, options.identifierKind);
    // After the reference is opened the header fields are empty; --charset is
    // what the Charset field holds when the custom file is chosen.
    t.values.SetCharset(options.charset);
    t.values.SetCustomPath(options.custom);
    t.state.MergeCustomFile(options.custom);
}

}  // namespace glossator::cli
