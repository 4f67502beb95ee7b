/*
 * Shows the desktop's modal dialogs and turns what the user did into plain values: an optional
 * that is empty after a cancel, a bool, or a SaveAnswer. Message boxes run through ShowBox, except
 * in OfferReadOnly, which needs a button with its own caption; both fill the text through
 * SetBoxText, which lets long names wrap and keeps the added breaks out of the clipboard. File
 * dialogs are set up, run with exec() and then read. Filters count from 1 in requests and answers
 * but from 0 in Qt's lists. Nothing is remembered between calls: a folder, name or filter to start
 * from comes in with the request.
 */
#include "ui/qt_dialogs.h"

#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "ui/file_names.h"
#include "ui/glossary_term_dialog.h"
#include "ui/go_to_key_dialog.h"
#include "ui/window_flags.h"

namespace glossator::ui {

namespace {

constexpr QChar kBreak(0x200B);  // zero width space: a place a line may break

// Qt wraps a path after its slashes; a part longer than this between them
// (a long file name) may break anywhere, else it would widen the box past
// the screen and be cut off.
constexpr qsizetype kLongestUnbroken = 24;

// Copies the text run by run, a run ending at white space or a slash, and puts a break after each
// QChar of a run longer than kLongestUnbroken. In "/home/" followed by a name of 30 letters,
// "home" stays as it is and the name gains 30 breaks; a name of 24 letters gains none.
QString Breakable(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace() && text.at(end) != QLatin1Char('/'))
            ++end;
        const QStringView part = QStringView(text).sliced(start, end - start);
        if (part.size() > kLongestUnbroken) {
            for (const QChar c : part) {
                out += c;
                out += kBreak;
            }
        } else {
            out += part;
        }
        // The separator is copied and stepped over here, so each pass moves on even where two
        // separators meet and the run between them is empty.
        if (end < text.size())
            out += text.at(end++);
        start = end;
    }
    return out;
}

// Copying a name from the box gives the name, without the breaks put in for the display.
void CleanCopiesWhileShown(QMessageBox& box)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The box is the context of the connection, so the connection ends with the box and later
    // copies are left alone.
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clipboard] {
        const QString copied = clipboard->text();
        // Setting the text raises dataChanged again. That second call finds no break and does
        // nothing, so this test also ends the recursion.
        if (copied.contains(kBreak))
            clipboard->setText(QString(copied).remove(kBreak));
    });
}

// A box whose text can be selected and copied, long names wrapped in it.
void SetBoxText(QMessageBox& box, const QString& text)
{
    box.setText(Breakable(text));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    CleanCopiesWhileShown(box);
}

// Translated at each call, so the title follows the translator installed at that time.
QString ConfirmTitle()
{
    return QCoreApplication::translate("Dialogs", "Confirm");
}

// Returns the standard button that closed the box, as exec() gives it. The box lives on the stack,
// so it and its clipboard connection are gone when this returns.
int ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
            const QString& informative = QString())
{
    QMessageBox box(icon, title, QString(), buttons, parent);
    SetBoxText(box, text);
    // Unlike the main text, this one goes in without breaks.
    box.setInformativeText(informative);
    SetDialogFrame(&box);
    box.setDefaultButton(defaultButton);
    // Esc and the close button answer Cancel where there is one, else No. A box with a lone Ok
    // needs no choice: Qt takes a single button as the escape button.
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

// Qt's own sentence, so Qt's translation of its file dialog says it (not ours).
const char* const kFileNotFound = "%1\nFile not found.\nPlease verify the correct file name was given.";

// Qt's own test of an existing file encodes the name it shows, which fails
// for a name that is not UTF-8 (offered again as the name last confirmed);
// this one looks for the file as TOpenDialog will.
class TOpenFileDialog : public QFileDialog {
public:
    TOpenFileDialog(QWidget* parent, bool mustExist) : QFileDialog(parent), mustExist_(mustExist)
    {
        // AnyFile lets a name without a file reach accept() below, where mustExist_ decides about
        // it.
        setFileMode(QFileDialog::AnyFile);
    }

    // Returning without the base class call keeps the dialog open, so the user can correct the
    // name after the warning. An empty selection is passed on to the base class.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (mustExist_ && !files.isEmpty() && !Exists(files.first())) {
            ShowBox(this, QMessageBox::Warning, windowTitle(), QFileDialog::tr(kFileNotFound)
                        .arg(QFileInfo(files.first()).fileName()),
                    QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        QFileDialog::accept();
    }

private:
    static bool Exists(const QString& name)
    {
        try {
            std::error_code error;
            // With the error code a failed lookup gives false instead of an exception, so a file
            // that cannot be looked up counts as missing.
            return std::filesystem::exists(ChosenFileName(name), error);
        } catch (const std::exception&) {
            return true;  // several files show as this name: the caller says so
        }
    }

    // When false, accept() takes a name whether or not a file stands behind it.
    bool mustExist_;
};

}  // namespace

