#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_spelling.h"
#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/sarif_log.h"
#include "cli/translation_run.h"
#include "translation/finding_text.h"
#include "translation/message_lines.h"

namespace glossator::cli {

namespace {

// One finding of a translation, with the line it is about.
struct Reported {
    std::string keyBytes;  // empty for the file as a whole
    std::optional<std::string> section;
    std::string shownKey;
    CheckId check;
    std::string message;
    FileLine line;
};

// The findings not accepted: those on the file first, then each message's
// in grid order, its source change after its findings.
std::vector<Reported> FindingsOf(const TranslationState& t)
{
    const MessageLines lines(t);
    std::vector<Reported> found;
    for (const Finding& finding : t.FileFindings())
        found.push_back({"", std::nullopt, "(file)", finding.check, FindingText(finding), lines.OfFileFinding(finding)});

    const auto& reference = t.LST_MsgOriginale().Entries();
    const std::size_t rows = std::min(reference.size(), t.LST_MsgUtente().Entries().size());
    for (std::size_t i = 0; i < rows; ++i) {
        const int position = static_cast<int>(i);
        const CheckMask marks = t.Marks(position);
        if (marks == 0)
            continue;
        const auto& entry = reference[i];
        std::optional<std::string> section;
        if (entry.message.Section != KeySections::kUnqualified)
            section = std::string(t.Sections().Name(entry.message.Section));
        const FileLine line = lines.OfMessage(position);
        const auto add = [&](const Finding& finding) {
            found.push_back({t.RestingKey(entry.key), section, t.ShownKey(entry), finding.check, FindingText(finding),
                             line});
        };
        if (marks & MessageMarks::kFindings)
            for (const Finding& finding : t.DescribeFindings(position))
                add(finding);
        // The text before the change, so that a log shows what to look at again.
        if (marks & MessageMarks::kChanged)
            add(SourceChangeFinding(t.PreviousText(position).value_or("")));
    }
    return found;
}

}  // namespace

CommandResult RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    SarifLog sarif;
    bool reported = false;
    CliSpelling spelling(options, err);
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        spelling.Check(t, translation.name);
        const std::vector<Reported> found = FindingsOf(t);
        reported = reported || !found.empty();
        if (!options.json && !options.sarif && !translation.name.empty())
            WriteFileHeader(out, translation.name);
        for (const Reported& r : found) {
            const CheckDescription& check = DescribeCheck(r.check);
            if (options.sarif) {
                // On a line of the reference, the translation it is about leads the message.
                if (r.line.inReference)
                    sarif.Add(r.check, options.reference, r.line.line, r.message, r.shownKey, translation.path);
                else
                    sarif.Add(r.check, translation.path, r.line.line, r.message, r.shownKey);
                continue;
            }
            // A line of the reference names its file; a translation of a folder always does.
            const std::string_view file = r.line.inReference ? std::string_view(options.reference)
                                                             : std::string_view(translation.name);
            const std::string_view about = r.line.inReference ? std::string_view(translation.name) : std::string_view();
            std::optional<std::string_view> section;
            if (r.section)
                section = *r.section;
            WriteCheckReport(out,
                             {file, about, r.keyBytes, section, r.shownKey, check.name, SeverityName(check.severity),
                              r.message, r.line.line},
                             options.json);
        }
    });
    if (options.sarif)
        sarif.Write(out);
    return {allDone, reported};
}

}  // namespace glossator::cli
