#include "ui/mark_signs.h"

#include <QStringList>

#include "translation/translation_state.h"

namespace glossator::ui {

namespace {

QString FindingLine(const Finding& finding)
{
    const std::string_view name = DescribeCheck(finding.check).name;
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                        QString::fromStdString(finding.message));
}

QString ToolTipLines(const QStringList& lines)
{
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    // Rich text, so that a sentence quoting markup shows as written.
    return lines.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

}  // namespace

QString MarkSigns(CheckMask marks)
{
    QString signs;
    if (marks & MessageMarks::kFindings)
        signs += kWarningSign;
    if (marks & MessageMarks::kChanged)
        signs += kChangedSign;
    return signs;
}

QString FindingsText(const std::vector<Finding>& findings, const QString& separator)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << FindingLine(finding);
    return lines.join(separator);
}

QString MarksToolTip(const TranslationState& state, int position)
{
    const CheckMask marks = state.Marks(position);
    QStringList lines;
    if (marks & MessageMarks::kFindings)
        for (const Finding& finding : state.DescribeFindings(position))
            lines << FindingLine(finding);
    if (marks & MessageMarks::kChanged)
        lines << QStringLiteral("The reference text changed since the previous file");
    return ToolTipLines(lines);
}

QString FileFindingsToolTip(const std::vector<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << FindingLine(finding);
    return ToolTipLines(lines);
}

}  // namespace glossator::ui
