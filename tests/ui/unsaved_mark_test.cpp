// The unsaved mark: any change of the memo's or a header field's text, however
// made, enables Save and makes Exit, the frame's close and the file commands ask.
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTextCursor>
#include <functional>

#include "ui/merge_notice.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;

// The tests of the mark run tables of actions. Each entry has a text for failure messages and a
// function that gets the fixture, and the loop first brings the window to a state with nothing
// unsaved, so that one entry's edits do not reach the next. What came of it is read from Unsaved()
// and the Save button, or from the questions that dialogs recorded and the bytes of the saved
// file. Two further tests cover the merge notice, one in the window and one on its wording alone.
class UnsavedMarkTest : public WindowTest {
protected:
    // The five-message pair, saved: nothing is unsaved, row 0 ("Uno", Done) is current.
    void OpenSavedPair()
    {
        // In a loop the last entry's edit may still be unsaved, and opening over it asks.
        DiscardOnNextQuestion();
        OpenPair();
        // The pair's merge adds one message and removes another, which enables Save on its own.
        // Without this save a test could not tell an edit's mark from the merge's.
        SaveNow();
    }

    // What the user can see change.
    QStringList Texts() const
    {
        // Compared as a whole, so a change in any of the four shows.
        return {window->MEM_Utente->Text(), window->EDT_LanguageCode->text(), window->EDT_LanguageName->text(),
                window->EDT_Charset->text()};
    }

