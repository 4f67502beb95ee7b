// Language files of other programs under .lng: keys numbered per section,
// values without quotation marks.
#include <QFontMetrics>

#include "ui/replace_dialog.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;

// Keys 001 and 002 stand in both sections, so the number alone does not tell two messages apart.
// The values have no quotation marks, which matters once the file is read as an Opera one.
const char* kEnglish =
    "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Error\r\n002=Missing files\r\n";
const char* kItalian =
    "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n001=Errore\r\n002=File mancanti\r\n";

class KeySectionsTest : public WindowTest {
protected:
    void WritePair()
    {
        referencePath = Write("english.lng", kEnglish);
        customPath = Write("italiano.lng", kItalian);
    }
};

TEST_F(KeySectionsTest, FilesFromTheCommandLineOpenUnderAllFilesAndKeepEachSectionsTranslation)
{
    WritePair();
    // No filter is chosen here, so the program itself settles on fkAny and says so in the notice
    // label, without a question.
    window->OpenFiles(referencePath, customPath);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(window->State().FileKind(), fkAny);
    EXPECT_EQ(window->RGP_IdentifierItems->checkedId(), 0);  // numeric
    EXPECT_FALSE(window->LBL_KindNotice->text().isEmpty());
    EXPECT_FALSE(window->EDT_Charset->isEnabled());

    // Rows go by number first and by the section's place in the file second: 001 of [General] and
    // [Error], then 002 of both. The text columns of both grids must follow the same order.
    EXPECT_EQ(Column(Model(), 0), QStringList({"[General] 001", "[Error] 001", "[General] 002", "[Error] 002"}));
    EXPECT_EQ(Column(Model(), kReferenceText), QStringList({"WebP animated image", "Error", "File exists", "Missing files"}));
    EXPECT_EQ(Column(Custom(), kText),
              QStringList({"Immagine WebP animata", "Errore", "Il file esiste", "File mancanti"}));
    EXPECT_EQ(window->LBL_TotalMessages->text(), "4");
    EXPECT_EQ(window->LBL_DeletedMessages->text(), "0");
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    const QFontMetrics metrics(window->SGR_FileOriginale->font());
    EXPECT_GE(window->SGR_FileOriginale->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("[General] 001")));

    // Row 1 is [Error] 001. The edit must reach that section's line and leave 001 under [General]
    // alone, and the save keeps the file's own order, not the grid's.
    ClickRow(window->SGR_FileUtente, 1);
    EXPECT_EQ(window->MEM_Originale->Text(), "Error");
    TypeInMemo("Errore grave");
    Press(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    EXPECT_EQ(ReadBytes(customPath), "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n"
                                     "001=Errore grave\r\n002=File mancanti\r\n");
}

TEST_F(KeySectionsTest, FromTheDialogTheUserDecidesAndTheChosenFilterStandsOnNo)
{
    WritePair();
    // The answer is queued first, as the question comes up during the open. Yes turns the chosen
    // .lng filter into fkAny.
    dialogs.AnswerConfirm(true);
    OpenReference(referencePath, 1);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].startsWith("english.lng does not look like an Opera language file"))
        << dialogs.questions[0].toStdString();
    EXPECT_EQ(window->State().FileKind(), fkAny);
    EXPECT_FALSE(window->LBL_KindNotice->text().isEmpty());
    OpenCustom(customPath, 3);
    EXPECT_EQ(dialogs.openRequests.back().filterIndex, 3);  // offered under the reference's filter
    EXPECT_EQ(Column(Custom(), kText),
              QStringList({"Immagine WebP animata", "Errore", "Il file esiste", "File mancanti"}));

    dialogs.AnswerConfirm(false);
    OpenReference(referencePath, 1);
    // The list of questions grows over the whole test: one from each open of the reference, none
    // from the translation opened between.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(window->State().FileKind(), fkLng);
    EXPECT_TRUE(window->LBL_KindNotice->text().isEmpty());
    OpenCustom(customPath, 1);
    // Read as an Opera file, a value loses its first and last character, where the quotation marks
    // would stand: Error becomes rro.
    EXPECT_EQ(Column(Model(), kReferenceText), QStringList({"ebP animated imag", "rro", "ile exist", "issing file"}));
}

TEST_F(KeySectionsTest, OperaFilesAndOtherKindsOpenWithoutAQuestion)
{
    const std::string opera = Write("opera.lng", "; Opera language file version 2.0\r\n[Info]\r\nLanguage=\"en\"\r\n"
                                                 "[Translation]\r\n1=Open\r\n");
    OpenReference(opera, 1);
    EXPECT_EQ(window->State().FileKind(), fkLng);
    window->OpenFiles(opera, {});
    EXPECT_EQ(window->State().FileKind(), fkLng);

    // Only the .lng filter is looked at: a file of these lines picked as "All files" opens as such.
    WritePair();
    OpenReference(referencePath, 3);
    EXPECT_EQ(window->State().FileKind(), fkAny);
    // Still empty after all three opens. The notice below is empty too, as fkAny follows from the
    // filter picked and not from a look at the file.
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(window->LBL_KindNotice->text().isEmpty());
}

TEST_F(KeySectionsTest, FilterFindAndReplaceTellTheSectionsApart)
{
    // Key 001 in two of three sections; the translation lacks its [Error] line.
    referencePath = Write("english.txt", "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n"
                                         "001=Error\r\n003=Disk full\r\n[Help]\r\n004=Press F1\r\n");
    customPath = Write("italiano.txt", "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n"
                                       "003=Disco pieno\r\n[Help]\r\n004=Premi F1\r\n");
    window->RGP_IdentifierItems->button(0)->setChecked(true);  // numeric keys
    OpenReference(referencePath, 3);
    OpenCustom(customPath, 3);
    // Only 001 stands in two sections and so needs its section in front; 002, 003 and 004 are
    // shown bare.
    EXPECT_EQ(Column(Model(), 0), QStringList({"[General] 001", "[Error] 001", "002", "003", "004"}));
    EXPECT_EQ(window->LBL_InsertedMessages->text(), "1");

    ChooseFilter(1);  // New
    EXPECT_EQ(Column(Model(), 0), QStringList({"[Error] 001"}));
    // The translation has no such line, so its grid shows the reference's text for the new
    // message.
    EXPECT_EQ(Column(Custom(), kText), QStringList({"Error"}));
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "1");
    // Back to every status, so that row numbers count the five rows again and [Error] 001 is row
    // 1.
    ChooseFilter(0);

    window->BTN_FindClick();
    TReplaceDialog* dialog = window->DLG_Replace;
    dialog->EDT_FindWhat->setText("Error");
    QTest::mouseClick(dialog->BTN_FindNext, Qt::LeftButton);
    EXPECT_EQ(window->CurrentRow(), 1);
    dialog->EDT_ReplaceWith->setText("Errore");
    QTest::mouseClick(dialog->BTN_ReplaceAll, Qt::LeftButton);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    // Row 0 has the same number, 001, but in [General]; its status shows that the replacement did
    // not touch it.
    EXPECT_EQ(CustomMessage(0).Status, msDone);
    EXPECT_EQ(CustomMessage(1).Status, msModified);
    dialog->close();

    SaveNow();
    // The new line goes under [Error] and before 003, where the reference has it.
    EXPECT_EQ(ReadBytes(customPath), "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n"
                                     "001=Errore\r\n003=Disco pieno\r\n[Help]\r\n004=Premi F1\r\n");
}

}  // namespace
}  // namespace glossator::ui::testing
