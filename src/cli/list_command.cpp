#include <algorithm>

#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"

namespace glossator::cli {

void RunList(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    // After a merge both tables pair row by row, as the two grids do; the key
    // shown is the reference grid's.
    const auto& reference = t.LST_MsgOriginale.Entries();
    const auto& custom = t.LST_MsgUtente.Entries();
    const std::size_t rows = std::min(reference.size(), custom.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const TMsgElement& translation = custom[i].message;
        if (options.status != msNone && translation.Status != options.status)
            continue;
        const TMsgElement& original = reference[i].message;
        // A key that stands in several sections names its own.
        std::optional<std::string_view> section;
        if (original.Section != KeySections::kUnqualified)
            section = t.Sections.Name(original.Section);
        WriteListRow(out, t.RestingKey(reference[i].key), section, translation.Status, original.Text, translation.Text);
    }
}

}  // namespace glossator::cli
