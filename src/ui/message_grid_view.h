#pragma once

#include <QTableView>
#include <optional>

namespace glossator::ui {

// A string-grid-like view of some columns of the message grid model: no
// headers, no editing, fixed row height, a vertical scroll bar only, whole
// rows selected. It reports when its top row changes; the current row is the
// selection model's, which both grids share (TGridPair).
class TMessageGridView : public QTableView {
    Q_OBJECT
public:
    explicit TMessageGridView(QWidget* parent = nullptr);

    int CurrentRow() const;

    int TopRow() const;
    void SetTopRow(int row);
    int VisibleRowCount() const;

    // The column the keyboard works in (the key, or the text when the key column is hidden).
    void SetWorkColumn(int column) { workColumn_ = column; }
    int WorkColumn() const noexcept { return workColumn_; }

    // The column whose right edge the user may drag (none: -1); a
    // double-click on the edge asks for the column's own width back.
    void SetResizableColumn(int column) { resizableColumn_ = column; }
    // Whether a viewport x stands on the resizable column's edge.
    bool OnColumnEdge(int x) const;
    // The width within what a drag may give the resizable column, which leaves the last one some room.
    int AllowedColumnWidth(int width) const;

signals:
    void TopRowChanged(int row);
    // The user drags the column's edge (finished: the button is released).
    void ColumnDragged(int width, bool finished);
    void ColumnWidthReset();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Ctrl with Up or Down scrolls by one row and leaves the current cell.
    void keyPressEvent(QKeyEvent* event) override;
    // The shared current cell may stand in a column this grid hides: the keys move from its own.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // The shared current cell may stand in a column this grid hides: the
    // grid shows, and scrolls to, its row as if it stood in its own column.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // No jumping to rows by typed letters.
    void keyboardSearch(const QString&) override {}
    // The current cell stays selected: Ctrl never deselects it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    // The cell of the index's row in the work column when this grid hides the index's column.
    QModelIndex OwnCell(const QModelIndex& index) const;

    // The width for a drag to x, leaving the last column some room.
    int DraggedWidth(int x) const;

    int workColumn_ = 0;
    int resizableColumn_ = -1;
    // While the edge is dragged: where the press stood from the edge.
    std::optional<int> dragFromEdge_;
    bool dragMoved_ = false;
};

}  // namespace glossator::ui
