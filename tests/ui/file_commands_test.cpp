// Opening the reference and the custom file, the save question, saving and exiting.
#include <filesystem>
#include <set>

#include <QApplication>
#include <QFile>

#include <QRadioButton>

#include "translation/recovery_journal.h"
#include "ui/journal_scheduler.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;
using FileCommandsTest = WindowTest;

// True when all seven controls are on. It is not the opposite of AnyWorkingControlEnabled: with
// some on and some off this one is false and the other true. Tests therefore expect this one to be
// true in the working state and the other to be false outside it.
bool WorkingControlsEnabled(TFRM_Glossator& w)
{
    return w.BTN_Find->isEnabled() && w.BTN_Next->isEnabled() && w.BTN_Prev->isEnabled() &&
           w.CBX_Filter->isEnabled() && w.SGR_FileOriginale->isEnabled() && w.SGR_FileUtente->isEnabled() &&
           w.MEM_Utente->isEnabled();
}

// Expected to be false where no translation is open, so that a single control left on is enough to
// fail the test.
bool AnyWorkingControlEnabled(TFRM_Glossator& w)
{
    return w.BTN_Find->isEnabled() || w.BTN_Next->isEnabled() || w.BTN_Prev->isEnabled() ||
           w.CBX_Filter->isEnabled() || w.SGR_FileOriginale->isEnabled() || w.SGR_FileUtente->isEnabled() ||
           w.MEM_Utente->isEnabled();
}

TEST_F(FileCommandsTest, OpeningAReferenceEntersReferenceOnlyByItsKind)
{
    // For filters 1 and 2 the radio button starts on the opposite choice, so the file kind itself
    // has to move it. Filter 3 is tried from both sides and must leave the user's choice alone.
    // The header fields are on for filter 1 alone.
    const struct {
        int filter;
        int radioBefore;
        int radioAfter;
        bool headers;
        TIdentifierKind identifier;
    } cases[] = {
        {1, 1, 0, true, idNumeric},
        {2, 0, 1, false, idAlpha},
        {3, 0, 0, false, idNumeric},
        {3, 1, 1, false, idAlpha},
    };
    // One numeric and one alphabetic identifier, so the total is 1 whichever kind is in force.
    const std::string path = Write("ref.txt", "1=\"One\"\nabc=\"Abc\"\n");
    for (const auto& c : cases) {
        window->RGP_IdentifierItems->button(c.radioBefore)->setChecked(true);
        OpenReference(path, c.filter);
        EXPECT_EQ(window->RGP_IdentifierItems->checkedId(), c.radioAfter) << c.filter;
        EXPECT_EQ(window->State().IdentifierKind(), c.identifier);
        EXPECT_EQ(window->State().FileKind(), c.filter);
        EXPECT_EQ(window->EDT_LanguageCode->isEnabled(), c.headers);
        EXPECT_EQ(window->EDT_Charset->isEnabled(), c.headers);
        EXPECT_TRUE(window->BTN_SfogliaFileUtente->isEnabled());
        EXPECT_FALSE(window->BTN_Salva->isEnabled());
        EXPECT_FALSE(AnyWorkingControlEnabled(*window));
        EXPECT_EQ(window->EDT_FileOriginale->text().toStdString(), path);
        // With no translation open the grid holds one blank row instead of the message that was
        // read, although the state already counts it.
        EXPECT_EQ(Model().rowCount(), 1);
        EXPECT_EQ(Column(Model(), kReferenceText), QStringList({""}));
        EXPECT_EQ(window->State().TotalCount(), 1);
    }
}

