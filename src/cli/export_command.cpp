/*
 * Writes one merged translation as PO or XLIFF, to standard output or to a file. Cases that must
 * not go ahead are refused before the files are opened and merged.
 */
#include <sys/stat.h>

#include <stdexcept>

#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/translation_run.h"
#include "exchange/exchange_file.h"
#include "exchange/po_writer.h"
#include "exchange/xliff_writer.h"
#include "platform/atomic_file_writer.h"
#include "translation/reference_as_translation.h"

namespace glossator::cli {

namespace {

// Compares device and inode, so a symbolic or hard link counts as the same file. Equal names match
// even if nothing exists there.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return a == b || (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
                      first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

}  // namespace

CommandResult RunExport(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    if (CustomIsFolder(options))
        throw UsageError("export takes one translation, and CUSTOM is a folder");
    // Runs before any writing, as replacing either input would lose it.
    if (!options.output.empty() &&
        (IsReferenceFile(options.reference, options.output) || SameFile(options.custom, options.output)))
        throw std::runtime_error(options.output + " is " +
                                 (SameFile(options.custom, options.output) ? "the translation" : "the reference") +
                                 ": the export would overwrite it. Nothing was written.");
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    const ExchangeFile file = ExchangeFileOf(t);
    // Only the PO writer is told about the previous reference.
    const bool withPrevious = !options.previous.empty();
    // TakeCommand requires a format for export, so whatever is not Po is Xliff.
    const std::string content =
        options.format == ExchangeFormatOption::Po ? WritePo(file, withPrevious) : WriteXliff(file);
    if (options.output.empty())
        out << content;
    else
        WriteFileAtomically(options.output, content);
    return {};
}

}  // namespace glossator::cli
