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
    // No jumping to rows by typed letters.
    void keyboardSearch(const QString&) override {}
    // The current cell stays selected: Ctrl never deselects it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    int workColumn_ = 0;
};

}  // namespace glossator::ui
