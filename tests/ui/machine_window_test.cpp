// Machine translation in the window: suggestions under the memory's, Ctrl+N
// into the memo, pre-translation as one undoable edit with its marks, the
// language chosen for a new translation, and the memory's file chosen.
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "machine/apertium_pairs.h"
#include "memory/translation_memory.h"
#include "ui/helper_texts.h"
#include "ui/languages_dock.h"
#include "ui/machine_service.h"
#include "ui/mark_signs.h"
#include "ui/memory_service.h"
#include "ui/suggestions_panel.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// A machine that marks what it translated, so that every text shows where it came from.
MachineText FakeTranslation(const ApertiumPair& pair, std::string_view text, TFileKind)
{
    // The target's tag goes in front, so "Three" into Italian becomes "it:Three" and into Spanish
    // "es:Three". The file kind is not used, and no word is reported as unknown.
    MachineText result;
    result.text = pair.targetTag + ":" + std::string(text);
    return result;
}

class MachineWindowTest : public WindowTest {
public:
    void SetUp() override
    {
        // The base SetUp is not called: the settings must be cleared and the memory's path stored
        // before the window is built, so that it starts with a memory of this test's own and no
        // remembered choices.
        QSettings().clear();
        memoryPath = dir.File("memory.sqlite");
        QSettings().setValue(QStringLiteral("Memory/Path"), QString::fromStdString(memoryPath));
        window = std::make_unique<TFRM_Glossator>(dialogs);
        // Modes of pairs into Italian; the translations are the fake's.
        std::filesystem::create_directories(dir.File("modes"));
        // The files are empty because only their names are needed, to tell which pairs exist.
        // English to Spanish is there for the test that chooses another language than Italian.
        for (const char* mode : {"eng-ita.mode", "spa-ita.mode", "eng-spa.mode"})
            Write(std::string("modes/") + mode, "");
        window->SetMachineService(new TMachineService(dir.File("modes"), FakeTranslation));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The pairs become known some time after the service is set. Tests that ask for a
        // translation rely on them, so none starts before.
        QTRY_VERIFY(window->Machine().PairsKnown());
    }

    // Only the bits that tell where a text came from, so that a finding of the checks on the same
    // message does not disturb the comparisons.
    CheckMask Filled(int position) const { return window->State().Marks(position) & MessageMarks::kFilled; }
    // A view into the state's own entries, so it must not be kept over an edit. The waiting macros
    // call this again at each try and get a new one.
    std::string_view Text(int position) const { return window->State().LST_MsgUtente().Entries()[position].message.Text; }
    TMsgStatus Status(int position) const { return window->State().LST_MsgUtente().Entries()[position].message.Status; }

    std::string memoryPath;
};

TEST_F(MachineWindowTest, MachineSuggestionsComeUnderTheMemorysAndCtrlDigitTypesThem)
{
    // The temporary memory is closed at the end of the statement, before the window looks for
    // matches. The segment comes from another file, so it is found by its text.
    TranslationMemory(memoryPath).Add({MemorySegment{"Three", "Tre", "en", "it", "other.lng", "3", 1}});
    OpenPair();
    GoToRow(QStringLiteral("  3"));
    // The two lists fill on their own time, and both are waited for because the digit of a machine
    // row depends on the memory rows above it: one match takes Ctrl+1, so the machine's first is
    // Ctrl+2.
    QTRY_COMPARE(window->PNL_Suggestions->Machine().size(), std::size_t{1});
    QTRY_COMPARE(window->PNL_Suggestions->Matches().size(), std::size_t{1});
    EXPECT_EQ(window->PNL_Suggestions->Machine()[0].pair, "eng-ita");
    const QString shown = window->PNL_Suggestions->MachineRow(0)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Ctrl+2"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("eng\u2192ita"))) << shown.toStdString();

    QTest::keyClick(window->MEM_Utente, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("it:Three"));
    EXPECT_EQ(Status(Model().TablePosition(window->CurrentRow())), msNew) << "typed, not stored";
}

