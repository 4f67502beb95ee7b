#include "cli/merged_translation.h"

#include "platform/text_lines.h"
#include "translation/lng_file_check.h"
#include "translation/reference_as_translation.h"

namespace glossator::cli {

void OpenMergedTranslation(const CliOptions& options, TranslationState& t, std::ostream& err)
{
    RefuseReferenceAsTranslation(options.reference, options.custom);
    TextLines lines = ReadLines(options.reference);
    TFileKind fileKind = options.fileKind;
    TIdentifierKind identifierKind = options.identifierKind;
    if (fileKind == fkLng && !options.kindGiven) {
        // Many programs use .lng for key=value files of their own: the Opera
        // rules would cut the first and last character off every value.
        if (const LngFileCheck check = CheckLngFile(lines); !check.operaFile) {
            fileKind = fkAny;
            identifierKind = options.givenKeys.value_or(check.identifierKind);
            err << "glossator-cli: " << options.reference
                << " does not look like an Opera language file; read with --kind any --keys "
                << (identifierKind == idNumeric ? "numeric" : "alpha") << " (--kind lng reads it as one)\n";
        }
    }
    t.SetCheckDup(options.checkDup);
    t.SetReferencePath(options.reference);
    t.LoadReference(std::move(lines), fileKind, identifierKind);
    // After the reference is opened the header fields are empty; --charset is
    // what the Charset field holds when the custom file is chosen.
    t.SetCharset(options.charset);
    t.SetCustomPath(options.custom);
    t.MergeCustomFile(options.custom);
    // Accepted findings stay shown rather than stopping the command.
    if (!t.ReviewFileProblem().empty())
        err << "glossator-cli: " << t.ReviewFileProblem() << '\n';
    if (!options.previous.empty())
        t.LoadPrevious(options.previous);
}

}  // namespace glossator::cli
