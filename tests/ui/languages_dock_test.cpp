// The Languages list beside the grids: what it shows of each translation in
// the folder, switching to one, and the helper languages under the original.
#include <QTextCursor>
#include <QTreeWidget>
#include <filesystem>

#include "ui/helper_texts.h"
#include "ui/languages_dock.h"
#include "ui/window_settings.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// A reference and three translations beside it in three encodings (UTF-8
// with Inno Setup's escapes, Windows-1252 without a code page and with
// findings, Windows-1251 as its code page says), and X.isl, a folder no one
// can read as a file.
const std::string kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\nLanguageCodePage=0\r\n[Messages]\r\n"
    "Welcome=Welcome to %1\r\nNext=&Next\r\nFinish=Finish\r\n";
const std::string kPrevious =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\nLanguageCodePage=0\r\n[Messages]\r\n"
    "Welcome=Welcome\r\nNext=&Next\r\nFinish=Finish\r\n";
// LanguageName spells ç as <00E7>, and the é of Finish is two UTF-8 bytes although
// LanguageCodePage says 1252. All six entries differ from the reference, hence 100.0 % in the
// list; %1 and & are kept.
const std::string kFrench =
    "[LangOptions]\r\nLanguageName=Fran<00E7>ais\r\nLanguageID=$040C\r\nLanguageCodePage=1252\r\n[Messages]\r\n"
    "Welcome=Bienvenue dans %1\r\nNext=&Suivant\r\nFinish=Termin\xC3\xA9\r\n";
const std::string kItalian =
    "[LangOptions]\r\nLanguageName=Italiano\r\nLanguageID=$0410\r\n[Messages]\r\n"
    "Welcome=Benvenuto\r\nNext=Avanti\r\nFinish=Cos\xEC\r\n";
// Next and Finish repeat the English text and count as not done, so 4 of 6 are done: 66.6 %, cut
// rather than rounded to 66.7.
const std::string kRussian =
    "[LangOptions]\r\nLanguageName=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nLanguageID=$0419\r\nLanguageCodePage=1251\r\n"
    "[Messages]\r\nWelcome=\xC4\xEE\xE1\xF0\xEE \xEF\xEE\xE6\xE0\xEB\xEE\xE2\xE0\xF2\xFC \xE2 %1\r\nNext=&Next\r\n"
    "Finish=Finish\r\n";

// What the Windows-1251 bytes above must decode to; read as Windows-1252 they would give other
// letters.
const QString kRussianName = QStringLiteral("Русский");
const QString kRussianWelcome = QStringLiteral("Добро пожаловать в %1");

// MakeFolder, OpenFolder and WaitForList go in this order, as the rows are read off the window's
// thread. Row and Choose find a row by its language as shown, so they need the list to be read
// first.
class LanguagesDockTest : public WindowTest {
public:
    void MakeFolder(bool withSiblings = true)
    {
        std::filesystem::create_directories(dir.File("langs"));
        referencePath = Write("langs/Default.isl", kReference);
        Write("previous.isl", kPrevious);
        customPath = Write("langs/French.isl", kFrench);
        if (!withSiblings)
            return;
        Write("langs/Italian.isl", kItalian);
        Write("langs/Russian.isl", kRussian);
        std::filesystem::create_directory(dir.File("langs/X.isl"));
    }

    // The reference goes first, since opening one closes the translation. A failed ASSERT here
    // leaves this helper only, not the test that called it.
    void OpenFolder(const std::string& custom = "langs/French.isl")
    {
        OpenReference(referencePath, 2);
        OpenCustom(dir.File(custom), 2);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    }

    QTreeWidget* List() { return window->DCK_Languages->List(); }

    QStringList ColumnOf(int column)
    {
        QStringList cells;
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            cells << List()->topLevelItem(i)->text(column);
        return cells;
    }

    // Every row read (or found unreadable) off the window's thread.
    bool AllRead() { return !ColumnOf(TLanguagesDock::kDoneColumn).contains(QStringLiteral("\u2026")); }
    // AllRead holds for an empty list too, so the count is checked as well. qWaitFor handles
    // events meanwhile, which lets the results reach the list.
    void WaitForList() { ASSERT_TRUE(QTest::qWaitFor([this] { return List()->topLevelItemCount() > 0 && AllRead(); }, 10000)); }