TEST_F(MachineWindowTest, ASuggestionShowsTheChecksFindings)
{
    OpenReference(Write("english.lng", "1=\"Files: %1\"\r\n"));
    OpenCustom(Write("italiano.lng", "Language=\"it\"\r\n"));
    // This machine loses the %1 of the reference and reports "Files" as a word it does not know,
    // so the row has to show both a finding and the unknown word.
    window->SetMachineService(new TMachineService(dir.File("modes"), [](const ApertiumPair&, std::string_view, TFileKind) {
        return MachineText{"File:", {"Files"}};
    }));
    // A new service has to learn its pairs again, so the wait in SetUp does not cover it.
    QTRY_VERIFY(window->Machine().PairsKnown());
    GoToRow(QStringLiteral("1"));
    QTRY_COMPARE(window->PNL_Suggestions->Machine().size(), std::size_t{1});
    ASSERT_FALSE(window->PNL_Suggestions->Machine()[0].findings.empty());
    EXPECT_EQ(window->PNL_Suggestions->Machine()[0].findings[0].check, CheckId::Placeholders);
    const QString shown = window->PNL_Suggestions->MachineRow(0)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("placeholders:"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Files"))) << "the unknown word";
}

TEST_F(MachineWindowTest, PreTranslationIsOneUndoableEditWhoseMarksEnterReviews)
{
    // Key 4 is added so that two messages are New: the memory knows 3 and not 4, which tells apart
    // what each of the two fills may touch.
    const std::string reference = Write("english.lng", std::string(kReferenceLng) + "4=\"Four\"\r\n");
    TranslationMemory(memoryPath).Add({MemorySegment{"Three", "Tre", "en", "it", "other.lng", "3", 1}});
    OpenReference(reference);
    OpenCustom(Write("italiano.lng", kCustomLng));
    const TranslationState& t = window->State();
    const int three = t.PositionOfKey("3", std::nullopt);
    const int four = t.PositionOfKey("4", std::nullopt);
    const int two = t.PositionOfKey("2", std::nullopt);

    window->PreTranslate();
    // Once message 4 has its text the whole edit is in, as it is applied in one step, so the
    // checks on the other messages need no wait of their own.
    QTRY_COMPARE(Text(four), std::string_view("it:Four"));
    EXPECT_EQ(Status(three), msNew) << "a memory match is Fill from memory's";
    // Message 2 reads the same as the reference but is not New, so the machine leaves it alone.
    EXPECT_EQ(Text(two), "Two") << "only New messages";
    EXPECT_EQ(Filled(four), CheckBit(CheckId::MachineTranslated));
    EXPECT_TRUE(window->PNL_PreTranslation->isHidden());
    EXPECT_TRUE(Model().data(Model().index(Model().RowOf(four), TMessageGridModel::MarkerColumn))
                    .toString()
                    .contains(kMachineSign));

    // A second edit on top of the first, with a mark of its own kind, so that the undo steps below
    // can be told apart.
    window->FillFromMemory();
    QTRY_COMPARE(Text(three), std::string_view("Tre"));
    EXPECT_EQ(Filled(three), CheckBit(CheckId::FromMemory));

    // The first undo takes back the memory's fill only, and the machine's mark stays. The second
    // empties message 4 again, and no filled message is left. Redo has to bring back the mark
    // along with the text.
    window->State().Undo();
    EXPECT_EQ(Status(three), msNew);
    EXPECT_EQ(Filled(four), CheckBit(CheckId::MachineTranslated));
    window->State().Undo();
    EXPECT_EQ(Status(four), msNew);
    EXPECT_EQ(window->State().FilledCount(), 0);
    window->State().Redo();
    EXPECT_EQ(Filled(four), CheckBit(CheckId::MachineTranslated));

    GoToRow(QStringLiteral("  4"));
    EXPECT_TRUE(window->LBL_Filled->isVisible());
    EXPECT_TRUE(window->LBL_Filled->text().contains(QStringLiteral("Machine translated")));
    // Return on an unchanged text still counts as a review: the mark goes, the text stays, and the
    // label is hidden.
    QTest::keyClick(window->MEM_Utente, Qt::Key_Return);
    EXPECT_EQ(Filled(four), 0);
    EXPECT_EQ(Text(four), "it:Four");
    EXPECT_FALSE(window->LBL_Filled->isVisible());
}

TEST_F(MachineWindowTest, ANewTranslationsLanguageIsAskedOnceAndRememberedForItsFile)
{
    OpenReference(Write("english.lng", kReferenceLng));
    OpenCustom(dir.File("x.lng"));  // a new translation: its fields are the reference's
    // Spanish is chosen although Italian is offered too, so the result shows that the answer was
    // used and not a first or default entry.
    dialogs.AnswerChoice(QStringLiteral("es Spanish"));
    window->PreTranslate();
    ASSERT_EQ(dialogs.choiceItems.size(), 1u);
    EXPECT_TRUE(dialogs.choiceItems[0].contains(QStringLiteral("it Italian"))) << dialogs.choiceItems[0].join(',').toStdString();
    const int one = window->State().PositionOfKey("1", std::nullopt);
    QTRY_COMPARE(Text(one), std::string_view("es:One"));

    // The messages are New again, so the second run has work to do. The chosen language is not
    // part of the edit and survives the undo.
    window->State().Undo();
    window->PreTranslate();  // not asked again
    QTRY_COMPARE(Text(one), std::string_view("es:One"));
    // Each question adds its list of choices here, so a size of one proves that the second run did
    // not ask.
    EXPECT_EQ(dialogs.choiceItems.size(), 1u);
}

TEST_F(MachineWindowTest, TheMemorysFileIsChosenAndKept)
{
    OpenPair();
    const std::string other = dir.File("team.sqlite");
    // The same source as in the other tests but a translation of its own, so the match below shows
    // which file was read.
    TranslationMemory(other).Add({MemorySegment{"Three", "Tre (squadra)", "en", "it", "team.lng", "3", 1}});
    dialogs.AnswerChoice(QString::fromStdString(other));
    window->ChooseMemoryFile();
    // The dialog was given the memory in use as its starting point.
    EXPECT_EQ(dialogs.memoryFileRequests, QStringList{QString::fromStdString(memoryPath)});
    EXPECT_EQ(window->Memory().Path(), other);
    // Stored at once, under the key the window reads when it is built.
    EXPECT_EQ(QSettings().value(QStringLiteral("Memory/Path")).toString().toStdString(), other);
    GoToRow(QStringLiteral("  3"));
    QTRY_COMPARE(window->PNL_Suggestions->Matches().size(), std::size_t{1});
    EXPECT_EQ(window->PNL_Suggestions->Matches()[0].segment.target, "Tre (squadra)");

    dialogs.AnswerChoice(std::nullopt);  // cancelled: nothing changes
    window->ChooseMemoryFile();
    EXPECT_EQ(window->Memory().Path(), other);
}

TEST_F(MachineWindowTest, CatalanGetsSuggestionsFromEnglishAndFromASpanishHelper)
{
    // The languages are listed from the folder of the open files, so the three lie together in one
    // of their own.
    std::filesystem::create_directories(dir.File("langs"));
    const std::string reference = Write("langs/Default.isl",
                                        "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
                                        "Welcome=Welcome to %1\r\nFinish=Finish\r\n");
    // A character written as <00F1> stands for that code point, so the list shows "Español", the
    // name searched for below.
    Write("langs/Spanish.isl", "[LangOptions]\r\nLanguageName=Espa<00F1>ol\r\nLanguageID=$0c0a\r\n[Messages]\r\n"
                               "Welcome=Bienvenido a %1\r\nFinish=Terminar\r\n");
    // "Welcome" is left out, so it is the New message that the suggestions are for.
    Write("langs/Catalan.isl", "[LangOptions]\r\nLanguageName=Catal<00E0>\r\nLanguageID=$0403\r\n[Messages]\r\n"
                               "Finish=Finalitza\r\n");
    // One pair from the reference's language and one from the helper's, both into Catalan.
    for (const char* mode : {"eng-cat.mode", "spa-cat.mode"})
        Write(std::string("modes/") + mode, "");
    window->SetMachineService(new TMachineService(dir.File("modes"), FakeTranslation));
    OpenReference(reference, 2);
    OpenCustom(dir.File("langs/Catalan.isl"), 2);
    QTreeWidget* list = window->DCK_Languages->List();
    // The open translation is listed too.
    QTreeWidgetItem* spanish = nullptr;
    // The list fills in the background, so it is searched again until the Spanish row turns up,
    // for ten seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(TLanguagesDock::kLanguageColumn) == QStringLiteral("Español"))
                spanish = list->topLevelItem(i);
        return spanish != nullptr;
    }, 10000));
    spanish->setCheckState(TLanguagesDock::kLanguageColumn, Qt::Checked);
    THelperTexts& helpers = *window->PNL_HelperTexts;
    // Checking the row is not enough: the helper's file must have been read, or there would be no
    // Spanish text to translate from.
    ASSERT_TRUE(QTest::qWaitFor([&helpers] {
        return helpers.Count() == 1 && helpers.Field(0)->placeholderText() != QStringLiteral("reading\u2026");
    }, 10000));

    // Passing through another row makes the move to "Welcome" a real change of row, which asks for
    // suggestions now that the helper's text is there.
    GoToRow(QStringLiteral("Finish"));
    GoToRow(QStringLiteral("Welcome"));
    // The suggestion from the reference comes first, then the helper's. The second has the Spanish
    // text after the tag, so it was made from the helper and not from the English.
    QTRY_COMPARE(window->PNL_Suggestions->Machine().size(), std::size_t{2});
    EXPECT_EQ(window->PNL_Suggestions->Machine()[0].pair, "eng-cat");
    EXPECT_EQ(window->PNL_Suggestions->Machine()[0].text, "ca:Welcome to %1");
    EXPECT_EQ(window->PNL_Suggestions->Machine()[1].pair, "spa-cat");
    EXPECT_EQ(window->PNL_Suggestions->Machine()[1].text, "ca:Bienvenido a %1");
    EXPECT_TRUE(window->PNL_Suggestions->MachineRow(1)->text().contains(QStringLiteral("spa\u2192cat")));
}

