#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "cli/merged_translation.h"
#include "cli/output_format.h"

namespace glossator::cli {

namespace {

// What `check` says of a source change: the text before it, so that a log
// shows what to look at again.
std::string SourceChangeSentence(std::string_view previous)
{
    return "the reference text changed; it was \"" + std::string(previous) + "\"";
}

}  // namespace

bool RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    TranslationState t;
    OpenMergedTranslation(options, t, err);
    bool reported = false;

    for (const Finding& finding : t.FileFindings()) {
        const CheckDescription& check = DescribeCheck(finding.check);
        WriteCheckReport(out, {"", std::nullopt, "(file)", check.name, SeverityName(check.severity), finding.message},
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
        const auto report = [&](CheckId id, std::string_view message) {
            const CheckDescription& check = DescribeCheck(id);
            WriteCheckReport(out, {key, section, shownKey, check.name, SeverityName(check.severity), message},
                             options.json);
            reported = true;
        };
        if (marks & MessageMarks::kFindings)
            for (const Finding& finding : t.DescribeFindings(position))
                report(finding.check, finding.message);
        if (marks & MessageMarks::kChanged)
            report(CheckId::SourceChanged, SourceChangeSentence(t.PreviousText(position).value_or("")));
    }
    return reported;
}

}  // namespace glossator::cli
