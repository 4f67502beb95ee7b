// The encoding beside the custom file's path, and typed text saved in it.
#include "window_fixture.h"

#include <QTextCursor>

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;
using EncodingTest = WindowTest;

// UTF-8 text as a file in UTF-16 little-endian behind its mark, as Windows Notepad saves "Unicode".
std::string Utf16Le(const std::string& utf8)
{
    // FF FE is the byte-order mark of UTF-16 little-endian and has to come before the text.
    std::string bytes = "\xFF\xFE";
    // Each unit goes low byte first: U+0393 becomes 93 03. A character above U+FFFF takes two
    // units, so U+1F600 is D83D DE00 and is written as 3D D8 00 DE.
    for (const char16_t unit : QString::fromUtf8(utf8).toStdU16String())
        bytes.append({static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)});
    return bytes;
}

TEST_F(EncodingTest, TypedTextIsSavedInTheTranslationsOwnEncoding)
{
    // This reference has no byte-order mark, so it does not impose an encoding on the translations
    // opened with it.
    const std::string reference =
        Write("Default.isl", "[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nBye=Goodbye\r\nHello=Hello\r\n");
    // The saved bytes follow the reference's layout, with its [LangOptions] heading. The code page
    // is the translation's own where it has one, as 1251, and the reference's 0 where it has none.
    // In the last case the lone E9 before the line end is not valid UTF-8, so the file is read as
    // Windows-1252, where the euro sign is the byte 80.
    const struct {
        const char* name;
        std::string custom;
        QString shown;
        QString typed;
        std::string saved;
    } cases[] = {
        {"UTF-8 without the mark", "[Messages]\r\nBye=Tsch\xC3\xBCss\r\nHello=Hallo\r\n", "UTF-8",
         QString::fromUtf8("\u0393\u03B5\u03B9\u03B1 \u0441\u043E\u0443 \u00E4"),
         "[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nBye=Tsch\xC3\xBCss\r\nHello=\xCE\x93\xCE\xB5\xCE\xB9\xCE\xB1 \xD1\x81\xD0\xBE\xD1\x83 \xC3\xA4\r\n"},
        {"Windows-1251", "LanguageCodePage=1251\r\n[Messages]\r\nBye=\xC4\xEE\r\nHello=Hello\r\n", "Windows-1251",
         QString::fromUtf8("\u041F\u0440\u0438\u0432\u0435\u0442"),
         "[LangOptions]\r\nLanguageCodePage=1251\r\n[Messages]\r\nBye=\xC4\xEE\r\nHello=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"},
        {"Windows-1253", "LanguageCodePage=1253\r\n[Messages]\r\nBye=\xC1\xED\xF4\xDF\xE1\xF2\xE1\xF2\r\nHello=Hello\r\n",
         "Windows-1253", QString::fromUtf8("\u0393\u03B5\u03B9\u03B1"),
         "[LangOptions]\r\nLanguageCodePage=1253\r\n[Messages]\r\nBye=\xC1\xED\xF4\xDF\xE1\xF2\xE1\xF2\r\nHello=\xC3\xE5\xE9\xE1\r\n"},
        {"UTF-16 LE", Utf16Le("[Messages]\r\nBye=Tsch\xC3\xBCss\r\nHello=Hallo\r\n"), "UTF-16 LE",
         QString::fromUtf8("\u0393\u03B5\u03B9\u03B1 \U0001F600"),
         Utf16Le("[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nBye=Tsch\xC3\xBCss\r\n"
                 "Hello=\xCE\x93\xCE\xB5\xCE\xB9\xCE\xB1 \xF0\x9F\x98\x80\r\n")},
        {"Windows-1252", "[Messages]\r\nBye=Au revoir\r\nHello=Caf\xE9\r\n", "Windows-1252",
         QString::fromUtf8("D\u00E9j\u00E0 vu \u20AC"), "[LangOptions]\r\nLanguageCodePage=0\r\n[Messages]\r\nBye=Au revoir\r\nHello=D\xE9j\xE0 vu \x80\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardOnNextQuestion();
        OpenReference(reference, 2);
        const std::string custom = Write("custom.isl", c.custom);
        OpenCustom(custom, 2);
        EXPECT_EQ(window->LBL_Encoding->text(), c.shown);
        // The messages are listed by name, Bye before Hello, so row 1 is Hello. It is the last
        // row, and Enter stores its text without moving on.
        ClickRow(window->SGR_FileUtente, 1);
        TypeInMemo(c.typed);
        Press(window->MEM_Utente, Qt::Key_Return);
        SaveNow();
        // The whole file is compared byte for byte, so Bye, which was not edited, must also come
        // through in its old encoding.
        EXPECT_EQ(ReadBytes(custom), c.saved);
    }
}

TEST_F(EncodingTest, TheLabelFollowsTheCharsetOfAnLngAndTheMarkOfAReference)
{
    OpenPair();
    EXPECT_EQ(window->LBL_Encoding->text(), "UTF-8");
    window->EDT_Charset->selectAll();
    QTest::keyClicks(window->EDT_Charset, "iso-8859-1");
    // The label changes while the charset is typed, with no save in between. It names Windows-1252
    // for iso-8859-1, the encoding a save would use.
    EXPECT_EQ(window->LBL_Encoding->text(), "UTF-8, saved as Windows-1252");
    DiscardOnNextQuestion();
    OpenReference(Write("r.isl", "\xEF\xBB\xBFHello=Hello\r\n"), 2);
    // Opening a reference closes the translation before it, and with no custom file there is no
    // encoding to show.
    EXPECT_EQ(window->LBL_Encoding->text(), "");
    // new.isl does not exist yet, so there is no encoding of its own to name, and the label takes
    // the one set by the reference's mark.
    OpenCustom(dir.File("new.isl"), 2);
    EXPECT_EQ(window->LBL_Encoding->text(), "UTF-8 with BOM");
}

TEST_F(EncodingTest, TheLabelShowsTheFilesOwnEncodingAndWhatASaveWritesInstead)
{
    // CF F0 E8 are three Cyrillic letters in Windows-1251 and not valid UTF-8. The same bytes are
    // opened with and without a mark in the reference, so only the reference makes the difference.
    const std::string cyrillic = "LanguageCodePage=1251\r\n[Messages]\r\nHello=\xCF\xF0\xE8\r\n";
    const struct {
        const char* name;
        std::string reference;
        std::string custom;  // none: a new translation
        QString shown;
        QString reason;  // in the tooltip
    } cases[] = {
        {"the reference's mark converts it", "\xEF\xBB\xBF[Messages]\r\nHello=Hello\r\n", cyrillic,
         "Windows-1251, saved as UTF-8 with BOM", "byte-order mark"},
        {"a reference without a mark keeps it", "[Messages]\r\nHello=Hello\r\n", cyrillic, "Windows-1251",
         "which a save keeps"},
        {"UTF-8 gains the mark", "\xEF\xBB\xBF[Messages]\r\nHello=Hello\r\n", "[Messages]\r\nHello=Hall\xC3\xB6\r\n",
         "UTF-8, saved as UTF-8 with BOM", "byte-order mark"},
        {"a new translation shows what it is saved as", "\xEF\xBB\xBF[Messages]\r\nHello=Hello\r\n", "",
         "UTF-8 with BOM", "saved in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DiscardOnNextQuestion();
        OpenReference(Write("Default.isl", c.reference), 2);
        // An empty custom text means that no file is written: the path leads to nothing and the
        // editor starts a new translation there.
        const std::string custom = c.custom.empty() ? dir.File("new.isl") : Write("custom.isl", c.custom);
        OpenCustom(custom, 2);
        EXPECT_EQ(window->LBL_Encoding->text(), c.shown);
        EXPECT_TRUE(window->LBL_Encoding->toolTip().contains(c.reason)) << window->LBL_Encoding->toolTip().toStdString();
    }

    // Once saved, the file is in what the save wrote.
    DiscardOnNextQuestion();
    // The reference's mark outweighs the translation's code page line: the file is read as
    // Windows-1251 and saved as UTF-8 with a mark.
    OpenReference(Write("Default.isl", "\xEF\xBB\xBF[Messages]\r\nHello=Hello\r\n"), 2);
    OpenCustom(Write("custom.isl", cyrillic), 2);
    TypeInMemo(QString::fromUtf8("\u041F\u0440\u0438\u0432\u0435\u0442"));
    Press(window->MEM_Utente, Qt::Key_Return);
    SaveNow();
    // The part about what a save writes instead is gone, since the file on disk now has that
    // encoding.
    EXPECT_EQ(window->LBL_Encoding->text(), "UTF-8 with BOM");

    // An Opera file follows its Charset line.
    DiscardOnNextQuestion();
    OpenPair();
    window->EDT_Charset->selectAll();
    QTest::keyClicks(window->EDT_Charset, "iso-8859-1");
    // The tooltip gives the reason for the change, and for this kind of file it has to name the
    // Charset line and not a byte-order mark.
    EXPECT_TRUE(window->LBL_Encoding->toolTip().contains("Charset")) << window->LBL_Encoding->toolTip().toStdString();
}

TEST_F(EncodingTest, ARefusedSaveNamesTheCharactersAndGoesToTheFirst)
{
    // Windows-1251 holds Cyrillic but no Greek.
    OpenReference(Write("Default.isl", "[Messages]\r\nBye=Goodbye\r\nHello=Hello\r\nThanks=Thanks\r\n"), 2);
    // The code page line makes this file Windows-1251, and all three of its texts fit into it
    // until Hello is edited.
    OpenCustom(Write("custom.isl", "LanguageCodePage=1251\r\n[Messages]\r\nBye=\xC4\xEE\r\nHello=\xCF\xF0\xE8\r\n"
                                   "Thanks=\xD1\xEF\r\n"),
               2);
    GoToRow("Hello");
    // The text counts from 0 as two Cyrillic letters, a blank at 2, gamma at 3, epsilon at 4,
    // gamma again at 5, a blank and omega at 7. The error names the repeated gamma once.
    TypeInMemo(QString::fromUtf8("\u041F\u0440 \u0393\u03B5\u0393 \u03C9"));
    Press(window->MEM_Utente, Qt::Key_Return);
    GoToRow("Thanks");
    // Hidden by the filter, it is shown again.
    ChooseFilter(window->CBX_Filter->count() - 1);
    // Keys() lists the rows shown, so a negative index proves that the filter hides Hello before
    // the save is tried.
    ASSERT_LT(Keys().indexOf("Hello"), 0);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0].toStdString(),
              "Cannot save message Hello: it holds characters that the file's character set (Windows-1251) cannot "
              "hold: U+0393 \"\u0393\", U+03B5 \"\u03B5\", U+03C9 \"\u03C9\". Change the text.");
    dialogs.errors.clear();
    // The refused save has to go back to filter 0 before it can move to Hello, because a hidden
    // message has no row to select.
    EXPECT_EQ(window->CBX_Filter->currentIndex(), 0);
    EXPECT_EQ(window->CurrentRow(), Keys().indexOf("Hello"));
    EXPECT_EQ(window->SGR_FileOriginale->CurrentRow(), window->CurrentRow());
    const QTextCursor cursor = window->MEM_Utente->textCursor();
    EXPECT_EQ(cursor.selectedText(), QString::fromUtf8("\u0393"));
    // The selection covers just the first character that does not fit, at position 3, and leaves
    // out the Cyrillic letters before it.
    EXPECT_EQ(cursor.selectionStart(), 3);
}

