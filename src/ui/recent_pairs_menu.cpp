/*
 * Builds the menu of recently opened pairs from the settings and emits PairChosen with the pair
 * whose entry is picked. The entries are cleared and built again in the constructor and whenever
 * the menu is about to show. The settings are held by reference, so they must outlive the menu.
 */
#include "ui/recent_pairs_menu.h"

#include <filesystem>

#include "ui/file_names.h"

namespace glossator::ui {

TRecentPairsMenu::TRecentPairsMenu(const TWindowSettings& settings, QWidget* parent)
    : QMenu(parent), settings_(settings)
{
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &TRecentPairsMenu::Refresh);
    Refresh();
}

void TRecentPairsMenu::Refresh()
{
    clear();
    const std::vector<TRecentPair> pairs = settings_.RecentPairs();
    if (pairs.empty()) {
        addAction(tr("No pairs opened yet"))->setEnabled(false);
        return;
    }
    // Names alone where they tell the pairs apart, else with the folders that do.
    std::vector<std::string> paths;
    for (const TRecentPair& pair : pairs) {
        paths.push_back(pair.reference);
        paths.push_back(pair.custom);
    }
    // Relies on one name per path in the same order: the third pair finds its names at 4 and 5.
    const std::vector<QString> shown = DistinctNames(paths);
    int number = 1;
    for (const TRecentPair& pair : pairs) {
        // Numbered for the keyboard; an "&" of a name is no mnemonic.
        const std::size_t at = 2 * static_cast<std::size_t>(number - 1);
        QString names = shown[at] + QStringLiteral("  \u2192  ") + shown[at + 1];
        names.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = addAction(QStringLiteral("&%1  %2").arg(number++).arg(names));
        action->setToolTip(ShownFileName(pair.reference) + QLatin1Char('\n') + ShownFileName(pair.custom));
        std::error_code error;
        // With the error code a failed lookup disables the entry instead of throwing.
        action->setEnabled(std::filesystem::exists(pair.reference, error));
        // The pair is captured by copy, since the vector is gone when the entry is triggered.
        connect(action, &QAction::triggered, this, [this, pair] { emit PairChosen(pair); });
    }
}

}  // namespace glossator::ui
