/*
 * Checks how TOpenDialog turns the answer of a file dialog into a name, a path and a filter. The
 * tests that run the dialog queue an answer in a TScriptedDialogs first, then call Execute and
 * read the dialog's public fields or the requests the script recorded. The path and extension
 * helpers are called directly, with no dialog at all. State outlives a single dialog only in the
 * last test, which passes the filter from one run to the next through QSettings and so clears them
 * before and after.
 */
#include "ui/open_dialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <filesystem>
#include <functional>

#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/file_names.h"

namespace glossator::ui::testing {
namespace {

TEST(OpenDialogTest, AddsTheFiltersExtensionOnlyToANewNameWithoutOne)
{
    glossator::testing::TempDir dir;
    // README is really on disk while "new" is only a path. That difference decides the last row:
    // filter 2 would add .isl to a new name, but an existing file without an extension keeps its
    // name.
    const QString existing = QString::fromStdString(dir.Write("README", "x"));
    const QString fresh = QString::fromStdString(dir.File("new"));
    const struct {
        QString answer;
        int filter;
        std::string anyKindExtension;  // empty: the dialog's own
        QString expected;
    } cases[] = {
        {fresh, 1, "", fresh + ".lng"},
        {fresh, 2, "", fresh + ".isl"},
        {fresh, 3, "", fresh + ".lng"},
        {fresh, 3, ".ini", fresh + ".ini"},
        {fresh, 2, ".ini", fresh + ".isl"},
        {QString::fromStdString(dir.File("new.txt")), 2, "", QString::fromStdString(dir.File("new.txt"))},
        {existing, 2, "", existing},
    };
    for (const auto& c : cases) {
        TScriptedDialogs dialogs;
        TOpenDialog dialog(dialogs, nullptr);
        // Rows with an empty value leave the field alone, so the third row shows that filter 3
        // falls back to .lng by itself. With ".ini" set, filter 3 gives new.ini while filter 2
        // still gives new.isl.
        if (!c.anyKindExtension.empty())
            dialog.AnyKindExtension = c.anyKindExtension;
        dialogs.AnswerOpen(c.answer, c.filter);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, c.expected) << c.filter;
        EXPECT_EQ(dialog.FilterIndex, c.filter);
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
    // The cancelled call is recorded as well, so the last request is the second one. It shows that
    // the dialog reopens on the name and filter confirmed before.
    EXPECT_EQ(dialogs.openRequests.back().fileName, "/tmp/a.isl");
    EXPECT_EQ(dialogs.openRequests.back().filterIndex, 2);
}

TEST(OpenDialogTest, ANameShownWithoutItsBytesComesBackAsTheFileItShows)
{
    // Qt shows a byte that is not UTF-8 as U+FFFD and encodes it back as
    // three other bytes; the dialog's answer has to find the file again.
    glossator::testing::TempDir dir;
    // A lone E9 byte is é in Latin-1 but not valid UTF-8, so the name Qt shows no longer holds the
    // byte that is on disk.
    const std::string latin1 = dir.Write("caf\xe9.lng", "x");
    std::filesystem::create_directory(dir.File("d\xe9"));
    const std::string inFolder = dir.Write("d\xe9/x.lng", "x");
    std::filesystem::create_directory(dir.File("twice"));
    // Both names are shown as the same text, so the answer cannot tell which file was meant.
    // Execute has to refuse with one error instead of picking either.
    dir.Write("twice/a\xe9.lng", "x");
    dir.Write("twice/a\xe8.lng", "x");
    const auto shown = [](const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); };
    const struct {
        const char* what;
        QString answer;
        std::string expected;  // empty: refused with an error
    } cases[] = {
        {"a file", shown(latin1), latin1},
        {"a file in a folder", shown(inFolder), inFolder},
        {"a new name in the folder", shown(dir.File("d\xe9/neu")), dir.File("d\xe9/neu.lng")},
        {"a name typed in UTF-8 is another file", QString::fromStdString(dir.File("caf\xc3\xa9.lng")),
         dir.File("caf\xc3\xa9.lng")},
        {"a name shown as two files", shown(dir.File("twice/a\xe9.lng")), ""},
    };
    for (const auto& c : cases) {
        TScriptedDialogs dialogs;
        TOpenDialog dialog(dialogs, nullptr);
        dialogs.AnswerOpen(c.answer, 1);
        EXPECT_EQ(dialog.Execute(), !c.expected.empty()) << c.what;
        EXPECT_EQ(dialog.FilePath, c.expected) << c.what;
        EXPECT_EQ(dialog.FileName, c.expected.empty() ? QString() : shown(c.expected)) << c.what;
        EXPECT_EQ(dialogs.errors.size(), c.expected.empty() ? 1 : 0) << c.what;
    }
}

TEST(OpenDialogTest, ACommandLinePathIsMadeAbsoluteWithItsBytes)
{
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(AbsoluteFileName("a/./b/../caf\xe9.lng"), here + "/a/caf\xe9.lng");
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of "f.lng" is one.
    EXPECT_EQ(AbsoluteFileName("/x/../y/r\xe9" "f.lng"), "/y/r\xe9" "f.lng");
    // An empty path stays empty and does not become the current folder.
    EXPECT_EQ(AbsoluteFileName(""), "");
}

TEST(OpenDialogTest, TheFilterFollowsTheExtension)
{
    EXPECT_EQ(TOpenDialog::FilterIndexFor("a/english.lng"), 1);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("a/ENGLISH.LNG"), 1);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english.isl"), 2);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english.ini"), 3);
    EXPECT_EQ(TOpenDialog::FilterIndexFor("english"), 3);
    // Only the last part of the path counts, so the dot in the folder a.b is no extension, nor is
    // the leading dot of a hidden file.
    EXPECT_EQ(TOpenDialog::ExtensionOf("/a.b/english.ini"), ".ini");
    EXPECT_EQ(TOpenDialog::ExtensionOf("/a.b/english"), "");
    EXPECT_EQ(TOpenDialog::ExtensionOf("/a/.hidden"), "");
    EXPECT_EQ(TOpenDialog::ExtensionOf("english.tar.gz"), ".gz");
}