TEST_F(EncodingTest, ARefusedHeaderFieldIsSelectedWhereItFails)
{
    OpenPair();
    window->EDT_Charset->selectAll();
    QTest::keyClicks(window->EDT_Charset, "iso-8859-1");
    // The accented i at position 4 fits into Windows-1252, so it must not be reported. The
    // Cyrillic letter at position 9 is the only one that does not fit.
    window->EDT_LanguageName->setText(QString::fromUtf8("Ital\u00EDano \u0418"));
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QString::fromUtf8("U+0418 \"\u0418\"")))
        << dialogs.errors[0].toStdString();
    dialogs.errors.clear();
    // The failing text is in a header field and not in a message, so the selection has to appear
    // in that field and not in the memo.
    EXPECT_EQ(window->EDT_LanguageName->selectedText(), QString::fromUtf8("\u0418"));
    EXPECT_EQ(window->EDT_LanguageName->selectionStart(), 9);
}

TEST_F(EncodingTest, TextTheEncodingCannotHoldIsRefusedNamingItAndTheFileKept)
{
    OpenReference(Write("Default.isl", "Hello=Hello\r\n"), 2);
    const std::string bytes = "LanguageCodePage=1251\r\nHello=\xCF\xF0\xE8\xE2\xE5\xF2\r\n";
    const std::string custom = Write("custom.isl", bytes);
    OpenCustom(custom, 2);
    TypeInMemo(QString::fromUtf8("\u0393\u03B5\u03B9\u03B1"));
    Press(window->MEM_Utente, Qt::Key_Return);
    dialogs.AnswerConfirm(true);
    QTest::mouseClick(window->BTN_Salva, Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("Windows-1251")) << dialogs.errors[0].toStdString();
    dialogs.errors.clear();
    // The edit is still unsaved after the refusal, so the button must stay on for another try.
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    // The text must be found unfit before the file is touched: the old bytes are all still there,
    // with nothing cut off or replaced by question marks.
    EXPECT_EQ(ReadBytes(custom), bytes);
}

}  // namespace
}  // namespace glossator::ui::testing