    // A language without a row records a failure and gives null, which Choose checks for before it
    // uses the row.
    QTreeWidgetItem* Row(const QString& language)
    {
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            if (List()->topLevelItem(i)->text(TLanguagesDock::kLanguageColumn) == language)
                return List()->topLevelItem(i);
        ADD_FAILURE() << "no row " << language.toStdString();
        return nullptr;
    }

    void Choose(const QString& language)
    {
        QTreeWidgetItem* item = Row(language);
        ASSERT_TRUE(item);
        List()->setCurrentItem(item);
        QTest::keyClick(List(), Qt::Key_Return);
    }

    THelperTexts& Helpers() { return *window->PNL_HelperTexts; }
    // False while a field still shows its placeholder for reading, and false with no field at all,
    // so a wait does not end before the panel is filled.
    bool HelpersRead()
    {
        for (int i = 0; i < Helpers().Count(); ++i)
            if (Helpers().Field(i)->placeholderText() == QStringLiteral("reading\u2026"))
                return false;
        return Helpers().Count() > 0;
    }
};

TEST_F(LanguagesDockTest, ListsEveryTranslationWithItsNameShareAndFindings)
{
    MakeFolder();
    OpenFolder();
    WaitForList();
    EXPECT_TRUE(window->DCK_Languages->isVisible());
    // Default.isl lies in the same folder but, as the reference, gets no row. X.isl shows its file
    // name, as no language name could be read from it.
    EXPECT_EQ(ColumnOf(TLanguagesDock::kLanguageColumn),
              (QStringList{QStringLiteral("Français"), QStringLiteral("Italiano"), kRussianName, QStringLiteral("X.isl")}));
    EXPECT_EQ(ColumnOf(TLanguagesDock::kDoneColumn),
              (QStringList{QStringLiteral("100.0 %"), QStringLiteral("83.3 %"), QStringLiteral("66.6 %"),
                           QStringLiteral("cannot be read")}));
    EXPECT_EQ(ColumnOf(TLanguagesDock::kWarningsColumn), (QStringList{{}, QStringLiteral("3"), {}, {}}));
    EXPECT_FALSE(Row(QStringLiteral("Italiano"))->icon(TLanguagesDock::kWarningsColumn).isNull());
    EXPECT_TRUE(Row(QStringLiteral("Français"))->icon(TLanguagesDock::kWarningsColumn).isNull());
    // The unreadable row says why in its tooltip, and no dialog showed.
    EXPECT_TRUE(Row(QStringLiteral("X.isl"))->toolTip(TLanguagesDock::kDoneColumn).contains(QStringLiteral("X.isl")));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // The open translation is the current row, and no helper of itself.
    EXPECT_EQ(List()->currentItem(), Row(QStringLiteral("Français")));
    EXPECT_FALSE(Row(QStringLiteral("Français"))->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Row(QStringLiteral("X.isl"))->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(Row(QStringLiteral("Italiano"))->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(LanguagesDockTest, ShareDoneTakesTheLocalesDigits)
{
    const QLocale before;
    // German must be the default while the cells are written: the check below comes after the old
    // locale is back and still finds the comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MakeFolder();
    OpenFolder();
    WaitForList();
    // Later tests need the old locale back. The ASSERTs in the helpers above leave only the
    // helpers, so this line is reached after a failed wait too.
    QLocale::setDefault(before);
    EXPECT_EQ(Row(QStringLiteral("Italiano"))->text(TLanguagesDock::kDoneColumn), QStringLiteral("83,3 %"));
}

TEST_F(LanguagesDockTest, HiddenWithoutOtherTranslationsBeside)
{
    MakeFolder(false);
    OpenFolder();
    // Nothing should appear, so there is no state to wait for; 50 ms let pending events run before
    // the check.
    QTest::qWait(50);
    EXPECT_FALSE(window->DCK_Languages->isVisible());
    // A second translation makes a list, once the folder is read again (a save, another open).
    Write("langs/Italian.isl", kItalian);
    OpenCustom(customPath, 2);
    // The count of 2 is part of the wait, since rows read earlier would satisfy AllRead alone.
    ASSERT_TRUE(QTest::qWaitFor([this] { return List()->topLevelItemCount() == 2 && AllRead(); }, 10000));
    EXPECT_TRUE(window->DCK_Languages->isVisible());
    // Another reference closes the translation, and the list goes with it.
    OpenReference(referencePath, 2);
    QTest::qWait(50);
    EXPECT_FALSE(window->DCK_Languages->isVisible());
}

TEST_F(LanguagesDockTest, ChoosingARowOpensItAfterTheSaveQuestion)
{
    enum class Answer { Nothing, Yes, No, Cancel };
    // Nothing means no edit and so no question. Yes alone writes French.isl, and Cancel alone
    // keeps it open.
    const struct {
        Answer answer;
        bool switched;
        bool frenchSaved;
    } cases[] = {
        {Answer::Nothing, true, false}, {Answer::Yes, true, true}, {Answer::No, true, false}, {Answer::Cancel, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each case runs SetUp, and TearDown at its end, with new scripted dialogs, so the count
        // of questions starts at zero. MakeFolder writes French.isl again, so a save in one case
        // does not show in the next.
        SetUp();
        MakeFolder();
        OpenFolder();
        window->OpenPreviousFile(dir.File("previous.isl"));
        WaitForList();
        GoToRow(QStringLiteral("Finish"));
        if (c.answer != Answer::Nothing) {
            TypeInMemo(QStringLiteral("Fin"));
            // Text typed but not yet stored with Enter counts as unsaved already, and Yes writes
            // it to the file.
            ASSERT_TRUE(window->Unsaved());
        }
        if (c.answer == Answer::Yes)
            dialogs.AnswerConfirm(true);
        else if (c.answer == Answer::No)
            dialogs.AnswerConfirm(false);
        else if (c.answer == Answer::Cancel)
            dialogs.AnswerCancel();
        Choose(QStringLiteral("Italiano"));
        EXPECT_EQ(dialogs.saveQuestions.size(), c.answer == Answer::Nothing ? 0 : 1);
        const std::string expected = dir.File(c.switched ? "langs/Italian.isl" : "langs/French.isl");
        EXPECT_EQ(window->State().CustomPath(), expected);
        // The same reference and previous reference.
        EXPECT_EQ(window->State().ReferencePath(), referencePath);
        EXPECT_EQ(window->State().PreviousPath(), dir.File("previous.isl"));
        const std::string french = glossator::testing::ReadBytes(customPath);
        // The line end belongs to the search: without it a longer value that starts with Fin, such
        // as Finish, would match too.
        EXPECT_EQ(french.find("Finish=Fin\r\n") != std::string::npos, c.frenchSaved);
        if (c.answer == Answer::Cancel) {
            EXPECT_TRUE(window->Unsaved());
            EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("Fin"));
        }
        if (c.switched) {
            EXPECT_EQ(window->EDT_FileUtente->text(), QString::fromStdString(expected));
            EXPECT_TRUE(QTest::qWaitFor([this] { return List()->currentItem() == Row(QStringLiteral("Italiano")); }, 5000));
        }
        TearDown();
        dialogs = TScriptedDialogs();
    }
}

TEST_F(LanguagesDockTest, DoubleClickOpensAndTheUnreadableRowOpensNothing)
{
    MakeFolder();
    OpenFolder();
    WaitForList();
    Choose(QStringLiteral("X.isl"));
    EXPECT_EQ(window->State().CustomPath(), customPath);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // visualItemRect gives viewport coordinates, which is why the events go to the viewport and
    // not to the list itself.
    const QRect cell = List()->visualItemRect(Row(kRussianName));
    // As the system sends a double-click: press, release, double-click, release.
    QWidget* viewport = List()->viewport();
    const QPoint at = cell.center();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &twice);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(window->State().CustomPath(), dir.File("langs/Russian.isl"));
}

TEST_F(LanguagesDockTest, ASaveReadsTheSavedFilesRowAgain)
{
    MakeFolder();
    OpenFolder();
    WaitForList();
    ASSERT_EQ(Row(QStringLiteral("Français"))->text(TLanguagesDock::kWarningsColumn), QString());
    // The access key lost: a finding.
    GoToRow(QStringLiteral("Next"));
    // The stored &Suivant becomes Suivant while the reference has &Next, so the cell goes from
    // empty to 1.
    TypeInMemo(QStringLiteral("Suivant"));
    Press(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return ColumnOf(TLanguagesDock::kWarningsColumn).first() == QStringLiteral("1"); },
        10000));
    EXPECT_EQ(ColumnOf(TLanguagesDock::kLanguageColumn).first(), QStringLiteral("Français"));
    EXPECT_EQ(Row(QStringLiteral("Italiano"))->text(TLanguagesDock::kWarningsColumn), QStringLiteral("3"));
}

