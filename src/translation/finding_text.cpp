/*
 * Turns a finding into a sentence: each clause picks a wording from the table of its check, is
 * translated and filled, and is then joined to the text so far.
 */
#include "translation/finding_text.h"

#include "platform/translate_noop.h"

#include <vector>

namespace glossator {

namespace {

// Two parts of a list of differences: "%1 is missing, %2 is added".
constexpr const char* kListWording = GLOSSATOR_TRANSLATE_NOOP("Checks", "%1, %2");

}  // namespace

std::string FindingText(const Finding& finding)
{
    return FindingText(finding, [](const char* wording) { return std::string(wording); });
}

std::string FindingText(const Finding& finding, const WordingTranslator& translate)
{
    const std::span<const char* const> wordings = DescribeCheck(finding.check).wordings;
    std::string text;
    for (const FindingClause& clause : finding.clauses) {
        // A wording number beyond the check's table gives an empty part instead of reading past
        // its end.
        const std::string part =
            clause.wording < wordings.size() ? FillWording(translate(wordings[clause.wording]), clause.arguments) : "";
        // The first clause is told by its address. Each later one wraps what stands already, so A,
        // B and C grow as "A", "A, B", "A, B, C".
        text = &clause == &finding.clauses.front()
                   ? part
                   : FillWording(translate(kListWording), std::vector<std::string> {std::move(text), part});
    }
    return text;
}

}  // namespace glossator
