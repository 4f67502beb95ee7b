// What a grid cell shows of a text that does not fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>

#include "ui/grid_cell_delegate.h"
#include "ui/message_grid_model.h"

namespace glossator::ui::testing {
namespace {

constexpr QChar kEllipsis(0x2026);

// The text a cell of the column shows in a text area of the given width.
QString Shown(const QString& text, int column, int textWidth)
{
    QStandardItemModel model(1, TMessageGridModel::ColumnCount);
    model.setData(model.index(0, column), text);
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.rect = QRect(0, 0, textWidth + 4, 20);  // 2 px in on each side
    return TGridCellDelegate::ShownText(option, model.index(0, column));
}

TEST(GridCellDelegateTest, ARightAlignedKeyLosesItsBlanksBeforeItsDigits)
{
    const QFontMetrics metrics(QApplication::font());
    const int digits = metrics.horizontalAdvance(QStringLiteral("13"));
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const QString key = QStringLiteral("      13");
    const struct {
        const char* what;
        int width;
        QString expected;
    } cases[] = {
        {"room for all", metrics.horizontalAdvance(key), key},
        {"room for the digits and two blanks", digits + 2 * blank, QStringLiteral("  13")},
        {"room for the digits only", digits, QStringLiteral("13")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(key, TMessageGridModel::KeyColumn, c.width), c.expected) << c.what;

    // Digits that do not fit lose their middle, with no blank before them.
    const QString shown = Shown(QStringLiteral("   1234567890"), TMessageGridModel::KeyColumn,
                                metrics.horizontalAdvance(QStringLiteral("1234567")));
    EXPECT_TRUE(shown.startsWith('1') && shown.endsWith('0') && shown.contains(kEllipsis)) << shown.toStdString();
    // A text keeps its own leading blanks and loses its end.
    const QString text = Shown(QStringLiteral("      13 files"), TMessageGridModel::TextColumn,
                               metrics.horizontalAdvance(QStringLiteral("13 files")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("      ")) && text.endsWith(kEllipsis)) << text.toStdString();
}

}  // namespace
}  // namespace glossator::ui::testing
