// The glossary in the window: the reference memo underlines its terms with
// their decided translations in a tooltip, "Add to glossary" on the memo's
// context menu, and the glossary editor reached from the suggestions panel.
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>

#include "memory/glossary_store.h"
#include "memory/translation_memory.h"
#include "ui/glossary_editor.h"
#include "ui/memory_service.h"
#include "ui/suggestions_panel.h"
#include "ui/window_glossary.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

class GlossaryWindowTest : public WindowTest {
public:
    void SetUp() override
    {
        QSettings().clear();
        memoryPath = dir.File("memory.sqlite");
        QSettings().setValue(QStringLiteral("Memory/Path"), QString::fromStdString(memoryPath));
        window = std::make_unique<TFRM_Glossator>(dialogs);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The fixture's translation is Italian.
    void Decide(std::vector<GlossaryTerm> terms, const std::string& language = "it")
    {
        TranslationMemory memory(memoryPath);
        GlossaryStore(memory).Put(language, terms);
    }

    std::vector<GlossaryTerm> Stored()
    {
        TranslationMemory memory(memoryPath);
        return GlossaryStore(memory).Terms("it");
    }

    TWindowGlossary& Glossary() { return window->Glossary(); }

    // Every write and load sent so far is done and its answer taken.
    void Settle()
    {
        window->Memory().WaitForIdle();
        QTRY_VERIFY(!Glossary().Busy());
    }

    // The entry of the reference memo's context menu, as the user opens it over the memo.
    QAction* MenuEntry(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }

    std::string memoryPath;
};

TEST_F(GlossaryWindowTest, TheReferenceMemoUnderlinesTermsWithTheirTranslationInATooltip)
{
    Decide({{"three", {"Tre", "Terzo"}, "the number", false}, {"Hundred", {"Cento"}, "", false},
            {"Ten", {}, "", true}});
    Decide({{"One", {"Eins"}, "", false}}, "de");
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    QTRY_COMPARE(Glossary().Underlines().size(), std::size_t{1});
    const TWindowGlossary::Underline& three = Glossary().Underlines()[0];
    EXPECT_EQ(three.start, 0);
    EXPECT_EQ(three.length, 5);
    EXPECT_EQ(three.tip, QStringLiteral("three \u2192 Tre; Terzo\nthe number"));
    const QList<QTextEdit::ExtraSelection> shown = window->MEM_Originale->extraSelections();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown[0].format.underlineStyle(), QTextCharFormat::NoUnderline);

    // The tooltip comes where the mouse rests on the word, and not beyond it.
    QWidget* viewport = window->MEM_Originale->viewport();
    QTextCursor inWord(window->MEM_Originale->document());
    inWord.setPosition(2);
    const QPoint onWord = window->MEM_Originale->cursorRect(inWord).center();
    QHelpEvent help(QEvent::ToolTip, onWord, viewport->mapToGlobal(onWord));
    QApplication::sendEvent(viewport, &help);
    QTRY_COMPARE(QToolTip::text(), three.tip);
    QToolTip::hideText();

    GoToRow(QStringLiteral(" 10"));
    QTRY_COMPARE(Glossary().Underlines().size(), std::size_t{1});
    EXPECT_EQ(Glossary().Underlines()[0].tip, QStringLiteral("Ten: not to be translated"));
    // German's decisions are not Italian's.
    GoToRow(QStringLiteral("  1"));
    QTRY_VERIFY(Glossary().Underlines().empty());
    EXPECT_TRUE(window->MEM_Originale->extraSelections().isEmpty());
}

TEST_F(GlossaryWindowTest, AddToGlossaryStoresTheSelectedWordsAsCompletedInTheBox)
{
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    Settle();
    const QPoint inMemo = window->MEM_Originale->viewport()->rect().center();

    // Nothing selected: nothing to add.
    window->MEM_Originale->moveCursor(QTextCursor::Start);
    std::unique_ptr<QMenu> menu = Glossary().MemoMenu(inMemo);
    ASSERT_NE(MenuEntry(*menu, QStringLiteral("Add to glossary...")), nullptr);
    EXPECT_FALSE(MenuEntry(*menu, QStringLiteral("Add to glossary..."))->isEnabled());

    window->MEM_Originale->selectAll();
    dialogs.AnswerGlossaryTerm({QStringLiteral("Three"), QStringLiteral("Tre; tre "), QStringLiteral("a number"), false});
    menu = Glossary().MemoMenu(inMemo);
    QAction* add = MenuEntry(*menu, QStringLiteral("Add to glossary..."));
    ASSERT_TRUE(add && add->isEnabled());
    add->trigger();
    ASSERT_EQ(dialogs.glossaryTermRequests.size(), 1u);
    EXPECT_EQ(dialogs.glossaryTermRequests[0].term, QStringLiteral("Three"));
    EXPECT_TRUE(dialogs.glossaryTermRequests[0].translations.isEmpty());
    Settle();
    EXPECT_EQ(Stored(), (std::vector<GlossaryTerm>{{"Three", {"Tre", "tre"}, "a number", false}}));
    QTRY_COMPARE(Glossary().Underlines().size(), std::size_t{1});

    // Asked again for the same words, the box shows the decision; a cancel keeps it.
    dialogs.CancelGlossaryTerm();
    Glossary().AddSelectedWords();
    ASSERT_EQ(dialogs.glossaryTermRequests.size(), 2u);
    EXPECT_EQ(dialogs.glossaryTermRequests[1].translations, QStringLiteral("Tre; tre"));
    EXPECT_EQ(dialogs.glossaryTermRequests[1].note, QStringLiteral("a number"));
    Settle();
    EXPECT_EQ(Stored().size(), 1u);

    // A term never to translate stands for itself.
    dialogs.AnswerGlossaryTerm({QStringLiteral("Three"), QString(), QString(), true});
    Glossary().AddSelectedWords();
    Settle();
    EXPECT_EQ(Stored(), (std::vector<GlossaryTerm>{{"Three", {"Three"}, "", true}}));
}

