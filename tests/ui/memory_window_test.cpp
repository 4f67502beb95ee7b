// The translation memory in the window: suggestions for the current message,
// Ctrl+1 into the memo, saves that feed the memory, Fill from memory as one
// edit, the concordance, and a memory that cannot be used.
#include <QComboBox>
#include <QTableWidget>

#include "memory/translation_memory.h"
#include "ui/concordance_dialog.h"
#include "ui/memory_service.h"
#include "ui/suggestions_panel.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Gives each test a memory file of its own in the fixture's directory. Tests fill it through
// Remember() and look into it with a TranslationMemory of their own, beside the window's access to
// the same file.
class MemoryWindowTest : public WindowTest {
public:
    // Runs in place of any SetUp() of WindowTest, so the window has to be created here, and only
    // after the path is in the settings. Clearing them first drops what an earlier test stored.
    void SetUp() override
    {
        // The window takes the memory's file from the settings as it starts.
        QSettings().clear();
        memoryPath = dir.File("memory.sqlite");
        QSettings().setValue(QStringLiteral("Memory/Path"), QString::fromStdString(memoryPath));
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Italian, as the fixture's translation says (Language="it").
    void Remember(std::vector<MemorySegment> segments)
    {
        // The memory object lives for this one statement, so the test does not hold on to the file
        // while the window works with it.
        TranslationMemory(memoryPath).Add(segments);
    }

    // The file name differs from the fixture's italiano.lng, so a segment remembered here can be
    // told from one that a save in the window added.
    static MemorySegment Italian(std::string source, std::string target, std::string key)
    {
        return MemorySegment{std::move(source), std::move(target), "en", "it", "other.lng", std::move(key), 1};
    }

    std::string memoryPath;
};

TEST_F(MemoryWindowTest, SuggestionsForTheCurrentMessageAndCtrlDigitTypesOne)
{
    // The third segment has the source, languages, file and key of the first but another target.
    // Two matches come out, and Tre is the one kept.
    Remember({Italian("Three", "Tre", "3"), Italian("Three", "Tre (altro)", "33"), Italian("Three", "Trois", "3")});
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    // The answer to a lookup arrives through the event loop, some time after the row change, so
    // the test polls for it.
    QTRY_COMPARE(window->PNL_Suggestions->Matches().size(), std::size_t{2});
    EXPECT_EQ(window->PNL_Suggestions->Matches()[0].segment.target, "Tre") << "the same key first";
    EXPECT_TRUE(window->PNL_Suggestions->Row(0)->text().contains(QStringLiteral("100%")));
    EXPECT_TRUE(window->PNL_Suggestions->Row(1)->text().contains(QStringLiteral("Tre (altro)")));
    EXPECT_TRUE(window->PNL_Suggestions->Row(1)->text().contains(QStringLiteral("other.lng")));

    // A grid row is not a table position, as a filter can hide messages. The position is looked up
    // now because Return below moves the current row on.
    const int position = Model().TablePosition(window->CurrentRow());
    QTest::keyClick(window->MEM_Utente, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("Tre (altro)"));
    EXPECT_TRUE(window->MEM_Utente->Modified());
    EXPECT_EQ(window->State().LST_MsgUtente().Entries()[position].message.Status, msNew) << "stored before Enter";
    QTest::keyClick(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(window->State().LST_MsgUtente().Entries()[position].message.Text, "Tre (altro)");

    // A row without suggestions shows none; Ctrl+1 then does nothing.
    GoToRow(QStringLiteral("  1"));
    // Waiting for the empty list matters: while the suggestions of row 3 are still there, Ctrl+1
    // could type one of them.
    QTRY_VERIFY(window->PNL_Suggestions->Matches().empty());
    QTest::keyClick(window->MEM_Utente, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("Uno"));
}

TEST_F(MemoryWindowTest, FuzzySuggestionsShowHowTheirSourceDiffers)
{
    // Key 5 is added to the reference only, so its message is New and holds the English text that
    // the lookup compares.
    const std::string reference =
        Write("english.lng", std::string(kReferenceLng) + "5=\"Copy the file to the folder\"\r\n");
    const std::string custom = Write("italiano.lng", kCustomLng);
    Remember({Italian("Copy the files to the folder", "Copia i file nella cartella", "9")});
    OpenReference(reference);
    OpenCustom(custom);
    GoToRow(QStringLiteral("  5"));
    QTRY_COMPARE(window->PNL_Suggestions->Matches().size(), std::size_t{1});
    // The sources differ in file and files alone: 5 / 6 is 83.3 percent, shown as 83.
    EXPECT_EQ(window->PNL_Suggestions->Matches()[0].score, 83);  // 5 of 6 words
    const QString shown = window->PNL_Suggestions->Row(0)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("83%"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("<s>files"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(">file"))) << shown.toStdString();
}

TEST_F(MemoryWindowTest, ASaveAddsDoneAndModifiedMessages)
{
    // Only Three is edited here. One and Hundred come translated from the custom file, so the
    // checks below also show that a save passes on messages the user did not touch.
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    TypeInMemo(QStringLiteral("Tre"));
    QTest::keyClick(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    // The memory service does its work apart from the save; without this wait the file might not
    // hold the segments yet.
    window->Memory().WaitForIdle();
    TranslationMemory memory(memoryPath);
    const std::pair<std::string, std::string> stored[] = {{"One", "Uno"}, {"Three", "Tre"}, {"Hundred", "Cento"}};
    for (const auto& [source, target] : stored) {
        const auto found = memory.Exact(source, "it");
        // ASSERT and not EXPECT, because found[0] is read next and an empty result has no such
        // element.
        ASSERT_EQ(found.size(), 1u) << source;
        EXPECT_EQ(found[0].segment.target, target);
        EXPECT_EQ(found[0].segment.file, "italiano.lng");
    }
    EXPECT_TRUE(memory.Exact("Two", "it").empty()) << "a message to do is no translation";
}

TEST_F(MemoryWindowTest, FillFromMemoryIsOneUndoableEdit)
{
    const std::string reference = Write("english.lng", std::string(kReferenceLng) + "4=\"Four\"\r\n");
    const std::string custom = Write("italiano.lng", kCustomLng);
    Remember({Italian("Three", "Tre", "3"), Italian("Four", "Quattro", "4"), Italian("Ten", "Dieci!", "10")});
    OpenReference(reference);
    OpenCustom(custom);
    const TranslationState& t = window->State();
    // The positions are taken before the fill and used after the undo as well; both change texts
    // and leave the order of the messages alone.
    const int three = t.PositionOfKey("3", std::nullopt);
    const int four = t.PositionOfKey("4", std::nullopt);
    const int ten = t.PositionOfKey("10", std::nullopt);

    window->FillFromMemory();
    // Only this check has to wait. The fill is one edit, so once key 3 has its text, key 4 has it
    // too.
    QTRY_COMPARE(t.LST_MsgUtente().Entries()[three].message.Text, std::string_view("Tre"));
    EXPECT_EQ(t.LST_MsgUtente().Entries()[four].message.Text, "Quattro");
    EXPECT_EQ(t.LST_MsgUtente().Entries()[ten].message.Text, "Dieci") << "only New messages are filled";
    EXPECT_TRUE(window->Unsaved());

    // One Undo() has to take back both messages. A New message holds the reference's text, so key
    // 4 goes back to Four.
    window->State().Undo();
    EXPECT_EQ(t.LST_MsgUtente().Entries()[three].message.Status, msNew);
    EXPECT_EQ(t.LST_MsgUtente().Entries()[four].message.Status, msNew);
    EXPECT_EQ(t.LST_MsgUtente().Entries()[four].message.Text, "Four");
}

TEST_F(MemoryWindowTest, ConcordanceHighlightsWhatItFinds)
{
    Remember({Italian("Open the folder", "Apri la cartella", "1"), Italian("Folders", "Cartelle", "2"),
              MemorySegment{"Folder", "Ordner", "en", "de", "German.isl", "3", 1}});
    OpenPair();
    QTest::keyClick(window->SGR_FileUtente, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(window->DLG_Concordance, nullptr);
    TConcordanceDialog& dialog = *window->DLG_Concordance;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.CBX_Language->currentData().toString(), QStringLiteral("it"));

    // Part of a word is enough and letter case is ignored: cartell finds both cartella and
    // Cartelle.
    dialog.Search(QStringLiteral("cartell"));
    QTRY_COMPARE(dialog.GRD_Results->rowCount(), 2);
    // Highlighting needs rich text, so the cell is a label set into the table and not a plain
    // item. The row checked is the one with cartella in lower case.
    auto* cell = qobject_cast<QLabel*>(dialog.GRD_Results->cellWidget(1, 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->text().contains(QStringLiteral(">cartell</b>a"))) << cell->text().toStdString();

    // The last entry takes in all languages, which brings the German Folder to the two Italian
    // segments and makes three.
    dialog.CBX_Language->setCurrentIndex(dialog.CBX_Language->count() - 1);  // all languages
    dialog.Search(QStringLiteral("folder"));
    QTRY_COMPARE(dialog.GRD_Results->rowCount(), 3);
}

TEST_F(MemoryWindowTest, AMemoryThatCannotBeUsedIsReportedOnce)
{
    // 4096 times the same letter is no database, so every use of this file fails.
    std::ofstream(memoryPath, std::ios::binary) << std::string(4096, 'x');
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    QTRY_COMPARE(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("translation memory"))) << dialogs.errors[0].toStdString();
    // These row changes, the edit and the save all reach for the memory again, and none may add a
    // second error message.
    GoToRow(QStringLiteral("  1"));
    GoToRow(QStringLiteral("100"));
    TypeInMemo(QStringLiteral("Cento e uno"));
    QTest::keyClick(window->MEM_Utente, Qt::Key_Return);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    // The first wait lets the memory's work end, the second lets queued messages reach the window;
    // a second error would be in the list by then.
    window->Memory().WaitForIdle();
    QTest::qWait(50);
    EXPECT_EQ(dialogs.errors.size(), 1) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(window->Unsaved()) << "the save went on without the memory";
}

}  // namespace
}  // namespace glossator::ui::testing
