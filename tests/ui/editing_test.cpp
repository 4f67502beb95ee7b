// The current row: loading, storing, the memo's keys, Next and Prev.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>
#include <functional>

#include "ui/replace_dialog.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using EditingTest = WindowTest;

TEST_F(EditingTest, EnterStoresTheEditAndMovesToTheNextRow)
{
    // The pair starts on row 0, whose text is "Uno". Saving first turns the Save button off, so
    // finding it on after Enter shows that the edit did it.
    OpenPair();
    SaveNow();
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(CustomMessage(0).Text, "Uno!");
    EXPECT_EQ(CustomMessage(0).Status, msModified);
    // The grid's model has to show the stored text too, not only the message behind it.
    EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    EXPECT_EQ(window->CurrentRow(), 1);
    EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), 1);
    EXPECT_EQ(window->MEM_Utente->Text(), "Two");
    // Loading row 1 has to clear the memo's modified flag. If it stayed set, leaving that row
    // would store "Two" as an edit nobody made.
    EXPECT_FALSE(window->MEM_Utente->Modified());
}

TEST_F(EditingTest, PastedLineBreaksBecomeBlanksAtOnce)
{
    // A line break in a text would split its line in the saved file.
    const QString pasted = QString::fromUtf8("Uno\ndue\r\ntre\u2028quattro");
    // The pasted text holds three kinds of break: LF, CR LF and U+2028. CR LF has to become one
    // blank, not two, which is why the expected text has single blanks throughout.
    const struct {
        const char* way;
        std::function<void(EditingTest&)> paste;
    } ways[] = {
        {"Ctrl+V",
         [&](EditingTest& t) {
             QGuiApplication::clipboard()->setText(pasted);
             t.Press(t.window->MEM_Utente, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the menu's Paste",
         [&](EditingTest& t) {
             QGuiApplication::clipboard()->setText(pasted);
             t.ContextMenuEntry(t.window->MEM_Utente, "Paste");
         }},
        {"a drop", [&](EditingTest& t) { t.DropText(t.window->MEM_Utente, pasted); }},
    };
    for (const auto& way : ways) {
        // From the second round on, the edit stored by the round before is still unsaved when the
        // pair is opened again, so the question about it is answered beforehand.
        DiscardOnNextQuestion();
        OpenPair();
        // The memo is emptied first, so that what it holds afterwards is the pasted text and
        // nothing else.
        window->MEM_Utente->selectAll();
        Press(window->MEM_Utente, Qt::Key_Delete);
        way.paste(*this);
        // This is checked before the row is left: the breaks must already be gone in the memo, not
        // just in the stored message.
        EXPECT_EQ(window->MEM_Utente->Text(), "Uno due tre quattro") << way.way;
        QTest::mouseClick(window->BTN_Next, Qt::LeftButton);
        EXPECT_EQ(CustomMessage(0).Text, "Uno due tre quattro") << way.way;
        EXPECT_EQ(CustomMessage(0).Status, msModified) << way.way;
    }
}

TEST_F(EditingTest, TheReferencesCommentAboveAMessageShowsOverItsMemo)
{
    // Both comment lines belong to Title, the message right below them. Name follows Title without
    // a comment of its own.
    OpenReference(Write("r.isl", "[Messages]\n; %1 is the program's name\n; keep it short\nTitle=%1 Setup\nName=Name\n"),
                  2);
    // No c.isl has been written, so this starts a new translation. Its rows are not in the
    // reference's order: Title is row 1 here although it comes first in the reference.
    OpenCustom(dir.File("c.isl"), 2);  // rows: Name, Title
    // Row 1 is visited twice, so the label must come back after row 0 has hidden it. The expected
    // text has lost the semicolons and joins the two lines with a line break.
    const struct {
        int row;
        const char* comment;  // nullptr: none shown
    } rows[] = {{1, "%1 is the program's name\nkeep it short"}, {0, nullptr}, {1, "%1 is the program's name\nkeep it short"}};
    for (const auto& r : rows) {
        ClickRow(window->SGR_FileUtente, r.row);
        EXPECT_EQ(window->LBL_Comment->isVisible(), r.comment != nullptr) << r.row;
        if (r.comment) {
            EXPECT_EQ(window->LBL_Comment->text(), r.comment);
        }
    }
    // The label must end above the place where the reference's memo begins, without overlapping
    // it.
    EXPECT_LT(window->LBL_Comment->geometry().bottom(), window->MEM_Originale->geometry().top());
    // Muted: not the colour of the texts.
    EXPECT_NE(window->LBL_Comment->palette().color(QPalette::WindowText),
              window->MEM_Originale->palette().color(QPalette::Text));
    // A reference opened again shows no message until its translation is.
    DiscardOnNextQuestion();
    OpenReference(dir.File("r.isl"), 2);
    EXPECT_FALSE(window->LBL_Comment->isVisible());
}

TEST_F(EditingTest, EnterOnTheLastRowStoresAndStays)
{
    OpenPair();
    // Row 4 is the last one of the pair, so Enter has no next row to go to.
    ClickRow(window->SGR_FileUtente, 4);
    TypeInMemo("Cento!");
    Press(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(CustomMessage(4).Text, "Cento!");
    EXPECT_EQ(window->CurrentRow(), 4);
    // The text is stored, yet the memo still counts as modified, because no other row has been
    // loaded into it.
    EXPECT_TRUE(window->MEM_Utente->Modified());
}

TEST_F(EditingTest, EnterOnAnUneditedRowStoresNothingAndLeavesNothingUnsaved)
{
    OpenPair();
    SaveNow();
    Press(window->MEM_Utente, Qt::Key_Return);
    // Storing would have turned Done into Modified even with the text unchanged, so the kept
    // status shows that Enter skipped the store.
    EXPECT_EQ(CustomMessage(0).Status, msDone);
    EXPECT_EQ(window->CurrentRow(), 1);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
}

TEST_F(EditingTest, EscRestoresTheLoadedTextSoLeavingStoresNothing)
{
    OpenPair();
    SaveNow();
    TypeInMemo("Sbagliato");
    // Typing a different text turns the Save button on before anything is stored. Esc therefore
    // has to take back the button as well as the text.
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    Press(window->MEM_Utente, Qt::Key_Escape);
    EXPECT_EQ(window->MEM_Utente->Text(), "Uno");
    EXPECT_FALSE(window->MEM_Utente->Modified());
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    // Next stores a memo that is marked modified. The status stays Done here only because Esc
    // cleared that mark too.
    QTest::mouseClick(window->BTN_Next, Qt::LeftButton);
    EXPECT_EQ(CustomMessage(0).Text, "Uno");
    EXPECT_EQ(CustomMessage(0).Status, msDone);
}

TEST_F(EditingTest, ShiftArrowsMoveRowsAndPlainArrowsMoveTheCaret)
{
    OpenPair();
    // The keys go to the memo, not to a grid: Shift with an arrow is taken there as a row move, 0
    // to 1 to 2 and back to 1.
    Press(window->MEM_Utente, Qt::Key_Down, Qt::ShiftModifier);
    Press(window->MEM_Utente, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentRow(), 2);
    Press(window->MEM_Utente, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentRow(), 1);
    Press(window->MEM_Utente, Qt::Key_Down);
    Press(window->MEM_Utente, Qt::Key_Up);
    EXPECT_EQ(window->CurrentRow(), 1);
    // At the edges nothing moves.
    Press(window->MEM_Utente, Qt::Key_Up, Qt::ShiftModifier);
    // The first Shift+Up went from row 1 to row 0; this one finds no row above and must leave the
    // current row at 0.
    Press(window->MEM_Utente, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(window->CurrentRow(), 0);
}

TEST_F(EditingTest, CtrlEnterStoresWithoutMoving)
{
    OpenPair();
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(CustomMessage(0).Text, "Uno!");
    EXPECT_EQ(CustomMessage(0).Status, msModified);
    // Plain Enter would be on row 1 by now. With Ctrl the edit is stored in the same way, but both
    // the current row and the grid's selection stay.
    EXPECT_EQ(window->CurrentRow(), 0);
    EXPECT_EQ(window->SGR_FileUtente->currentIndex().row(), 0);
}

TEST_F(EditingTest, CtrlEnterKeepsTheTopVisibleRowInView)
{
    std::string reference;
    std::string custom;
    // Sixty messages are meant to be more than the grid can show, and the assertion below makes
    // sure of it. Without rows to scroll, the top row could not be set to 5. Message i sits in row
    // i - 1.
    for (int i = 1; i <= 60; ++i) {
        reference += std::to_string(i) + "=\"r" + std::to_string(i) + "\"\n";
        custom += std::to_string(i) + "=\"c" + std::to_string(i) + "\"\n";
    }
    OpenReference(Write("many.lng", reference));
    OpenCustom(Write("many-it.lng", custom));
    TMessageGridView* grid = window->SGR_FileUtente;
    ASSERT_GT(Model().rowCount(), grid->VisibleRowCount());
    // The current row is also the topmost visible one, so a scroll down by a single row during the
    // store would push it out of view.
    grid->SetTopRow(5);
    ClickRow(grid, 5);
    ASSERT_EQ(window->CurrentRow(), 5);

    TypeInMemo("stored");
    Press(window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(CustomMessage(5).Text, "stored");
    EXPECT_EQ(window->CurrentRow(), 5);
    EXPECT_EQ(grid->TopRow(), 5);
    // The reference grid has to keep the same top row, so that each message stays level with its
    // translation.
    EXPECT_EQ(window->SGR_FileOriginale->TopRow(), 5);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(Model().index(5, kText))));
}

TEST_F(EditingTest, LeavingARowInAnyWayStoresItsEdit)
{
    // The ways start from row 1, which has neighbours on both sides, so that Next and Prev, and
    // the arrow keys, each have a row to go to.
    const struct {
        const char* way;
        std::function<void(EditingTest&)> leave;
    } ways[] = {
        {"Next", [](EditingTest& t) { QTest::mouseClick(t.window->BTN_Next, Qt::LeftButton); }},
        {"Prev", [](EditingTest& t) { QTest::mouseClick(t.window->BTN_Prev, Qt::LeftButton); }},
        {"Shift+Down", [](EditingTest& t) { t.Press(t.window->MEM_Utente, Qt::Key_Down, Qt::ShiftModifier); }},
        {"Shift+Up", [](EditingTest& t) { t.Press(t.window->MEM_Utente, Qt::Key_Up, Qt::ShiftModifier); }},
        {"reference click", [](EditingTest& t) { t.ClickRow(t.window->SGR_FileOriginale, 3); }},
        {"custom click", [](EditingTest& t) { t.ClickRow(t.window->SGR_FileUtente, 0); }},
        {"grid key", [](EditingTest& t) { t.Press(t.window->SGR_FileOriginale, Qt::Key_Down); }},
        {"filter", [](EditingTest& t) { t.ChooseFilter(0); }},
        {"find",
         [](EditingTest& t) {
             // "Cento" is the text of the last row, so the search finds its match away from row 1
             // and has to leave it.
             t.window->BTN_FindClick();
             t.window->DLG_Replace->EDT_FindWhat->setText("Cento");
             QTest::mouseClick(t.window->DLG_Replace->BTN_FindNext, Qt::LeftButton);
         }},
        {"save question",
         [](EditingTest& t) {
             // The save is declined, yet the edit must be in the message already: the button
             // stores the memo whether or not the file is then written.
             t.dialogs.AnswerConfirm(false);
             QTest::mouseClick(t.window->BTN_Salva, Qt::LeftButton);
         }},
    };
    for (const auto& way : ways) {
        OpenPair();
        ClickRow(window->SGR_FileUtente, 1);
        TypeInMemo("Due");
        way.leave(*this);
        EXPECT_EQ(CustomMessage(1).Text, "Due") << way.way;
        EXPECT_EQ(CustomMessage(1).Status, msModified) << way.way;
        EXPECT_TRUE(window->BTN_Salva->isEnabled()) << way.way;
        // The find dialog is open only after the find case. Closing and saving here gives the next
        // round a window without unsaved edits.
        window->DLG_Replace->close();
        SaveNow();
    }
}

TEST_F(EditingTest, NewAndToDoTextsArePreselectedForTyping)
{
    OpenPair();
    // textCursor() returns a copy, so the lambda asks for a new one at each call instead of
    // keeping a cursor that would not follow the memo.
    const auto selected = [&] { return window->MEM_Utente->textCursor().selectedText(); };
    // A finished text is not preselected, so typing adds to it instead of replacing it.
    EXPECT_TRUE(selected().isEmpty());  // Done
    ClickRow(window->SGR_FileUtente, 1);
    EXPECT_EQ(selected(), "Two");  // To do
    ClickRow(window->SGR_FileUtente, 2);
    EXPECT_EQ(selected(), "Three");  // New

    // The focus coming in selects it again.
    window->MEM_Utente->moveCursor(QTextCursor::End);
    // The caret move has dropped the selection. The focus must go elsewhere first, since giving it
    // to a widget that already has it raises no focus event.
    window->SGR_FileUtente->setFocus();
    window->MEM_Utente->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(selected(), "Three");
}

TEST_F(EditingTest, ARowWithTheSameTextKeepsTheModifiedMark)
{
    const std::string reference = "1=\"Same\"\n2=\"Same\"\n3=\"Other\"\n";
    OpenReference(Write("r.lng", reference));
    // Rows 0 and 1 share both the reference text and the translation. Row 2 differs, which shows
    // when the mark is dropped.
    OpenCustom(Write("c.lng", "1=\"Uguale\"\n2=\"Uguale\"\n3=\"Altro\"\n"));
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    // Retyping the same text marks the memo modified, which alone loses
    // nothing; leaving stores it as Modified. Row 1 shows the same text.
    TypeInMemo("Uguale");
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    ClickRow(window->SGR_FileUtente, 1);
    EXPECT_EQ(CustomMessage(0).Status, msModified);
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    // Moving from "Uguale" to "Uguale" leaves the memo's text as it was and its modified mark set.
    // Row 1 is therefore stored as Modified when it is left, although nobody typed in it.
    EXPECT_TRUE(window->MEM_Utente->Modified());
    ClickRow(window->SGR_FileUtente, 2);
    EXPECT_EQ(CustomMessage(1).Status, msModified);
    EXPECT_EQ(CustomMessage(1).Text, "Uguale");
    // "Altro" differs from the text before it, so loading row 2 clears the mark and the chain
    // ends.
    EXPECT_FALSE(window->MEM_Utente->Modified());
}

TEST_F(EditingTest, AFilterChangeStoresTheEditAndLeavesNoMarkOnARowOfTheSameText)
{
    OpenReference(Write("r.lng", "1=\"\"\n2=\"Two\"\n3=\"Three\"\n"));
    // Key 1 is missing from the translation, so its message is New with an empty text. Emptying
    // message 2 below makes the two texts equal.
    OpenCustom(Write("c.lng", "2=\"Due\"\n3=\"Tre\"\n"));
    // The status is read from the state's message list by position, so it can be checked for a
    // message that the filter has taken out of the grid.
    const auto status = [this](int position) { return window->State().LST_MsgUtente().Objects(position)->Status; };
    ClickRow(window->SGR_FileUtente, 1);
    window->MEM_Utente->selectAll();
    Press(window->MEM_Utente, Qt::Key_Delete);
    // New: the emptied message leaves the list and row 0 is the new one, empty too.
    ChooseFilter(1);
    EXPECT_EQ(status(1), msModified);
    EXPECT_EQ(window->MEM_Utente->Text(), "");
    // Unlike a click on a row of the same text, a filter change must clear the mark. Otherwise the
    // next filter change would turn the New message into a Modified one.
    EXPECT_FALSE(window->MEM_Utente->Modified());
    // Leaving the untouched row stores nothing into it.
    ChooseFilter(0);
    EXPECT_EQ(status(0), msNew);
}

}  // namespace
}  // namespace glossator::ui::testing
