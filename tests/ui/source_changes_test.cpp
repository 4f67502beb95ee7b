// A previous reference in the window: which messages changed, how the
// reference memo shows the change, and reviewing it.
#include <QAction>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "translation/message_status.h"
#include "ui/mark_signs.h"
#include "ui/status_color.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// The version the translation was made from.
const char* kPreviousIsl =
    "[Messages]\n"
    "Same=Open file\n"
    "Changed=Close the window\n"
    "Renamed=Save as\n"
    "Removed=Old message\n"
    "Cased=Print preview\n";

// The new version: one text changed, one only in letter case, one key
// renamed, one added, one removed. Rows: Added, Cased, Changed, Same, SavedAs.
const char* kReferenceIsl =
    "[Messages]\n"
    "Same=Open file\n"
    "Changed=Close this window now\n"
    "SavedAs=Save as\n"
    "Added=New message\n"
    "Cased=Print Preview\n";

const char* kTranslationIsl =
    "[Messages]\n"
    "Same=Apri file\n"
    "Changed=Chiudi la finestra\n"
    "SavedAs=Salva come\n"
    "Cased=Anteprima di stampa\n";

// The reference memo's text by how it is drawn.
struct Drawn {
    QString struck;
    QString underlined;
    QString plain;
    QColor underlineColor;
};

Drawn DrawnText(const QTextDocument* document)
{
    Drawn drawn;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            drawn.plain += '\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.fontStrikeOut()) {
                drawn.struck += fragment.text();
            } else if (format.fontUnderline()) {
                drawn.underlined += fragment.text();
                drawn.underlineColor = format.foreground().color();
            } else {
                drawn.plain += fragment.text();
            }
        }
    }
    return drawn;
}

class SourceChangesTest : public WindowTest {
public:
    void OpenFiles(const char* reference = kReferenceIsl, const char* previous = kPreviousIsl)
    {
        referencePath = Write("english.isl", reference);
        customPath = Write("italiano.isl", kTranslationIsl);
        previousPath = Write("english-1.0.isl", previous);
        OpenReference(referencePath, 2);
        OpenCustom(customPath, 2);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    void ChoosePrevious(const std::string& path)
    {
        dialogs.AnswerOpen(QString::fromStdString(path), 3);
        QTest::mouseClick(window->BTN_SfogliaFilePrecedente, Qt::LeftButton);
    }

    Drawn Reference() { return DrawnText(window->MEM_Originale->document()); }

    std::string previousPath;
};

TEST_F(SourceChangesTest, TheSourceChangedFilterShowsExactlyTheMessagesWhoseTextChanged)
{
    OpenFiles();
    SaveNow();
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "0");
    ChoosePrevious(previousPath);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    // Asked for an existing file, offered under the reference's filter.
    EXPECT_TRUE(dialogs.openRequests.back().fileMustExist);
    EXPECT_EQ(dialogs.openRequests.back().filterIndex, 2);
    EXPECT_EQ(window->EDT_FilePrecedente->text(), QString::fromStdString(previousPath));
    EXPECT_FALSE(window->BTN_Salva->isEnabled());

    const QString changed(kChangedSign);
    EXPECT_EQ(Keys(), QStringList({"Added", "Cased", "Changed", "Same", "SavedAs"}));
    EXPECT_EQ(Signs(), QStringList({"", changed, changed, "", ""}));
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "2");
    ChooseFilter(kSourceChangedFilter);
    EXPECT_EQ(Keys(), QStringList({"Cased", "Changed"}));
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "2");
    EXPECT_EQ(window->CBX_Filter->ItemColor(kSourceChangedFilter), ChangedMarkColor());
    // The findings line says what the mark asks for.
    EXPECT_TRUE(window->LBL_SourceChanged->isVisible());
    EXPECT_FALSE(window->BTN_Accept->isVisible());
}