TEST_F(FileCommandsTest, TheDialogRemembersTheLastConfirmedNameAndFilter)
{
    const std::string reference = Write("english.isl", "A=a\n");
    // A cancelled dialog must leave no trace: the request after it still shows filter 1, as the
    // first one did.
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    OpenReference(reference, 2);
    // The name has no extension and no such file exists, so this starts a new translation under
    // the reference's filter.
    OpenCustom(dir.File("italiano"), 2);
    ASSERT_EQ(dialogs.openRequests.size(), 3u);
    EXPECT_TRUE(dialogs.openRequests[0].fileMustExist);
    EXPECT_EQ(dialogs.openRequests[0].filterIndex, 1);
    EXPECT_TRUE(dialogs.openRequests[0].fileName.isEmpty());
    EXPECT_EQ(dialogs.openRequests[1].filterIndex, 1);
    // The custom dialog shows the reference's filter in its folder, never its
    // name (a save would overwrite it), and accepts a new name.
    EXPECT_FALSE(dialogs.openRequests[2].fileMustExist);
    EXPECT_TRUE(dialogs.openRequests[2].fileName.isEmpty());
    EXPECT_EQ(dialogs.openRequests[2].folder.toStdString(), dir.path());
    EXPECT_EQ(dialogs.openRequests[2].filterIndex, 2);
    // A new name without extension gets the filter's and starts a new translation.
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), dir.File("italiano.isl"));
    // The new translation starts from the reference text, and it counts as unsaved because nothing
    // is on disk yet.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"a"}));
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
}

TEST_F(FileCommandsTest, ANewTranslationWithoutExtensionGetsTheChosenFiltersOrTheReferences)
{
    // Filters 1 and 2 give their own extension whatever the reference has. Filter 3 has none of
    // its own and takes the reference's: "it" beside english.isl becomes it.isl, and beside a
    // reference without an extension it stays "it".
    const struct {
        const char* reference;
        int referenceFilter;
        int customFilter;
        const char* expected;
    } cases[] = {
        {"english.isl", 2, 1, "it.lng"},
        {"english.isl", 2, 2, "it.isl"},
        {"english.isl", 2, 3, "it.isl"},
        {"english.lng", 1, 2, "it.isl"},
        {"english.ini", 3, 3, "it.ini"},
        {"english", 3, 3, "it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " " + std::to_string(c.customFilter));
        // From the second round on, the new translation of the round before is still unsaved, so
        // opening the next reference asks first.
        DiscardOnNextQuestion();
        OpenReference(Write(c.reference, "; Opera language file\nA=\"a\"\n"), c.referenceFilter);
        OpenCustom(dir.File("it"), c.customFilter);
        EXPECT_EQ(window->State().CustomPath(), dir.File(c.expected));
        // Choosing a name writes nothing; the file appears with the first save.
        EXPECT_FALSE(std::filesystem::exists(dir.File(c.expected)));
    }
}

TEST_F(FileCommandsTest, TheReferenceIsRefusedAsItsOwnTranslation)
{
    OpenPair();
    // An edit is stored first, so that the refused open has something to lose.
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    const std::string referenceBytes = ReadBytes(referencePath);
    const std::string link = dir.File("link.lng");
    // The target is relative, so it is resolved from the folder of the link. The path differs from
    // the reference's but leads to the same file, so comparing the two names as text would not be
    // enough to refuse it.
    std::filesystem::create_symlink("english.lng", link);
    for (const std::string& path : {referencePath, link}) {
        SCOPED_TRACE(path);
        dialogs.errors.clear();
        // The edit is unsaved, so the save question comes before the file dialog in each round.
        // The No answer must not discard the edit, since the open that follows is refused.
        dialogs.AnswerConfirm(false);
        OpenCustom(path);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors.front(), QString::fromStdString(path) +
                                              " is the reference file: a translation saved there would overwrite "
                                              "the reference. Choose another file for the translation.");
        // Nothing changed: the translation and its edit are still there.
        EXPECT_EQ(window->State().CustomPath(), customPath);
        EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
        EXPECT_TRUE(window->BTN_Salva->isEnabled());
        EXPECT_TRUE(WorkingControlsEnabled(*window));
    }
    dialogs.errors.clear();
    // The refused name is not offered again.
    dialogs.AnswerConfirm(false);
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_TRUE(dialogs.openRequests.back().fileName.isEmpty());
    // The save has to go to the translation that stayed open, which the unchanged bytes of the
    // reference confirm.
    SaveNow();
    EXPECT_EQ(ReadBytes(referencePath), referenceBytes);

    // From the command line too, where the reference then opens alone.
    dialogs.errors.clear();
    // The same path is given for both files: the reference opens, the second one is refused and
    // the custom field stays empty.
    window->OpenFiles(referencePath, referencePath);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("is the reference file")) << dialogs.errors.front().toStdString();
    EXPECT_TRUE(window->EDT_FileUtente->text().isEmpty());
    EXPECT_EQ(ReadBytes(referencePath), referenceBytes);
    dialogs.errors.clear();
}

