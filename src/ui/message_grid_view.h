#pragma once

#include <QTableView>

namespace glossator::ui {

class TMessageGridModel;

// A string-grid-like view of a message grid model: no headers, no editing,
// fixed row height, a vertical scroll bar only, whole rows selected. It
// reports when its current row changes (the "select-cell" moment) and when
// its top row changes.
class TMessageGridView : public QTableView {
    Q_OBJECT
public:
    explicit TMessageGridView(QWidget* parent = nullptr);

    void SetGridModel(TMessageGridModel* model);
    TMessageGridModel* GridModel() const { return model_; }

    int CurrentRow() const;
    // Makes the row current and selects it in every column, as the user
    // would, reporting the change.
    void SelectRow(int row);
    // The same without report and without scrolling: the other grid following.
    void SetSelectionRow(int row);

    int TopRow() const;
    void SetTopRow(int row);
    int VisibleRowCount() const;

    // The column the keyboard and the selection work in (the key, or the text when the key column is hidden).
    void SetWorkColumn(int column) { workColumn_ = column; }

signals:
    // The current row changed to row (the row left is not reported).
    void CurrentRowChanged(int row);
    void TopRowChanged(int row);

protected:
    // Ctrl with Up or Down scrolls by one row and leaves the current cell.
    void keyPressEvent(QKeyEvent* event) override;
    // No jumping to rows by typed letters.
    void keyboardSearch(const QString&) override {}
    // The current cell stays selected: Ctrl never deselects it.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void SetCurrent(int row, bool report);

    TMessageGridModel* model_ = nullptr;
    int workColumn_ = 0;
    bool silent_ = false;
};

}  // namespace glossator::ui