std::optional<TOpenAnswer> TQtDialogs::OpenFile(QWidget* parent, const TOpenRequest& request)
{
    TOpenFileDialog dialog(parent, request.fileMustExist);
    SetDialogFrame(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::Detail);
    // Wide enough for the names, sizes, kinds and dates side by side.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen, an area of 1024 by 768 is assumed. The dialog takes its size hint, raised
    // to at least 900 by 560 and then held to nine tenths of the area: on 1024 by 768 the width
    // ends between 900 and 921, the height between 560 and 691.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    dialog.resize(std::min(room.width() * 9 / 10, std::max(dialog.sizeHint().width(), 900)),
                  std::min(room.height() * 9 / 10, std::max(dialog.sizeHint().height(), 560)));
    // The columns are arranged only when the dialog holds a tree view; findChild gives null
    // otherwise and the step is skipped.
    if (auto* files = dialog.findChild<QTreeView*>()) {
        // Room for a size, a kind and a date; the name takes the rest.
        QHeaderView* header = files->header();
        const QFontMetrics metrics(files->font());
        // The last column would otherwise take the spare width that is meant for the name in
        // column 0.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        const char* widest[] = {"1,023.9 KiB", "Plain text document", "31/12/2000 23:59 PM"};
        // Column 0 is the name, so column n is measured by widest[n - 1], with 24 pixels to spare.
        // The test against count() keeps to the columns the view has.
        for (int column = 1; column <= 3 && column < header->count(); ++column)
            header->resizeSection(column, metrics.horizontalAdvance(QLatin1String(widest[column - 1])) + 24);
    }
    const QStringList filters = OpenDialogFilters();
    dialog.setNameFilters(filters);
    // A number outside the list falls back to 1. With three filters, 3 selects filters.at(2),
    // while 0 and 4 both select filters.at(0). The list must hold at least one filter.
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters.at(index - 1));
    // The folder this file was last chosen in, with the name last confirmed when it stands there.
    const QFileInfo named(request.fileName);
    // The folder wins if it exists and the name is empty or lies elsewhere. Folder /a with name
    // /b/x.po opens /a without a name; with /a/x.po the name is selected too. The folders are
    // compared as text, so "/a/" and "/a" count as different.
    if (!request.folder.isEmpty() && QFileInfo(request.folder).isDir() &&
        (request.fileName.isEmpty() || named.absolutePath() != request.folder))
        dialog.setDirectory(request.folder);
    else if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // An accepted dialog without a file counts as cancelled, since first() below needs an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A filter that is not in the list gives -1, and the one the dialog started with is answered
    // instead.
    const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return TOpenAnswer{dialog.selectedFiles().first(), chosen < 0 ? index : chosen + 1};
}

