#pragma once

#include <QStyledItemDelegate>

namespace glossator::ui {

// Paints a grid cell: medium grey when selected, window colour otherwise,
// the text in its status colour 2 px in from the cell's top left. A text
// too long for its cell ends in an ellipsis (a key loses its middle; a
// right-aligned key first loses its leading blanks) and shows whole as the
// cell's tooltip. A marker cell shows the signs of its message's marks, each
// in its colour, and says what they stand for as its tooltip.
class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The text as the cell shows it.
    static QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index);

    // The colours a cell is painted in, for the paint and for tests.
    static QColor Background(const QStyleOptionViewItem& option);
    static QColor Foreground(const QStyleOptionViewItem& option, const QModelIndex& index);

    // The width of the marker column in a grid of this font.
    static int MarkerWidth(const QFont& font);

private:
    static void PaintSigns(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
};

}  // namespace glossator::ui
