#include "ui/grid_cell_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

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
    return status.isValid() ? StatusColor(status.toInt(), option.palette) : option.palette.color(QPalette::Text);
}

namespace {

QRect TextArea(const QRect& cell)
{
    return cell.adjusted(2, 2, -2, 0);
}

}  // namespace

QString TGridCellDelegate::ShownText(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const Qt::TextElideMode mode = index.column() == TMessageGridModel::KeyColumn ? Qt::ElideMiddle : Qt::ElideRight;
    return QFontMetrics(option.font).elidedText(text, mode, TextArea(option.rect).width(), Qt::TextSingleLine);
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, Background(option));
    painter->setPen(Foreground(option, index));
    painter->setFont(option.font);
    painter->drawText(TextArea(cell), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownText(option, index));
    painter->restore();
}

bool TGridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!index.isValid() || ShownText(option, index) == text) {
        QToolTip::hideText();
        return true;
    }
    // As a paragraph, so that a long text wraps.
    QToolTip::showText(event->globalPos(), QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()), view->viewport(),
                       option.rect);
    return true;
}

}  // namespace glossator::ui
