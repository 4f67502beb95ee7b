// Undo and redo of the translation's edits, and recovery of unsaved edits after a crash.
#include <QDir>
#include <QFile>
#include <functional>

#include "translation/recovery_journal.h"
#include "ui/journal_scheduler.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Edits go in through the memo, the Replace All dialog and the header fields, and are taken back
// with key presses in the grid or the memo. The checks read the custom grid's text column, the
// header fields, the undo menu's wording and the Save button. The recovery tests play two sessions
// by replacing the window. Each new window needs its journal folder set before files are opened,
// because opening is when a left-over journal is found.
class UndoRedoTest : public WindowTest {
public:
    // Five messages, every key matched: nothing unsaved after the open.
    void OpenFiles(bool clean = true)
    {
        referencePath = Write("r.lng", "Language=\"en\"\n1=\"cat\"\n2=\"b\"\n3=\"c\"\n4=\"d\"\n5=\"e\"\n");
        // "cat" stands in messages 1, 3 and 5, twice in 3 and with a capital in 5. Replace All
        // therefore reports 3 messages, not 4 hits, and must ignore case.
        customPath = Write("c.lng", "Language=\"it\"\n1=\"cat\"\n2=\"dog\"\n3=\"cat cat\"\n4=\"bird\"\n5=\"Cat\"\n");
        OpenReference(referencePath);
        OpenCustom(customPath);
        // Skipped when the open may bring back recovered edits, which rightly enable Save.
        if (clean) {
            ASSERT_FALSE(window->BTN_Salva->isEnabled());
        }
    }

    QStringList Texts() { return Column(Custom(), kText); }

    void ReplaceAllWith(const QString& what, const QString& with)
    {
        // Opens the dialog, so it comes before any use of DLG_Replace.
        window->BTN_FindClick();
        window->DLG_Replace->EDT_FindWhat->setText(what);
        window->DLG_Replace->EDT_ReplaceWith->setText(with);
        QTest::mouseClick(window->DLG_Replace->BTN_ReplaceAll, Qt::LeftButton);
        window->DLG_Replace->close();
    }

    QStringList MenuEntries()
    {
        QStringList entries;
        // The menu is fetched anew on each call, so its entries tell the state of that moment.
        // Their texts are copied out before it is freed.
        const std::unique_ptr<QMenu> menu = window->CustomGridMenu();
        // A separator is an enabled action without text and shows up as an empty string in the
        // expected lists.
        for (QAction* action : menu->actions())
            entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
        return entries;
    }
};

TEST_F(UndoRedoTest, EveryKindOfEditUndoesAndRedoesFromTheGrid)
{
    const struct {
        const char* name;
        std::function<void(UndoRedoTest&)> edit;
        QString undoEntry;
    } cases[] = {
        {"memo commit",
         [](UndoRedoTest& t) {
             t.TypeInMemo("gatto");
             t.Press(t.window->MEM_Utente, Qt::Key_Return);
         },
         "Undo edit of 1"},
        {"replace all",
         [](UndoRedoTest& t) { t.ReplaceAllWith("cat", "cow"); },
         "Undo Replace All (3 messages)"},
        {"header field",
         [](UndoRedoTest& t) {
             t.window->EDT_LanguageCode->setFocus();
             // Three keystrokes make one undo step: a single Ctrl+Z below must bring the old code
             // back.
             QTest::keyClicks(t.window->EDT_LanguageCode, "-ch");
         },
         "Undo edit of Language Code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFiles();
        // Checked before the edit: opening the files must leave no undo step of its own.
        EXPECT_EQ(MenuEntries(), QStringList({"Undo (disabled)", "Redo (disabled)", "", "Accept findings (disabled)",
                                              "Fill from memory", "Pre-translate New messages",
                                              "Translation language...", "Translation memory file..."}));
        const QStringList before = Texts();
        const QString codeBefore = window->EDT_LanguageCode->text();
        c.edit(*this);
        const QStringList after = Texts();
        const QString codeAfter = window->EDT_LanguageCode->text();
        ASSERT_TRUE(window->BTN_Salva->isEnabled());
        EXPECT_EQ(MenuEntries().front(), c.undoEntry);

        // In the memo Ctrl+Z would first take back typing there, so the grid gets the focus.
        window->SGR_FileUtente->setFocus();
        Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Texts(), before);
        EXPECT_EQ(window->EDT_LanguageCode->text(), codeBefore);
        EXPECT_FALSE(window->BTN_Salva->isEnabled());  // back where the file is

        Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Texts(), after);
        EXPECT_EQ(window->EDT_LanguageCode->text(), codeAfter);
        EXPECT_TRUE(window->BTN_Salva->isEnabled());
        // Undone once more, so that Ctrl+Y has a step to redo as Ctrl+Shift+Z had.
        Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
        Press(window->SGR_FileUtente, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Texts(), after);
        // The redone edit is unsaved and closing asks about it, so the answer has to be ready
        // first. The new window starts the next case with an empty history.
        DiscardOnNextQuestion();
        window->close();
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->show();
    }
}