    // The clipboard outlives a table entry, so each paste sets its own text first.
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

// The fixture comes in as a parameter because some entries are built outside any test. Those can
// reach public members only, not the protected helpers above.
struct TWay {
    const char* way;
    std::function<void(UnsavedMarkTest&)> act;
};

// Edits that both the marking and the question tests make.
const TWay kDeleteInTheMemo{"Delete in the memo", [](UnsavedMarkTest& t) {
                                // Home matters: Delete takes the letter after the caret, so "Uno"
                                // becomes "no", the text the saved file is checked for below.
                                t.Press(t.window->MEM_Utente, Qt::Key_Home);
                                t.Press(t.window->MEM_Utente, Qt::Key_Delete);
                            }};
const TWay kMemoMenuSelectAllDelete{"the memo's menu: Select All, Delete", [](UnsavedMarkTest& t) {
                                        // The selection has to come first, as the menu's Delete
                                        // removes what is selected. It leaves an empty text, which
                                        // is an edit like any other.
                                        t.ContextMenuEntry(t.window->MEM_Utente, "Select All");
                                        t.ContextMenuEntry(t.window->MEM_Utente, "Delete");
                                    }};

TEST_F(UnsavedMarkTest, EveryWayOfChangingATextMarksTheTranslationUnsaved)
{
    const TWay ways[] = {
        kDeleteInTheMemo,
        {"Backspace in the memo",
         [](UnsavedMarkTest& t) {
             // Backspace at the start of the text would change nothing, hence End.
             t.Press(t.window->MEM_Utente, Qt::Key_End);
             t.Press(t.window->MEM_Utente, Qt::Key_Backspace);
         }},
        {"a letter typed in the memo", [](UnsavedMarkTest& t) { QTest::keyClicks(t.window->MEM_Utente, "x"); }},
        {"Ctrl+X in the memo",
         [](UnsavedMarkTest& t) {
             // Without a selection there would be nothing to cut.
             t.Press(t.window->MEM_Utente, Qt::Key_A, Qt::ControlModifier);
             t.Press(t.window->MEM_Utente, Qt::Key_X, Qt::ControlModifier);
         }},
        {"Ctrl+V in the memo",
         [](UnsavedMarkTest& t) {
             SetClipboard("Incollato");
             t.Press(t.window->MEM_Utente, Qt::Key_V, Qt::ControlModifier);
         }},
        kMemoMenuSelectAllDelete,
        {"the memo's menu: Paste",
         [](UnsavedMarkTest& t) {
             SetClipboard("Incollato");
             t.ContextMenuEntry(t.window->MEM_Utente, "Paste");
         }},
        {"a text dropped into the memo", [](UnsavedMarkTest& t) { t.DropText(t.window->MEM_Utente, "Trascinato"); }},
        {"Delete in a header field",
         [](UnsavedMarkTest& t) {
             // At the end of the field Delete would have no letter to take.
             t.window->EDT_LanguageName->setCursorPosition(0);
             t.Press(t.window->EDT_LanguageName, Qt::Key_Delete);
         }},
        {"a header field's menu: Select All, Delete",
         [](UnsavedMarkTest& t) {
             t.ContextMenuEntry(t.window->EDT_LanguageCode, "Select All");
             t.ContextMenuEntry(t.window->EDT_LanguageCode, "Delete");
         }},
        {"a header field's menu: Paste",
         [](UnsavedMarkTest& t) {
             SetClipboard("-16");
             t.ContextMenuEntry(t.window->EDT_Charset, "Paste");
         }},
        {"a text dropped into a header field",
         [](UnsavedMarkTest& t) { t.DropText(t.window->EDT_LanguageName, "Lingua "); }},
        {"a header field's del()",
         [](UnsavedMarkTest& t) {
             t.window->EDT_LanguageName->setCursorPosition(0);
             // Called directly, with no key or menu, so a mark that hung on those events would
             // miss it.
             t.window->EDT_LanguageName->del();
         }},
    };
    for (const TWay& way : ways) {
        OpenSavedPair();
        // An ASSERT, since a mark that is already on would make the checks after the edit prove
        // nothing.
        ASSERT_FALSE(window->BTN_Salva->isEnabled()) << way.way;
        const QStringList before = Texts();
        way.act(*this);
        // Tells an action that did nothing, say a menu entry without effect, from an edit that was
        // not marked.
        EXPECT_NE(Texts(), before) << way.way << ": the edit changed nothing";
        EXPECT_TRUE(window->Unsaved()) << way.way;
        EXPECT_TRUE(window->BTN_Salva->isEnabled()) << way.way;
    }
}

TEST_F(UnsavedMarkTest, KeysAndCommandsThatChangeNoTextLeaveItClean)
{
    // These have no check that the text stayed the same, because some of them move to another row
    // and the memo then shows another message.
    const TWay ways[] = {
        {"Ctrl+A, Ctrl+C in the memo",
         [](UnsavedMarkTest& t) {
             t.Press(t.window->MEM_Utente, Qt::Key_A, Qt::ControlModifier);
             t.Press(t.window->MEM_Utente, Qt::Key_C, Qt::ControlModifier);
         }},
        {"the memo's menu: Select All, Copy",
         [](UnsavedMarkTest& t) {
             t.ContextMenuEntry(t.window->MEM_Utente, "Select All");
             t.ContextMenuEntry(t.window->MEM_Utente, "Copy");
         }},
        {"caret keys in the memo",
         [](UnsavedMarkTest& t) {
             for (Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up})
                 t.Press(t.window->MEM_Utente, key);
             // With Shift the key selects a letter, which is no change either.
             t.Press(t.window->MEM_Utente, Qt::Key_Right, Qt::ShiftModifier);
         }},
        {"Ctrl+Z with nothing to undo",
         [](UnsavedMarkTest& t) { t.Press(t.window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier); }},
        {"Esc and Enter on an unedited row",
         [](UnsavedMarkTest& t) {
             t.Press(t.window->MEM_Utente, Qt::Key_Escape);
             // Enter stores the row's text even though nobody touched it. Storing the same text
             // must not count as an edit.
             t.Press(t.window->MEM_Utente, Qt::Key_Return);
         }},
        {"Ctrl+C and caret keys in a header field",
         [](UnsavedMarkTest& t) {
             t.Press(t.window->EDT_LanguageName, Qt::Key_A, Qt::ControlModifier);
             t.Press(t.window->EDT_LanguageName, Qt::Key_C, Qt::ControlModifier);
             t.Press(t.window->EDT_LanguageName, Qt::Key_Home);
             t.Press(t.window->EDT_LanguageName, Qt::Key_Right);
         }},
        {"rows, filters and Next",
         [](UnsavedMarkTest& t) {
             // Each move loads another message into the memo. The text then changes by program,
             // not by the user, and must not set the mark.
             t.ClickRow(t.window->SGR_FileUtente, 3);
             t.ChooseFilter(2);
             QTest::mouseClick(t.window->BTN_Next, Qt::LeftButton);
         }},
    };
    for (const TWay& way : ways) {
        OpenSavedPair();
        way.act(*this);
        EXPECT_FALSE(window->Unsaved()) << way.way;
        EXPECT_FALSE(window->BTN_Salva->isEnabled()) << way.way;
    }
}

