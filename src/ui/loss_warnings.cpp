/*
 * Turns a path and what the caller already counted or found out into a finished text in the user's
 * language. Showing it, and acting on the answer, stay with the caller, and nothing is kept
 * between calls. The wordings are looked up under the one context LossWarnings, so the translation
 * files must use that name too. File names go in last, after the numbers and kinds are worked out,
 * and texts with several markers fill them in one arg call, so a name that itself holds %2 stays
 * as it is.
 */
#include "ui/loss_warnings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "ui/dialogs.h"
#include "ui/file_names.h"

namespace glossator::ui {

namespace {

// Section -1 counts from the end, so "a/b/de.lng" gives "de.lng", and a path without a slash comes
// back whole.
QString BaseName(const std::string& path)
{
    return ShownFileName(path).section(QLatin1Char('/'), -1);
}

// A filter's name as the sentences quote it.
QString Quoted(const QString& filter)
{
    return QCoreApplication::translate("LossWarnings", "\"%1\"").arg(filter);
}

}  // namespace

QString NoMessagesWarning(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    const QStringList filters = OpenDialogFilters();
    // Relies on the kinds being numbered from 1 in the order of the dialog's filters: kind 1 is
    // filter 0. A new kind or filter has to keep both in step, or the text names the wrong one.
    const int chosen = static_cast<int>(fileKind) - 1;
    QString kind = Quoted(filters.value(chosen));
    // Under this filter the Identifier also decides which messages are found, so the kind alone
    // would not say what was looked for.
    if (fileKind == fkAny)
        kind = identifierKind == idNumeric
                   ? QCoreApplication::translate("LossWarnings", "%1 with numeric keys").arg(kind)
                   : QCoreApplication::translate("LossWarnings", "%1 with alpha keys").arg(kind);
    QStringList others;
    for (int i = 0; i < filters.size(); ++i) {
        if (i != chosen)
            others << Quoted(filters[i]);
    }
    // Names the first two filters left after the chosen one. value() gives an empty string where
    // the list is shorter, instead of reading past its end.
    const QString otherWays =
        fileKind == fkAny
            ? QCoreApplication::translate("LossWarnings", "with the other Identifier, or under %1 or %2")
                  .arg(others.value(0), others.value(1))
            : QCoreApplication::translate("LossWarnings", "under %1 or %2").arg(others.value(0), others.value(1));
    return QCoreApplication::translate(
               "LossWarnings",
               "%1 holds no message of the kind %2.\n\n"
               "A translation opened against it would show all of its messages as deleted, and would "
               "not be marked unsaved because of that. Open the original file %3, or choose another one.")
        .arg(BaseName(path), kind, otherWays);
}

QString ShrinkingSaveQuestion(const std::string& path, int messagesInFile, int messagesToWrite)
{
    // Groups the digits as the user's locale does, so 12000 may read 12,000 or 12.000.
    const QLocale locale;
    return QCoreApplication::translate(
               "LossWarnings",
               "Saving would replace %1, which holds %2 messages now, with a file of %3 messages.\n\nSave anyway?")
        .arg(BaseName(path), locale.toString(messagesInFile), locale.toString(messagesToWrite));
}

QString NulWarning(const std::string& path, int linesAfterNul)
{
    if (linesAfterNul == 0)
        return QCoreApplication::translate("LossWarnings", "%1 ends in a NUL byte, where its reading stopped. A save would drop it.").arg(BaseName(path));
    // One line has a sentence of its own because the English source text gets no plural forms
    // without a translation: it would read "the 1 lines".
    if (linesAfterNul == 1)
        return QCoreApplication::translate("LossWarnings", "%1 holds a NUL byte, where its reading stopped: the line after it is not shown, and a save "
                    "would drop it.")
            .arg(BaseName(path));
    // translate() itself replaces %Ln with the count in the locale's digits and picks the plural
    // form; arg() then finds only %1 left.
    return QCoreApplication::translate("LossWarnings",
                                       "%1 holds a NUL byte, where its reading stopped: the %Ln lines after it are "
                                       "not shown, and a save would drop them.",
                                       nullptr, linesAfterNul)
        .arg(BaseName(path));
}

// Splits the count into none, one and more as NulWarning does; a change to the cases there belongs
// here too.
QString NulSaveQuestion(const std::string& path, int linesAfterNul)
{
    if (linesAfterNul == 0)
        return QCoreApplication::translate("LossWarnings", "%1 ends in a NUL byte, which a save would drop.\n\nSave anyway?").arg(BaseName(path));
    if (linesAfterNul == 1)
        return QCoreApplication::translate("LossWarnings", "%1 holds a NUL byte, where its reading stopped: a save would drop the line after it.\n\n"
                    "Save anyway?")
            .arg(BaseName(path));
    return QCoreApplication::translate("LossWarnings",
                                       "%1 holds a NUL byte, where its reading stopped: a save would drop the %Ln "
                                       "lines after it.\n\nSave anyway?",
                                       nullptr, linesAfterNul)
        .arg(BaseName(path));
}

QString ChangedOnDiskQuestion(const std::string& path)
{
    // The name is not cut to its last part here, unlike in the other texts.
    return QCoreApplication::translate("LossWarnings", "%1 was changed on disk since it was opened. Save anyway and replace those changes?")
        .arg(ShownFileName(path));
}

}  // namespace glossator::ui