TEST_F(FileCommandsTest, OpeningACustomFileEntersWorkingWithSaveByTheMerge)
{
    // Save comes on whenever the merge makes the translation differ from what is on disk. A key
    // that the reference lacks (3) is dropped, a key missing from the custom file (2) is filled
    // in, and a new file has nothing on disk. With the same keys there is nothing to save.
    const struct {
        const char* name;
        const char* custom;  // nullptr: the file does not exist
        bool save;
    } cases[] = {
        {"same keys", "1=\"Uno\"\n2=\"Due\"\n", false},
        {"deleted", "1=\"Uno\"\n2=\"Due\"\n3=\"Tre\"\n", true},
        {"inserted", "1=\"Uno\"\n", true},
        {"new file", nullptr, true},
    };
    const std::string reference = Write("r.lng", "1=\"One\"\n2=\"Two\"\n");
    for (const auto& c : cases) {
        // Three of the four cases leave Save on, so the round after such a case is asked about
        // unsaved work when it opens the reference.
        DiscardOnNextQuestion();
        OpenReference(reference);
        const std::string custom = c.custom ? Write(std::string(c.name) + ".lng", c.custom) : dir.File("none.lng");
        OpenCustom(custom);
        EXPECT_EQ(window->BTN_Salva->isEnabled(), c.save) << c.name;
        EXPECT_TRUE(WorkingControlsEnabled(*window)) << c.name;
        // The rows follow the reference's two keys in each case, whatever the custom file holds.
        EXPECT_EQ(Custom().rowCount(), 2) << c.name;
        EXPECT_EQ(window->LBL_TotalMessages->text(), "2");
        EXPECT_EQ(window->MEM_Originale->Text(), "One");
    }
}

TEST_F(FileCommandsTest, ACustomFileOfAnotherKindReplacesTheFileKind)
{
    OpenReference(Write("r.lng", "1=\"One\"\n"));
    OpenCustom(Write("c.txt", "1=Uno\n"), 3);
    EXPECT_EQ(window->State().FileKind(), fkAny);
    // The header fields stay as the .lng reference set them, although the kind is now fkAny.
    // Opening a reference under filter 3 would have turned them off.
    EXPECT_TRUE(window->EDT_LanguageCode->isEnabled());
}

