#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"
#include "translation/finding_text.h"

namespace glossator::cli {

bool RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    bool reported = false;

    for (const Finding& finding : t.FileFindings()) {
        const CheckDescription& check = DescribeCheck(finding.check);
        WriteCheckReport(out,
                         {"", std::nullopt, "(file)", check.name, SeverityName(check.severity), FindingText(finding)},
                         options.json);
        reported = true;
    }

    const auto& reference = t.LST_MsgOriginale().Entries();
    const std::size_t rows = std::min(reference.size(), t.LST_MsgUtente().Entries().size());
    for (std::size_t i = 0; i < rows; ++i) {
        const int position = static_cast<int>(i);
        const CheckMask marks = t.Marks(position);
        if (marks == 0)
            continue;
        const auto& entry = reference[i];
        const std::string key = t.RestingKey(entry.key);
        const std::string shownKey = t.ShownKey(entry);
        std::optional<std::string_view> section;
        if (entry.message.Section != KeySections::kUnqualified)
            section = t.Sections().Name(entry.message.Section);
        const auto report = [&](const Finding& finding) {
            const CheckDescription& check = DescribeCheck(finding.check);
            WriteCheckReport(
                out, {key, section, shownKey, check.name, SeverityName(check.severity), FindingText(finding)},
                options.json);
            reported = true;
        };
        if (marks & MessageMarks::kFindings)
            for (const Finding& finding : t.DescribeFindings(position))
                report(finding);
        // The text before the change, so that a log shows what to look at again.
        if (marks & MessageMarks::kChanged)
            report(SourceChangeFinding(t.PreviousText(position).value_or("")));
    }
    return reported;
}

}  // namespace glossator::cli
