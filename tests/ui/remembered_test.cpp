// What the window remembers between runs: its size and split, the folder of
// each file and the pairs last opened (settings in the tests' own folder).
#include <QAction>
#include <QSplitter>
#include <cstdlib>
#include <filesystem>

#include "ui/file_names.h"
#include "ui/recent_pairs_menu.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

class RememberedTest : public WindowTest {
protected:
    // The next run: a new window on the same settings.
    void Restart()
    {
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->RestoreLayout();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QStringList MenuEntries()
    {
        window->MNU_RecentPairs->Refresh();
        QStringList entries;
        for (QAction* action : window->MNU_RecentPairs->actions())
            entries << action->text();
        return entries;
    }

    QAction* MenuEntry(int index)
    {
        window->MNU_RecentPairs->Refresh();
        return window->MNU_RecentPairs->actions().at(index);
    }

    std::string Folder(const std::string& name)
    {
        const std::string folder = dir.File(name);
        std::filesystem::create_directories(folder);
        return folder;
    }
};

TEST_F(RememberedTest, TheMemosGrowWithTheWindowAndTheSplitAndSizeComeBack)
{
    window->resize(800, 600);
    QCoreApplication::processEvents();
    const int memoHeight = window->MEM_Utente->height();
    const int gridHeight = window->SGR_FileUtente->height();
    window->resize(800, 900);
    QCoreApplication::processEvents();
    EXPECT_GT(window->MEM_Utente->height(), memoHeight);
    EXPECT_GT(window->SGR_FileUtente->height(), gridHeight);
    EXPECT_LE(std::abs(window->MEM_Originale->height() - window->MEM_Utente->height()), 1);  // an odd pixel goes to one

    // The user drags the border down.
    QWidget* handle = window->SPL_Memos->handle(1);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(from + QPoint(0, 120)), handle->mapToGlobal(QPointF(from + QPoint(0, 120))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 120));
    const QList<int> split = window->SPL_Memos->sizes();
    ASSERT_GT(split.at(0), 0);
    EXPECT_LT(window->MEM_Utente->height(), memoHeight);  // the memos gave room to the grids

    const QSize size = window->size();
    EXPECT_TRUE(window->close());
    Restart();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->SPL_Memos->sizes(), split);
}

TEST_F(RememberedTest, TheFoldersAndPairsLastOpenedComeBackInTheNextRun)
{
    const std::string references = Folder("references");
    const std::string translations = Folder("translations");
    const std::string reference = references + "/english.lng";
    const std::string custom = translations + "/italiano.lng";
    Write("references/english.lng", kReferenceLng);
    Write("translations/italiano.lng", kCustomLng);
    OpenReference(reference);
    OpenCustom(custom);

    Restart();
    EXPECT_EQ(MenuEntries(), QStringList({QString::fromUtf8("&1  english.lng  \u2192  italiano.lng")}));
    EXPECT_EQ(MenuEntry(0)->toolTip().toStdString(), reference + "\n" + custom);
    // Each dialog opens in the folder its file was last chosen in.
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    EXPECT_EQ(dialogs.openRequests.back().folder.toStdString(), references);

    MenuEntry(0)->trigger();
    EXPECT_EQ(window->EDT_FileOriginale->text().toStdString(), reference);
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), custom);
    EXPECT_EQ(window->LBL_TotalMessages->text(), "5");
    EXPECT_EQ(window->State().FileKind(), fkLng);
    dialogs.AnswerConfirm(false);  // three messages deleted and one inserted: unsaved
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_EQ(dialogs.openRequests.back().folder.toStdString(), translations);
    EXPECT_EQ(dialogs.openRequests.back().fileName.toStdString(), custom);
}

TEST_F(RememberedTest, ThePairsKeepTheirFiltersAndTheNewestEightOnceEach)
{
    // A .lng of another program's: opened under "All files" after the question.
    const std::string reference = Write("plain.lng", "1=One\n2=Two\n");
    dialogs.AnswerConfirm(true);
    OpenReference(reference);
    ASSERT_EQ(window->State().FileKind(), fkAny);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3}) {
        DiscardOnNextQuestion();  // a new translation is unsaved
        OpenCustom(dir.File("c" + std::to_string(i) + ".txt"), 3);
    }

    QStringList expected;
    int number = 1;
    for (int i : {3, 9, 8, 7, 6, 5, 4, 2})
        expected << QString::fromUtf8("&%1  plain.lng  \u2192  c%2.txt").arg(number++).arg(i);
    // No question: the pair opens under the filter it was read with.
    Restart();
    EXPECT_EQ(MenuEntries(), expected);
    MenuEntry(1)->trigger();
    EXPECT_EQ(window->State().FileKind(), fkAny);
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), dir.File("c9.txt"));
    EXPECT_EQ(Column(Model(), kReferenceText), QStringList({"One", "Two"}));
}

