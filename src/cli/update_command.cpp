#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"
#include "cli/translation_stats.h"

namespace glossator::cli {

void RunUpdate(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    StandaloneTranslation t;
    OpenMergedTranslation(options, t, err);
    // Written even when nothing changed: a script asks for the file.
    t.values.SetCustomPath(options.output.empty() ? options.custom : options.output);
    t.state.SaveCustomFile();
    if (!options.quiet)
        WriteStatsLines(out, CollectStats(t));
}

}  // namespace glossator::cli
