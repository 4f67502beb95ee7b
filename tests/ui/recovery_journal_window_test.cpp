#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "platform/file_lock.h"
#include "platform/platform_error.h"
#include "platform/run_as_user.h"
#include "translation/recovery_journal.h"
#include "ui/journal_scheduler.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;

const char* kReference = "Language=\"en\"\n1=\"cat\"\n2=\"b\"\n3=\"c\"\n";
const char* kCustom = "Language=\"it\"\n1=\"cat\"\n2=\"dog\"\n3=\"cat cat\"\n";

class JournalWindowTest : public WindowTest {
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        window->Journal().SetFolder(journals.path());
        referencePath = Write("r.lng", kReference);
        customPath = Write("c.lng", kCustom);
    }

    std::unique_ptr<TFRM_Glossator> NewWindow()
    {
        auto made = std::make_unique<TFRM_Glossator>(dialogs);
        made->Journal().SetFolder(journals.path());
        made->show();
        return made;
    }

    // The fixture's window ends as a crash would end it: no question, no save.
    void Crash() { window.reset(); }

    void CloseDiscarding()
    {
        DiscardOnNextQuestion();
        window->close();
    }

    void OpenIn(TFRM_Glossator& target)
    {
        dialogs.AnswerOpen(QString::fromStdString(referencePath), 1);
        QTest::mouseClick(target.BTN_SfogliaFileOriginale, Qt::LeftButton);
        dialogs.AnswerOpen(QString::fromStdString(customPath), 1);
        QTest::mouseClick(target.BTN_SfogliaFileUtente, Qt::LeftButton);
    }

    void Open() { OpenIn(*window); }

    void Reopen()
    {
        window = NewWindow();
        Open();
    }

    void EditRow(int row, const QString& text)
    {
        ClickRow(window->SGR_FileUtente, row);
        TypeInMemo(text);
        Press(window->MEM_Utente, Qt::Key_Return);
    }

    std::string JournalFile() const { return JournalPath(journals.path(), customPath); }
    std::string LockFile() const { return JournalLockPath(journals.path(), customPath); }
    bool JournalExists() const { return QFile::exists(QString::fromStdString(JournalFile())); }

    QStringList Texts() { return Column(Custom(), kText); }

    glossator::testing::TempDir journals;
};

// Text typed into the memo and not stored with Enter is kept as an edit is,
// and comes back as one.
TEST_F(JournalWindowTest, TextTypedWithoutEnterIsRecoveredAsAnEdit)
{
    Open();
    ClickRow(window->SGR_FileUtente, 1);
    TypeInMemo("cane");
    window->Journal().Flush();
    ASSERT_TRUE(JournalExists());
    Crash();

    dialogs.AnswerConfirm(true);
    Reopen();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.front().startsWith("Glossator was closed without saving 1 change to c.lng"))
        << dialogs.questions.front().toStdString();
    EXPECT_EQ(Texts(), QStringList({"cat", "cane", "cat cat"}));
    EXPECT_EQ(CustomMessage(1).Status, msModified);
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    CloseDiscarding();
}

// The journal holds what the unsaved edits changed: a header field the user
// never touched keeps what the file says now, and an edit undone is none.
TEST_F(JournalWindowTest, RecoveryBringsBackOnlyWhatWasEdited)
{
    Open();
    EditRow(0, "gatto");
    EditRow(2, "gatti");
    window->UndoEdit();
    window->Journal().Flush();
    Crash();
    // Another program changed the file's language meanwhile.
    Write("c.lng", std::string(kCustom).replace(10, 2, "de"));

    dialogs.AnswerConfirm(true);
    Reopen();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions.front().startsWith("Glossator was closed without saving 1 change to"))
        << dialogs.questions.front().toStdString();
    EXPECT_EQ(Texts(), QStringList({"gatto", "dog", "cat cat"}));
    EXPECT_NE(CustomMessage(2).Status, msModified);
    EXPECT_EQ(window->EDT_LanguageCode->text(), "de");
    CloseDiscarding();
}

