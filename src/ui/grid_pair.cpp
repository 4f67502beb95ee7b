#include "ui/grid_pair.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "ui/grid_cell_delegate.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"

namespace glossator::ui {

TGridPair::TGridPair(const TranslationState& state, QObject* parent)
    : QObject(parent), model_(new TMessageGridModel(state, this)), selection_(new QItemSelectionModel(model_, this))
{
}

void TGridPair::Attach(TMessageGridView* reference, TMessageGridView* translation)
{
    reference_ = reference;
    translation_ = translation;
    for (TMessageGridView* grid : {reference, translation}) {
        grid->setModel(model_);
        // The view made a selection model of its own; the grids share one.
        QItemSelectionModel* own = grid->selectionModel();
        grid->setSelectionModel(selection_);
        delete own;
    }
    reference->setColumnHidden(TMessageGridModel::MarkerColumn, true);
    reference->setColumnHidden(TMessageGridModel::TextColumn, true);
    translation->setColumnHidden(TMessageGridModel::KeyColumn, true);
    translation->setColumnHidden(TMessageGridModel::ReferenceColumn, true);
    reference->SetResizableColumn(TMessageGridModel::KeyColumn);
    connect(reference, &TMessageGridView::ColumnDragged, this, [this](int width, bool finished) {
        ChooseKeyWidth(width);
        if (finished)
            emit KeyWidthChosen(width);
    });
    connect(reference, &TMessageGridView::ColumnWidthReset, this, [this] {
        ChooseKeyWidth(0);
        emit KeyWidthChosen(0);
    });
    reference->SetWorkColumn(TMessageGridModel::KeyColumn);
    translation->SetWorkColumn(TMessageGridModel::TextColumn);
    // After the views' own handlers, so that they see the cell as it was set.
    connect(selection_, &QItemSelectionModel::currentChanged, this, &TGridPair::OnCurrentChanged);
    connect(reference, &TMessageGridView::TopRowChanged, translation, &TMessageGridView::SetTopRow);
    connect(translation, &TMessageGridView::TopRowChanged, reference, &TMessageGridView::SetTopRow);
    SetSelectionRow(0);
}

void TGridPair::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid())
        return;
    // The current cell stands in the translation's column, whichever grid moved it.
    if (current.column() != TMessageGridModel::TextColumn)
        selection_->setCurrentIndex(model_->index(current.row(), TMessageGridModel::TextColumn),
                                    QItemSelectionModel::NoUpdate);
    if (silent_ || (previous.isValid() && previous.row() == current.row()))
        return;
    emit CurrentRowChanged(current.row());
}

int TGridPair::CurrentRow() const
{
    const QModelIndex current = selection_->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void TGridPair::SetCurrent(int row, bool report)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const bool wasSilent = silent_;
    silent_ = !report;
    // Unreported, the grids stay where they are scrolled.
    const bool referenceScrolls = reference_->hasAutoScroll();
    const bool translationScrolls = translation_->hasAutoScroll();
    if (!report) {
        reference_->setAutoScroll(false);
        translation_->setAutoScroll(false);
    }
    const QItemSelection cells(model_->index(row, 0), model_->index(row, TMessageGridModel::ColumnCount - 1));
    selection_->select(cells, QItemSelectionModel::ClearAndSelect);
    selection_->setCurrentIndex(model_->index(row, TMessageGridModel::TextColumn), QItemSelectionModel::NoUpdate);
    reference_->setAutoScroll(referenceScrolls);
    translation_->setAutoScroll(translationScrolls);
    silent_ = wasSilent;
}

void TGridPair::SelectRow(int row)
{
    SetCurrent(row, true);
    if (row >= 0 && row < model_->rowCount())
        translation_->scrollTo(model_->index(row, TMessageGridModel::TextColumn));
}

void TGridPair::SetSelectionRow(int row)
{
    SetCurrent(row, false);
}

void TGridPair::ShowFilter(int filterItem)
{
    model_->ShowFilter(filterItem);
    SetSelectionRow(0);
}

void TGridPair::Clear()
{
    model_->Clear();
    SelectRow(0);
}

void TGridPair::Place(int width, int height)
{
    // The gap between them is 2 or 3 px.
    const int half = (width - 2) / 2;
    reference_->setGeometry(0, 0, half, height);
    translation_->setGeometry(width - half, 0, half, height);
}

void TGridPair::SizeColumns(int keyCharacters)
{
    keyCharacters_ = keyCharacters;
    if (chosenKeyWidth_ > 0) {
        SetKeyWidth(reference_->AllowedColumnWidth(chosenKeyWidth_));
    } else {
        const QFontMetrics metrics(reference_->font());
        // 2 px before the key as the cell draws it and 4 px between the longest key and its text.
        // It never takes more than a third of the grid: longer keys are elided.
        SetKeyWidth(std::min(keyCharacters * metrics.horizontalAdvance(QLatin1Char('0')) + 2 + 4,
                             reference_->width() / 3));
    }
    translation_->setColumnWidth(TMessageGridModel::MarkerColumn, TGridCellDelegate::MarkerWidth(translation_->font()));
}

void TGridPair::ChooseKeyWidth(int width)
{
    chosenKeyWidth_ = std::max(width, 0);
    SizeColumns(keyCharacters_);
}

void TGridPair::SetKeyWidth(int width)
{
    // The text takes the rest of the width (the last section stretches);
    // the grids keep one key width, hidden or not.
    reference_->setColumnWidth(TMessageGridModel::KeyColumn, width);
    translation_->setColumnWidth(TMessageGridModel::KeyColumn, width);
}

}  // namespace glossator::ui