TEST_F(UnsavedMarkTest, PuttingTheTextBackClearsTheMarkUnlessAnEditWasStored)
{
    // The last member is the expected mark. What counts is whether the texts on show match what
    // the translation holds and the translation matches the file. A memo that reads as the file
    // does can still be unsaved when a different text was stored in between.
    const struct {
        const char* way;
        std::function<void(UnsavedMarkTest&)> act;
        bool unsaved;
    } cases[] = {
        {"memo: typed, then undone",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->MEM_Utente, "xy");
             // One undo takes back both letters.
             t.Press(t.window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier);
         },
         false},
        {"memo: a letter deleted and typed again",
         [](UnsavedMarkTest& t) {
             t.Press(t.window->MEM_Utente, Qt::Key_Home);
             t.Press(t.window->MEM_Utente, Qt::Key_Delete);
             // The caret is still at the start, so the letter lands where it was and "no" becomes
             // "Uno" again.
             QTest::keyClicks(t.window->MEM_Utente, "U");
         },
         false},
        {"memo: pasted over, then Esc",
         [](UnsavedMarkTest& t) {
             SetClipboard("Altro");
             t.Press(t.window->MEM_Utente, Qt::Key_A, Qt::ControlModifier);
             t.Press(t.window->MEM_Utente, Qt::Key_V, Qt::ControlModifier);
             // Esc puts the row's own text back in the memo.
             t.Press(t.window->MEM_Utente, Qt::Key_Escape);
         },
         false},
        {"header: deleted with the menu, then undone",
         [](UnsavedMarkTest& t) {
             t.ContextMenuEntry(t.window->EDT_LanguageCode, "Select All");
             t.ContextMenuEntry(t.window->EDT_LanguageCode, "Delete");
             t.Press(t.window->EDT_LanguageCode, Qt::Key_Z, Qt::ControlModifier);
         },
         false},
        {"header: typed, then erased",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->EDT_LanguageName, "ab");
             t.Press(t.window->EDT_LanguageName, Qt::Key_Backspace);
             t.Press(t.window->EDT_LanguageName, Qt::Key_Backspace);
         },
         false},
        {"memo: stored with Ctrl+Enter, then undone",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->MEM_Utente, "!");
             t.Press(t.window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
             // The undo works on the memo's typing: the memo is back at its old text while the
             // translation holds the one with "!".
             t.Press(t.window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"memo: stored with Enter, back on the row and put back",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->MEM_Utente, "!");
             t.Press(t.window->MEM_Utente, Qt::Key_Return);
             // Enter moved on to the next row, and Shift+Up goes back to the edited one.
             t.Press(t.window->MEM_Utente, Qt::Key_Up, Qt::ShiftModifier);
             t.Press(t.window->MEM_Utente, Qt::Key_End);
             t.Press(t.window->MEM_Utente, Qt::Key_Backspace);
         },
         true},
        {"memo: a stored edit saved, then undone",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->MEM_Utente, "!");
             t.Press(t.window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
             // The save makes the text with "!" the file's own, so the undo after it moves away
             // from the file instead of back to it.
             t.SaveNow();
             t.Press(t.window->MEM_Utente, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"header: saved, then undone",
         [](UnsavedMarkTest& t) {
             QTest::keyClicks(t.window->EDT_LanguageName, "!");
             t.SaveNow();
             t.Press(t.window->EDT_LanguageName, Qt::Key_Z, Qt::ControlModifier);
         },
         true},
        {"header put back while a memo edit is stored",
         [](UnsavedMarkTest& t) {
             // Putting the header back may clear its own part of the mark, but not that of the
             // message stored here.
             t.TypeInMemo("Uno!");
             t.Press(t.window->MEM_Utente, Qt::Key_Return);
             QTest::keyClicks(t.window->EDT_LanguageName, "x");
             t.Press(t.window->EDT_LanguageName, Qt::Key_Backspace);
         },
         true},
    };
    for (const auto& c : cases) {
        OpenSavedPair();
        c.act(*this);
        EXPECT_EQ(window->Unsaved(), c.unsaved) << c.way;
        EXPECT_EQ(window->BTN_Salva->isEnabled(), c.unsaved) << c.way;
    }
}

