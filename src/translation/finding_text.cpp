#include "translation/finding_text.h"

#include "translation/translate_noop.h"

#include <vector>

namespace glossator {

namespace {

// Two parts of a list of differences: "%1 is missing, %2 is added".
constexpr const char* kListWording = GLOSSATOR_TRANSLATE_NOOP("Checks", "%1, %2");

}  // namespace

std::string FillWording(std::string_view wording, std::span<const std::string> arguments)
{
    std::string text;
    text.reserve(wording.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(wording[i + 1] - '0');
            if (number <= arguments.size()) {
                text += arguments[number - 1];
                ++i;
                continue;
            }
        }
        text += wording[i];
    }
    return text;
}

std::string FindingText(const Finding& finding)
{
    return FindingText(finding, [](const char* wording) { return std::string(wording); });
}

std::string FindingText(const Finding& finding, const WordingTranslator& translate)
{
    const std::span<const char* const> wordings = DescribeCheck(finding.check).wordings;
    std::string text;
    for (const FindingClause& clause : finding.clauses) {
        const std::string part =
            clause.wording < wordings.size() ? FillWording(translate(wordings[clause.wording]), clause.arguments) : "";
        text = &clause == &finding.clauses.front()
                   ? part
                   : FillWording(translate(kListWording), std::vector<std::string> {std::move(text), part});
    }
    return text;
}

}  // namespace glossator
