#include "ui/open_dialog.h"

#include <gtest/gtest.h>

#include "scripted_dialogs.h"
#include "test_support.h"

namespace glossator::ui::testing {
namespace {

TEST(OpenDialogTest, AddsTheDefaultExtensionOnlyToANewNameWithoutOne)
{
    glossator::testing::TempDir dir;
    const QString existing = QString::fromStdString(dir.Write("README", "x"));
    const struct {
        QString answer;
        QString expected;
    } cases[] = {
        {QString::fromStdString(dir.File("new")), QString::fromStdString(dir.File("new.lng"))},
        {QString::fromStdString(dir.File("new.isl")), QString::fromStdString(dir.File("new.isl"))},
        {existing, existing},
    };
    for (const auto& c : cases) {
        TScriptedDialogs dialogs;
        TOpenDialog dialog(dialogs, nullptr);
        dialogs.AnswerOpen(c.answer, 3);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, c.expected);
        EXPECT_EQ(dialog.FilterIndex, 3);
    }
}

TEST(OpenDialogTest, CancellingKeepsTheLastConfirmedNameAndFilter)
{
    TScriptedDialogs dialogs;
    TOpenDialog dialog(dialogs, nullptr);
    dialogs.AnswerOpen("/tmp/a.isl", 2);
    ASSERT_TRUE(dialog.Execute());
    dialogs.CancelOpen();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/a.isl");
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_EQ(dialogs.openRequests.back().fileName, "/tmp/a.isl");
    EXPECT_EQ(dialogs.openRequests.back().filterIndex, 2);
}

TEST(OpenDialogTest, TheFilterFollowsTheExtension)
{
    EXPECT_EQ(TOpenDialog::FilterIndexFor("a/english.lng"), 1);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("a/ENGLISH.LNG"), 1);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english.isl"), 2);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english.ini"), 3);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english"), 3);
}

}  // namespace
}  // namespace glossator::ui::testing
