#include "ui/message_grid_model.h"

#include <algorithm>

#include "ui/mark_signs.h"

namespace glossator::ui {

TMessageGridModel::TMessageGridModel(const TranslationState& state, const TMsgList& table, QObject* parent)
    : QAbstractTableModel(parent), state_(state), table_(table)
{
}

int TMessageGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, FilledCount());
}

int TMessageGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TMessageGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case KeyColumn:
            return Key(index.row());
        case MarkerColumn:
            return MarkSigns(state_.Marks(TablePosition(index.row())));
        default:
            return Text(index.row());
        }
    case Qt::ToolTipRole:
        return index.column() == MarkerColumn ? MarksToolTip(state_, TablePosition(index.row())) : QVariant();
    case MarksRole:
        return static_cast<int>(state_.Marks(TablePosition(index.row())));
    case StatusRole: {
        const TMsgElement* message = Message(index.row());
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
    positions_.shrink_to_fit();
    endResetModel();
}

void TMessageGridModel::Fill(std::vector<int> positions)
{
    beginResetModel();
    positions_ = std::move(positions);
    endResetModel();
}

std::vector<int> TMessageGridModel::TakePositions()
{
    beginResetModel();
    std::vector<int> taken = std::move(positions_);
    positions_.clear();
    endResetModel();
    return taken;
}

int TMessageGridModel::TablePosition(int row) const noexcept
{
    if (row < 0 || row >= FilledCount())
        return -1;
    const int position = positions_[static_cast<std::size_t>(row)];
    return position < table_.Count() ? position : -1;
}

int TMessageGridModel::RowOf(int position) const noexcept
{
    // Rows show ascending table positions.
    const auto at = std::lower_bound(positions_.begin(), positions_.end(), position);
    return at != positions_.end() && *at == position ? static_cast<int>(at - positions_.begin()) : -1;
}

const TMsgElement* TMessageGridModel::Message(int row) const
{
    const int position = TablePosition(row);
    return position < 0 ? nullptr : table_.Objects(position);
}

QString TMessageGridModel::Key(int row) const
{
    const int position = TablePosition(row);
    if (position < 0)
        return QString();
    // Keys are file bytes, shown as ANSI characters; a key of several sections with its own.
    return QString::fromStdString(state_.ShownKey(table_.Entries()[static_cast<std::size_t>(position)]));
}

std::string TMessageGridModel::TextBytes(int row) const
{
    const TMsgElement* message = Message(row);
    return message ? std::string(message->Text) : std::string();
}

QString TMessageGridModel::Text(int row) const
{
    const TMsgElement* message = Message(row);
    return message ? QString::fromUtf8(message->Text.data(), static_cast<qsizetype>(message->Text.size()))
                   : QString();
}

void TMessageGridModel::RowChanged(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, KeyColumn), index(row, TextColumn));
}

void TMessageGridModel::PositionsChanged(const std::vector<int>& positions)
{
    RowsChanged(positions, KeyColumn, TextColumn);
}

void TMessageGridModel::MarksChanged(const std::vector<int>& positions)
{
    if (positions.empty())
        emit dataChanged(index(0, MarkerColumn), index(rowCount() - 1, MarkerColumn));
    else
        RowsChanged(positions, MarkerColumn, MarkerColumn);
}

void TMessageGridModel::RowsChanged(const std::vector<int>& positions, int firstColumn, int lastColumn)
{
    // Past a screenful one repaint of everything is cheaper than a signal per row.
    constexpr std::size_t kRowsSignalledOneByOne = 64;
    if (positions.size() > kRowsSignalledOneByOne) {
        emit dataChanged(index(0, firstColumn), index(rowCount() - 1, lastColumn));
        return;
    }
    for (const int position : positions) {
        if (const int row = RowOf(position); row >= 0)
            emit dataChanged(index(row, firstColumn), index(row, lastColumn));
    }
}

void TMessageGridModel::AllRowsChanged()
{
    emit dataChanged(index(0, KeyColumn), index(rowCount() - 1, TextColumn));
}

}  // namespace glossator::ui
