#include "ui/message_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "ui/grid_cell_delegate.h"
#include "ui/message_grid_model.h"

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

void TMessageGridView::SetGridModel(TMessageGridModel* model)
{
    model_ = model;
    setModel(model);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TMessageGridView::OnCurrentChanged);
}

void TMessageGridView::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (silent_ || !current.isValid())
        return;
    if (previous.isValid() && previous.row() == current.row())
        return;
    emit CurrentRowChanged(current.row());
}

int TMessageGridView::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

void TMessageGridView::SetCurrent(int row, bool report)
{
    if (!model_ || row < 0 || row >= model_->rowCount())
        return;
    const bool wasSilent = silent_;
    const bool wasAutoScroll = hasAutoScroll();
    silent_ = !report;
    if (!report)
        setAutoScroll(false);
    const QItemSelection cells(model_->index(row, 0), model_->index(row, TMessageGridModel::TextColumn));
    selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(model_->index(row, workColumn_), QItemSelectionModel::NoUpdate);
    setAutoScroll(wasAutoScroll);
    silent_ = wasSilent;
}

void TMessageGridView::SelectRow(int row)
{
    SetCurrent(row, true);
    if (model_ && row >= 0 && row < model_->rowCount())
        scrollTo(model_->index(row, workColumn_));
}

void TMessageGridView::SetSelectionRow(int row)
{
    SetCurrent(row, false);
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
