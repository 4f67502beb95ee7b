#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"
#include "cli/translation_stats.h"

namespace glossator::cli {

void RunUpdate(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    // Written even when nothing changed: a script asks for the file.
    t.SetCustomPath(options.output.empty() ? options.custom : options.output);
    t.SaveCustomFile();
    if (!options.quiet)
        WriteStatsLines(out, CollectStats(t));
}

}  // namespace glossator::cli