TEST_F(RememberedTest, APairAsksBeforeItDropsUnsavedWorkAndOneWithoutItsReferenceIsOff)
{
    OpenPair();  // english.lng and italiano.lng, unsaved by what the merge changed
    // One message of the four the translation holds: a save asks again.
    const std::string small = Write("small.lng", "1=\"One\"\n");
    const std::string four = Write("four.lng", "1=\"Uno\"\n2=\"Due\"\n3=\"Tre\"\n4=\"Quattro\"\n");
    dialogs.AnswerConfirm(false);
    OpenReference(small);
    OpenCustom(four);
    ASSERT_EQ(MenuEntries().size(), 2);

    // No to the risk question cancels opening the pair, and leaves no file pending.
    dialogs.AnswerConfirm(true);
    dialogs.AnswerConfirm(false);
    MenuEntry(1)->trigger();
    EXPECT_EQ(dialogs.riskQuestions.size(), 1);
    EXPECT_EQ(window->EDT_FileOriginale->text().toStdString(), small);
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), four);
    dialogs.AnswerConfirm(false);
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_TRUE(dialogs.AllAnswered());

    // No to the save question: the pair opens, and is the newest now.
    dialogs.AnswerConfirm(false);
    MenuEntry(1)->trigger();
    EXPECT_EQ(window->EDT_FileOriginale->text().toStdString(), referencePath);
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), customPath);
    EXPECT_TRUE(MenuEntries().first().contains("english.lng"));

    std::filesystem::remove(small);
    EXPECT_FALSE(MenuEntry(1)->isEnabled());
    EXPECT_TRUE(MenuEntry(0)->isEnabled());
}

TEST_F(RememberedTest, PairsOfTheSameNamesShowTheFoldersThatTellThemApart)
{
    for (const std::string folder : {"now", "old"}) {
        Folder(folder);
        DiscardOnNextQuestion();  // a new translation is unsaved
        OpenReference(Write(folder + "/Default.isl", "A=a\n"), 2);
        OpenCustom(dir.File(folder + "/German.isl"), 2);
    }
    DiscardOnNextQuestion();
    OpenReference(Write("english.isl", "A=a\n"), 2);
    OpenCustom(dir.File("now/Italian.isl"), 2);
    EXPECT_EQ(MenuEntries(), QStringList({QString::fromUtf8("&1  english.isl  \u2192  Italian.isl"),
                                          QString::fromUtf8("&2  old/Default.isl  \u2192  old/German.isl"),
                                          QString::fromUtf8("&3  now/Default.isl  \u2192  now/German.isl")}))
        << MenuEntries().join('\n').toStdString();
}

TEST(DistinctNamesTest, EachPathTakesTheFoldersItNeedsAndNoMore)
{
    const struct {
        std::vector<std::string> paths;
        QStringList expected;
    } cases[] = {
        {{"/a/x.isl", "/b/y.isl"}, {"x.isl", "y.isl"}},
        {{"/a/now/x.isl", "/a/old/x.isl", "/a/y.isl"}, {"now/x.isl", "old/x.isl", "y.isl"}},
        {{"/a/now/x.isl", "/b/now/x.isl"}, {"a/now/x.isl", "b/now/x.isl"}},
        // A path that ends another shows whole.
        {{"/now/x.isl", "/a/now/x.isl"}, {"/now/x.isl", "a/now/x.isl"}},
        // The same path twice is one file.
        {{"/a/x.isl", "/a/x.isl", "/b/y.isl"}, {"x.isl", "x.isl", "y.isl"}},
        {{"x.isl", "/a/x.isl"}, {"x.isl", "a/x.isl"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<QString> names = DistinctNames(c.paths);
        EXPECT_EQ(QStringList(names.begin(), names.end()), c.expected) << c.expected.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace glossator::ui::testing