// Undone before the journal heard of it: leaving the translation leaves no
// journal that would offer the undone edit back.
TEST_F(JournalWindowTest, TheJournalGoesWithTheTranslationTheWindowLeaves)
{
    Open();
    EditRow(0, "gatto");
    window->Journal().Flush();
    ASSERT_TRUE(JournalExists());
    window->UndoEdit();
    ASSERT_FALSE(window->Unsaved());
    dialogs.AnswerOpen(QString::fromStdString(referencePath), 1);
    QTest::mouseClick(window->BTN_SfogliaFileOriginale, Qt::LeftButton);
    EXPECT_FALSE(JournalExists());
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

// Edits whose keys the reference lost are kept in a file of their own, which
// the warning names; a No later does not take them with the journal.
TEST_F(JournalWindowTest, RecoveredEditsWithoutAPlaceAreKeptAsideAndNamed)
{
    Open();
    EditRow(0, "gatto");
    EditRow(1, "cane");
    window->Journal().Flush();
    Crash();
    referencePath = Write("r.lng", "Language=\"en\"\n1=\"cat\"\n3=\"c\"\n");

    dialogs.AnswerConfirm(true);
    Reopen();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    const QString warning = dialogs.warnings.front();
    EXPECT_TRUE(warning.startsWith("1 of the recovered changes could not be placed")) << warning.toStdString();
    const QStringList aside = QDir(QString::fromStdString(journals.path())).entryList({"*.unplaced-*.json"});
    ASSERT_EQ(aside.size(), 1);
    const QString kept = QString::fromStdString(journals.path()) + "/" + aside.front();
    EXPECT_TRUE(warning.contains("It was kept in " + kept)) << warning.toStdString();
    const std::optional<RecoveryJournal> journal = ReadJournal(kept.toStdString());
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->messages.size(), 1u);
    EXPECT_EQ(journal->messages.front().key, "2");
    EXPECT_EQ(journal->messages.front().text, "cane");
    EXPECT_EQ(journal->customPath, customPath);

    CloseDiscarding();
    EXPECT_FALSE(JournalExists());
    EXPECT_TRUE(QFile::exists(kept));
}

// A second window on a translation never takes over the first one's journal:
// it is offered the translation read-only, or nothing.
TEST_F(JournalWindowTest, ASecondWindowOnOneTranslationOpensItReadOnlyOrNotAtAll)
{
    Open();
    EditRow(0, "gatto");
    window->Journal().Flush();
    const std::string journal = ReadBytes(JournalFile());
    ASSERT_FALSE(journal.empty());

    std::unique_ptr<TFRM_Glossator> second = NewWindow();
    dialogs.AnswerConfirm(false);  // Cancel
    OpenIn(*second);
    ASSERT_EQ(dialogs.readOnlyOffers, QStringList({"c.lng is open in another Glossator window. Open it read-only?"}));
    EXPECT_TRUE(second->State().CustomPath().empty()) << "the open was cancelled";
    EXPECT_TRUE(second->BTN_SfogliaFileUtente->isEnabled());

    dialogs.AnswerOpen(QString::fromStdString(customPath), 1);
    dialogs.AnswerConfirm(true);  // Open Read-Only
    QTest::mouseClick(second->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_EQ(dialogs.readOnlyOffers.size(), 2);
    EXPECT_EQ(dialogs.questions.size(), 2) << "no Recover question: the journal is the other window's";
    EXPECT_EQ(second->State().CustomPath(), customPath);
    EXPECT_EQ(Column(*second->GridModel(), kText), QStringList({"cat", "dog", "cat cat"}));
    EXPECT_TRUE(second->windowTitle().endsWith("c.lng (read-only)")) << second->windowTitle().toStdString();
    EXPECT_TRUE(second->MEM_Utente->isReadOnly());
    EXPECT_TRUE(second->EDT_LanguageName->isReadOnly());
    EXPECT_TRUE(second->SGR_FileUtente->isEnabled()) << "it can be browsed";

    // Nothing edits it, nothing saves it.
    second->SGR_FileUtente->setFocus();
    QTest::keyClick(second->SGR_FileUtente, Qt::Key_Down);
    second->MEM_Utente->setFocus();
    QTest::keyClicks(second->MEM_Utente, "cane");
    QTest::keyClick(second->MEM_Utente, Qt::Key_Return);
    second->DLG_Replace->EDT_FindWhat->setText("cat");
    EXPECT_TRUE(second->DLG_Replace->BTN_FindNext->isEnabled());
    EXPECT_FALSE(second->DLG_Replace->BTN_ReplaceAll->isEnabled());
    second->State().Edit(TranslationEdit::MessageText(1, "cane"));
    EXPECT_EQ(Column(*second->GridModel(), kText), QStringList({"cat", "dog", "cat cat"}));
    EXPECT_FALSE(second->BTN_Salva->isEnabled());
    second->BTN_SalvaClick();
    EXPECT_THROW(second->State().SaveCustomFile(), PlatformError);
    EXPECT_EQ(ReadBytes(customPath), kCustom);

    second->close();  // no question: nothing of it can be lost
    second.reset();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(JournalFile()), journal) << "the first window's journal was never touched";
    EXPECT_FALSE(FileLock::TryTake(LockFile())) << "the first window still holds it";

    CloseDiscarding();
    window.reset();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(LockFile())));
    EXPECT_TRUE(FileLock::TryTake(LockFile())) << "gone with the first window";
}

