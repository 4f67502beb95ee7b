// The find-and-replace dialog on the custom texts on show.
#include <QCheckBox>
#include <QScreen>
#include <QTextCursor>

#include "ui/replace_dialog.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Custom texts by row: "cat" (To do), "dog", "cat cat", "bird", "Cat" (Done).
class FindReplaceTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        OpenReference(Write("r.lng", "1=\"cat\"\n2=\"b\"\n3=\"c\"\n4=\"d\"\n5=\"e\"\n"));
        OpenCustom(Write("c.lng", "1=\"cat\"\n2=\"dog\"\n3=\"cat cat\"\n4=\"bird\"\n5=\"Cat\"\n"));
        // Both files have the same keys, so nothing is waiting to be saved. A test that later
        // finds Save on can put it down to its own replace.
        EXPECT_FALSE(window->BTN_Salva->isEnabled());
        window->BTN_FindClick();
        dialog = window->DLG_Replace;
    }

    // Fills in the dialog without starting a search. Both options are set on each call, so a
    // choice from an earlier search does not carry over.
    void Search(const QString& text, bool matchCase = false, bool wholeWord = false)
    {
        dialog->EDT_FindWhat->setText(text);
        dialog->CKB_MatchCase->setChecked(matchCase);
        dialog->CKB_WholeWord->setChecked(wholeWord);
    }
    // Returns the row selected after the click. A miss leaves the row where it was, so the number
    // alone does not tell a miss from a match on the same row; the warnings do.
    int FindNext()
    {
        QTest::mouseClick(dialog->BTN_FindNext, Qt::LeftButton);
        return window->CurrentRow();
    }
    void Replace(const QString& with)
    {
        dialog->EDT_ReplaceWith->setText(with);
        QTest::mouseClick(dialog->BTN_Replace, Qt::LeftButton);
    }
    void ReplaceAll(const QString& with)
    {
        dialog->EDT_ReplaceWith->setText(with);
        QTest::mouseClick(dialog->BTN_ReplaceAll, Qt::LeftButton);
    }

    // Belongs to the current window, so SetUp takes it again each time it builds a new one.
    TReplaceDialog* dialog = nullptr;
};

TEST_F(FindReplaceTest, RepeatedFindsStepDownAndStartAgainAfterAMiss)
{
    Search("CAT");
    EXPECT_EQ(FindNext(), 0);
    EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), 0);
    EXPECT_EQ(FindNext(), 2);
    // Both grids must show the same part of the list after a find, not just select the same row.
    EXPECT_EQ(window->SGR_FileUtente->TopRow(), window->SGR_FileOriginale->TopRow());
    EXPECT_EQ(window->MEM_Utente->Text(), "cat cat");
    EXPECT_EQ(FindNext(), 4);
    // The only match left is the last row: found again and again without a message.
    EXPECT_EQ(FindNext(), 0);  // last row selected: starts at row 0
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    Search("bird");
    EXPECT_EQ(FindNext(), 3);
    EXPECT_EQ(FindNext(), 3);  // not found below: warning, the row stays
    EXPECT_EQ(dialogs.warnings, QStringList({"Search string not found"}));
    // The miss ends the search, which is why the next find starts again at row 0 and reaches row
    // 3, instead of looking below the row still selected.
    EXPECT_FALSE(window->SearchActive());
    EXPECT_EQ(FindNext(), 3);  // from row 0 again
    EXPECT_TRUE(window->SearchActive());
}

TEST_F(FindReplaceTest, MatchCaseAndWholeWordNarrowTheSearch)
{
    // With case respected, "cat" in row 0 and "cat cat" in row 2 are passed over and row 4 is the
    // first match.
    Search("Cat", true);
    EXPECT_EQ(FindNext(), 4);
    // "ca" occurs inside several words but is no word by itself, so nothing is found.
    Search("ca", false, true);
    FindNext();
    EXPECT_EQ(dialogs.warnings, QStringList({"Search string not found"}));
}

TEST_F(FindReplaceTest, AFindStartsBelowARowSelectedMeanwhileAndAtTheTopAfterReopening)
{
    Search("cat");
    EXPECT_EQ(FindNext(), 0);
    // The clicked row matches too, yet the find goes on to row 4: the search starts below the
    // selection, not on it.
    ClickRow(window->SGR_FileUtente, 2);
    EXPECT_EQ(FindNext(), 4);
    dialog->close();
    window->BTN_FindClick();
    EXPECT_FALSE(window->SearchActive());
    EXPECT_EQ(FindNext(), 0);
}

