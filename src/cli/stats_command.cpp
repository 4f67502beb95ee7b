#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"
#include "cli/translation_stats.h"

namespace glossator::cli {

void RunStats(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    const TranslationStats stats = CollectStats(t);
    if (options.json)
        WriteStatsJson(out, stats);
    else
        WriteStatsLines(out, stats);
}

}  // namespace glossator::cli
