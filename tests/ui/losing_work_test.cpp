// Steps that could cost a translation its messages: a reference that holds
// none, a save that would leave the file with few of them.
#include <fstream>
#include <functional>

#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;
using LosingWorkTest = WindowTest;

// The length is given because the bytes contain NULs: without it the string would end after the
// first 8.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);

TEST_F(LosingWorkTest, AReferenceWithoutMessagesWarnsAndLeavesTheTranslationUnmarked)
{
    const struct {
        const char* name;
        std::string bytes;
        // The file dialog's filter, counted from 1: Opera, Inno Setup, all files.
        int filter;
        // In the cases here 0 stands for numeric keys and 1 for alpha keys.
        int identifier;  // radio button under "All files"
        const char* kind;
        const char* otherWays;
    } cases[] = {
        {"picture.png", kPicture, 3, 1, "\"All files (*.*)\" with alpha keys", "with the other Identifier"},
        {"headers.lng", "; Opera language file\r\nLanguage=\"en\"\r\n", 1, 1, "\"Opera language files (*.lng)\"",
         "under \"Inno Setup language fiiles (*.isl)\" or \"All files (*.*)\""},
        {"numbers.isl", "1=One\r\n2=Two\r\n", 2, 1, "\"Inno Setup language fiiles (*.isl)\"",
         "under \"Opera language files (*.lng)\" or \"All files (*.*)\""},
        {"words.txt", "one=1\r\n", 3, 0, "\"All files (*.*)\" with numeric keys", "with the other Identifier"},
    };
    const std::string custom = Write("italiano.lng", kCustomLng);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows over the whole test, so it is emptied for the count below to be of this
        // case alone.
        dialogs.warnings.clear();
        // Chosen before the file is opened, since under "All files" it decides which lines count
        // as messages: "one=1" is none with numeric keys.
        window->RGP_IdentifierItems->button(c.identifier)->setChecked(true);
        OpenReference(Write(c.name, c.bytes), c.filter);
        ASSERT_EQ(dialogs.warnings.size(), 1);
        const QString warning = dialogs.warnings.front();
        EXPECT_TRUE(warning.startsWith(QString::fromLatin1(c.name) + " holds no message of the kind " + c.kind))
            << warning.toStdString();
        EXPECT_TRUE(warning.contains(c.otherWays)) << warning.toStdString();

        // The same file is opened after each bad reference. Had an earlier round marked it as
        // changed, this would raise a question, and the last check of the test would find it.
        OpenCustom(custom);
        EXPECT_EQ(window->LBL_TotalMessages->text(), "0");
        // All five messages of the translation count as deleted, as none has a partner in the
        // reference, yet this alone must not offer a save that would empty the file.
        EXPECT_EQ(window->LBL_DeletedMessages->text(), "5");
        EXPECT_FALSE(window->BTN_Salva->isEnabled());
        EXPECT_FALSE(window->Unsaved());
    }
    // Nothing asks on the way out, and the translation stays as it was.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadBytes(custom), kCustomLng);
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(LosingWorkTest, APictureAsReferenceOnTheCommandLineWarnsAndCloseKeepsTheTranslation)
{
    const std::string custom = Write("italiano.lng", kCustomLng);
    // The way in for paths given at start, which passes by the open dialogs and the filter chosen
    // there.
    window->OpenFiles(Write("picture.png", kPicture), custom);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings.front().startsWith("picture.png holds no message"));
    // The translation is opened in spite of the warning about its reference.
    EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), custom);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReadBytes(custom), kCustomLng);
}

