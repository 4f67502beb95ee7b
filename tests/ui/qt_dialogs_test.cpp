// The desktop's dialogs as the editor shows them: defaults, frames, sizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "test_support.h"
#include "ui/go_to_key_dialog.h"
#include "ui/qt_dialogs.h"
#include "ui/replace_dialog.h"

namespace glossator::ui::testing {
namespace {

// Runs look on the dialog a call opens, then closes it.
template <class Dialog>
void WhenShown(const std::function<void(Dialog*)>& look, bool accept = false)
{
    // The call that opens a modal dialog blocks in its own event loop, so the look has to be
    // queued before that call and runs inside it. Both arguments are captured by copy because this
    // function has returned by then; locals that a look captures by reference must live until the
    // dialog call ends.
    QTimer::singleShot(0, [look, accept] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(dialog);
        // Enter leaves the choice to the dialog's default button, while reject closes it as a
        // cancel.
        if (accept)
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            dialog->reject();
    });
}

// A dialog to the window manager: no minimising or maximising.
void ExpectDialogFrame(const QWidget* dialog)
{
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The window type is a value spread over several bits, not a single flag, so it is masked out
    // and compared whole.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << dialog->windowTitle().toStdString();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << dialog->windowTitle().toStdString();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << dialog->windowTitle().toStdString();
}

TEST(QtDialogsTest, TheRiskQuestionTakesNoOnEnterAndTheSaveQuestionYes)
{
    TQtDialogs dialogs;
    for (bool risk : {true, false}) {
        // Set inside the box's event loop and read after the call returns. Enter then confirms the
        // default: No for the risk question, which returns false, and Yes for the plain one, which
        // returns true.
        bool defaultIsNo = false;
        WhenShown<QMessageBox>(
            [&](QMessageBox* box) {
                ExpectDialogFrame(box);
                defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            },
            true);
        const bool yes = risk ? dialogs.ConfirmRisk(nullptr, "Save anyway?") : dialogs.Confirm(nullptr, "Save?");
        EXPECT_EQ(defaultIsNo, risk);
        EXPECT_EQ(yes, !risk);
    }
    WhenShown<QMessageBox>([](QMessageBox* box) { ExpectDialogFrame(box); });
    dialogs.Warning(nullptr, "Key 9 not found");
    QString errorTitle;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        ExpectDialogFrame(box);
        errorTitle = box->windowTitle();
    });
    dialogs.Error(nullptr, "Cannot open file");
    // The program's name as its users write it, not the binary's.
    EXPECT_EQ(errorTitle, "Glossator");
}

TEST(QtDialogsTest, TheSaveQuestionTakesCancelOnEscAndOnClosingItsBox)
{
    TQtDialogs dialogs;
    const QString question = QStringLiteral("Do you want to save the current language file?");
    const struct {
        const char* way;
        std::function<void(QMessageBox*)> answer;
        SaveAnswer expected;
    } cases[] = {
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, SaveAnswer::Yes},
        {"No", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, SaveAnswer::No},
        {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {"close", [](QMessageBox* box) { box->close(); }, SaveAnswer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // WhenShown can only press Enter or reject, so this test queues its own look and lets each
        // case close the box in its own way. AskSave does not return until the case has done so.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ExpectDialogFrame(box);
            EXPECT_EQ(box->text(), question);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            // QMessageBox takes a Cancel button as its escape button, which is what gives Esc and
            // closing the box an answer other than No.
            EXPECT_NE(box->button(QMessageBox::Cancel), nullptr);
            c.answer(box);
        });
        EXPECT_EQ(dialogs.AskSave(nullptr, question), c.expected);
    }
}

TEST(QtDialogsTest, TheOpenDialogIsWideEnoughToReadItsColumns)
{
    glossator::testing::TempDir folder;
    folder.Write("english.lng", "1=\"One\"\n");
    TQtDialogs dialogs;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        ExpectDialogFrame(dialog);
        const QRect room = dialog->screen()->availableGeometry();
        // On a screen with 1920 usable pixels the limit is 900; on one with 800 it is 720, nine
        // tenths of the width.
        EXPECT_GE(dialog->width(), std::min(900, room.width() * 9 / 10));
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.path());
        auto* files = dialog->findChild<QTreeView*>();
        ASSERT_NE(files, nullptr);
        const QFontMetrics metrics(files->font());
        // In Qt's file list section 1 is the size and section 2 the type. Each has to be wider
        // than a long sample text in the list's own font, or its entries would be cut off.
        EXPECT_GT(files->header()->sectionSize(1), metrics.horizontalAdvance("1,023.9 KiB"));
        EXPECT_GT(files->header()->sectionSize(2), metrics.horizontalAdvance("Plain text document"));
    });
    // The look ends by rejecting the dialog, so the call has to report that no file was chosen.
    EXPECT_FALSE(dialogs.OpenFile(nullptr, TOpenRequest{QString(), 1, true, QString::fromStdString(folder.path())}));
}

TEST(QtDialogsTest, TheEditorsOwnDialogsHaveADialogsFrameAndAFixedSize)
{
    TReplaceDialog replace;
    TGoToKeyDialog goToKey("12");
    // The list type is spelled out because the two pointers have different types, from which no
    // common element type could be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&replace, &goToKey}) {
        ExpectDialogFrame(dialog);
        // Fixed before the window manager first sees it.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << dialog->windowTitle().toStdString();
        // Equal limits alone would also hold for a dialog fixed at no size at all.
        EXPECT_FALSE(dialog->minimumSize().isEmpty());
    }
    EXPECT_EQ(goToKey.Key(), "12");
}

TEST(QtDialogsTest, ALongFileNameWrapsInsideTheScreenAndCopiesWhole)
{
    // The run of 150 letters offers no natural place to break a line, so ordinary word wrapping
    // would leave it on one line wider than the box may be.
    const QString name = "/home/translator/" + QString(150, 'a') + ".isl";
    const QString text = "Cannot open file " + name;
    TQtDialogs dialogs;
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "warning");
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            // This is the object name Qt gives the label that holds a message box's text.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // Every character is shown, on lines the box holds.
            EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), text);
            // Three quarters of the usable width, so 1440 of 1920 pixels. The two checks after it
            // make sure that the box did not get there by clipping: the label has the width it
            // asks for and is taller than two lines of text.
            EXPECT_LE(box->width(), box->screen()->availableGeometry().width() * 3 / 4);
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GT(label->height(), 2 * label->fontMetrics().height());
            // Selectable, and a copy is the name as it is.
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            // Puts the label's text on the clipboard as it stands, with any zero-width spaces in
            // it. They have to be gone once the pending events have run, or a pasted name would
            // not match the file.
            QApplication::clipboard()->setText(label->text());
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::clipboard()->text(), text);
        });
        if (question)
            dialogs.AskSave(nullptr, text);
        else
            dialogs.Warning(nullptr, text);
    }
    // A path of short parts is left as it is: Qt wraps it after its slashes.
    WhenShown<QMessageBox>([](QMessageBox* box) { EXPECT_EQ(box->text(), "Cannot open file /a/b/c.isl"); });
    // The look compares the text without removing anything, so even one invisible break added to
    // this short path would fail it.
    dialogs.Warning(nullptr, "Cannot open file /a/b/c.isl");
}

}  // namespace
}  // namespace glossator::ui::testing
