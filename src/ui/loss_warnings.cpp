#include "ui/loss_warnings.h"

#include <QLocale>
#include <QStringList>

#include "ui/dialogs.h"
#include "ui/file_names.h"

namespace glossator::ui {

namespace {

QString BaseName(const std::string& path)
{
    return ShownFileName(path).section(QLatin1Char('/'), -1);
}

// "the 3 lines after it", "the line after it".
QString LinesAfterNul(int lines)
{
    return lines == 1 ? QStringLiteral("the line after it")
                      : QStringLiteral("the %1 lines after it").arg(QLocale().toString(lines));
}

}  // namespace

QString NoMessagesWarning(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    const QStringList filters = OpenDialogFilters();
    const int chosen = static_cast<int>(fileKind) - 1;
    QString kind = QStringLiteral("\"%1\"").arg(filters.value(chosen));
    if (fileKind == fkAny)
        kind += identifierKind == idNumeric ? QStringLiteral(" with numeric keys") : QStringLiteral(" with alpha keys");
    QStringList others;
    for (int i = 0; i < filters.size(); ++i) {
        if (i != chosen)
            others << QStringLiteral("\"%1\"").arg(filters[i]);
    }
    const QString otherWays = fileKind == fkAny
                                  ? QStringLiteral("with the other Identifier, or under ") + others.join(" or ")
                                  : QStringLiteral("under ") + others.join(" or ");
    return QStringLiteral("%1 holds no message of the kind %2.\n\n"
                          "A translation opened against it would show all of its messages as deleted, and would "
                          "not be marked unsaved because of that. Open the original file %3, or choose another one.")
        .arg(BaseName(path), kind, otherWays);
}

QString ShrinkingSaveQuestion(const std::string& path, int messagesInFile, int messagesToWrite)
{
    const QLocale locale;
    return QStringLiteral("Saving would replace %1, which holds %2 messages now, with a file of %3 messages.\n\n"
                          "Save anyway?")
        .arg(BaseName(path), locale.toString(messagesInFile), locale.toString(messagesToWrite));
}

QString NulWarning(const std::string& path, int linesAfterNul)
{
    if (linesAfterNul == 0)
        return QStringLiteral("%1 ends in a NUL byte, where its reading stopped. A save would drop it.")
            .arg(BaseName(path));
    return QStringLiteral("%1 holds a NUL byte, where its reading stopped: %2 %3 not shown, and a save would drop "
                          "%4.")
        .arg(BaseName(path), LinesAfterNul(linesAfterNul),
             linesAfterNul == 1 ? QStringLiteral("is") : QStringLiteral("are"),
             linesAfterNul == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

QString NulSaveQuestion(const std::string& path, int linesAfterNul)
{
    if (linesAfterNul == 0)
        return QStringLiteral("%1 ends in a NUL byte, which a save would drop.\n\nSave anyway?").arg(BaseName(path));
    return QStringLiteral("%1 holds a NUL byte, where its reading stopped: a save would drop %2.\n\nSave anyway?")
        .arg(BaseName(path), LinesAfterNul(linesAfterNul));
}

QString ChangedOnDiskQuestion(const std::string& path)
{
    return QStringLiteral("%1 was changed on disk since it was opened. Save anyway and replace those changes?")
        .arg(ShownFileName(path));
}

}  // namespace glossator::ui
