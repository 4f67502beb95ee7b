#pragma once

#include <QTableView>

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

signals:
    void TopRowChanged(int row);

protected:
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

    int workColumn_ = 0;
};

}  // namespace glossator::ui