TEST(OpenDialogTest, ANewRunStartsOnTheFilterOfTheFileLastOpened)
{
    QSettings().clear();
    const TWindowSettings settings;
    // A dialog of a new run: the filter it offers first, then what it was answered.
    const auto newRun = [&](const std::function<void(TScriptedDialogs&, TOpenDialog&)>& answer) {
        TScriptedDialogs dialogs;
        TOpenDialog dialog(dialogs, nullptr);
        dialog.RememberFilterIn(settings);
        answer(dialogs, dialog);
        dialog.Execute();
        // The first request holds the filter offered before any answer. 0 means that the dialog
        // was never shown, as when Preset has already supplied the file.
        return dialogs.openRequests.empty() ? 0 : dialogs.openRequests.front().filterIndex;
    };
    const auto choose = [](int filter) {
        return [filter](TScriptedDialogs& dialogs, TOpenDialog&) { dialogs.AnswerOpen("/tmp/a.isl", filter); };
    };
    // Nothing remembered: Opera's filter, as always.
    EXPECT_EQ(newRun(choose(2)), 1);
    // Each run is checked against what the run before it left, so the order matters: choosing 2
    // makes this run start on 2, and its own choice of 3 is what the cancelled run then starts on.
    EXPECT_EQ(newRun(choose(3)), 2);
    EXPECT_EQ(newRun([](TScriptedDialogs& dialogs, TOpenDialog&) { dialogs.CancelOpen(); }), 3);
    // A cancelled dialog changed nothing; a file opened from the command line counts.
    EXPECT_EQ(newRun([](TScriptedDialogs&, TOpenDialog& dialog) { dialog.Preset("/tmp/b.isl", 2); }), 0);
    EXPECT_EQ(newRun(choose(1)), 2);
    EXPECT_EQ(settings.LastFilter(), 1);
    // A dialog not told where to remember leaves the settings alone.
    TScriptedDialogs dialogs;
    TOpenDialog dialog(dialogs, nullptr);
    dialogs.AnswerOpen("/tmp/a.isl", 2);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(settings.LastFilter(), 1);
    QSettings().clear();
}

}  // namespace
}  // namespace glossator::ui::testing
