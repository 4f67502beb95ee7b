// The translation memo's spelling underline and context menu, the whole-file
// check and a language without a dictionary, through real Qt widgets.
#include <QTextBlock>
#include <QTextLayout>

#include "ui/window_spelling.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Writes a reference and a translation as .isl files, opens them in a window and waits until the
// spelling check is idle before looking at anything. Results are read from the wave formats in the
// memo's layout, from the spelling bit in the State's marks and from the status label. The helpers
// lead from a word to a point for MemoMenu, from a menu to one of its actions, and from a message
// key to the table position the marks go by.
struct SpellingWindowTest : WindowTest {
    // A German translation of messages Msg000.. , all spelt right.
    void OpenGerman(int messages, const std::string& lastText = "Die Datei konnte nicht gelesen werden.")
    {
        std::string reference = "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n";
        std::string german = "[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\n";
        for (int i = 0; i < messages; ++i) {
            char key[8];
            // Three digits give Msg000, Msg001 and so on. Up to 10000 messages fit: "Msg9999" and
            // its terminator fill the 8 bytes, while "Msg10000" would be cut to "Msg1000" and
            // repeat a key.
            std::snprintf(key, sizeof key, "Msg%03d", i);
            // The last one's own reference text: no other translation of it to differ from.
            reference += std::string(key) + (i + 1 == messages ? "=The file %1 was not read.\r\n" : "=Cannot read the file %1.\r\n");
            german += std::string(key) + "=" + (i + 1 == messages ? lastText : "Die Datei %1 ist offen.") + "\r\n";
        }
        OpenReference(Write("English.isl", reference), 2);
        OpenCustom(Write("German.isl", german), 2);
        // A failed ASSERT leaves this function, not the test that called it.
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        // Both are needed: idle alone does not show that a speller was found. The 30 seconds are a
        // limit, since the wait ends as soon as the condition holds.
        QTRY_VERIFY_WITH_TIMEOUT(!window->Spelling().Busy() && window->Spelling().CurrentSpeller(), 30000);
    }

    // The parts of the memo's text underlined with a wave.
    QStringList Underlined()
    {
        QStringList parts;
        // A highlighter's formats lie in the block's layout, not in the document's own text
        // formats. One block is read, so a word after a line break would be missed.
        const QTextBlock block = window->MEM_Utente->document()->firstBlock();
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::WaveUnderline)
                parts << block.text().mid(range.start, range.length);
        return parts;
    }

    // Where a part of the memo's text shows, in its viewport.
    QPoint PlaceOf(const QString& part)
    {
        QTextCursor cursor(window->MEM_Utente->document());
        // One past the start puts the point inside the word. The part must be in the memo: a
        // missing one gives -1 + 1 = 0, the start of the text.
        cursor.setPosition(window->MEM_Utente->Text().indexOf(part) + 1);
        return window->MEM_Utente->cursorRect(cursor).center();
    }

    QAction* Entry(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    int Position(const QString& key) { return Model().TablePosition(Keys().indexOf(key)); }
    // Masks one bit, so that another check's finding on the same message does not count.
    bool Misspelt(const QString& key) { return window->State().Marks(Position(key)) & CheckBit(CheckId::Spelling); }
};