TEST_F(FileCommandsTest, CancellingTheReferenceDialogGoesBackAsTheStatesSay)
{
    // No file: stays No file.
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    EXPECT_FALSE(window->BTN_SfogliaFileUtente->isEnabled());

    // Reference only: the custom command goes off.
    OpenReference(Write("r.lng", kReferenceLng));
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    EXPECT_FALSE(window->BTN_SfogliaFileUtente->isEnabled());
    EXPECT_FALSE(AnyWorkingControlEnabled(*window));

    // Working: controls back, row reloaded, the unsaved-changes mark as it was.
    OpenReference(Write("r.lng", kReferenceLng));
    OpenCustom(Write("c.lng", kCustomLng));
    // Row 3 is selected instead of the first row, so that the memo text checked below shows that
    // this very row was loaded again.
    ClickRow(window->SGR_FileUtente, 3);
    // The unsaved pass has to come first: the merge left Save on, and SaveNow clears it for the
    // second pass.
    for (bool saveBefore : {true, false}) {
        if (!saveBefore)
            SaveNow();
        ASSERT_EQ(window->BTN_Salva->isEnabled(), saveBefore);
        // The question comes in the unsaved pass alone, so an answer is scripted only there.
        if (saveBefore)
            dialogs.AnswerConfirm(false);
        dialogs.CancelOpen();
        QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
        EXPECT_EQ(window->BTN_Salva->isEnabled(), saveBefore);
        EXPECT_TRUE(WorkingControlsEnabled(*window));
        EXPECT_TRUE(window->BTN_SfogliaFileUtente->isEnabled());
        EXPECT_EQ(window->LBL_TotalMessages->text(), "5");
        EXPECT_EQ(window->MEM_Utente->Text(), "Dieci");
        EXPECT_EQ(Custom().rowCount(), 5);
    }

    // Working, custom dialog cancelled: nothing changes.
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_EQ(window->MEM_Utente->Text(), "Dieci");
    EXPECT_TRUE(WorkingControlsEnabled(*window));
}

TEST_F(FileCommandsTest, EveryCommandAsksBeforeItDropsUnsavedWork)
{
    OpenPair();
    // No edit is needed here: merging the pair already leaves something to save.
    ASSERT_TRUE(window->BTN_Salva->isEnabled());
    const std::string before = ReadBytes(customPath);

    // No writes nothing and keeps Save.
    dialogs.AnswerConfirm(false);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(customPath), before);
    EXPECT_TRUE(window->BTN_Salva->isEnabled());

    // No goes on to the file dialog, which is then cancelled. The translation stays unsaved, so
    // the next command has to ask again.
    dialogs.AnswerConfirm(false);
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);

    dialogs.AnswerConfirm(false);
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    // One question each from Save, the custom command and the reference command.
    EXPECT_EQ(dialogs.questions.size(), 3);
    EXPECT_EQ(dialogs.questions.front(), "Do you want to save the current language file?");

    // Yes writes and clears the mark; then nothing asks any more.
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_NE(ReadBytes(customPath), before);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    dialogs.CancelOpen();
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    // The fourth question was the one answered Yes. Opening the file dialog after the save added
    // none.
    EXPECT_EQ(dialogs.questions.size(), 4);
}

// The closing commands' save question has Cancel (also Esc and closing the
// question): the window, the edits and their journal all stay.
TEST_F(FileCommandsTest, CancelAtTheSaveQuestionKeepsTheWindowTheEditsAndTheJournal)
{
    glossator::testing::TempDir journals;
    // The journal goes to a folder of the test's own, set before the pair opens and the edit is
    // made.
    window->Journal().SetFolder(journals.path());
    OpenPair();
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    // Writes the journal out now, so that the test need not wait for the scheduler before it looks
    // for the file.
    window->Journal().Flush();
    const std::string journal = JournalPath(journals.path(), customPath);
    ASSERT_TRUE(std::filesystem::exists(journal));
    const std::string before = ReadBytes(customPath);
    // Each entry is a different way to lose the open translation. The lambdas capture by reference
    // and run in turn on the same window, so each one also depends on the cancel before it having
    // kept everything.
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Exit", [&] { QTest::mouseClick(window->BTN_Esci, Qt::LeftButton); }},
        {"Ctrl+Q",
         [&] {
             // A key shortcut goes to the active window, so the window is made active and the grid
             // gets the focus before the key is sent.
             QApplication::setActiveWindow(window.get());
             window->SGR_FileUtente->setFocus();
             QTest::keyClick(window->SGR_FileUtente, Qt::Key_Q, Qt::ControlModifier);
         }},
        {"frame close", [&] { window->close(); }},
        // No open dialog is scripted: one would fail the test.
        {"open reference", [&] { QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton); }},
        {"open custom", [&] { QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton); }},
        {"recent pair", [&] { window->OpenRecentPair({referencePath, 1, customPath, 1, true}); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // Emptied in each round, so that the comparison below proves exactly one question for this
        // command.
        dialogs.saveQuestions.clear();
        dialogs.AnswerCancel();
        c.run();
        EXPECT_EQ(dialogs.saveQuestions, QStringList({"Do you want to save the current language file?"}));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(WorkingControlsEnabled(*window));
        EXPECT_TRUE(window->BTN_Salva->isEnabled());
        EXPECT_EQ(window->State().CustomPath(), customPath);
        EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
        EXPECT_TRUE(std::filesystem::exists(journal));
        // Cancel must not save either: the file on disk still has the bytes from before the edit.
        EXPECT_EQ(ReadBytes(customPath), before);
    }
}

