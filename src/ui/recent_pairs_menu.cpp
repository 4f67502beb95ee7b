#include "ui/recent_pairs_menu.h"

#include <filesystem>

#include "ui/file_names.h"

namespace glossator::ui {

namespace {

QString BaseName(const std::string& path)
{
    return ShownFileName(path).section(QLatin1Char('/'), -1);
}

}  // namespace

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
    int number = 1;
    for (const TRecentPair& pair : pairs) {
        // Numbered for the keyboard; an "&" of a name is no mnemonic.
        QString names = BaseName(pair.reference) + QStringLiteral("  \u2192  ") + BaseName(pair.custom);
        names.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = addAction(QStringLiteral("&%1  %2").arg(number++).arg(names));
        action->setToolTip(ShownFileName(pair.reference) + QLatin1Char('\n') + ShownFileName(pair.custom));
        std::error_code error;
        action->setEnabled(std::filesystem::exists(pair.reference, error));
        connect(action, &QAction::triggered, this, [this, pair] { emit PairChosen(pair); });
    }
}

}  // namespace glossator::ui
