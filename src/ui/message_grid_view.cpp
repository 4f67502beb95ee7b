#include "ui/message_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/grid_cell_delegate.h"

namespace glossator::ui {

TMessageGridView::TMessageGridView(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed row heights keep a million rows cheap: no per-row measuring.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The marker cell belongs to the row: a click on it selects the row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(true);
    setItemDelegate(new TGridCellDelegate(this));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TMessageGridView::TopRowChanged);
}

int TMessageGridView::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

int TMessageGridView::TopRow() const
{
    return verticalScrollBar()->value();
}

void TMessageGridView::SetTopRow(int row)
{
    verticalScrollBar()->setValue(row);
}

int TMessageGridView::VisibleRowCount() const
{
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? viewport()->height() / height : 0;
}

QItemSelectionModel::SelectionFlags TMessageGridView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return flags;
}

QModelIndex TMessageGridView::OwnCell(const QModelIndex& index) const
{
    return index.isValid() && isColumnHidden(index.column()) ? index.siblingAtColumn(workColumn_) : index;
}

void TMessageGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(OwnCell(current), OwnCell(previous));
}

QModelIndex TMessageGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The move starts from this grid's own column; quietly, since the row stays.
    const QModelIndex current = currentIndex();
    if (OwnCell(current) != current) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(OwnCell(current), QItemSelectionModel::NoUpdate);
    }
    return QTableView::moveCursor(action, modifiers);
}

void TMessageGridView::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        SetTopRow(TopRow() + (event->key() == Qt::Key_Down ? 1 : -1));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace glossator::ui
