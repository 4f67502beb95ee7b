#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "translation/translation_state.h"

namespace glossator::ui {

// One grid's view of a message table: the table positions of the rows that
// the filter shows, nothing else. Keys, marks, texts and statuses are read
// from the document when asked, so an edit shows at the next repaint. With no
// rows it still has one empty row, as a string grid always does. The columns
// stand in the order the grids show them: the key, the signs of the
// message's marks, the text.
class TMessageGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { KeyColumn = 0, MarkerColumn = 1, TextColumn = 2, ColumnCount = 3 };
    // The TMsgStatus of a row's message; no value for the empty row.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // The CheckMask of a row's message (findings, a changed reference text).
    static constexpr int MarksRole = Qt::UserRole + 2;

    // table is one of the state's two; the state shows its keys.
    TMessageGridModel(const TranslationState& state, const TMsgList& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Drops every row but the empty one. Call it before the table is freed or rebuilt.
    void Clear();
    // Shows these table positions, in this order.
    void Fill(std::vector<int> positions);
    // Gives the positions back and leaves the model cleared.
    std::vector<int> TakePositions();

    // The table positions on show, row by row.
    const std::vector<int>& Positions() const noexcept { return positions_; }
    // Rows that hold a message (0 for the empty row).
    int FilledCount() const noexcept { return static_cast<int>(positions_.size()); }
    // The table position of a row, or -1 for a row without a message.
    int TablePosition(int row) const noexcept;
    // The row that shows a table position, or -1 when the filter hides it.
    int RowOf(int position) const noexcept;
    const TMsgElement* Message(int row) const;
    QString Key(int row) const;
    // The text as UTF-8, the way the table holds it.
    std::string TextBytes(int row) const;
    QString Text(int row) const;

    // Repaints one row, or every row, after their texts or statuses changed.
    void RowChanged(int row);
    void AllRowsChanged();
    // Repaints the rows that show these table positions (ascending).
    void PositionsChanged(const std::vector<int>& positions);
    // Repaints the marker cells of these positions (ascending), or of every row when there are none.
    void MarksChanged(const std::vector<int>& positions);

private:
    // Repaints these columns of the rows that show the positions.
    void RowsChanged(const std::vector<int>& positions, int firstColumn, int lastColumn);

    const TranslationState& state_;
    const TMsgList& table_;
    std::vector<int> positions_;
};

}  // namespace glossator::ui