// No gives the edits up, but they (and their journal) go only when the
// command replaces them: a cancelled or refused file dialog keeps both.
TEST_F(FileCommandsTest, NoDropsTheJournalOnlyWhenTheEditsGo)
{
    glossator::testing::TempDir journals;
    window->Journal().SetFolder(journals.path());
    OpenPair();
    const std::string journal = JournalPath(journals.path(), customPath);
    // Stores an edit in the first row and makes sure that its journal is on disk. A failing ASSERT
    // inside a lambda leaves the lambda but not the test.
    const auto edit = [&] {
        TypeInMemo("Uno!");
        Press(window->MEM_Utente, Qt::Key_Return);
        window->Journal().Flush();
        ASSERT_TRUE(std::filesystem::exists(journal));
    };
    edit();
    // After No and a cancelled dialog nothing has replaced the edits, so the text, the unsaved
    // mark and the journal must all still be there when the second command runs.
    for (QToolButton* command : {window->BTN_SfogliaFileUtente, window->BTN_SfogliaFileOriginale}) {
        dialogs.AnswerConfirm(false);
        dialogs.CancelOpen();
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_TRUE(std::filesystem::exists(journal));
        EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
        EXPECT_TRUE(window->Unsaved());
    }
    dialogs.AnswerConfirm(false);
    // The reference is refused as its own translation, so this open fails after the question was
    // answered No.
    OpenCustom(referencePath);
    ASSERT_EQ(dialogs.errors.size(), 1);
    dialogs.errors.clear();
    EXPECT_TRUE(std::filesystem::exists(journal));

    dialogs.AnswerConfirm(false);
    // This open succeeds, and that is the moment when the old edits and their journal go. The file
    // has message 1 alone, so the merge leaves the new translation unsaved.
    OpenCustom(Write("other.lng", "1=\"Uno\"\r\n"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    ASSERT_EQ(window->State().CustomPath(), dir.File("other.lng"));
    EXPECT_FALSE(std::filesystem::exists(journal)) << "a journal of edits given up";

    // The same translation opened again offers nothing back.
    DiscardOnNextQuestion();
    OpenCustom(customPath);
    edit();
    dialogs.AnswerConfirm(false);
    // Opening the same path again reads the file from disk: the text is "Uno" without the typed
    // mark, and the journal of the edit must not bring it back.
    OpenCustom(customPath);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno");

    // Nor does a new reference, or the window closing.
    edit();
    dialogs.AnswerConfirm(false);
    OpenReference(referencePath);
    EXPECT_FALSE(std::filesystem::exists(journal));
    OpenCustom(customPath);
    edit();
    dialogs.AnswerConfirm(false);
    // The No answer lets the window close, and the journal goes with the edits.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(FileCommandsTest, ExitAndTheFrameCloseAskAndAFailedSaveKeepsTheWindow)
{
    // Covers both ways out, the Exit button and the window frame, with the same four situations
    // each: nothing edited, No, Yes, and Yes with a save that fails. The window stays open in the
    // last one alone, since closing it there would lose the edit.
    const struct {
        const char* way;
        bool edited;
        int answer;  // -1: not asked, 0: No, 1: Yes
        bool writable;
        bool closes;
        bool written;
    } cases[] = {
        {"exit clean", false, -1, true, true, false},    {"exit no", true, 0, true, true, false},
        {"exit yes", true, 1, true, true, true},         {"exit fails", true, 1, false, false, false},
        {"frame clean", false, -1, true, true, false},   {"frame no", true, 0, true, true, false},
        {"frame yes", true, 1, true, true, true},        {"frame fails", true, 1, false, false, false},
    };
    for (const auto& c : cases) {
        // A round may close its window, so each one starts with a fresh window and a folder of its
        // own.
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->show();
        dialogs.errors.clear();
        glossator::testing::TempDir folder;
        // Both files have the same key, so the merge leaves nothing to save and the clean cases
        // are closed without a question.
        const std::string reference = folder.Write("r.lng", "1=\"One\"\n");
        const std::string custom = folder.Write("c.lng", "1=\"Uno\"\n");
        OpenReference(reference);
        OpenCustom(custom);
        if (c.edited) {
            TypeInMemo("Uno!");
            Press(window->MEM_Utente, Qt::Key_Return);
        }
        if (!c.writable) {
            // A folder in the file's place cannot be replaced, whoever runs the test.
            std::filesystem::remove(custom);
            std::filesystem::create_directory(custom);
        }
        if (c.answer >= 0)
            dialogs.AnswerConfirm(c.answer == 1);
        // rfind with position 0 tests for a prefix: the ways that begin with "exit" use the
        // button, the others close the frame.
        if (std::string(c.way).rfind("exit", 0) == 0)
            QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
        else
            window->close();
        EXPECT_EQ(window->isVisible(), !c.closes) << c.way;
        // The writable flag is tested first because in the failing cases a folder stands at this
        // path and there are no file bytes to read.
        const bool written = c.writable && ReadBytes(custom).find("Uno!") != std::string::npos;
        EXPECT_EQ(written, c.written) << c.way;
        EXPECT_EQ(dialogs.errors.size(), c.writable ? 0 : 1) << c.way;
        if (!c.writable) {
            EXPECT_TRUE(dialogs.errors.front().startsWith("Cannot create file")) << c.way;
            EXPECT_TRUE(window->BTN_Salva->isEnabled());
        }
    }
}

TEST_F(FileCommandsTest, ASaveStoppedByTheEncodingShowsWhyAndKeepsSave)
{
    OpenReference(Write("r.lng", "1=\"One\"\n"));
    // The header declares the encoding that the save has to use, so a character outside it stops
    // the save.
    OpenCustom(Write("c.lng", "Charset=\"iso-8859-1\"\n1=\"Uno\"\n"));
    TypeInMemo(QString::fromUtf8("\xE2\x9C\x93 fatto"));  // a check mark: not in Windows-1252
    // The text was typed without Return, yet the error below names message 1: saving takes in what
    // is still pending in the memo.
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("message 1")) << dialogs.errors.front().toStdString();
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    // The failed save leaves the old file whole, neither emptied nor cut short.
    EXPECT_EQ(ReadBytes(dir.File("c.lng")), "Charset=\"iso-8859-1\"\n1=\"Uno\"\n");
    dialogs.errors.clear();
}

TEST_F(FileCommandsTest, AReferenceThatCannotBeReadEndsInAnEmptyReferenceOnly)
{
    OpenPair();
    // Merging the pair left it unsaved, so the question comes before the reference dialog.
    dialogs.AnswerConfirm(false);
    OpenReference(dir.path());  // a folder
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().startsWith("Cannot open file"));
    // The path that could not be read is shown all the same, while the old translation is gone
    // from the field, the grids and the state.
    EXPECT_EQ(window->EDT_FileOriginale->text().toStdString(), dir.path());
    EXPECT_TRUE(window->EDT_FileUtente->text().isEmpty());
    EXPECT_EQ(Model().rowCount(), 1);
    EXPECT_EQ(Custom().rowCount(), 1);
    EXPECT_TRUE(window->State().LST_MsgUtente().Empty());
    // Without a readable reference there is nothing to translate, so the custom command is off
    // too.
    EXPECT_FALSE(window->BTN_SfogliaFileUtente->isEnabled());
    EXPECT_FALSE(AnyWorkingControlEnabled(*window));
    dialogs.errors.clear();
}

TEST_F(FileCommandsTest, ACustomFileThatCannotBeReadLeavesTheTranslationAsItWas)
{
    OpenPair();
    // The filter and the row are moved away from their defaults, so that a reset during the failed
    // open would show in the checks below.
    ChooseFilter(2);
    ClickRow(window->SGR_FileUtente, 1);
    const QString oldPath = window->EDT_FileUtente->text();
    dialogs.AnswerConfirm(false);
    // Filter 3 would have changed the kind to fkAny had the open succeeded. After the failure it
    // has to be fkLng still.
    OpenCustom(dir.path(), 3);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().startsWith("Cannot open file"));
    EXPECT_EQ(window->EDT_FileUtente->text(), oldPath);
    EXPECT_EQ(window->State().FileKind(), fkLng);
    // Three of the pair's five messages pass the filter, and the same three must still be on show.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Uno", "Dieci", "Cento"}));
    EXPECT_EQ(Column(Model(), kReferenceText), QStringList({"One", "Ten", "Hundred"}));
    EXPECT_EQ(window->SGR_FileUtente->currentIndex().row(), 1);
    EXPECT_EQ(window->MEM_Utente->Text(), "Dieci");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    EXPECT_TRUE(WorkingControlsEnabled(*window));
    dialogs.errors.clear();
}

