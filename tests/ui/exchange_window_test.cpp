// Export and Import in the window: a PO or XLIFF file out, a platform's file back in as one edit.
#include <QMenu>

#include "window_fixture.h"

namespace glossator::ui::testing {
namespace {

// Both helpers script the file dialog's answer first and then click the button, because the click
// asks the dialog at once. In these tests filter 1 goes with a PO file and filter 2 with an XLIFF
// file.
class ExchangeWindowTest : public WindowTest {
public:
    void OpenFiles()
    {
        referencePath = Write("r.lng", "Language=\"en\"\n1=\"cat\"\n2=\"b\"\n3=\"c\"\n");
        customPath = Write("c.lng", "Language=\"it\"\n1=\"gatto\"\n2=\"dog\"\n");
        OpenReference(referencePath);
        OpenCustom(customPath);
        ASSERT_TRUE(window->BTN_Export->isEnabled());
        ASSERT_TRUE(window->BTN_Import->isEnabled());
    }

    void Export(const std::string& path, int filter)
    {
        dialogs.AnswerExchange(QString::fromStdString(path), filter);
        QTest::mouseClick(window->BTN_Export, Qt::LeftButton);
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    // Leaves the error list unchecked, unlike Export, so that a test can import a broken file and
    // look at the message itself.
    void Import(const std::string& path, int filter)
    {
        dialogs.AnswerExchange(QString::fromStdString(path), filter);
        QTest::mouseClick(window->BTN_Import, Qt::LeftButton);
    }

    QStringList Texts() { return Column(Custom(), kText); }
};

TEST_F(ExchangeWindowTest, TheButtonsWaitForATranslation)
{
    EXPECT_FALSE(window->BTN_Export->isEnabled());
    EXPECT_FALSE(window->BTN_Import->isEnabled());
    // A reference alone is not enough: Export stays off until a custom file is open too.
    OpenReference(Write("r.lng", "1=\"cat\"\n"));
    EXPECT_FALSE(window->BTN_Export->isEnabled());
}

TEST_F(ExchangeWindowTest, AltTExportsAndAltMImports)
{
    OpenFiles();
    // One cancelled answer is queued for each of the two shortcuts below.
    dialogs.CancelExchange();
    dialogs.CancelExchange();
    QTest::keyClick(window->SGR_FileOriginale, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.exchangeRequests.size() == 1; }));
    QTest::keyClick(window->SGR_FileOriginale, Qt::Key_M, Qt::AltModifier);
    // An ASSERT, because the checks after it index requests 0 and 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.exchangeRequests.size() == 2; }));
    EXPECT_TRUE(dialogs.exchangeRequests[0].save);
    EXPECT_TRUE(dialogs.exchangeRequests[0].fileName.endsWith("/c.po"));
    EXPECT_FALSE(dialogs.exchangeRequests[1].save);
}

TEST_F(ExchangeWindowTest, APoFileComesBackAsOneEditThatOneUndoTakesBack)
{
    OpenFiles();
    const std::string po = dir.File("c.po");
    Export(po, 1);
    std::string text = glossator::testing::ReadBytes(po);
    ASSERT_NE(text.find("msgctxt \"2\"\nmsgid \"b\"\nmsgstr \"dog\"\n"), std::string::npos) << text;
    ASSERT_NE(text.find("msgctxt \"3\"\nmsgid \"c\"\nmsgstr \"\"\n"), std::string::npos) << text;
    const QStringList before = Texts();

    // 12 is the length of msgstr "dog": six letters, a space and five characters with the quotes.
    text.replace(text.find("msgstr \"dog\""), 12, "msgstr \"cane\"");
    // The search starts at the entry of message 3, so an empty msgstr earlier in the file is not
    // taken. The 10 characters replaced include the line end, which the new text puts back.
    text.replace(text.find("msgstr \"\"\n", text.find("msgctxt \"3\"")), 10, "msgstr \"ci\"\n");
    // Identifier 77 is in neither opened file, so the import has no message to put it in: it must
    // be named in a warning while the two real changes still go in.
    Write("c.po", text + "\nmsgctxt \"77\"\nmsgid \"x\"\nmsgstr \"y\"\n");
    Import(po, 1);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(Texts(), QStringList({"gatto", "cane", "ci"}));
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings.front().contains("77")) << dialogs.warnings.front().toStdString();
    dialogs.warnings.clear();
    EXPECT_TRUE(window->BTN_Salva->isEnabled());
    const std::unique_ptr<QMenu> menu = window->CustomGridMenu();
    // Message 1 comes back with the same text and is not counted, which leaves messages 2 and 3.
    EXPECT_EQ(menu->actions().front()->text(), "Undo import (2 messages)");

    window->SGR_FileUtente->setFocus();
    QTest::keyClick(window->SGR_FileUtente, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Texts(), before);
    // Nothing is left to undo after one Ctrl+Z, which shows that both changed messages were a
    // single step.
    EXPECT_FALSE(window->State().History().CanUndo());
}

TEST_F(ExchangeWindowTest, AnUnchangedXliffChangesNothingAndABrokenOneIsAnError)
{
    OpenFiles();
    const std::string xliff = dir.File("c.xlf");
    Export(xliff, 2);
    EXPECT_NE(glossator::testing::ReadBytes(xliff).find(
                  "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" version=\"2.0\""),
              std::string::npos);
    // Reads back the very bytes just exported, so no text differs and no undo step may appear.
    Import(xliff, 2);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_FALSE(window->State().History().CanUndo());

    const QStringList before = Texts();
    // Both elements are left open, so the XML parse fails before any text can be taken over.
    Write("broken.xlf", "<xliff version=\"2.0\"><file>");
    Import(dir.File("broken.xlf"), 2);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("not well-formed")) << dialogs.errors.front().toStdString();
    dialogs.errors.clear();
    EXPECT_EQ(Texts(), before);
    EXPECT_FALSE(window->State().History().CanUndo());
}

}  // namespace
}  // namespace glossator::ui::testing