TEST_F(SpellingWindowTest, TheMemoUnderlinesMisspeltWordsAsTypedAndNeitherPlaceholdersNorAccessKeys)
{
    OpenGerman(2);
    GoToRow(QStringLiteral("Msg000"));
    TypeInMemo(QStringLiteral("Die Datei %1 konnte &nicht gelessen werden [name] {app}\\setup.exe %nOK"));
    // The whole list is compared, so a mark on [name], {app}\setup.exe, or the OK glued to %n
    // would fail too.
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("gelessen")});

    // A suggestion replaces the word as typing would: the memo's edit, stored on leaving the row.
    std::unique_ptr<QMenu> menu = window->Spelling().MemoMenu(PlaceOf(QStringLiteral("gelessen")));
    QAction* suggestion = Entry(*menu, QStringLiteral("gelesen"));
    ASSERT_NE(suggestion, nullptr);
    ASSERT_NE(Entry(*menu, QStringLiteral("Add to dictionary")), nullptr);
    // Counts the entries above the first separator. Without one the whole menu would be counted
    // against the limit of 7.
    int suggestions = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            break;
        ++suggestions;
    }
    EXPECT_LE(suggestions, 5 + 2);
    suggestion->trigger();
    EXPECT_EQ(window->MEM_Utente->Text(),
              QStringLiteral("Die Datei %1 konnte &nicht gelesen werden [name] {app}\\setup.exe %nOK"));
    EXPECT_TRUE(Underlined().isEmpty());
    EXPECT_TRUE(window->MEM_Utente->Modified());

    // An access key inside the misspelt word stays where it was.
    TypeInMemo(QStringLiteral("Die Datei %1 konnte nicht ge&lessen werden."));
    // The underline covers the memo's nine characters, access key included, though the word looked
    // up has eight.
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("ge&lessen")});
    // This frees the first menu, so its suggestion pointer must not be used again and the entry is
    // looked up anew.
    menu = window->Spelling().MemoMenu(PlaceOf(QStringLiteral("ge&lessen")));
    ASSERT_NE(Entry(*menu, QStringLiteral("gelesen")), nullptr);
    Entry(*menu, QStringLiteral("gelesen"))->trigger();
    EXPECT_EQ(window->MEM_Utente->Text(), QStringLiteral("Die Datei %1 konnte nicht ge&lesen werden."));
}

TEST_F(SpellingWindowTest, IgnoreInThisFileIsAnEditThatUndoTakesBack)
{
    OpenGerman(2, "Die Datei %1 ist Glossatorwerk.");
    GoToRow(QStringLiteral("Msg001"));
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("Glossatorwerk")});
    // The mark may come later than the underline, so it is waited for.
    QTRY_VERIFY(Misspelt(QStringLiteral("Msg001")));
    std::unique_ptr<QMenu> menu = window->Spelling().MemoMenu(PlaceOf(QStringLiteral("Glossatorwerk")));
    ASSERT_NE(Entry(*menu, QStringLiteral("Ignore in this file")), nullptr);
    Entry(*menu, QStringLiteral("Ignore in this file"))->trigger();
    // Read without waiting: underline and mark must both be gone when trigger() returns.
    EXPECT_TRUE(Underlined().isEmpty());
    EXPECT_FALSE(Misspelt(QStringLiteral("Msg001")));
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    window->UndoEdit();
    EXPECT_EQ(Underlined(), QStringList{QStringLiteral("Glossatorwerk")});
    EXPECT_TRUE(Misspelt(QStringLiteral("Msg001")));
}

TEST_F(SpellingWindowTest, CheckSpellingFindsWhatIsOutOfViewOffTheWindowsThread)
{
    OpenGerman(300, "Die Datei %1 ist nicht gelessen.");
    const int last = Position(QStringLiteral("Msg299"));
    // Nothing signals a check that does not happen, so a fixed wait gives it time to show up
    // wrongly.
    QTest::qWait(100);
    EXPECT_FALSE(window->State().SpellingChecked(last)) << "only the rows on show are checked";
    const QString warningsBefore = window->LBL_WarningMessages->text();
    // Busy() has to be true once the key is handled, or the wait below would end before the check
    // began.
    QTest::keyClick(window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(!window->Spelling().Busy(), 30000);
    EXPECT_TRUE(window->State().Marks(last) & CheckBit(CheckId::Spelling));
    // Exactly one more: the other 299 texts are spelt right. toInt() takes plain digits, and a
    // grouped "1,200" would read as 0.
    EXPECT_EQ(window->LBL_WarningMessages->text().toInt(), warningsBefore.toInt() + 1);
}

TEST_F(SpellingWindowTest, ALanguageWithoutADictionaryNamesItsPackageBesideTheEncoding)
{
    // OpenGerman() would not do here, as it waits for a speller that this language does not get.
    OpenReference(Write("English.isl", "[Messages]\r\nA=Open\r\n"), 2);
    OpenCustom(Write("Swahili.isl", "[LangOptions]\r\nLanguageName=Kiswahili\r\n[Messages]\r\nA=Fungua\r\n"), 2);
    QTRY_VERIFY(!window->Spelling().Busy());
    EXPECT_TRUE(window->Spelling().StatusLabel()->isVisible());
    EXPECT_EQ(window->Spelling().StatusLabel()->text(), QStringLiteral("no spelling dictionary: install hunspell-sw"));
    EXPECT_FALSE(window->Spelling().CheckAction()->isEnabled());
}

}  // namespace
}  // namespace glossator::ui::testing
