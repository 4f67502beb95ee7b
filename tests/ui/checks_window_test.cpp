// The checks in the window: the marker column, the Warnings filter and
// counter, the findings line, accepting findings and the review file.
#include <QAction>
#include <QToolTip>
#include <filesystem>

#include "translation/message_status.h"
#include "ui/mark_signs.h"
#include "ui/status_color.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Rows in key order: Amp, Breaks, LanguageID, Lost, Named, Next, Percent, Stop.
const char* kReferenceIsl =
    "[LangOptions]\n"
    "LanguageID=$0409\n"
    "[Messages]\n"
    "Lost=Copying %1 of %2 files\n"
    "Named=Welcome to [name] Setup\n"
    "Breaks=First line%nSecond line\n"
    "Next=&Next\n"
    "Stop=Installation finished\n"
    "Percent=100%% done\n"
    "Amp=Save && &Exit\n";

// A lost %1, a translated [name], a dropped %n, two access keys, an added full stop.
const char* kFaultyIsl =
    "[LangOptions]\n"
    "LanguageID=$0410\n"
    "[Messages]\n"
    "Lost=Copia di %2 file\n"
    "Named=Benvenuti in [nome]\n"
    "Breaks=Prima riga Seconda riga\n"
    "Next=&Avanti &Oltre\n"
    "Stop=Installazione completata.\n"
    "Percent=Completato al 100%%\n"
    "Amp=Salva && &Esci\n";

// What translators write that is right: placeholders reordered, a literal
// percent sign and ampersand, the access key in brackets at the end.
const char* kCleanIsl =
    "[LangOptions]\n"
    "LanguageID=$0410\n"
    "[Messages]\n"
    "Lost=Copia di %2: file %1\n"
    "Named=Benvenuti in [name]\n"
    "Breaks=Prima riga%nSeconda riga\n"
    "Next=Avanti (&N)\n"
    "Stop=Installazione completata\n"
    "Percent=Completato al 100%%\n"
    "Amp=Salva && &Esci\n";

class ChecksWindowTest : public WindowTest {
public:
    void OpenIsl(const char* translation)
    {
        referencePath = Write("english.isl", kReferenceIsl);
        customPath = Write("italiano.isl", translation);
        OpenReference(referencePath, 2);
        OpenCustom(customPath, 2);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    // The tooltip the marker cell of a row shows where the mouse rests.
    QString MarkerToolTip(const QString& key)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        TMessageGridView* grid = window->SGR_FileUtente;
        const QRect cell = grid->visualRect(Custom().index(Keys().indexOf(key), TMessageGridModel::MarkerColumn));
        QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QAction* AcceptMenuEntry(QMenu& menu)
    {
        for (QAction* action : menu.actions())
            if (action->text() == "Accept findings")
                return action;
        ADD_FAILURE() << "no Accept findings entry";
        return nullptr;
    }

    std::string ReviewFile() const { return customPath + ".glossator.json"; }
};

TEST_F(ChecksWindowTest, FaultyMessagesCarryAMarkerAndTheWarningsFilterShowsExactlyThem)
{
    OpenIsl(kFaultyIsl);
    const struct {
        const char* key;
        const char* check;
    } faults[] = {
        {"Breaks", "line-breaks"}, {"Lost", "placeholders"},    {"Named", "constants"},
        {"Next", "accelerator"},   {"Stop", "end-punctuation"},
    };
    const QString warning(kWarningSign);
    EXPECT_EQ(Signs(), QStringList({"", warning, "", warning, warning, warning, "", warning}));
    EXPECT_EQ(window->LBL_WarningMessages->text(), "5");
    EXPECT_EQ(window->LBL_ChangedMessages->text(), "0");
    EXPECT_TRUE(window->PNL_Findings->isVisible());
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.key);
        EXPECT_TRUE(MarkerToolTip(fault.key).contains(QString(">") + fault.check + ": "));
        GoToRow(fault.key);
        EXPECT_TRUE(window->LBL_Findings->text().contains(QString(fault.check) + ": "));
        EXPECT_TRUE(window->BTN_Accept->isVisible());
    }
    // A row without findings: an empty line, no button, no tooltip.
    GoToRow("Percent");
    EXPECT_EQ(window->LBL_Findings->text(), "");
    EXPECT_FALSE(window->BTN_Accept->isVisible());
    EXPECT_EQ(MarkerToolTip("Percent"), "");

    ChooseFilter(kWarningsFilter);
    EXPECT_EQ(Keys(), QStringList({"Breaks", "Lost", "Named", "Next", "Stop"}));
    EXPECT_EQ(Signs(), QStringList(5, warning));
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "5");
    EXPECT_EQ(window->CBX_Filter->ItemColor(kWarningsFilter), WarningMarkColor());
    EXPECT_FALSE(window->BTN_Salva->isEnabled());  // looking changes nothing

    // What translators write right shows nothing.
    OpenIsl(kCleanIsl);
    EXPECT_EQ(Signs(), QStringList(8, ""));
    EXPECT_EQ(window->LBL_WarningMessages->text(), "0");
    EXPECT_FALSE(window->PNL_Findings->isVisible());
    ChooseFilter(kWarningsFilter);
    EXPECT_EQ(Custom().FilteredCount(), 0);
    EXPECT_EQ(window->LBL_FilteredMessages->text(), "0");
}