TEST_F(FindReplaceTest, TheFilterLimitsFindAndReplace)
{
    ChooseFilter(2);  // Done: "dog", "cat cat", "bird", "Cat"
    Search("cat");
    // Row numbers count the rows on show: with the first message hidden, row 1 is the message at
    // index 2 of the list.
    EXPECT_EQ(FindNext(), 1);
    EXPECT_EQ(window->MEM_Utente->Text(), "cat cat");
    ReplaceAll("cow");
    QStringList texts;
    // Reads the whole list instead of the grid, because the check has to include the message that
    // the filter hides.
    for (int i = 0; i < 5; ++i)
        texts << QString::fromStdString(std::string(window->State().LST_MsgUtente().Objects(i)->Text));
    // The hidden "cat" keeps its text and its status, while the matches on show change, "Cat"
    // included since case is ignored.
    EXPECT_EQ(texts, QStringList({"cat", "dog", "cow cow", "bird", "cow"}));
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(0)->Status, msToDo);

    ChooseFilter(1);  // New: nothing on show
    FindNext();
    ReplaceAll("cow");
    // One box for a Replace All without a match.
    EXPECT_EQ(dialogs.warnings, QStringList({"Search string not found", "No match found!"}));
}

TEST_F(FindReplaceTest, ReplaceChangesTheFirstMatchOfTheCurrentRowOnly)
{
    Search("CAT");
    FindNext();
    FindNext();  // row 2, "cat cat"
    // The row has two matches and only the first may change, so the result is "mouse cat". The
    // list, the grid and the memo must then agree on it.
    Replace("mouse");
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(2)->Text, "mouse cat");
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(2)->Status, msModified);
    EXPECT_EQ(Custom().index(2, kText).data().toString(), "mouse cat");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    EXPECT_EQ(window->MEM_Utente->Text(), "mouse cat");

    // "bird" has no match: a warning comes, and the row's status must not turn to msModified.
    ClickRow(window->SGR_FileUtente, 3);
    Replace("mouse");
    EXPECT_EQ(dialogs.warnings, QStringList({"No match found in current row!"}));
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(3)->Status, msDone);
}

TEST_F(FindReplaceTest, ReplaceAllChangesEveryMatchOfEveryRowOnShow)
{
    Search("cat");
    ReplaceAll("cow");
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << QString::fromStdString(std::string(window->State().LST_MsgUtente().Objects(i)->Text));
    EXPECT_EQ(texts, QStringList({"cow", "dog", "cow cow", "bird", "cow"}));
    // A row without a match keeps its Done status; only the rows whose text changed are marked as
    // modified.
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(1)->Status, msDone);
    EXPECT_EQ(window->State().LST_MsgUtente().Objects(4)->Status, msModified);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_TRUE(window->BTN_Salva->isEnabled());

    Search("zebra");
    ReplaceAll("horse");
    EXPECT_EQ(dialogs.warnings, QStringList({"No match found!"}));
}

TEST_F(FindReplaceTest, ReplaceAllChangesEveryMatchInOneStepWithCaseAndWholeWord)
{
    dialog->close();
    OpenReference(Write("de-r.lng", "1=\"a\"\n2=\"b\"\n3=\"c\"\n"));
    OpenCustom(Write("de.lng", "1=\"Soll der Ordner erstellt werden? Ordner\"\n"
                               "2=\"Datei nicht gefunden: Dateien, Datei\"\n"
                               "3=\"ORDNER und Ordner\"\n"));
    window->BTN_FindClick();
    const auto texts = [&] {
        QStringList all;
        for (int i = 0; i < 3; ++i)
            all << QString::fromStdString(std::string(window->State().LST_MsgUtente().Objects(i)->Text));
        return all;
    };
    const QStringList opened = texts();

    Search("Ordner", true);
    // The replacement contains the search word itself. Each match has to be replaced once and the
    // new text not searched again, or the word would keep growing. The capitals in message 3 stay
    // because case is respected.
    ReplaceAll("Verzeichnis (Ordner)");
    // Whole word leaves "Dateien" alone, although it begins with the search text.
    Search("datei", false, true);
    ReplaceAll("File");
    EXPECT_EQ(texts(), QStringList({"Soll der Verzeichnis (Ordner) erstellt werden? Verzeichnis (Ordner)",
                                    "File nicht gefunden: Dateien, File", "ORDNER und Verzeichnis (Ordner)"}));
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    // Each Replace All is one step that names the messages it changed.
    const TranslationState& state = window->State();
    // The newest step comes first. The number counts messages and not matches: "datei" was
    // replaced twice, but within one message.
    EXPECT_EQ(state.DescribeEdit(*state.History().NextUndo()), "Replace All (1 message)");
    window->UndoEdit();
    EXPECT_EQ(state.DescribeEdit(*state.History().NextUndo()), "Replace All (2 messages)");
    window->UndoEdit();
    EXPECT_EQ(texts(), opened);
    EXPECT_FALSE(state.History().CanUndo());
}

