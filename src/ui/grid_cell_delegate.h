#pragma once

#include <QStyledItemDelegate>

namespace glossator::ui {

// Paints a grid cell: medium grey when selected, window colour otherwise,
// the text in its status colour 2 px in from the cell's top left, clipped.
class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colours a cell is painted in, for the paint and for tests.
    static QColor Background(const QStyleOptionViewItem& option);
    static QColor Foreground(const QStyleOptionViewItem& option, const QModelIndex& index);
};

}  // namespace glossator::ui
