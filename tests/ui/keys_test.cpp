// The keys of the window's commands and the buttons' mnemonics.
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>

#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;

class KeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Window keys reach only the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key pressed where the focus is, as the user presses it.
    void Key(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Offscreen, only this makes a dialog the active window.
        QApplication::setActiveWindow(focus->window());
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, key, modifiers);
    }
};

TEST_F(KeysTest, TheCommandKeysWorkWhereverTheFocusIs)
{
    OpenPair();
    for (QWidget* focus : std::initializer_list<QWidget*>{window->MEM_Utente, window->SGR_FileUtente,
                                                          window->SGR_FileOriginale, window->EDT_LanguageName}) {
        SCOPED_TRACE(focus->metaObject()->className());
        window->DLG_Replace->hide();
        Key(focus, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(window->DLG_Replace->isVisible());

        window->DLG_Replace->EDT_FindWhat->setText("Dieci");
        Key(focus, Qt::Key_F3);
        EXPECT_EQ(window->CurrentRow(), 3);

        dialogs.AnswerKey("2");
        Key(focus, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(window->CurrentRow(), 1);
        EXPECT_EQ(window->MEM_Utente->Text(), "Two");
    }
    // Ctrl+S asks the save question and saves.
    ASSERT_TRUE(window->BTN_Salva->isEnabled());
    dialogs.AnswerConfirm(true);
    Key(window->MEM_Utente, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->BTN_Salva->isEnabled());
    EXPECT_EQ(ReadBytes(customPath).find("999"), std::string::npos);

    // Ctrl+Q exits through the same question.
    TypeInMemo("Due!");
    dialogs.AnswerConfirm(false);
    Key(window->MEM_Utente, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 2);
}

TEST_F(KeysTest, F3FindsNextFromTheDialogTooAndOpensItWithoutASearch)
{
    OpenPair();
    Key(window->MEM_Utente, Qt::Key_F3);
    ASSERT_TRUE(window->DLG_Replace->isVisible());
    window->DLG_Replace->EDT_FindWhat->setText("o");  // "Uno", "Two", "Cento"
    int rows[3];
    for (int& row : rows) {
        Key(window->DLG_Replace->EDT_FindWhat, Qt::Key_F3);
        row = window->CurrentRow();
    }
    EXPECT_EQ(std::vector<int>(rows, rows + 3), (std::vector<int>{0, 1, 4}));
}

TEST_F(KeysTest, GoToKeyFindsAKeyAsTheGridShowsItAndShowsAKeyTheFilterHides)
{
    OpenPair();
    const struct {
        const char* typed;
        int filterBefore;
        int row;  // -1: not found
        int filterAfter;
    } cases[] = {
        {"10", 0, 3, 0}, {"  100 ", 0, 4, 0},
        {"3", 1, 0, 1},    // the only New row
        {"1", 1, 0, 0},    // not New: every status shows
        {"999", 0, -1, 0}, // deleted: not in the reference
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ChooseFilter(c.filterBefore);
        dialogs.warnings.clear();
        dialogs.AnswerKey(c.typed);
        Key(window->SGR_FileUtente, Qt::Key_G, Qt::ControlModifier);
        if (c.row < 0) {
            EXPECT_EQ(dialogs.warnings, QStringList({QString("Key %1 not found").arg(c.typed)}));
            continue;
        }
        EXPECT_TRUE(dialogs.warnings.isEmpty());
        EXPECT_EQ(window->CBX_Filter->currentIndex(), c.filterAfter);
        EXPECT_EQ(window->CurrentRow(), c.row);
        EXPECT_EQ(window->SGR_FileOriginale->currentIndex().row(), c.row);
        EXPECT_EQ(Column(Model(), 0).at(c.row).trimmed(), QString(c.typed).trimmed());
        EXPECT_EQ(window->MEM_Originale->Text(), Column(Model(), kReferenceText).at(c.row));
        EXPECT_EQ(QApplication::focusWidget(), window->MEM_Utente);
    }
    // The box shows the key last asked for; cancelling changes nothing.
    const int row = window->CurrentRow();
    dialogs.CancelKey();
    Key(window->SGR_FileUtente, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(window->CurrentRow(), row);
    EXPECT_EQ(dialogs.keyRequests, QStringList({"", "10", "  100 ", "3", "1", "999"}));
}

TEST_F(KeysTest, GoToKeyTakesTheSectionOfAKeyThatStandsInSeveral)
{
    OpenReference(Write("r.isl", "[Setup]\nTitle=Setup\nName=N\n[Error]\nTitle=Error\n"), 2);
    OpenCustom(dir.File("c.isl"), 2);
    const QStringList keys = Column(Model(), 0);
    for (const QString& typed : {QString("[error] title"), QString("[Setup] Title"), QString("title")}) {
        dialogs.AnswerKey(typed);
        Key(window->SGR_FileUtente, Qt::Key_G, Qt::ControlModifier);
        const QString expected = typed.startsWith("[error]") ? "[Error] Title" : "[Setup] Title";
        EXPECT_EQ(keys.at(window->CurrentRow()), expected) << typed.toStdString();
    }
}

TEST_F(KeysTest, CommandKeysWaitForTheFilesTheyWorkOn)
{
    // Neither find nor the go-to box opens (an unexpected box would fail the test),
    // and Save has nothing to ask.
    for (auto [key, modifiers] : {std::pair{Qt::Key_F, Qt::ControlModifier}, std::pair{Qt::Key_F3, Qt::NoModifier},
                                  std::pair{Qt::Key_G, Qt::ControlModifier}, std::pair{Qt::Key_S, Qt::ControlModifier}}) {
        Key(window->BTN_Esci, key, modifiers);
        OpenReference(Write("r.lng", kReferenceLng));
        Key(window->EDT_LanguageCode, key, modifiers);
    }
    EXPECT_FALSE(window->DLG_Replace->isVisible());
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(KeysTest, SpacePressesASideButtonOnlyWhenItsFocusIsShown)
{
    OpenPair();
    QSignalSpy exits(window->BTN_Esci, &QAbstractButton::clicked);
    const auto space = [&] {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_Space);
        QTest::qWait(20);
    };
    // A click in the empty strip below the translation memo.
    const QRect memo = window->MEM_Utente->geometry();
    QTest::mouseClick(window->MEM_Utente->parentWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(memo.center().x(), memo.bottom() + 2));
    space();
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(window->isVisible());

    // Exit clicked and its question cancelled: Space does not ask again.
    TypeInMemo("Uno!");
    dialogs.AnswerCancel();
    QTest::mouseClick(window->BTN_Esci, Qt::LeftButton);
    space();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(window->isVisible());

    // Reached with Tab, its focus shows and Space presses it.
    window->BTN_Salva->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->BTN_Esci);
    dialogs.AnswerCancel();
    space();
    EXPECT_EQ(exits.count(), 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KeysTest, EveryButtonHasAMnemonic)
{
    OpenPair();
    const struct {
        Qt::Key key;
        const char* what;
        std::function<bool()> done;
    } cases[] = {
        {Qt::Key_F, "Find", [&] { return window->DLG_Replace->isVisible(); }},
        {Qt::Key_N, "Next", [&] { return window->CurrentRow() == 1; }},
        {Qt::Key_P, "Prev", [&] { return window->CurrentRow() == 0; }},
        {Qt::Key_U, "Numeric", [&] { return window->RGP_IdentifierItems->checkedId() == 0; }},
        {Qt::Key_A, "Alpha", [&] { return window->RGP_IdentifierItems->checkedId() == 1; }},
        {Qt::Key_D, "Check dup", [&] { return window->CKB_Check->isChecked(); }},
        {Qt::Key_S, "Save", [&] { return !window->BTN_Salva->isEnabled(); }},
        {Qt::Key_X, "Exit", [&] { return !window->isVisible(); }},
    };
    dialogs.AnswerConfirm(true);  // Save
    for (const auto& c : cases) {
        Key(window->SGR_FileOriginale, c.key, Qt::AltModifier);
        // A mnemonic clicks its button a moment later, as the button shows the press.
        EXPECT_TRUE(QTest::qWaitFor(c.done)) << c.what;
    }
}

}  // namespace
}  // namespace glossator::ui::testing