TEST_F(UnsavedMarkTest, ExitCloseAndOpeningAskAfterAnEditWithoutTypingAndYesSavesIt)
{
    // The written array below goes by the same order: an edit added here needs its line there at
    // the same index.
    const TWay edits[] = {
        kDeleteInTheMemo,
        kMemoMenuSelectAllDelete,
        {"the memo's menu: Paste",
         [](UnsavedMarkTest& t) {
             // The caret goes to the end so that the paste gives "Uno e due" and not " e dueUno".
             t.window->MEM_Utente->moveCursor(QTextCursor::End);
             SetClipboard(" e due");
             t.ContextMenuEntry(t.window->MEM_Utente, "Paste");
         }},
        {"a header field's menu: Paste",
         [](UnsavedMarkTest& t) {
             // False moves the caret without selecting, so "-ch" is added to "it" instead of
             // replacing it.
             t.window->EDT_LanguageCode->end(false);
             SetClipboard("-ch");
             t.ContextMenuEntry(t.window->EDT_LanguageCode, "Paste");
         }},
    };
    // What each edit leaves in the saved file.
    const char* const written[] = {"1=\"no\"", "1=\"\"", "1=\"Uno e due\"", "Language=\"it-ch\""};
    const TWay commands[] = {
        {"Exit", [](UnsavedMarkTest& t) { QTest::mouseClick(t.window->BTN_Esci, Qt::LeftButton); }},
        {"the frame's close", [](UnsavedMarkTest& t) { t.window->close(); }},
        {"opening a custom file",
         [](UnsavedMarkTest& t) {
             // The file dialog is cancelled, so nothing new is opened and what remains to be seen
             // is the question and its save.
             t.dialogs.CancelOpen();
             QTest::mouseClick(t.window->BTN_SfogliaFileUtente, Qt::LeftButton);
         }},
        {"opening a reference",
         [](UnsavedMarkTest& t) {
             t.dialogs.CancelOpen();
             QTest::mouseClick(t.window->BTN_SfogliaFileOriginale, Qt::LeftButton);
         }},
    };
    // Every command meets every edit, 4 by 4, which makes 16 rounds.
    for (const TWay& command : commands) {
        for (std::size_t e = 0; e < std::size(edits); ++e) {
            const std::string context = std::string(command.way) + " after " + edits[e].way;
            // Exit and close leave the window closed, so each round builds its own.
            window = std::make_unique<TFRM_Glossator>(dialogs);
            window->show();
            // A folder for each round: a file saved by an earlier one cannot pass for this one's.
            glossator::testing::TempDir folder;
            // Both files hold just key 1, so the merge changes nothing and Save is off without a
            // save first.
            OpenReference(folder.Write("r.lng", "Language=\"en\"\n1=\"One\"\n"));
            const std::string custom = folder.Write("c.lng", "Language=\"it\"\n1=\"Uno\"\n");
            OpenCustom(custom);
            ASSERT_FALSE(window->BTN_Salva->isEnabled()) << context;
            edits[e].act(*this);
            // Emptied so that the count below is that of this command: exactly one question.
            dialogs.questions.clear();
            // The question comes up inside the command, so the answer must be waiting.
            dialogs.AnswerConfirm(true);
            command.act(*this);
            EXPECT_EQ(dialogs.questions.size(), 1) << context;
            // The memo's edit was not stored with Enter before the command, so finding it in the
            // file shows that a save takes in what the memo still holds.
            EXPECT_NE(ReadBytes(custom).find(written[e]), std::string::npos) << context << ": " << ReadBytes(custom);
            EXPECT_TRUE(dialogs.errors.isEmpty()) << context;
        }
    }
}