TEST_F(UndoRedoTest, TheMemoUndoesItsTypingFirstThenTheTranslation)
{
    OpenFiles();
    TypeInMemo("gatto");
    Press(window->MEM_Utente, Qt::Key_Return);  // stored; row 2 ("dog") is current
    // Left unstored, so the memo has a step of its own on top of the stored one.
    QTest::keyClicks(window->MEM_Utente, "x");
    Press(window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier);  // the memo's own typing
    EXPECT_EQ(window->MEM_Utente->Text(), "dog");
    EXPECT_EQ(Texts().front(), "gatto");
    Press(window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier);  // then the stored edit of row 1
    EXPECT_EQ(Texts().front(), "cat");
    EXPECT_EQ(window->CurrentRow(), 0);  // its message selected
    EXPECT_EQ(window->MEM_Utente->Text(), "cat");
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
}

TEST_F(UndoRedoTest, UndoShowsAMessageTheFilterHidesUnderAll)
{
    OpenFiles();
    ClickRow(window->SGR_FileUtente, 3);
    TypeInMemo("uccello");
    Press(window->MEM_Utente, Qt::Key_Return);
    ChooseFilter(3);  // To do: only "cat", which is the same as its reference
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
    // Row 3 is not in the To do list, so the undo has to go back to All before it can select it.
    EXPECT_EQ(window->CBX_Filter->currentIndex(), 0);
    EXPECT_EQ(window->CurrentRow(), 3);
    EXPECT_EQ(window->MEM_Utente->Text(), "bird");
}

// A session that ends without a save question (a crash) leaves its edits in
// the journal; the next one opening the same files offers them back.
TEST_F(UndoRedoTest, EditsOfACrashedSessionComeBackOnYesAndGoOnNo)
{
    // Both rounds share this folder, so a journal left by the Yes round would be met again in the
    // No round.
    glossator::testing::TempDir journals;
    for (const bool recover : {true, false}) {
        SCOPED_TRACE(recover ? "Yes" : "No");
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->Journal().SetFolder(journals.path());
        window->show();
        dialogs.questions.clear();
        dialogs.questionTitles.clear();
        OpenFiles();
        TypeInMemo("gatto");
        Press(window->MEM_Utente, Qt::Key_Return);
        TypeInMemo("cane");
        Press(window->MEM_Utente, Qt::Key_Return);
        window->EDT_LanguageName->setFocus();
        QTest::keyClicks(window->EDT_LanguageName, "Italiano");
        // The name follows from the folder and the custom file's path, which is how the second
        // session finds the first one's journal.
        const std::string journal = JournalPath(journals.path(), window->State().CustomPath());
        // The journal may be written some time after the edits. Destroying the window before it
        // exists would leave nothing to recover.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(journal)); }, 3000));
        window.reset();  // no question, no save
        // Also catches a journal left over from the round before, which would have asked during
        // OpenFiles().
        ASSERT_TRUE(dialogs.questions.isEmpty());

        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->Journal().SetFolder(journals.path());
        window->show();
        // The question comes while the files open, so its answer is set beforehand.
        dialogs.AnswerConfirm(recover);
        OpenFiles(false);
        ASSERT_EQ(dialogs.questionTitles.size(), 1) << dialogs.questions.join(" | ").toStdString();
        EXPECT_EQ(dialogs.questionTitles.front(), "Recover");
        // Two memo edits and the language name make 3: the eight letters typed in the field count
        // as one change.
        EXPECT_TRUE(dialogs.questions.front().startsWith("Glossator was closed without saving 3 changes to c.lng"))
            << dialogs.questions.front().toStdString();
        dialogs.questions.clear();
        dialogs.questionTitles.clear();
        if (recover) {
            EXPECT_EQ(Texts().mid(0, 2), QStringList({"gatto", "cane"}));
            EXPECT_EQ(window->EDT_LanguageName->text(), "Italiano");
            EXPECT_TRUE(window->BTN_Salva->isEnabled());
        } else {
            EXPECT_EQ(Texts().mid(0, 2), QStringList({"cat", "dog"}));
            EXPECT_FALSE(window->BTN_Salva->isEnabled());
            // Declining drops the journal, so the same edits are not offered again.
            EXPECT_FALSE(QFile::exists(QString::fromStdString(journal)));
        }
        DiscardOnNextQuestion();
        window->close();
        window.reset();
    }
    // The loop ends with window null, so the fixture is given one again.
    window = std::make_unique<TFRM_Glossator>(dialogs);
}

TEST_F(UndoRedoTest, AJournalThatCannotBeReadIsSetAsideAndTheFileOpens)
{
    glossator::testing::TempDir journals;
    window->Journal().SetFolder(journals.path());
    // Written just to learn its path. OpenFiles() writes the same name again with real contents,
    // and the journal belongs to the path.
    const std::string custom = Write("c.lng", "");
    const std::string journal = JournalPath(journals.path(), custom);
    // QFile creates the file but not its folder.
    QDir().mkpath(QString::fromStdString(journals.path()));
    QFile file(QString::fromStdString(journal));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    OpenFiles();
    // One error and no more: the open goes on after it.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("cannot be read")) << dialogs.errors.front().toStdString();
    dialogs.errors.clear();
    // Renamed, not deleted, so its contents can still be looked at.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(journal + ".unreadable")));
    EXPECT_EQ(Texts().front(), "cat");
}

}  // namespace
}  // namespace glossator::ui::testing
