#pragma once

#include <QMenu>

#include "ui/window_settings.h"

namespace glossator::ui {

// The drop-down of the browse buttons: the pairs last opened, newest first,
// read afresh each time it opens. A pair whose reference is gone shows
// disabled.
class TRecentPairsMenu : public QMenu {
    Q_OBJECT
public:
    TRecentPairsMenu(const TWindowSettings& settings, QWidget* parent = nullptr);

    // Fills the entries as the menu shows them.
    void Refresh();

signals:
    void PairChosen(const glossator::ui::TRecentPair& pair);

private:
    const TWindowSettings& settings_;
};

}  // namespace glossator::ui
