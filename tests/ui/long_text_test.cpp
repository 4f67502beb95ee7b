// A message of hundreds of kilobytes: the grids draw its start, the memo
// shows its start read-only, and nothing of it is lost or changed.
#include <QTextDocument>

#include "ui/translation_memo.h"
#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

using glossator::testing::ReadBytes;
using LongTextTest = WindowTest;

// Words of two scripts up to at least bytes.
std::string LongText(const std::string& start, std::size_t bytes)
{
    // Whole chunks are appended, so no UTF-8 sequence is cut and the result may pass the asked
    // size a little. A chunk is 19 bytes but 15 characters: for "Long" and 300000 bytes, 15790
    // chunks give 300014 bytes and 236854 characters.
    std::string text = start;
    while (text.size() < bytes)
        text += " naïve Straße €";
    return text;
}

TEST_F(LongTextTest, IsShownInPartAndSavedWhole)
{
    // The two starts differ, so a memo or a cell that showed the other file's text would be
    // noticed.
    const std::string longReference = LongText("Long", 300000);
    const std::string longCustom = LongText("Lungo", 300000);
    std::string reference = "Language=\"en\"\r\nCharset=\"utf-8\"\r\n1=\"One\"\r\n2=\"";
    reference.append(longReference).append("\"\r\n3=\"Three\"\r\n");
    std::string custom = "Language=\"it\"\r\nCharset=\"utf-8\"\r\n1=\"Uno\"\r\n2=\"";
    custom.append(longCustom).append("\"\r\n3=\"Tre\"\r\n");
    referencePath = Write("english.lng", reference);
    customPath = Write("italiano.lng", custom);
    OpenReference(referencePath);
    OpenCustom(customPath);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();

    GoToRow("2");
    TTranslationMemo* memo = window->MEM_Utente;
    EXPECT_TRUE(memo->ShowingPart());
    EXPECT_TRUE(memo->isReadOnly());
    // The document holds what is laid out, while Text() gives the message. The two are checked
    // apart, because storing the document's text would cut the message.
    EXPECT_LT(memo->document()->characterCount(), 10000) << "only the start is laid out";
    EXPECT_EQ(memo->Text(), QString::fromStdString(longCustom)) << "the memo holds the whole text";
    EXPECT_TRUE(window->MEM_Originale->ShowingPart());
    EXPECT_EQ(window->MEM_Originale->Text(), QString::fromStdString(longReference));
    for (const int column : {kText, kReferenceText}) {
        const QString cell = Model().index(window->CurrentRow(), column).data().toString();
        // Room for 4096 UTF-16 units and the ellipsis that tells the reader the text goes on.
        EXPECT_LE(cell.size(), 4097) << "column " << column;
        EXPECT_TRUE(cell.endsWith(QChar(0x2026))) << "column " << column;
    }

    // Typing does nothing to it; leaving and coming back stores nothing.
    QTest::keyClicks(memo, "abc");
    Press(memo, Qt::Key_Return);
    GoToRow("2");
    EXPECT_FALSE(memo->Modified());
    // Compared with the bytes written to the file, so a stored shortened text, or one changed on
    // its way through QString, would fail here.
    EXPECT_EQ(CustomMessage(Keys().indexOf("2")).Text, longCustom);
    EXPECT_EQ(CustomMessage(Keys().indexOf("2")).Status, msDone);

    // The next row is whole and editable again; saving it keeps the long one byte for byte.
    GoToRow("3");
    EXPECT_FALSE(memo->ShowingPart());
    EXPECT_FALSE(memo->isReadOnly());
    TypeInMemo("Tre!");
    Press(memo, Qt::Key_Return);
    SaveNow();
    std::string expected = custom;
    // Built from the original bytes, so every other byte of the file must match too. The closing
    // quote in the search pins the end of message 3, and only the three letters before it are
    // replaced.
    expected.replace(expected.find("Tre\""), 3, "Tre!");
    EXPECT_EQ(ReadBytes(customPath), expected);
}

TEST(TranslationMemo, ALongTextIsReadOnlyWhateverTheOwnerAllows)
{
    TTranslationMemo memo;
    // One character over the limit, the shortest text that is shown in part.
    const QString longText(TTranslationMemo::kLongestShownWhole + 1, QLatin1Char('x'));
    const struct {
        bool editable;
        QString text;
        bool readOnly;
    } steps[] = {
        {true, "short", false},  {true, longText, true},   {true, "short", false},
        {false, longText, true}, {false, "short", true},   {true, longText, true},
        {true, "other", false},  {false, "other", true},
    };
    // One memo goes through all steps, so each starts from the state the last one left. Step 2
    // must give back the editing that the long text of step 1 took away, step 4 must stay
    // read-only though its text is short, and step 7 repeats the text of step 6, so only the
    // owner's permission changes.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        memo.SetEditable(steps[i].editable);
        memo.SetText(steps[i].text);
        EXPECT_EQ(memo.isReadOnly(), steps[i].readOnly) << "step " << i;
        EXPECT_EQ(memo.Text(), steps[i].text) << "step " << i;
        EXPECT_FALSE(memo.Modified()) << "step " << i;
    }
}

}  // namespace
}  // namespace glossator::ui::testing