TEST_F(GlossaryWindowTest, TheEditorChangesAddsAndDeletesTerms)
{
    Decide({{"One", {"Uno"}, "", false}, {"Ten", {"Dieci"}, "", false}});
    OpenPair();
    Settle();
    QTest::mouseClick(window->PNL_Suggestions->BTN_Glossary, Qt::LeftButton);
    TGlossaryEditor* editor = Glossary().Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    QTableWidget* table = editor->TBL_Terms;
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, TGlossaryEditor::kTranslations)->text(), QStringLiteral("Dieci"));

    // A changed cell is written as it is left; a renamed term leaves no old row.
    table->item(0, TGlossaryEditor::kTranslations)->setText(QStringLiteral("Uno; Una"));
    table->item(1, TGlossaryEditor::kTerm)->setText(QStringLiteral("Tens"));
    Settle();
    EXPECT_EQ(Stored(), (std::vector<GlossaryTerm>{{"One", {"Uno", "Una"}, "", false}, {"Tens", {"Dieci"}, "", false}}));

    // A new row is stored once it has a term; the flag is a check box.
    QTest::mouseClick(editor->BTN_Add, Qt::LeftButton);
    ASSERT_EQ(table->rowCount(), 3);
    table->item(2, TGlossaryEditor::kNote)->setText(QStringLiteral("the name"));
    Settle();
    EXPECT_EQ(Stored().size(), 2u) << "a row without a term was stored";
    table->item(2, TGlossaryEditor::kTerm)->setText(QStringLiteral("Glossator"));
    table->item(2, TGlossaryEditor::kDoNotTranslate)->setCheckState(Qt::Checked);
    Settle();
    ASSERT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Stored()[2], (GlossaryTerm{"Glossator", {"Glossator"}, "the name", true}));

    // Delete asks first; No keeps the term.
    table->selectRow(0);
    dialogs.AnswerConfirm(false);
    QTest::mouseClick(editor->BTN_Delete, Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 3);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(editor->BTN_Delete, Qt::LeftButton);
    ASSERT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(dialogs.questions[1].contains(QStringLiteral("One"))) << dialogs.questions[1].toStdString();
    Settle();
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[0].term, "Tens");

    // The underline follows the editor's changes.
    GoToRow(QStringLiteral(" 10"));
    QTRY_COMPARE(Glossary().Underlines().size(), std::size_t{0});
    table->item(0, TGlossaryEditor::kTerm)->setText(QStringLiteral("Ten"));
    Settle();
    QTRY_COMPARE(Glossary().Underlines().size(), std::size_t{1});
}

// The glossary's check marks a translation that strays, as the other checks
// do; typing a decided translation clears it.
TEST_F(GlossaryWindowTest, ATranslationThatStraysFromTheGlossaryIsMarked)
{
    Decide({{"Hundred", {"Centinaio"}, "", false}, {"Ten", {"Dieci"}, "", false}});
    OpenPair();
    const int hundred = window->State().PositionOfKey("100", std::nullopt);
    const int ten = window->State().PositionOfKey("10", std::nullopt);
    QTRY_VERIFY(window->State().Marks(hundred) & CheckBit(CheckId::Glossary));
    EXPECT_FALSE(window->State().Marks(ten) & CheckBit(CheckId::Glossary));
    GoToRow(QStringLiteral("100"));
    EXPECT_TRUE(window->LBL_Findings->text().contains(QStringLiteral("glossary: "))) << window->LBL_Findings->text().toStdString();
    EXPECT_TRUE(window->LBL_Findings->text().contains(QStringLiteral("\"Centinaio\"")));

    TypeInMemo(QStringLiteral("Un centinaio"));
    QTest::keyClick(window->MEM_Utente, Qt::Key_Return);
    EXPECT_FALSE(window->State().Marks(hundred) & CheckBit(CheckId::Glossary));
}

}  // namespace
}  // namespace glossator::ui::testing
