/*
 * Brings translated texts from an exchange file into one translation. The reference and the custom
 * file are merged into a state first, the exchange file is read and planned against that state,
 * and the planned edit is then applied and handed on to be written. Keys the reference lacks and
 * sources that differ are told on err, and neither stops the import.
 */
#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/translation_run.h"
#include "exchange/exchange_import.h"
#include "translation/reference_as_translation.h"

namespace glossator::cli {

CommandResult RunImport(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    if (CustomIsFolder(options))
        throw UsageError("import takes one translation, and CUSTOM is a folder");
    if (!options.output.empty() && IsReferenceFile(options.reference, options.output))
        throw std::runtime_error(options.output + " is the reference file: the import would overwrite the reference. "
                                                  "Nothing was written.");
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    // Read whole before anything is written: a broken file changes nothing.
    const std::vector<ImportedUnit> units = ReadExchangeFile(options.exchangeFile);
    ImportPlan plan = PlanImport(t, units);
    const std::string where = "glossator-cli: " + options.exchangeFile + ": ";
    for (const std::string& key : plan.unknownKeys)
        err << where << (key.empty() ? std::string("a message without a key") : key)
            << ": the reference has no such key; skipped\n";
    for (const std::string& key : plan.changedSources)
        err << where << "warning: " << key
            << ": its source text differs from the reference's; the translation was imported all the same\n";
    // Counted before the move below, since plan.edit may be left empty once Edit has taken it.
    const std::size_t imported = plan.edit.texts.size();
    t.Edit(std::move(plan.edit));
    // Quiet drops just this count; the notes above still reach err.
    if (!options.quiet)
        out << "imported: " << imported << '\n';
    WriteUpdated(options, options.custom, {}, t, out);
    return {};
}

}  // namespace glossator::cli