TEST_F(ChecksWindowTest, AcceptedFindingsStaySilentUntilTheTranslationChanges)
{
    OpenIsl(kFaultyIsl);
    const QString warning(kWarningSign);
    GoToRow("Next");
    window->SGR_FileUtente->setFocus();
    Press(window->SGR_FileUtente, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SignsOf("Next"), "");
    EXPECT_EQ(window->LBL_WarningMessages->text(), "4");
    EXPECT_EQ(window->LBL_Findings->text(), "");
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    EXPECT_EQ(CustomMessage(Keys().indexOf("Next")).Status, msDone);  // the text is left as it is

    // Undone and redone as any edit.
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SignsOf("Next"), warning);
    EXPECT_EQ(window->LBL_WarningMessages->text(), "5");
    EXPECT_TRUE(window->LBL_Findings->text().contains("accelerator: "));
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SignsOf("Next"), "");

    // From the memo, and from the context menu, which offers it only where there is something to accept.
    GoToRow("Stop");
    window->MEM_Utente->setFocus();
    Press(window->MEM_Utente, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SignsOf("Stop"), "");
    GoToRow("Percent");
    EXPECT_FALSE(AcceptMenuEntry(*window->CustomGridMenu())->isEnabled());
    GoToRow("Named");
    {
        const std::unique_ptr<QMenu> menu = window->CustomGridMenu();
        ASSERT_TRUE(AcceptMenuEntry(*menu)->isEnabled());
        AcceptMenuEntry(*menu)->trigger();
    }
    EXPECT_EQ(SignsOf("Named"), "");
    EXPECT_EQ(window->LBL_WarningMessages->text(), "2");

    // Saved beside the translation, silent when the pair is opened again.
    SaveNow();
    const std::string review = glossator::testing::ReadBytes(ReviewFile());
    EXPECT_NE(review.find("\"glossator-review\""), std::string::npos);
    EXPECT_NE(review.find("\"accelerator\""), std::string::npos);
    OpenIsl(kFaultyIsl);
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(Signs(), QStringList({"", warning, "", warning, "", "", "", ""}));
    EXPECT_EQ(window->LBL_WarningMessages->text(), "2");
    EXPECT_FALSE(window->BTN_Salva->isEnabled());

    // A new text has findings of its own: they show, whatever was accepted before.
    GoToRow("Next");
    TypeInMemo("&Avanti &Prossimo");
    Press(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(SignsOf("Next"), warning);
    EXPECT_EQ(window->LBL_WarningMessages->text(), "3");
}