// The real English-Spanish pair on an Inno Setup file.
TEST_F(MachineWindowTest, ARealPairKeepsPlaceholdersConstantsAndLineBreaks)
{
    // The other tests need no installed machine. This one does, and is skipped where the pair is
    // missing.
    if (!std::filesystem::exists("/usr/share/apertium/modes/eng-spa.mode"))
        GTEST_SKIP() << "apertium-eng-spa is not installed";
    // Without a function of its own the service uses the real translation, on the modes of the
    // system.
    window->SetMachineService(new TMachineService(std::string(kApertiumModeFolder)));
    QTRY_VERIFY(window->Machine().PairsKnown());
    OpenReference(Write("Default.isl",
                        "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
                        "Missing=The file %1 could not be opened.\r\n"
                        "Ready=Setup is now ready to begin installing [name] on your computer.%n%nClick Install to continue.\r\n"),
                  2);
    OpenCustom(dir.File("Spanish.isl"), 2);
    window->PreTranslate();
    const int missing = window->State().PositionOfKey("Missing", std::nullopt);
    const int ready = window->State().PositionOfKey("Ready", std::nullopt);
    // A real translation takes far longer than the default wait, so it gets up to a minute. Both
    // messages arrive in the same edit, so waiting for one is enough.
    QTRY_VERIFY_WITH_TIMEOUT(Status(ready) != msNew, 60000);
    // Only the parts that must pass unchanged are compared, since the wording depends on the
    // installed pair.
    EXPECT_NE(Text(missing).find("%1"), std::string_view::npos) << Text(missing);
    EXPECT_NE(Text(ready).find("[name]"), std::string_view::npos) << Text(ready);
    EXPECT_NE(Text(ready).find("%n%n"), std::string_view::npos) << Text(ready);
    EXPECT_EQ(Filled(ready), CheckBit(CheckId::MachineTranslated));
    // The checks agree: they find nothing wrong in either message.
    EXPECT_EQ(window->State().WarningCount(), 0);
}

}  // namespace
}  // namespace glossator::ui::testing
