#include "translation/message_checks.h"

namespace glossator {

namespace {
constexpr CheckDescription kChecks[kCheckCount] = {
    {CheckId::Placeholders, "placeholders", CheckSeverity::Error},
    {CheckId::Constants, "constants", CheckSeverity::Error},
    {CheckId::LineBreaks, "line-breaks", CheckSeverity::Error},
    {CheckId::Accelerator, "accelerator", CheckSeverity::Warning},
    {CheckId::Whitespace, "whitespace", CheckSeverity::Warning},
    {CheckId::EndPunctuation, "end-punctuation", CheckSeverity::Warning},
    {CheckId::Empty, "empty", CheckSeverity::Warning},
    {CheckId::LangOptions, "lang-options", CheckSeverity::Error},
    {CheckId::Charset, "charset", CheckSeverity::Error},
    {CheckId::SourceChanged, "source-changed", CheckSeverity::Warning},
};
}  // namespace

const CheckDescription& DescribeCheck(CheckId id) noexcept { return kChecks[static_cast<int>(id)]; }

std::optional<CheckId> CheckFromName(std::string_view name) noexcept
{
    for (const CheckDescription& d : kChecks)
        if (d.name == name)
            return d.id;
    return std::nullopt;
}

std::string_view SeverityName(CheckSeverity severity) noexcept
{
    return severity == CheckSeverity::Error ? "error" : "warning";
}

CheckMask CheckMessage(TFileKind, std::string_view, std::string_view) { return 0; }

std::vector<Finding> DescribeMessageFindings(TFileKind, std::string_view, std::string_view) { return {}; }

}  // namespace glossator
