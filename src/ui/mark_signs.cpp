/*
 * Turns the bit mask of a message's marks, or its findings, into signs, text lines, tooltips and a
 * drawn warning sign. The same bits are tested in several functions: LetterSign and FilledMarkLine
 * stop at the first that matches, while MarkSigns and MarksToolTip go through all of them, so a
 * new mark has to be placed in each. Findings pass through FindingLine, which gives a plain line;
 * tooltips then go through ToolTipLines, which escapes it.
 */
#include "ui/mark_signs.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "translation/finding_text.h"
#include "translation/translation_state.h"
#include "ui/status_color.h"

namespace glossator::ui {

namespace {

// A finding in the translator's language; the check's name stays as
// scripts and the review file know it.
QString FindingLine(const Finding& finding)
{
    // The name is a view that need not end in a NUL, so its length is passed along below.
    const std::string_view name = DescribeCheck(finding.check).name;
    // FindingText hands its wording to this function for translation, under the context the
    // checks' texts share.
    const std::string sentence = FindingText(finding, [](const char* wording) {
        return QCoreApplication::translate(kChecksContext, wording).toStdString();
    });
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                        QString::fromStdString(sentence));
}

// Escapes each line before joining, so "<b>" in a sentence shows as typed while the breaks between
// lines still work. No lines give a null string, and Qt then shows no tooltip.
QString ToolTipLines(const QStringList& lines)
{
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    // Rich text, so that a sentence quoting markup shows as written; a line each, unwrapped.
    return lines.isEmpty() ? QString()
                           : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

}  // namespace

QString PreviousFileToolTip()
{
    return QCoreApplication::translate(
        "MarkSigns", "The version of the original file the translation was made from: texts changed since are marked");
}

QString ChangedCounterToolTip()
{
    return QCoreApplication::translate(
        "MarkSigns", "Source changed: messages whose original text changed since the previous file, not yet reviewed");
}

// There is room for one sign, so the order of the tests is the rank: a changed text that also came
// from memory shows the changed sign. Findings are not looked at, as their sign stands apart.
QChar LetterSign(CheckMask marks)
{
    if (marks & MessageMarks::kChanged)
        return kChangedSign;
    if (marks & CheckBit(CheckId::FromMemory))
        return kFromMemorySign;
    if (marks & CheckBit(CheckId::MachineTranslated))
        return kMachineSign;
    return {};
}

// Only the two fills count here, memory before machine; a mask with just findings or a change
// gives an empty string.
QString FilledMarkLine(CheckMask marks)
{
    if (marks & CheckBit(CheckId::FromMemory))
        return QString(kFromMemorySign) + QLatin1Char(' ') +
               QCoreApplication::translate("MarkSigns", "From memory: Enter reviews it");
    if (marks & CheckBit(CheckId::MachineTranslated))
        return QString(kMachineSign) + QLatin1Char(' ') +
               QCoreApplication::translate("MarkSigns", "Machine translated: Enter reviews it");
    return {};
}

// The signs add up in a fixed order: findings and a machine translation give two characters, the
// warning first.
QString MarkSigns(CheckMask marks)
{
    QString signs;
    if (marks & MessageMarks::kFindings)
        signs += kWarningSign;
    if (marks & MessageMarks::kChanged)
        signs += kChangedSign;
    if (marks & CheckBit(CheckId::FromMemory))
        signs += kFromMemorySign;
    if (marks & CheckBit(CheckId::MachineTranslated))
        signs += kMachineSign;
    return signs;
}

void PaintWarningSign(QPainter* painter, const QRect& box)
{
    const qreal side = std::min(box.width(), box.height());
    // QRect's centre is a whole pixel, and the half added moves to that pixel's middle. A box of
    // 15 at 0 has its centre at 7, and 7.5 less half the side puts the left edge at 0.
    const QRectF sign(box.center().x() + 0.5 - side / 2, box.center().y() + 0.5 - side / 2, side, side);
    // Paired with restore() at the end, so the caller's pen, brush and render hints come back
    // unchanged.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(sign.center().x(), sign.top());
    triangle.lineTo(sign.right(), sign.bottom());
    triangle.lineTo(sign.left(), sign.bottom());
    triangle.closeSubpath();
    painter->fillPath(triangle, WarningMarkColor());
    // The exclamation mark: a bar and a dot in the lower two thirds.
    const qreal stroke = std::max(1.0, side / 8);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    const qreal x = sign.center().x() - stroke / 2;
    // At a side of 16 the bar starts 5.6 below the top and ends at 10.88, and the dot, 2 by 2,
    // starts at 12.16, which leaves a gap between them.
    painter->drawRect(QRectF(x, sign.top() + side * 0.35, stroke, side * 0.33));
    painter->drawRect(QRectF(x, sign.top() + side * 0.76, stroke, stroke));
    painter->restore();
}

QPixmap WarningSignPixmap(int height, qreal devicePixelRatio)
{
    // Sized in device pixels but painted in logical ones: height 16 at a ratio of 2 gives 32 by 32
    // pixels, drawn on as 16 by 16. The ratio has to be set before the painter is made.
    QPixmap pixmap(QSize(height, height) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, so it is cleared before the triangle is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintWarningSign(&painter, QRect(0, 0, height, height));
    return pixmap;
}

// Plain text, not escaped: for places that do not read markup.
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
    // The findings are described only when the mask says there are some, which spares that work
    // for other messages.
    if (marks & MessageMarks::kFindings)
        for (const Finding& finding : state.DescribeFindings(position))
            lines << FindingLine(finding);
    if (marks & MessageMarks::kChanged)
        lines << QCoreApplication::translate("MarkSigns", "The original text changed since the previous file");
    if (marks & CheckBit(CheckId::FromMemory))
        lines << QCoreApplication::translate("MarkSigns", "The text came from the translation memory, not reviewed yet");
    if (marks & CheckBit(CheckId::MachineTranslated))
        lines << QCoreApplication::translate("MarkSigns", "The text is a machine translation, not reviewed yet");
    return ToolTipLines(lines);
}

QString FileFindingsToolTip(const std::vector<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << FindingLine(finding);
    // An empty list gives a null string here too, so a file without findings gets no tooltip.
    return ToolTipLines(lines);
}

}  // namespace glossator::ui