TEST_F(FileCommandsTest, FilesWithoutMessagesOpenToEmptyGrids)
{
    // The length is given because the data holds a zero byte, at which a plain C string would end:
    // five bytes, then the five characters of 1="x". The literal is split because the digit 1
    // would otherwise be read as part of the \x00 escape.
    const std::string binary("\x01\x02\xFF\xFE\x00" "1=\"x\"", 10);
    for (const std::string& content : {std::string("; only a comment\n[Section]\n"), binary}) {
        DiscardOnNextQuestion();
        OpenReference(Write("empty.lng", content));
        OpenCustom(Write("empty-it.lng", content));
        EXPECT_TRUE(dialogs.errors.isEmpty());
        // The empty grid keeps one blank row, so the row count is 1 while both message labels say
        // 0.
        EXPECT_EQ(Custom().rowCount(), 1);
        EXPECT_EQ(window->LBL_TotalMessages->text(), "0");
        EXPECT_EQ(window->LBL_FilteredMessages->text(), "0");
        EXPECT_TRUE(window->MEM_Utente->Text().isEmpty());
        // With no message behind the blank row, storing the memo and stepping to the next message
        // must both do nothing harmful.
        Press(window->MEM_Utente, Qt::Key_Return);
        QTest::mouseClick(window->BTN_Next, Qt::LeftButton);
    }
}

