/*
 * Maps grid rows to positions in the two message tables and reads what a cell shows from those
 * tables at each request. The chosen positions are the only data it holds itself; they are
 * replaced inside a model reset, so attached views drop what they knew of the old rows. The row
 * accessors go through TablePosition, which answers -1 for a row without a message. The model does
 * not notice edits to the tables: whoever makes them must call PositionsChanged or MarksChanged to
 * have them repainted.
 */
#include "ui/message_grid_model.h"

#include <algorithm>

#include "platform/text_codec.h"
#include "ui/mark_signs.h"

namespace glossator::ui {

TMessageGridModel::TMessageGridModel(const TranslationState& state, QObject* parent)
    : QAbstractTableModel(parent), state_(state)
{
}

int TMessageGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a cell, and a flat table has none.
    return parent.isValid() ? 0 : std::max(1, FilteredCount());
}

int TMessageGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

QString Shown(const TMsgElement* message)
{
    return message ? QString::fromUtf8(message->Text.data(), static_cast<qsizetype>(message->Text.size()))
                   : QString();
}

// A cell shows one line of a few hundred characters at most: a text of
// megabytes is cut at this many bytes (on a character's first byte), so that
// drawing a row costs what it shows.
constexpr std::size_t kCellBytes = 4096;

QString ShownInCell(const TMsgElement* message)
{
    // A text of exactly 4096 bytes still shows whole; from 4097 on it is cut and ends in an
    // ellipsis.
    if (!message || message->Text.size() <= kCellBytes)
        return Shown(message);
    const std::size_t end = Utf8CutLength(message->Text, kCellBytes);
    QString start = QString::fromUtf8(message->Text.data(), static_cast<qsizetype>(end));
    start += QChar(0x2026);
    return start;
}

}  // namespace

QVariant TMessageGridModel::data(const QModelIndex& index, int role) const
{
    // The empty row passes this test, because rowCount is 1 even without positions. The calls
    // below then work with table position -1.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const bool referenceSide = index.column() == KeyColumn || index.column() == ReferenceColumn;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case KeyColumn:
            return Key(row);
        case MarkerColumn:
            return MarkSigns(state_.Marks(TablePosition(row)));
        case TextColumn:
            return ShownInCell(Message(row));
        default:
            return ShownInCell(MessageIn(ReferenceTable(), row));
        }
    case Qt::ToolTipRole:
        return index.column() == MarkerColumn ? MarksToolTip(state_, TablePosition(row)) : QVariant();
    case MarksRole:
        return static_cast<int>(state_.Marks(TablePosition(row)));
    case StatusRole: {
        // The reference's messages have no status of their own and show in the plain colour.
        const TMsgElement* message = MessageIn(referenceSide ? ReferenceTable() : TranslationTable(), row);
        return message ? QVariant(static_cast<int>(message->Status)) : QVariant();
    }
    default:
        return {};
    }
}

void TMessageGridModel::Clear()
{
    beginResetModel();
    positions_.clear();
    // clear alone keeps the capacity, which for a large table is worth giving back.
    positions_.shrink_to_fit();
    endResetModel();
}

void TMessageGridModel::ShowFilter(int filterItem)
{
    const int count = PairedCount();
    std::vector<int> positions;
    // Under "All" every position goes in, so the final size is known; for other filters it is not,
    // and the list grows as matches turn up.
    if (filterItem == 0)
        positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (filterItem == 0 || state_.InFilter(i, filterItem))
            positions.push_back(i);
    }
    positions.shrink_to_fit();
    Fill(std::move(positions));
}

void TMessageGridModel::Fill(std::vector<int> positions)
{
    beginResetModel();
    // The order is kept as given. RowOf searches by halves, so it finds rows reliably only when
    // the positions ascend.
    positions_ = std::move(positions);
    endResetModel();
}

std::vector<int> TMessageGridModel::TakePositions()
{
    beginResetModel();
    std::vector<int> taken = std::move(positions_);
    // A moved-from vector is valid but its content is unspecified; clear makes it surely empty
    // before the reset ends.
    positions_.clear();
    endResetModel();
    return taken;
}

int TMessageGridModel::PairedCount() const noexcept
{
    return std::min(ReferenceTable().Count(), TranslationTable().Count());
}

int TMessageGridModel::TablePosition(int row) const noexcept
{
    if (row < 0 || row >= FilteredCount())
        return -1;
    const int position = positions_[static_cast<std::size_t>(row)];
    // The tables can have changed since the positions were chosen, so each call checks again:
    // position 9 with tables of 10 and 8 messages gives -1.
    return position < PairedCount() ? position : -1;
}

int TMessageGridModel::RowOf(int position) const noexcept
{
    // Rows show ascending table positions.
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    // lower_bound finds the first position not below the one asked for, which need not be equal.
    // With positions 2, 5, 9, asking for 5 gives row 1, while asking for 6 stops at 9 and gives
    // -1.
    return at != positions_.end() && *at == position ? static_cast<int>(at - positions_.begin()) : -1;
}

const TMsgElement* TMessageGridModel::MessageIn(const TMsgList& table, int row) const
{
    const int position = TablePosition(row);
    return position < 0 ? nullptr : table.Objects(position);
}

const TMsgElement* TMessageGridModel::Message(int row) const
{
    return MessageIn(TranslationTable(), row);
}

QString TMessageGridModel::Key(int row) const
{
    const int position = TablePosition(row);
    if (position < 0)
        return QString();
    // Keys are file bytes, shown as ANSI characters; a key of several sections with its own.
    return QString::fromStdString(state_.ShownKey(ReferenceTable().Entries()[static_cast<std::size_t>(position)]));
}

std::string TMessageGridModel::TextBytes(int row) const
{
    const TMsgElement* message = Message(row);
    return message ? std::string(message->Text) : std::string();
}

QString TMessageGridModel::Text(int row) const
{
    return Shown(Message(row));
}

std::string TMessageGridModel::ReferenceTextBytes(int row) const
{
    const TMsgElement* message = MessageIn(ReferenceTable(), row);
    return message ? std::string(message->Text) : std::string();
}

QString TMessageGridModel::ReferenceText(int row) const
{
    return Shown(MessageIn(ReferenceTable(), row));
}

void TMessageGridModel::PositionsChanged(const std::vector<int>& positions)
{
    // The range covers columns 1 and 2; the key and reference columns are not repainted.
    RowsChanged(positions, MarkerColumn, TextColumn);
}

void TMessageGridModel::MarksChanged(const std::vector<int>& positions)
{
    // An empty list means every row here, whereas in PositionsChanged it repaints nothing.
    // rowCount is at least 1, so the last index is valid.
    if (positions.empty())
        emit dataChanged(index(0, MarkerColumn), index(rowCount() - 1, MarkerColumn));
    else
        RowsChanged(positions, MarkerColumn, MarkerColumn);
}

void TMessageGridModel::RowsChanged(const std::vector<int>& positions, int firstColumn, int lastColumn)
{
    // Past a screenful one repaint of everything is cheaper than a signal per row.
    constexpr std::size_t kRowsSignalledOneByOne = 64;
    // 64 positions still get a signal each; 65 get a single one for all rows.
    if (positions.size() > kRowsSignalledOneByOne) {
        emit dataChanged(index(0, firstColumn), index(rowCount() - 1, lastColumn));
        return;
    }
    for (const int position : positions) {
        // Positions that the filter hides have no row and are skipped.
        if (const int row = RowOf(position); row >= 0)
            emit dataChanged(index(row, firstColumn), index(row, lastColumn));
    }
}

}  // namespace glossator::ui