TEST_F(FindReplaceTest, TheMemoShowsWhatAReplaceWroteAndTypingGoesOnFromIt)
{
    // The pending cases show that a replace works on what stands in the memo, not on the text
    // stored before: "cat cat cat" gives "cow cat cat", though the stored text has two words.
    const struct {
        const char* way;
        bool all;
        const char* pending;  // typed in the memo before the replace; nullptr: nothing
        const char* shown;
    } cases[] = {
        {"Replace", false, nullptr, "cow cat"},
        {"Replace All", true, nullptr, "cow cow"},
        {"Replace after an edit", false, "cat cat cat", "cow cat cat"},
        {"Replace All after an edit", true, "a cat", "a cow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        SetUp();  // a new window on the same files
        Search("cat");
        FindNext();
        FindNext();  // row 2, "cat cat"
        if (c.pending)
            TypeInMemo(c.pending);
        if (c.all)
            ReplaceAll("cow");
        else
            Replace("cow");
        EXPECT_EQ(window->MEM_Utente->Text(), c.shown);
        EXPECT_EQ(window->State().LST_MsgUtente().Objects(2)->Text, c.shown);
        // Esc keeps it, and an edit made now is stored over it.
        Press(window->MEM_Utente, Qt::Key_Escape);
        EXPECT_EQ(window->MEM_Utente->Text(), c.shown);
        // Moves to the end and drops any selection, so that the typed mark is added to the text
        // instead of replacing part of it.
        window->MEM_Utente->moveCursor(QTextCursor::End);
        QTest::keyClicks(window->MEM_Utente, "!");
        // Leaving the row stores the memo, so the new mark has to end up after the replaced text.
        ClickRow(window->SGR_FileUtente, 3);
        EXPECT_EQ(window->State().LST_MsgUtente().Objects(2)->Text, std::string(c.shown) + "!");
    }
}

TEST_F(FindReplaceTest, TheDialogOpensAndStaysClearOfTheRowFound)
{
    // Eighty messages; "x" in the first and in two that cannot scroll to the
    // top: one in the middle of the grids, the last at their bottom.
    std::string reference;
    std::string custom;
    for (int i = 1; i <= 80; ++i) {
        // Identifiers 1, 68 and 80 are the rows 0, 67 and 79 expected below.
        const std::string text = i == 1 || i == 68 || i == 80 ? "x" : "y";
        reference += std::to_string(i) + "=\"" + text + "\"\n";
        custom += std::to_string(i) + "=\"" + text + "\"\n";
    }
    dialog->close();
    OpenReference(Write("many.lng", reference));
    OpenCustom(Write("many-it.lng", custom));
    // Starts from a row halfway down the visible part, where a dialog opened in the middle of the
    // window would cover it.
    ClickRow(window->SGR_FileUtente, window->SGR_FileUtente->VisibleRowCount() / 2);
    // The current row as a strip in screen coordinates: the height and vertical position come from
    // its cell, the left edge and width from the parent of the grids, so the strip runs across the
    // whole grid area.
    const auto rowBand = [&] {
        QWidget* grids = window->SGR_FileUtente->parentWidget();
        const QRect cell = window->SGR_FileUtente->visualRect(Custom().index(window->CurrentRow(), 1));
        return QRect(grids->mapToGlobal(QPoint(0, 0)).x(),
                     window->SGR_FileUtente->viewport()->mapToGlobal(cell.topLeft()).y(), grids->width(),
                     cell.height());
    };
    window->BTN_FindClick();
    EXPECT_FALSE(dialog->frameGeometry().intersects(rowBand()));
    Search("x");
    for (const int row : {0, 67, 79}) {
        EXPECT_EQ(FindNext(), row);
        EXPECT_FALSE(dialog->frameGeometry().intersects(rowBand())) << row;
        // Moving out of the row's way must not push any part of the dialog off the screen.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry())) << row;
    }
}

TEST_F(FindReplaceTest, FindNextAndF3SelectTheMatchInTheMemo)
{
    // What the memo selects after each find: its start and the text selected.
    const auto selection = [&] {
        const QTextCursor cursor = window->MEM_Utente->textCursor();
        return std::pair{cursor.selectionStart(), cursor.selectedText()};
    };
    Search("T C");
    EXPECT_EQ(FindNext(), 2);  // "cat cat"
    // In "cat cat" the match begins at the first t, position 2. It is selected as written in the
    // text, in lower case, and not as typed in the search.
    EXPECT_EQ(selection(), std::pair(2, QStringLiteral("t c")));
    Search("ir");
    // The key goes to the main window and uses the dialog's search text, going on below row 2.
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(window->CurrentRow(), 3);  // "bird", a Done row: not selected whole
    EXPECT_EQ(selection(), std::pair(1, QStringLiteral("ir")));

    // Characters beyond 16 bits and the isolate marks of a right-to-left text come before the match.
    dialog->close();
    OpenReference(Write("he-r.lng", "1=\"a\"\n2=\"b\"\n"));
    OpenCustom(Write("he.lng", "1=\"\xF0\x9F\x98\x80 ab ab\"\n"
                               "2=\"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D %1 ab\"\n"));
    window->BTN_FindClick();
    Search("ab");
    EXPECT_EQ(FindNext(), 0);
    // The memo counts in 16-bit units: the emoji takes two and the space one, so the first "ab"
    // starts at 3.
    EXPECT_EQ(selection(), std::pair(3, QStringLiteral("ab")));
    EXPECT_EQ(FindNext(), 1);
    EXPECT_EQ(window->MEM_Utente->textCursor().selectedText(), QStringLiteral("ab"));
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

TEST_F(FindReplaceTest, CtrlFAlwaysPutsTheCursorInFindWhatWithItsTextSelected)
{
    const struct {
        const char* way;
        bool closeFirst;
        bool fromDialog;
    } cases[] = {
        {"from the memo, the dialog open", false, false},
        {"from the dialog's replace field", false, true},
        {"from the memo, the dialog closed", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Search("cat");
        dialog->EDT_ReplaceWith->setText("cow");
        // Focus and selection are put in the other field first, so that Ctrl+F has to move both.
        dialog->EDT_ReplaceWith->setFocus();
        dialog->EDT_ReplaceWith->selectAll();
        if (c.closeFirst)
            dialog->close();
        // The cast gives the two branches a common pointer type, to which the memo's pointer then
        // converts.
        QTest::keyClick(c.fromDialog ? static_cast<QWidget*>(dialog->EDT_ReplaceWith) : window->MEM_Utente, Qt::Key_F,
                        Qt::ControlModifier);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), dialog->EDT_FindWhat);
        EXPECT_EQ(dialog->EDT_FindWhat->selectedText(), "cat");
        // What is typed next is the new search; the replacement stays.
        QTest::keyClicks(dialog->EDT_FindWhat, "dog");
        EXPECT_EQ(dialog->FindText(), "dog");
        EXPECT_EQ(dialog->ReplaceText(), "cow");
    }
}

TEST_F(FindReplaceTest, AnEmptySearchTextFindsNothing)
{
    Search("");
    // The button is off for an empty text, so the next line calls the find handler directly to
    // check that it copes with one too.
    EXPECT_FALSE(dialog->BTN_FindNext->isEnabled());
    window->DLG_ReplaceFind();
    EXPECT_EQ(dialogs.warnings, QStringList({"Search string not found"}));
}

}  // namespace
}  // namespace glossator::ui::testing
