#pragma once

#include <QObject>

#include "translation/translation_state.h"

class QItemSelectionModel;
class QModelIndex;

namespace glossator::ui {

class TMessageGridModel;
class TMessageGridView;

// The reference grid and the translation grid as one: both show columns of
// one model through one selection model, so they hold the same rows, the same
// current row and the same selection; their top rows follow each other.
// Either grid's select-cell is reported once.
class TGridPair : public QObject {
    Q_OBJECT
public:
    explicit TGridPair(const TranslationState& state, QObject* parent = nullptr);

    // The reference grid shows the key and the reference text, the
    // translation grid the signs of the marks and the translation.
    void Attach(TMessageGridView* reference, TMessageGridView* translation);

    TMessageGridModel* Model() const noexcept { return model_; }
    QItemSelectionModel* Selection() const noexcept { return selection_; }

    // Shows a filter item's rows, row 0 current (unreported).
    void ShowFilter(int filterItem);
    // Drops every row and makes the empty row current as the user would (reported).
    void Clear();
    // Makes the row current and selects it in every column, as the user
    // would: the change is reported and the row scrolled into sight.
    void SelectRow(int row);
    // The same without report and without scrolling.
    void SetSelectionRow(int row);
    int CurrentRow() const;

    // Side by side in an area of this size, equally wide.
    void Place(int width, int height);
    // The key column wide enough for keys of so many characters, at most a
    // third of the grid, or as wide as the user chose; the marker column for its signs.
    void SizeColumns(int keyCharacters);
    // The key column's width as the user chose it (0: none, the default).
    void ChooseKeyWidth(int width);
    int ChosenKeyWidth() const noexcept { return chosenKeyWidth_; }

signals:
    // The current row changed to row; the row left is not reported.
    void CurrentRowChanged(int row);
    // The user dragged the key column's edge to a width, or asked for the default back (0).
    void KeyWidthChosen(int width);

private:
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void SetCurrent(int row, bool report);
    void SetKeyWidth(int width);

    TMessageGridModel* model_;
    QItemSelectionModel* selection_;
    TMessageGridView* reference_ = nullptr;
    TMessageGridView* translation_ = nullptr;
    bool silent_ = false;
    int keyCharacters_ = 6;
    int chosenKeyWidth_ = 0;
};

}  // namespace glossator::ui