TEST_F(LosingWorkTest, ASaveThatWouldDropMostMessagesAsksAndNoCancelsTheCommand)
{
    // One message of the four the translation holds is still in the reference.
    const std::string reference = Write("english.lng", "1=\"One\"\r\n");
    const std::string customBytes = "1=\"Uno\"\r\n2=\"Due\"\r\n3=\"Tre\"\r\n4=\"Quattro\"\r\n";
    const std::string custom = Write("italiano.lng", customBytes);
    // Each command that can lead to a save, the plain one and those that first ask about unsaved
    // changes. A No to the second question has to stop all of them alike.
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Save", [&] { QTest::mouseClick(window->BTN_Salva, Qt::LeftButton); }},
        {"Exit", [&] { QTest::mouseClick(window->BTN_Esci, Qt::LeftButton); }},
        {"frame close", [&] { window->close(); }},
        // No open dialog is scripted: one would fail the test.
        {"open original", [&] { QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton); }},
        {"open custom", [&] { QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton); }},
    };
    // Opened once for all commands: every No must leave the window and the file as they were, or
    // the next round would start from something else.
    OpenReference(reference);
    OpenCustom(custom);
    ASSERT_TRUE(window->BTN_Salva->isEnabled());  // three messages deleted
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        dialogs.riskQuestions.clear();
        // Answers are used in the order they are given, so the one for the ordinary question comes
        // first and the one for the risk second.
        dialogs.AnswerConfirm(true);   // save?
        dialogs.AnswerConfirm(false);  // with three messages fewer?
        c.run();
        ASSERT_EQ(dialogs.riskQuestions.size(), 1);
        // The first number is of the messages in the file on disk, the second of those a save
        // would write: four, of which only key 1 is in the reference.
        EXPECT_EQ(dialogs.riskQuestions.front(),
                  "Saving would replace italiano.lng, which holds 4 messages now, with a file of 1 messages.\n\n"
                  "Save anyway?");
        // The file is untouched, and below, the window is still open with the same translation and
        // its changes still to be saved.
        EXPECT_EQ(ReadBytes(custom), customBytes);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->BTN_Salva->isEnabled());
        EXPECT_EQ(window->EDT_FileUtente->text().toStdString(), custom);
    }

    // Yes writes; the file then holds what the next save writes, which asks no more.
    dialogs.AnswerConfirm(true);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_EQ(ReadBytes(custom), "1=\"Uno\"\r\n");
    // A new edit gives the next save something to write. It replaces a file of one message with
    // one message, so a single answer is enough and no risk question may come.
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    dialogs.riskQuestions.clear();
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_TRUE(dialogs.riskQuestions.isEmpty());
    EXPECT_EQ(ReadBytes(custom), "1=\"Uno!\"\r\n");
}

