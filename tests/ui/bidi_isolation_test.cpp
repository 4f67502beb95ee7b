// Right-to-left texts show their codes left to right, and only on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QStandardItemModel>

#include "ui/bidi_isolation.h"
#include "ui/grid_cell_delegate.h"
#include "ui/message_grid_model.h"
#include "ui/translation_memo.h"

namespace glossator::ui::testing {
namespace {

// Isolates written as ⟨ and ⟩, so that the cases read.
QString Marked(QString text)
{
    text.replace(QChar(0x2066), QChar(0x27E8));
    text.replace(QChar(0x2069), QChar(0x27E9));
    return text;
}

TEST(BidiIsolationTest, CodesInARightToLeftTextAreIsolatedAndNothingElse)
{
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");  // shalom
    const QString arabic = QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");  // marhaba
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {hebrew + " %1 " + hebrew, hebrew + " ⟨%1⟩ " + hebrew},
        {hebrew + "%n%4" + hebrew, hebrew + "⟨%n%4⟩" + hebrew},
        {"%1 " + hebrew + " %2%n%3%n%n%1 " + hebrew + ":%n%4", "⟨%1⟩ " + hebrew + " ⟨%2%n%3%n%n%1⟩ " + hebrew + ":⟨%n%4⟩"},
        {arabic + " [name/ver] [mb] {0} %s %1$d %.2f 50%%", arabic + " ⟨[name/ver]⟩ ⟨[mb]⟩ ⟨{0}⟩ ⟨%s⟩ ⟨%1$d⟩ ⟨%.2f⟩ 50⟨%%⟩"},
        {arabic + "\\n" + arabic, arabic + "⟨\\n⟩" + arabic},
        // Words in brackets that are no constants, a lone percent sign: left alone.
        {hebrew + " [a b] 5 %", hebrew + " [a b] 5 %"},
        // Left-to-right texts and texts with isolates of their own stay as they are.
        {"Copy %1 files%n[name]", "Copy %1 files%n[name]"},
        {hebrew + QChar(0x2066) + "%1" + QChar(0x2069), hebrew + "⟨%1⟩"},
    };
    for (const auto& c : cases) {
        const QString shown = IsolatedForDisplay(c.text);
        EXPECT_EQ(Marked(shown), c.expected) << c.text.toStdString();
        EXPECT_EQ(WithoutIsolates(shown), WithoutIsolates(c.text));
    }
}

TEST(BidiIsolationTest, TheMemoAndTheGridShowTheIsolatesButHoldTheText)
{
    const QString text = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D %1%n\xD7\xA9");
    TTranslationMemo memo;
    memo.SetText(text);
    EXPECT_EQ(memo.Text(), text);
    EXPECT_FALSE(memo.Modified());
    EXPECT_EQ(Marked(memo.document()->toRawText()), QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ⟨%1%n⟩\xD7\xA9"));
    // Setting the same text again is no change.
    memo.SetText(text);
    EXPECT_FALSE(memo.Modified());
    // Places in the text find their characters on screen.
    EXPECT_EQ(memo.DocumentPosition(5), 6);  // the % of %1
    EXPECT_EQ(memo.document()->characterAt(memo.DocumentPosition(8)), QChar('n'));
    EXPECT_EQ(memo.document()->characterAt(memo.DocumentPosition(9)), text.at(9));
    // A copy is the text.
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // Typing keeps the marks out of what is stored.
    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(QStringLiteral("!"));
    EXPECT_EQ(memo.Text(), text + "!");
    // A left-to-right text holds no marks.
    memo.SetText(QStringLiteral("Copy %1"));
    EXPECT_EQ(memo.document()->toRawText(), "Copy %1");
    EXPECT_EQ(memo.DocumentPosition(5), 5);

    QStandardItemModel model(1, TMessageGridModel::ColumnCount);
    model.setData(model.index(0, TMessageGridModel::TextColumn), text);
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.rect = QRect(0, 0, 2000, 20);
    EXPECT_EQ(TGridCellDelegate::ShownText(option, model.index(0, TMessageGridModel::TextColumn)),
              IsolatedForDisplay(text));
}

}  // namespace
}  // namespace glossator::ui::testing
