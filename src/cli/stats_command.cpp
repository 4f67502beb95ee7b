/*
 * Prints statistics for each translation the options lead to, either in full or as a one-row
 * summary. Both forms collect inside the ForEachTranslation callback, where the merged state is at
 * hand, and pass its result on as allDone.
 */
#include <vector>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/summary_table.h"
#include "cli/translation_run.h"
#include "cli/translation_stats.h"
#include "translation/translation_summary.h"

namespace glossator::cli {

namespace {

CommandResult RunSummary(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    // The table is aligned once every row is known; JSON Lines go as they come.
    std::vector<SummaryRow> rows;
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        // A translation without a name of its own is shown by its path, so each row can be told
        // apart.
        SummaryRow row{translation.name.empty() ? translation.path : translation.name, SummarizeTranslation(t)};
        if (options.json)
            WriteSummaryJson(out, row);
        else
            rows.push_back(std::move(row));
    });
    // Also runs when some translations failed, and then the table holds the rows that were
    // gathered.
    if (!options.json)
        WriteSummaryTable(out, rows);
    return {allDone, false};
}

}  // namespace

CommandResult RunStats(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.summary)
        return RunSummary(options, out, err);
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        const TranslationStats stats = CollectStats(t);
        if (options.json) {
            WriteStatsJson(out, stats, translation.name);
            return;
        }
        // Only a named translation gets a header line; otherwise the block starts directly with
        // its counters.
        if (!translation.name.empty())
            WriteFileHeader(out, translation.name);
        WriteStatsLines(out, stats);
    });
    return {allDone, false};
}

}  // namespace glossator::cli
