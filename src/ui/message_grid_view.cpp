/*
 * Makes a table view act as a plain grid of whole rows whose current cell may stand in a column it
 * hides, and lets the user drag one column's edge. OwnCell maps such a cell to the work column
 * before the base class shows it or moves from it. A drag runs from press through move to release,
 * and dragFromEdge_ holds a value for as long as it lasts. The mouse handlers set no width
 * themselves: they emit the wanted one, and a listener has to apply it.
 */
#include "ui/message_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>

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
    // Scrolling per item makes the scroll bar's value a row number. TopRow, SetTopRow and
    // TopRowChanged all depend on that.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The marker cell belongs to the row: a click on it selects the row.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab moves the focus on to the next widget instead of stepping through cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(true);
    setItemDelegate(new TGridCellDelegate(this));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TMessageGridView::TopRowChanged);
    // The edge's cursor shows as the mouse passes over it.
    viewport()->setMouseTracking(true);
}

int TMessageGridView::CurrentRow() const
{
    // Without a current cell the answer is 0, the same as for the first row.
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
    // Rows share one height, so a division is enough. It drops a partly visible last row: 205
    // pixels at 20 each give 10.
    return height > 0 ? viewport()->height() / height : 0;
}

QItemSelectionModel::SelectionFlags TMessageGridView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    // The base class asks for these flags on a Ctrl click, for instance; replacing them with a
    // plain row selection keeps a row selected.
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
    // The base class starts from currentIndex(), so the shared cell itself has to move first.
    // NoUpdate leaves the selection as it is.
    if (OwnCell(current) != current) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(OwnCell(current), QItemSelectionModel::NoUpdate);
    }
    return QTableView::moveCursor(action, modifiers);
}

void TMessageGridView::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // The scroll bar clamps its value, so Ctrl+Up at row 0 asks for -1 and stays at 0.
        SetTopRow(TopRow() + (event->key() == Qt::Key_Down ? 1 : -1));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

namespace {

// How near the edge a press takes it, either side.
constexpr int kEdgeReach = 3;
// What a drag leaves of the resizable column and of the last one.
constexpr int kNarrowest = 16;
constexpr int kNarrowestLast = 48;

}  // namespace

bool TMessageGridView::OnColumnEdge(int x) const
{
    if (resizableColumn_ < 0 || isColumnHidden(resizableColumn_))
        return false;
    // A column that starts at 0 and is 120 wide has its edge at 120, and x from 117 to 123 counts
    // as on it.
    const int edge = columnViewportPosition(resizableColumn_) + columnWidth(resizableColumn_);
    return std::abs(x - edge) <= kEdgeReach;
}

int TMessageGridView::AllowedColumnWidth(int width) const
{
    // std::clamp needs its upper bound not below the lower one, which max ensures in a narrow
    // viewport: 50 pixels would leave 2, so widest becomes 16. At 400 pixels it is 352.
    const int widest = std::max(kNarrowest, viewport()->width() - kNarrowestLast);
    return std::clamp(width, kNarrowest, widest);
}

int TMessageGridView::DraggedWidth(int x) const
{
    return AllowedColumnWidth(x - columnViewportPosition(resizableColumn_));
}

void TMessageGridView::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (event->button() == Qt::LeftButton && OnColumnEdge(x)) {
        // The edge is no cell: the press selects nothing.
        dragFromEdge_ = x - (columnViewportPosition(resizableColumn_) + columnWidth(resizableColumn_));
        dragMoved_ = false;
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TMessageGridView::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    // This asks whether a drag is on, not whether the offset is nonzero: a press exactly on the
    // edge stores 0 and still drags.
    if (dragFromEdge_) {
        dragMoved_ = true;
        // Taking off the press's offset keeps the edge from jumping to the pointer. Pressed at 122
        // on an edge at 120, then moved to 150, a column starting at 0 gets 148.
        emit ColumnDragged(DraggedWidth(x - *dragFromEdge_), false);
        event->accept();
        return;
    }
    if (OnColumnEdge(x))
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QTableView::mouseMoveEvent(event);
}

void TMessageGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragFromEdge_ && event->button() == Qt::LeftButton) {
        // The width needs the offset, so it is worked out before the reset. Releasing another
        // button does not end the drag.
        const int width = DraggedWidth(event->position().toPoint().x() - *dragFromEdge_);
        dragFromEdge_.reset();
        // A click on the edge chooses no width.
        if (dragMoved_)
            emit ColumnDragged(width, true);
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TMessageGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press as a double-click, not through mousePressEvent, so no new drag
    // starts and the release after it goes to the base class.
    if (event->button() == Qt::LeftButton && OnColumnEdge(event->position().toPoint().x())) {
        dragFromEdge_.reset();
        emit ColumnWidthReset();
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

}  // namespace glossator::ui
