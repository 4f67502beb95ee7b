#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "translation/translation_state.h"

namespace glossator::ui {

// The rows both grids show: the table positions that the filter chose, nothing
// else. Row r is position p of both message tables, so the reference grid and
// the translation grid are two sets of columns of this one model and cannot
// show different rows. Keys, marks, texts and statuses are read from the
// document when asked, so an edit shows at the next repaint. With no rows it
// still has one empty row, as a string grid always does.
class TMessageGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The translation grid shows the marker and text columns, the reference
    // grid the key and reference columns.
    enum Column { KeyColumn = 0, MarkerColumn = 1, TextColumn = 2, ReferenceColumn = 3, ColumnCount = 4 };
    // The TMsgStatus of a row's message (msNone in the reference's columns);
    // no value for the empty row.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // The CheckMask of a row's message (findings, a changed reference text).
    static constexpr int MarksRole = Qt::UserRole + 2;

    explicit TMessageGridModel(const TranslationState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Drops every row but the empty one. Call it before a table is freed or rebuilt.
    void Clear();
    // Shows the positions whose messages a filter item selects (0 "All").
    void ShowFilter(int filterItem);
    // Shows these table positions, in this order.
    void Fill(std::vector<int> positions);
    // Gives the positions back and leaves the model cleared.
    std::vector<int> TakePositions();

    // The table positions on show, row by row.
    const std::vector<int>& Positions() const noexcept { return positions_; }
    // Rows that hold a message (0 for the empty row): the filter's count.
    int FilteredCount() const noexcept { return static_cast<int>(positions_.size()); }
    // The table position of a row, or -1 for a row without a message.
    int TablePosition(int row) const noexcept;
    // The row that shows a table position, or -1 when the filter hides it.
    int RowOf(int position) const noexcept;
    // The translation's message of a row.
    const TMsgElement* Message(int row) const;
    // The key as the reference grid shows it.
    QString Key(int row) const;
    // The translation's text, as UTF-8 the way the table holds it, and as shown.
    std::string TextBytes(int row) const;
    QString Text(int row) const;
    // The reference's text, the same two ways.
    std::string ReferenceTextBytes(int row) const;
    QString ReferenceText(int row) const;

    // Repaints the rows that show these table positions (ascending) after their texts or statuses changed.
    void PositionsChanged(const std::vector<int>& positions);
    // Repaints the marker cells of these positions (ascending), or of every row when there are none.
    void MarksChanged(const std::vector<int>& positions);

private:
    const TMsgList& ReferenceTable() const noexcept { return state_.LST_MsgOriginale(); }
    const TMsgList& TranslationTable() const noexcept { return state_.LST_MsgUtente(); }
    // Positions both tables hold; after a merge the tables pair entry by entry.
    int PairedCount() const noexcept;
    const TMsgElement* MessageIn(const TMsgList& table, int row) const;
    // Repaints these columns of the rows that show the positions.
    void RowsChanged(const std::vector<int>& positions, int firstColumn, int lastColumn);

    const TranslationState& state_;
    std::vector<int> positions_;
};

}  // namespace glossator::ui