// A lock whose holder was killed is no lock: the next start offers the journal as ever.
TEST_F(JournalWindowTest, ALockLeftByAKilledEditorIsNoLock)
{
    Open();
    EditRow(0, "gatto");
    window->Journal().Flush();
    Crash();

    // Another editor on it, killed while it held the lock.
    const std::string lock = LockFile();
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only calls that are safe after a fork of a threaded process.
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        const char said = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'L' : 'R';
        if (::write(channel[1], &said, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ASSERT_GT(child, 0);
    char said = 0;
    ASSERT_EQ(::read(channel[0], &said, 1), 1);
    ASSERT_EQ(said, 'L');

    dialogs.AnswerConfirm(false);  // Cancel the read-only open
    Reopen();
    EXPECT_EQ(dialogs.readOnlyOffers.size(), 1) << "held by a running editor";

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    ::close(channel[1]);
    dialogs.AnswerConfirm(true);  // Recover
    dialogs.AnswerOpen(QString::fromStdString(customPath), 1);
    QTest::mouseClick(window->BTN_SfogliaFileUtente, Qt::LeftButton);
    EXPECT_EQ(dialogs.readOnlyOffers.size(), 1);
    ASSERT_EQ(dialogs.questionTitles, QStringList({"Recover"}));
    EXPECT_EQ(Texts().front(), "gatto");
    CloseDiscarding();
}

// A journal folder another user owns, or one anyone may write in, could be
// read or planted: nothing is journaled there, and the user hears so once.
TEST_F(JournalWindowTest, AJournalFolderOthersCanReachIntoIsRefusedOnce)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> spoil;
        const char* problem;
        bool needsRoot;
    };
    const std::vector<Case> cases = {
        {"another user's",
         [](const std::string& folder) {
             ASSERT_EQ(::chown(folder.c_str(), glossator::testing::kNobody, glossator::testing::kNoGroup), 0);
         },
         "it belongs to another user", true},
        {"writable by anyone", [](const std::string& folder) { ::chmod(folder.c_str(), 0777); },
         "others may write in it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !glossator::testing::RunningAsRoot())
            continue;
        const std::string folder = journals.File(c.name);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        c.spoil(folder);
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->Journal().SetFolder(folder);
        window->show();
        dialogs.errors.clear();
        Open();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.front().startsWith("Unsaved changes cannot be kept for recovery: Cannot use folder " +
                                                      QString::fromStdString(folder)))
            << dialogs.errors.front().toStdString();
        EXPECT_TRUE(dialogs.errors.front().contains(c.problem)) << dialogs.errors.front().toStdString();
        EditRow(0, "gatto");
        window->Journal().Flush();
        EXPECT_EQ(dialogs.errors.size(), 1) << "said once";
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing written there";
        CloseDiscarding();
    }
}

}  // namespace
}  // namespace glossator::ui::testing