TEST_F(LosingWorkTest, AHeaderEditBehindAReferenceWithoutMessagesAsksBeforeEmptyingTheFile)
{
    OpenReference(Write("english.lng", "; Opera language file\r\nLanguage=\"en\"\r\n"));
    const std::string custom = Write("italiano.lng", kCustomLng);
    OpenCustom(custom);
    ASSERT_FALSE(window->BTN_Salva->isEnabled());
    // With no messages to show, a header field is still a change that can be saved, and that save
    // would write the header with none of the five messages.
    window->EDT_LanguageName->setText("Italiano!");
    ASSERT_TRUE(window->BTN_Salva->isEnabled());
    dialogs.AnswerConfirm(true);
    dialogs.AnswerConfirm(false);
    // The reference without messages has already given its warning, which is not what this test is
    // about.
    dialogs.warnings.clear();
    QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
    ASSERT_EQ(dialogs.riskQuestions.size(), 1);
    EXPECT_TRUE(dialogs.riskQuestions.front().contains("holds 5 messages now, with a file of 0 messages"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ReadBytes(custom), kCustomLng);
}

TEST_F(LosingWorkTest, ASaveOverChangesMadeOnDiskAsksAndNoKeepsThem)
{
    // Two ways for the file to change behind the window: raw bytes from outside, and a save by
    // another document of this same program, which must not pass for the window's own. The stream
    // is a temporary, closed at the end of its statement, so the bytes are on disk before they are
    // read back.
    const struct {
        const char* who;
        std::function<void()> change;
    } changes[] = {
        {"another program",
         [&] { std::ofstream(customPath, std::ios::binary | std::ios::trunc) << kCustomLng << "5=\"Cinque\"\r\n"; }},
        {"a second document",
         [&] {
             // A state of its own without a window: it loads the reference, merges the same file
             // and writes it back with one text changed.
             TranslationState other;
             other.LoadReference(referencePath, fkLng, idNumeric);
             other.SetCustomPath(customPath);
             other.MergeCustomFile(customPath);
             other.Edit(TranslationEdit::MessageText(1, "Due"));
             other.SaveCustomFile();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.who);
        DiscardOnNextQuestion();
        OpenPair();
        TypeInMemo("Uno!");
        Press(window->MEM_Utente, Qt::Key_Return);
        c.change();
        // Read after the change and before any save, as the measure that a No leaves their version
        // alone.
        const std::string theirs = ReadBytes(customPath);
        const QString question = QString::fromStdString(customPath) +
                                 " was changed on disk since it was opened. Save anyway and replace those changes?";
        // No cancels the save, and the Exit that asked for it.
        for (QPushButton* command : {window->BTN_Salva, window->BTN_Esci}) {
            dialogs.riskQuestions.clear();
            dialogs.AnswerConfirm(true);   // save?
            dialogs.AnswerConfirm(false);  // over their changes?
            QTest::mouseClick(command, Qt::LeftButton);
            EXPECT_EQ(dialogs.riskQuestions, QStringList({question}));
            EXPECT_EQ(ReadBytes(customPath), theirs);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->BTN_Salva->isEnabled());
            // The edit in the window survives the No as well, so neither side's work is lost.
            EXPECT_EQ(Custom().index(0, kText).data().toString(), "Uno!");
        }
        // Yes writes; then the file is ours again and the next save asks no more.
        dialogs.AnswerConfirm(true);
        dialogs.AnswerConfirm(true);
        QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
        // The pending edit is now in the file and nothing is left to save.
        EXPECT_NE(ReadBytes(customPath).find("1=\"Uno!\""), std::string::npos);
        EXPECT_FALSE(window->BTN_Salva->isEnabled());
        // Return moved on to the next row, so this text goes to message 2. The save after it shows
        // that the window takes its own last write as the known state of the file: otherwise it
        // would ask about its own change.
        TypeInMemo("Due!");
        Press(window->MEM_Utente, Qt::Key_Return);
        SaveNow();
        EXPECT_NE(ReadBytes(customPath).find("2=\"Due!\""), std::string::npos);
    }
}

TEST_F(LosingWorkTest, ATranslationWithANulWarnsAsItOpensAndAsksBeforeASave)
{
    referencePath = Write("english.lng", kReferenceLng);
    // The reading stops after message 1; four lines follow the NUL.
    std::string bytes = kCustomLng;
    // The NUL goes right before the line of message 2, so the lines after it are those of the
    // other four of the five messages.
    bytes.insert(bytes.find("2=\"Two\""), 1, '\0');
    customPath = Write("italiano.lng", bytes);
    OpenReference(referencePath);
    OpenCustom(customPath);
    EXPECT_EQ(dialogs.warnings,
              QStringList({"italiano.lng holds a NUL byte, where its reading stopped: the 4 lines after it are not "
                           "shown, and a save would drop them."}));
    // The table still has a row for each of the five messages, although only the first was read
    // from the translation.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Uno", "Two", "Three", "Ten", "Hundred"}));

    dialogs.AnswerConfirm(true);   // save?
    dialogs.AnswerConfirm(false);  // and drop the lines after the NUL?
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    EXPECT_EQ(dialogs.riskQuestions,
              QStringList({"italiano.lng holds a NUL byte, where its reading stopped: a save would drop the 4 lines "
                           "after it.\n\nSave anyway?"}));
    // The bytes still hold the NUL and what follows it, so the user can repair the file by other
    // means.
    EXPECT_EQ(ReadBytes(customPath), bytes);
    EXPECT_TRUE(window->BTN_Salva->isEnabled());

    // Yes saves; the file then holds no NUL, and the next save asks no more.
    dialogs.AnswerConfirm(true);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    // Searched as a character: a string literal of a NUL would be an empty string, which is found
    // everywhere.
    EXPECT_EQ(ReadBytes(customPath).find('\0'), std::string::npos);
    TypeInMemo("Uno!");
    Press(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    EXPECT_EQ(dialogs.riskQuestions.size(), 2);  // the No and the Yes above
}

}  // namespace
}  // namespace glossator::ui::testing