// One dialog serves both directions: request.save picks the title, the accept mode and whether the
// name may be new or must belong to an existing file.
std::optional<TOpenAnswer> TQtDialogs::ExchangeFile(QWidget* parent, const TExchangeRequest& request)
{
    QFileDialog dialog(parent, request.save ? QCoreApplication::translate("Dialogs", "Export")
                                            : QCoreApplication::translate("Dialogs", "Import"));
    SetDialogFrame(&dialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = ExchangeDialogFilters();
    dialog.setNameFilters(filters);
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
    dialog.selectNameFilter(filters.at(index - 1));
    // The starting filter was selected before the connection below is made, so its suffix is set
    // here: po for filter 1, xlf for the others.
    dialog.setDefaultSuffix(index == 1 ? QStringLiteral("po") : QStringLiteral("xlf"));
    // The suffix follows the format chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        dialog.setDefaultSuffix(filter == filters.first() ? QStringLiteral("po") : QStringLiteral("xlf"));
    });
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return TOpenAnswer{dialog.selectedFiles().first(), chosen < 0 ? index : chosen + 1};
}

// Yes is the default button, so Enter agrees, while Esc answers No.
bool TQtDialogs::Confirm(QWidget* parent, const QString& text, const QString& title)
{
    return ShowBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

// No is both the default and the escape button, so neither Enter on the freshly opened box nor Esc
// agrees to the risk.
bool TQtDialogs::ConfirmRisk(QWidget* parent, const QString& text)
{
    return ShowBox(parent, QMessageBox::Warning, ConfirmTitle(), text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

bool TQtDialogs::ConfirmSave(QWidget* parent, const QString& text, const QString& informative)
{
    return ShowBox(parent, QMessageBox::Question, ConfirmTitle(), text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, informative) == QMessageBox::Yes;
}

SaveAnswer TQtDialogs::AskSave(QWidget* parent, const QString& text, const QString& informative)
{
    // Esc and the box's close button take the escape button: Cancel, never No.
    switch (ShowBox(parent, QMessageBox::Question, ConfirmTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, informative)) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    // Whatever is neither Yes nor No ends as Cancel, so only a clear answer saves or discards.
    default:
        return SaveAnswer::Cancel;
    }
}

bool TQtDialogs::OfferReadOnly(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ConfirmTitle(), QString(), QMessageBox::Cancel, parent);
    SetBoxText(box, text);
    SetDialogFrame(&box);
    QPushButton* readOnly = box.addButton(QCoreApplication::translate("Dialogs", "Open &Read-Only"), QMessageBox::AcceptRole);
    // Cancel is the default as well as the escape button: opening read-only takes a deliberate
    // choice of the other button.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // For a button with its own caption exec() gives no standard button value, so the clicked
    // button itself is compared.
    return box.clickedButton() == readOnly;
}

void TQtDialogs::Warning(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Warning, QCoreApplication::translate("Dialogs", "Warning"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtDialogs::Error(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, QCoreApplication::translate("Dialogs", "Glossator"), text, QMessageBox::Ok,
            QMessageBox::Ok);
}

std::optional<QString> TQtDialogs::GoToKey(QWidget* parent, const QString& lastKey)
{
    TGoToKeyDialog dialog(lastKey, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Key();
}

std::optional<TGlossaryTermFields> TQtDialogs::GlossaryTerm(QWidget* parent, const TGlossaryTermFields& shown)
{
    TGlossaryTermDialog dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Fields();
}

// The list is editable, so the answer may be a text that is not among the items. It is trimmed: "
// abc " gives "abc", and a text of spaces alone counts as cancelled.
std::optional<QString> TQtDialogs::ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                              const QStringList& items, int current)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, title, label, items, current, true, &ok);
    if (!ok || chosen.trimmed().isEmpty())
        return std::nullopt;
    return chosen.trimmed();
}

std::optional<QString> TQtDialogs::MemoryFile(QWidget* parent, const QString& current)
{
    QFileDialog dialog(parent, QCoreApplication::translate("Dialogs", "Translation memory"));
    SetDialogFrame(&dialog);
    // A new file is a new, empty memory: nothing is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The save mode allows a new name to be typed, but an existing memory can be picked too;
    // without this option Qt would ask whether to replace it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters({QCoreApplication::translate("Dialogs", "Translation memories (*.sqlite)"),
                           QCoreApplication::translate("Dialogs", "All files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("sqlite"));
    if (!current.isEmpty())
        dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace glossator::ui
