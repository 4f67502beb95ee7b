#include "ui/grid_cell_delegate.h"

#include <QPainter>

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

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    painter->fillRect(cell, Background(option));
    painter->setPen(Foreground(option, index));
    painter->setFont(option.font);
    painter->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace glossator::ui