TEST_F(FileCommandsTest, FilesFromTheCommandLineOpenUnderTheFilterOfTheirExtension)
{
    const std::string reference = Write("english.isl", "[Messages]\nHello=Hello\nBye=Bye\n");
    const std::string custom = Write("italiano.isl", "[Messages]\nHello=Ciao\n");
    window->OpenFiles(reference, custom);
    // The paths come from the caller, so no file dialog may open; the filter has to follow from
    // the .isl extension.
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(window->State().FileKind(), fkIsl);
    EXPECT_EQ(window->RGP_IdentifierItems->checkedId(), 1);
    // The rows are ordered by identifier and not as in the file, so Bye comes before Hello. Bye is
    // missing from the custom file and takes the reference text.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Bye", "Ciao"}));
    // The dialog then remembers them as if chosen in it.
    EXPECT_EQ(window->DLG_Open.FileName.toStdString(), custom);
    EXPECT_EQ(window->DLG_Open.FilterIndex, 2);
}

TEST_F(FileCommandsTest, NamesThatAreNotUtf8OpenAndSaveUnderTheirOwnBytes)
{
    // Latin-1 names, as an older system or an archive leaves them.
    const std::string reference = Write("r\xe9" "f.lng", kReferenceLng);
    const std::string custom = Write("caf\xe9.lng", kCustomLng);
    const QString shownCustom = QFile::decodeName(QByteArray::fromStdString(custom));
    // Lists the names in the folder as raw bytes. Comparing the whole set after a save shows that
    // no second file appeared under a converted name.
    const auto folder = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> names = {"r\xe9" "f.lng", "caf\xe9.lng"};

    window->OpenFiles(reference, custom);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->State().ReferencePath(), reference);
    EXPECT_EQ(window->State().CustomPath(), custom);
    EXPECT_EQ(window->EDT_FileUtente->text(), shownCustom);
    // Two and Three are missing from the custom file and were filled in from the reference.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Uno", "Two", "Three", "Dieci", "Cento"}));
    EXPECT_EQ(CustomMessage(0).Status, msDone);
    EXPECT_EQ(window->EDT_LanguageName->text(), "Italiano");

    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    EXPECT_EQ(folder(), names);
    EXPECT_NE(ReadBytes(custom).find("1=\"Uno!\""), std::string::npos);

    // The dialog offers the name as shown; taking it opens the same file.
    dialogs.AnswerOpen(shownCustom, 1);
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].fileName, shownCustom);
    EXPECT_EQ(window->State().CustomPath(), custom);
    EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
    // Saved without pressing Return first, so the save has to store the pending memo text itself.
    TypeInMemo("Uno?");
    SaveNow();
    EXPECT_EQ(folder(), names);
    EXPECT_NE(ReadBytes(custom).find("1=\"Uno?\""), std::string::npos);
}