TEST_F(SourceChangesTest, TheReferenceMemoShowsTheChangeWordByWord)
{
    OpenFiles();
    ChoosePrevious(previousPath);
    GoToRow("Changed");
    Drawn drawn = Reference();
    // The blank after a replaced word goes with both, so neither runs into the other.
    EXPECT_EQ(drawn.struck, "the ");
    EXPECT_EQ(drawn.underlined, "this  now");
    EXPECT_EQ(drawn.plain, "Close window");
    EXPECT_EQ(drawn.underlineColor, ChangedMarkColor());
    GoToRow("Cased");
    drawn = Reference();
    EXPECT_EQ(drawn.struck, " preview");
    EXPECT_EQ(drawn.underlined, " Preview");
    // A message whose text stayed shows plain.
    GoToRow("Same");
    drawn = Reference();
    EXPECT_EQ(drawn.plain, "Open file");
    EXPECT_TRUE(drawn.struck.isEmpty() && drawn.underlined.isEmpty());

    // Texts too long to compare word by word: the old one whole, above.
    QString words;
    for (int i = 0; i < 3000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    const std::string oldText = ("Long=old " + words + "end\n").toStdString();
    const std::string newText = ("Long=new " + words + "stop\n").toStdString();
    DiscardOnNextQuestion();
    OpenFiles(newText.c_str(), oldText.c_str());
    ChoosePrevious(previousPath);
    GoToRow("Long");
    drawn = Reference();
    EXPECT_EQ(drawn.struck, "Before: old " + words + "end");
    EXPECT_EQ(drawn.plain, "\nnew " + words + "stop");
}

TEST_F(SourceChangesTest, EnterReviewsAChangeAndLeavingTheRowDoesNot)
{
    referencePath = Write("english.isl", kReferenceIsl);
    customPath = Write("italiano.isl", kTranslationIsl);
    previousPath = Write("english-1.0.isl", kPreviousIsl);
    // As from the command line.
    window->OpenFiles(referencePath, customPath);
    window->OpenPreviousFile(previousPath);
    SaveNow();
    const QString changed(kChangedSign);

    GoToRow("Changed");
    TypeInMemo("Chiudi questa finestra");
    GoToRow("Same");
    EXPECT_EQ(SignsOf("Changed"), changed);  // stored, not reviewed
    EXPECT_EQ(CustomMessage(Keys().indexOf("Changed")).Text, "Chiudi questa finestra");

    // Enter on it, unedited: reviewed, the text and status left alone.
    GoToRow("Changed");
    const int row = window->CurrentRow();
    Press(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(SignsOf("Changed"), "");
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "1");
    EXPECT_EQ(window->CurrentRow(), row + 1);
    EXPECT_EQ(CustomMessage(row).Status, msModified);
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SignsOf("Changed"), changed);
    EXPECT_EQ(CustomMessage(row).Text, "Chiudi questa finestra");
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SignsOf("Changed"), "");

    // Ctrl+Enter on an edit: stored and reviewed in one, on the same row.
    GoToRow("Cased");
    TypeInMemo("Anteprima di Stampa");
    Press(window->MEM_Utente, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentRow(), Keys().indexOf("Cased"));
    EXPECT_EQ(SignsOf("Cased"), "");
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "0");
    EXPECT_FALSE(window->LBL_SourceChanged->isVisible());

    // Kept with the translation; the previous file stays for the next pair.
    SaveNow();
    EXPECT_NE(glossator::testing::ReadBytes(customPath + ".glossator.json").find("\"reviewed\""), std::string::npos);
    OpenReference(referencePath, 2);
    OpenCustom(customPath, 2);
    EXPECT_EQ(window->EDT_FilePrecedente->text(), QString::fromStdString(previousPath));
    EXPECT_EQ(Signs(), QStringList(5, ""));
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "0");
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
}

TEST_F(SourceChangesTest, ThePreviousFileComesAndGoesWithoutTouchingTheTranslation)
{
    OpenFiles();
    SaveNow();
    ChoosePrevious(previousPath);
    GoToRow("Changed");
    TypeInMemo("Chiudi");
    ASSERT_TRUE(window->BTN_Salva->isEnabled());

    EXPECT_TRUE(window->ACT_ClearPrevious->isEnabled());
    window->ACT_ClearPrevious->trigger();
    EXPECT_EQ(window->EDT_FilePrecedente->text(), "");
    EXPECT_FALSE(window->ACT_ClearPrevious->isEnabled());
    EXPECT_EQ(Signs(), QStringList(5, ""));
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "0");
    EXPECT_EQ(Reference().plain, "Close this window now");
    EXPECT_EQ(window->MEM_Utente->Text(), "Chiudi");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());

    EXPECT_FALSE(window->EDT_FilePrecedente->toolTip().contains("only in the previous file"));

    ChoosePrevious(previousPath);
    EXPECT_EQ(SignsOf("Changed"), QString(kChangedSign));
    EXPECT_EQ(Reference().struck, "the ");
    // The keys renamed or removed since are named where the previous file shows.
    EXPECT_TRUE(window->EDT_FilePrecedente->toolTip().endsWith("2 keys only in the previous file: Removed, Renamed"))
        << window->EDT_FilePrecedente->toolTip().toStdString();
    EXPECT_EQ(window->MEM_Utente->Text(), "Chiudi");
    EXPECT_EQ(CustomMessage(Keys().indexOf("Changed")).Text, "Chiudi la finestra");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());

    // One that cannot be read, or holds no message of the kind, changes nothing and says why.
    ChoosePrevious(dir.File("missing.isl"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("missing.isl"));
    ChoosePrevious(Write("empty.isl", ""));
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_TRUE(dialogs.errors.back().contains("empty.isl holds no message"));
    EXPECT_EQ(window->EDT_FilePrecedente->text(), QString::fromStdString(previousPath));
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "2");
    EXPECT_EQ(window->MEM_Utente->Text(), "Chiudi");
}

}  // namespace
}  // namespace glossator::ui::testing