TEST_F(LanguagesDockTest, HelperTextsFollowTheCurrentRowAndCopyIntoTheMemo)
{
    MakeFolder();
    OpenFolder();
    WaitForList();
    EXPECT_FALSE(Helpers().isVisible());
    // Ticked in the reverse of the list's order, so that the captions below can tell the list's
    // order from the order of ticking.
    Row(kRussianName)->setCheckState(TLanguagesDock::kLanguageColumn, Qt::Checked);
    Row(QStringLiteral("Italiano"))->setCheckState(TLanguagesDock::kLanguageColumn, Qt::Checked);
    ASSERT_TRUE(QTest::qWaitFor([this] { return HelpersRead(); }, 10000));
    ASSERT_EQ(Helpers().Count(), 2);
    EXPECT_TRUE(Helpers().isVisible());
    // In the list's order, captioned with their languages.
    EXPECT_TRUE(Helpers().Caption(0)->text().startsWith(QStringLiteral("Italiano")));
    EXPECT_TRUE(Helpers().Caption(1)->text().startsWith(kRussianName));
    EXPECT_TRUE(Helpers().Field(0)->isReadOnly());

    GoToRow(QStringLiteral("Welcome"));
    EXPECT_EQ(Helpers().Field(0)->text(), QStringLiteral("Benvenuto"));
    EXPECT_EQ(Helpers().Field(1)->text(), kRussianWelcome);
    GoToRow(QStringLiteral("Finish"));
    // The byte EC of Italian.isl, read as Windows-1252 although the file names no code page.
    EXPECT_EQ(Helpers().Field(0)->text(), QStringLiteral("Così"));
    // Russian left it in English: nothing to help with.
    EXPECT_EQ(Helpers().Field(1)->text(), QString());

    // Ctrl+Alt+2 puts the Russian text in the memo as typed: stored on Enter only.
    GoToRow(QStringLiteral("Welcome"));
    window->MEM_Utente->setFocus();
    // With the whole text selected, the helper's text replaces it; with a bare caret, as for Next
    // below, it is inserted there.
    window->MEM_Utente->selectAll();
    QTest::keyClick(window->MEM_Utente, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), kRussianWelcome);
    EXPECT_TRUE(window->Unsaved());
    EXPECT_EQ(Custom().Text(window->CurrentRow()), QStringLiteral("Bienvenue dans %1"));
    Press(window->MEM_Utente, Qt::Key_Return);
    // The row is looked up by its key, so the check does not depend on whether Enter moves the
    // current row.
    EXPECT_EQ(Custom().Text(Keys().indexOf(QStringLiteral("Welcome"))), kRussianWelcome);
    // Ctrl+Alt+1 the Italian one, where the caret stands.
    GoToRow(QStringLiteral("Next"));
    window->MEM_Utente->moveCursor(QTextCursor::End);
    QTest::keyClick(window->MEM_Utente, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("&SuivantAvanti"));
    Press(window->MEM_Utente, Qt::Key_Escape);
    // Ctrl+Alt+3 has no helper: nothing happens.
    window->MEM_Utente->selectAll();
    // The text is selected on purpose: if a helper that is not there put in an empty text, the
    // selection would be wiped and the check below would fail.
    QTest::keyClick(window->MEM_Utente, Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("&Suivant"));

    // Remembered for the folder.
    const std::vector<std::string> remembered = TWindowSettings().HelperLanguages(dir.File("langs"));
    // A new TWindowSettings gives back what was stored: file names, not languages, in the list's
    // order and not that of ticking.
    EXPECT_EQ(remembered, (std::vector<std::string>{"Italian.isl", "Russian.isl"}));
    // Switching to a helper language leaves it out of the helpers.
    dialogs.AnswerConfirm(false);
    // The Russian text stored for Welcome is not saved yet, so the switch asks first; the No
    // queued above discards it.
    Choose(QStringLiteral("Italiano"));
    ASSERT_EQ(window->State().CustomPath(), dir.File("langs/Italian.isl"));
    // The two helpers read earlier would satisfy HelpersRead alone, so the wait also asks for the
    // count to fall to 1.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Helpers().Count() == 1 && HelpersRead(); }, 10000));
    EXPECT_TRUE(Helpers().Caption(0)->text().startsWith(kRussianName));
}

}  // namespace
}  // namespace glossator::ui::testing
