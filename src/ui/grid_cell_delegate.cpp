/*
 * Draws the grids' cells and answers their tooltips from the roles of the grid model. paint sends
 * marker cells to PaintSigns and draws the others through ShownText, which fits the text to the
 * cell. helpEvent calls ShownText again to learn whether anything was cut, so both must go on
 * using the same function with the same option, or tooltips would disagree with what is seen. The
 * functions keep no state: all they need comes in with the option and the index.
 */
#include "ui/grid_cell_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "translation/message_marks.h"
#include "ui/bidi_isolation.h"
#include "ui/mark_signs.h"
#include "ui/message_grid_model.h"
#include "ui/status_color.h"

namespace glossator::ui {

QColor TGridCellDelegate::Background(const QStyleOptionViewItem& option)
{
    return (option.state & QStyle::State_Selected) ? SelectedCellColor() : option.palette.color(QPalette::Base);
}

QColor TGridCellDelegate::Foreground(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QVariant status = index.data(TMessageGridModel::StatusRole);
    // An index without a status falls back to the palette's ordinary text colour.
    return status.isValid() ? StatusColor(status.toInt(), option.palette) : option.palette.color(QPalette::Text);
}

namespace {

QRect TextArea(const QRect& cell)
{
    return cell.adjusted(2, 2, -2, 0);
}

}  // namespace

// Fits the text in steps: other columns are just elided at the right, while a key gives up leading
// blanks first and its middle only when the digits alone are too wide.
QString TGridCellDelegate::ShownText(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    const int room = TextArea(option.rect).width();
    if (index.column() != TMessageGridModel::KeyColumn)
        return metrics.elidedText(IsolatedForDisplay(text), Qt::ElideRight, room, Qt::TextSingleLine);
    // Numeric keys are right-aligned with blanks: those go before any digit does.
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    // A key that fits keeps all its blanks, which is what aligns it to the right.
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    if (blanks == 0)
        return metrics.elidedText(text, Qt::ElideMiddle, room, Qt::TextSingleLine);
    const QString digits = text.mid(blanks);
    if (metrics.horizontalAdvance(digits) > room)
        return metrics.elidedText(digits, Qt::ElideMiddle, room, Qt::TextSingleLine);
    // As many of the blanks as fit, so the key stays as far right as it can.
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // Say the room is 34 px, a digit 7, a blank 4, and the key is three blanks and "1234". At 40
    // px it is too wide; the digits take 28, (34 - 28) / 4 gives 1, so one blank is kept and the
    // text is 32 px wide. A font whose blank has no width keeps none, which also avoids dividing
    // by zero.
    qsizetype kept = blank > 0 ? std::min<qsizetype>(blanks, (room - metrics.horizontalAdvance(digits)) / blank) : 0;
    // Measures the joined string, as its width need not be the exact sum of its parts.
    while (kept > 0 && metrics.horizontalAdvance(QString(kept, QLatin1Char(' ')) + digits) > room)
        --kept;
    return QString(kept, QLatin1Char(' ')) + digits;
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    // The clip, font and pen set here must not carry over to the next cell, so restore has to be
    // reached on every path.
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, Background(option));
    painter->setFont(option.font);
    if (index.column() == TMessageGridModel::MarkerColumn) {
        PaintSigns(painter, option, index);
    } else {
        painter->setPen(Foreground(option, index));
        painter->drawText(TextArea(cell), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          ShownText(option, index));
    }
    painter->restore();
}

namespace {

// The warning sign is as high as a capital letter and a bit; the delta is a letter.
int WarningSignHeight(const QFont& font)
{
    return QFontMetrics(font).capHeight() + 4;
}

}  // namespace

void TGridCellDelegate::PaintSigns(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto marks = static_cast<CheckMask>(index.data(TMessageGridModel::MarksRole).toInt());
    if (marks == 0)
        return;
    // Each sign in the colour of its filter item, side by side, centred.
    const QFontMetrics metrics(option.font);
    // Any one of the finding bits is enough for the sign, and it is drawn once however many are
    // set.
    const int warning = (marks & MessageMarks::kFindings) ? WarningSignHeight(option.font) : 0;
    const QChar letter = LetterSign(marks);
    const int changed = letter.isNull() ? 0 : metrics.horizontalAdvance(letter);
    // The pixel between the signs is needed only when both are there.
    const int gap = warning > 0 && changed > 0 ? 1 : 0;
    // With a sign of 14, a gap of 1 and a letter of 8, the total is 23. Around a centre of 100, x
    // becomes 101 - 11 = 90, and the letter starts at 90 + 15 = 105.
    int x = option.rect.center().x() + 1 - (warning + gap + changed) / 2;
    if (warning > 0) {
        PaintWarningSign(painter, QRect(x, option.rect.center().y() + 1 - warning / 2, warning, warning));
        x += warning + gap;
    }
    if (changed > 0) {
        // The changed sign has a colour of its own; any other letter takes the filled colour.
        painter->setPen(letter == kChangedSign ? ChangedMarkColor() : FilledMarkColor());
        painter->drawText(QRect(x, option.rect.top() + 2, changed, option.rect.height() - 2),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString(letter));
    }
}

int TGridCellDelegate::MarkerWidth(const QFont& font)
{
    // Room for both signs, with the margins of a text cell.
    const QFontMetrics metrics(font);
    // A cell shows at most one letter, so the widest of the three is enough. With a warning sign
    // of 14 and a letter of 9, the column is 14 + 1 + 9 + 6 = 30 px.
    const int letter = std::max({metrics.horizontalAdvance(kChangedSign), metrics.horizontalAdvance(kFromMemorySign),
                                 metrics.horizontalAdvance(kMachineSign)});
    return WarningSignHeight(font) + 1 + letter + 6;
}

bool TGridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    // Other help requests, such as "What's This?", keep Qt's own handling.
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (index.column() == TMessageGridModel::MarkerColumn) {
        // What the signs stand for.
        const QString marks = index.data(Qt::ToolTipRole).toString();
        // Hiding matters as much as showing: the tooltip of the cell the mouse came from could
        // still be up.
        if (marks.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), marks, view->viewport(), option.rect);
        return true;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString whole = index.column() == TMessageGridModel::KeyColumn ? text : IsolatedForDisplay(text);
    // The comparison uses the isolated form for the columns that ShownText isolates; against the
    // bare text, added isolation marks would pass for a cut. A key that lost only blanks counts as
    // cut too.
    if (!index.isValid() || ShownText(option, index) == whole) {
        QToolTip::hideText();
        return true;
    }
    // As a paragraph, so that a long text wraps.
    QToolTip::showText(event->globalPos(), QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()), view->viewport(),
                       option.rect);
    return true;
}

}  // namespace glossator::ui