TEST_F(ChecksWindowTest, AcceptingTakesTheMemosEditFirst)
{
    OpenIsl(kFaultyIsl);
    GoToRow("Lost");
    TypeInMemo("Copia di %2 file %3");
    Press(window->MEM_Utente, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    const int row = Keys().indexOf("Lost");
    EXPECT_EQ(CustomMessage(row).Text, "Copia di %2 file %3");
    EXPECT_EQ(SignsOf("Lost"), "");
    // One step each: the text, then its acceptance.
    window->SGR_FileUtente->setFocus();
    Press(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SignsOf("Lost"), QString(kWarningSign));
    EXPECT_EQ(CustomMessage(row).Text, "Copia di %2 file %3");
}

TEST_F(ChecksWindowTest, TheFilesOwnFindingsShowBesideTheEncodingAndCountOnce)
{
    std::string bad = kCleanIsl;
    bad.replace(bad.find("$0410"), 5, "0410");
    OpenIsl(bad.c_str());
    EXPECT_TRUE(window->LBL_FileFindings->isVisible());
    EXPECT_FALSE(window->LBL_FileFindings->pixmap().isNull());
    EXPECT_TRUE(window->LBL_FileFindings->toolTip().contains("lang-options: LanguageID"));
    EXPECT_EQ(window->LBL_WarningMessages->text(), "1");
    // No message is marked, so no line under the memo.
    EXPECT_FALSE(window->PNL_Findings->isVisible());

    // Mending the value mends the file.
    GoToRow("LanguageID");
    TypeInMemo("$0410");
    Press(window->MEM_Utente, Qt::Key_Return);
    EXPECT_FALSE(window->LBL_FileFindings->isVisible());
    EXPECT_EQ(window->LBL_WarningMessages->text(), "0");
}

TEST_F(ChecksWindowTest, AReviewFileThatCannotBeWrittenIsReportedOnceAndTheTranslationIsSaved)
{
    OpenIsl(kFaultyIsl);
    std::filesystem::create_directory(ReviewFile());
    GoToRow("Next");
    TypeInMemo("&Avanti &Oltre!");
    Press(window->MEM_Utente, Qt::Key_Return);
    GoToRow("Stop");
    Press(window->MEM_Utente, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    SaveNow();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings.front().contains(QString::fromStdString(ReviewFile())));
    EXPECT_NE(glossator::testing::ReadBytes(customPath).find("Next=&Avanti &Oltre!"), std::string::npos);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
}

TEST_F(ChecksWindowTest, AReviewFileThatIsALinkIsLeftAloneAndSaidSoOnce)
{
    const std::string keys = Write("authorized_keys", "ssh-ed25519 AAAAC3secret someone@example\n");
    customPath = dir.File("italiano.isl");
    std::filesystem::create_symlink(keys, ReviewFile());
    OpenIsl(kFaultyIsl);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings.front().contains("symbolic link"));
    EXPECT_FALSE(dialogs.warnings.front().contains("AAAAC3"));

    // Two saves with something to keep: neither asks again nor writes through the link.
    for (const char* key : {"Next", "Stop"}) {
        GoToRow(key);
        Press(window->MEM_Utente, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        SaveNow();
    }
    EXPECT_EQ(dialogs.warnings.size(), 1) << dialogs.warnings.join('\n').toStdString();
    EXPECT_TRUE(std::filesystem::is_symlink(ReviewFile()));
    EXPECT_EQ(glossator::testing::ReadBytes(keys), "ssh-ed25519 AAAAC3secret someone@example\n");
}

TEST_F(ChecksWindowTest, AReviewFileThatCannotBeReadIsReportedAndTheTranslationOpens)
{
    customPath = dir.File("italiano.isl");
    Write("italiano.isl.glossator.json", "{\"format\": \"glossator-review\", \"messages\": [");
    OpenIsl(kFaultyIsl);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings.front().contains("italiano.isl.glossator.json"));
    EXPECT_EQ(Custom().FilteredCount(), 8);
    EXPECT_EQ(window->LBL_WarningMessages->text(), "5");
}

}  // namespace
}  // namespace glossator::ui::testing