TEST_F(FileCommandsTest, TheWholeCycleSavesWhatWasEditedAndReopensIt)
{
    OpenPair();
    // Edit row "  2" (To do), replace in row " 10", save, reopen.
    ClickRow(window->SGR_FileUtente, 1);
    TypeInMemo(QString::fromUtf8("Due è"));
    Press(window->MEM_Utente, Qt::Key_Return);
    window->BTN_FindClick();
    // Typed in lower case while the message reads "Dieci", so this find relies on matching without
    // regard to case.
    window->DLG_Replace->EDT_FindWhat->setText("dieci");
    window->DLG_Replace->EDT_ReplaceWith->setText(QString::fromUtf8("Dieci più"));
    QTest::mouseClick(window->DLG_Replace->BTN_FindNext, Qt::LeftButton);
    EXPECT_EQ(window->CurrentRow(), 3);
    QTest::mouseClick(window->DLG_Replace->BTN_Replace, Qt::LeftButton);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    window->DLG_Replace->close();

    // Everything was saved, so neither open asks a question and the texts below come from the file
    // on disk.
    OpenReference(referencePath);
    OpenCustom(customPath);
    EXPECT_EQ(Column(Custom(), kText),
              QStringList({"Uno", QString::fromUtf8("Due è"), "Three", QString::fromUtf8("Dieci più"), "Cento"}));
    EXPECT_EQ(window->EDT_Charset->text(), "utf-8");
    // The saved file now has exactly the reference's keys, so merging it again neither drops nor
    // inserts anything.
    EXPECT_EQ(window->LBL_DeletedMessages->text(), "0");
    EXPECT_EQ(window->LBL_InsertedMessages->text(), "0");
    ChooseFilter(2);
    // The message edited above now counts with Uno, Dieci and Cento, while the untouched Three
    // stays out: four of five.
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "4");
}

}  // namespace
}  // namespace glossator::ui::testing
