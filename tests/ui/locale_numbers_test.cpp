// Counts in the window are written as the user's locale writes numbers, with
// the plural their number takes.
#include "window_fixture.h"

#include <QLocale>

#include "ui/replace_dialog.h"

namespace glossator::ui::testing {
namespace {

class LocaleNumbersTest : public WindowTest {
public:
    void SetUp() override
    {
        // The default locale is process-wide, and it is set before the base SetUp so that whatever
        // that builds already finds German in place.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the window's side is taken down while German still holds,
        // then the locale of the other tests returns.
        WindowTest::TearDown();
        QLocale::setDefault(before_);
    }

    QString UndoEntry()
    {
        // The menu is built anew for each call and dies at the end of it, so the text is returned
        // as a copy. The undo entry has to be its first action.
        const std::unique_ptr<QMenu> menu = window->CustomGridMenu();
        return menu->actions().front()->text();
    }

    void ReplaceAll(const QString& what, const QString& with)
    {
        window->BTN_FindClick();
        window->DLG_Replace->EDT_FindWhat->setText(what);
        window->DLG_Replace->EDT_ReplaceWith->setText(with);
        QTest::mouseClick(window->DLG_Replace->BTN_ReplaceAll, Qt::LeftButton);
        window->DLG_Replace->close();
    }

private:
    // A default-constructed QLocale is the default locale of that moment. The fixture is
    // constructed before SetUp runs, so this holds the locale to restore.
    QLocale before_;
};

TEST_F(LocaleNumbersTest, CountersNoticeAndUndoEntriesGroupTheirDigits)
{
    std::string reference = "Charset=\"utf-8\"\r\n";
    for (int key = 1; key <= 1234; ++key)
        reference.append(std::to_string(key)).append("=\"Text ").append(std::to_string(key)).append("\"\r\n");
    OpenReference(Write("english.lng", reference));
    // Of the 1234 reference keys the translation has only 1, so 1234 - 1 = 1233 are added. Key
    // 5000 is not in the reference, so it is the one removed.
    OpenCustom(Write("deutsch.lng", "Charset=\"utf-8\"\r\n1=\"Eins\"\r\n5000=\"Weg\"\r\n"));
    EXPECT_EQ(window->LBL_TotalMessages->text(), "1.234");
    EXPECT_EQ(window->LBL_InsertedMessages->text(), "1.233");
    EXPECT_EQ(window->LBL_DeletedMessages->text(), "1");
    EXPECT_EQ(window->LBL_MergeNotice->text(),
              "1.233 messages added from the reference, 1 removed: save to write them");

    const struct {
        QString what;
        QString entry;
    } cases[] = {
        {"Eins", "Undo Replace All (1 message)"},
        {"Text", "Undo Replace All (1.233 messages)"},
    };
    // The order matters: the first replacement turns "Eins" into "T", so "Text" is then found only
    // in the 1233 messages taken from the reference. The one and the many show both plural forms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        ReplaceAll(c.what, "T");
        EXPECT_EQ(UndoEntry(), c.entry);
    }
}

}  // namespace
}  // namespace glossator::ui::testing