TEST_F(UnsavedMarkTest, AfterASaveTheEditStillInTheMemoIsNothingNewToSave)
{
    // The memo keeps its mark after Ctrl+Enter stores its text; each way of
    // leaving the row stores that text again, which changes nothing.
    const TWay leaves[] = {
        {"a click on another row", [](UnsavedMarkTest& t) { t.ClickRow(t.window->SGR_FileUtente, 2); }},
        {"Next", [](UnsavedMarkTest& t) { QTest::mouseClick(t.window->BTN_Next, Qt::LeftButton); }},
        {"Enter", [](UnsavedMarkTest& t) { t.Press(t.window->MEM_Utente, Qt::Key_Return); }},
        {"the filter", [](UnsavedMarkTest& t) { t.ChooseFilter(4); }},
    };
    for (const TWay& leave : leaves) {
        OpenSavedPair();
        TypeInMemo("Uno!");
        // With Ctrl the row stays current, which keeps the edit in the memo for the ways of
        // leaving it.
        Press(window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
        // The test rests on this: with the memo's mark off, leaving the row might store nothing
        // and the checks would pass for nothing.
        ASSERT_TRUE(window->MEM_Utente->Modified());
        SaveNow();
        leave.act(*this);
        EXPECT_FALSE(window->BTN_Salva->isEnabled()) << leave.way;
        // The second storing must not lose or alter the text either.
        EXPECT_EQ(CustomMessage(0).Text, "Uno!") << leave.way;
    }
    // Closing asks nothing: an unexpected question would fail the test.
    EXPECT_TRUE(window->close());
    // Read after closing, so it also shows that the close wrote nothing else over the saved text.
    EXPECT_NE(ReadBytes(customPath).find("1=\"Uno!\""), std::string::npos);
}

TEST_F(UnsavedMarkTest, AMergeThatAddedOrRemovedMessagesSaysWhySaveIsOn)
{
    // The pair: key 3 added from the reference, key 999 removed.
    OpenPair();
    // One message each way: the noun stands with the first count and the second goes without.
    const QString why = "1 message added from the reference, 1 removed: save to write them";
    // OpenSavedPair() is not used here, because its save would already have cleared the notice.
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    EXPECT_TRUE(window->LBL_MergeNotice->isVisible());
    EXPECT_EQ(window->LBL_MergeNotice->text(), why);

    // The questions keep their text and tell why under it.
    dialogs.AnswerCancel();
    // Cancelled, so the window stays open for the Save click that follows.
    QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_EQ(dialogs.saveQuestions, QStringList({"Do you want to save the current language file?"}));
    // Both questions left a reason, Exit's and Save's, though saveQuestions holds just one text.
    EXPECT_EQ(dialogs.saveReasons, QStringList({why, why}));

    // Written: nothing more to say, and an edit's question says nothing of the merge.
    EXPECT_FALSE(window->LBL_MergeNotice->isVisible());
    TypeInMemo("Uno!");
    dialogs.AnswerCancel();
    QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
    // If Exit had asked nothing, the last entry would still be the merge's reason and this would
    // fail.
    EXPECT_EQ(dialogs.saveReasons.last(), QString());
}

// Needs no window: the notice is made from two counts and the default locale.
TEST(MergeNoticeTest, CountsInTheLocalesFiguresWithTheirPlurals)
{
    // A QLocale made without arguments copies the current default, which is put back at the end
    // for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Covers no change at all, which gives an empty notice, then one and several on either side.
    // With nothing added, the removed count takes the noun, as in "1 message removed". The large
    // counts check the grouping: 100003 must read "100,003".
    const struct {
        int inserted;
        int deleted;
        const char* notice;
    } cases[] = {
        {0, 0, ""},
        {3, 1, "3 messages added from the reference, 1 removed: save to write them"},
        {1, 0, "1 message added from the reference: save to write them"},
        {1, 2, "1 message added from the reference, 2 removed: save to write them"},
        {0, 1, "1 message removed: save to write them"},
        {0, 1200, "1,200 messages removed: save to write them"},
        {100003, 0, "100,003 messages added from the reference: save to write them"},
    };
    // An EXPECT lets the loop go on after a failure, so the line that restores the locale is still
    // reached.
    for (const auto& c : cases)
        EXPECT_EQ(MergeNotice(c.inserted, c.deleted), QString::fromUtf8(c.notice)) << c.inserted << " " << c.deleted;
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace glossator::ui::testing
