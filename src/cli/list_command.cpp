#include <algorithm>

#include "cli/cli_spelling.h"
#include "cli/commands.h"
#include "translation/message_status.h"
#include "cli/output_format.h"
#include "cli/translation_run.h"

namespace glossator::cli {

namespace {

void ListTranslation(const CliOptions& options, std::ostream& out, const TranslationState& t, std::string_view file)
{
    if (options.previousOnly) {
        for (const PreviousOnlyMessage& message : t.PreviousOnlyMessages())
            WritePreviousOnlyRow(out, message.key, message.section, message.text, file);
        return;
    }
    // After a merge both tables pair row by row, as the two grids do; the key
    // shown is the reference grid's.
    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    const std::size_t rows = std::min(reference.size(), custom.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const int position = static_cast<int>(i);
        if (!t.InFilter(position, options.filterItem))
            continue;
        const TMsgElement& translation = custom[i].message;
        const TMsgElement& original = reference[i].message;
        // A key that stands in several sections names its own.
        std::optional<std::string_view> section;
        if (original.Section != KeySections::kUnqualified)
            section = t.Sections().Name(original.Section);
        // Only a change still to review, so that the rows agree with --status changed.
        std::optional<std::string_view> previous;
        if (t.Marks(position) & MessageMarks::kChanged)
            previous = t.PreviousText(position);
        WriteListRow(out, t.RestingKey(reference[i].key), section, translation.Status, original.Text, translation.Text,
                     previous, file);
    }
}

}  // namespace

CommandResult RunList(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    CliSpelling spelling(options, err);
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        // Only the warnings list asks what spelling finds.
        if (options.filterItem == kWarningsFilter)
            spelling.Check(t, translation.name);
        ListTranslation(options, out, t, translation.name);
    });
    return {allDone, false};
}

}  // namespace glossator::cli
