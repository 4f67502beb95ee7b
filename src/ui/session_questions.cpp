/*
 * Turns each thing the translation session asks or reports into a box over parent_ and hands the
 * answer back as a bool or a SaveAnswer. The calls come in through the SessionQuestions interface,
 * and one call raises at most one box. Two values set beforehand steer the answers: askingLng_
 * decides whether the .lng question appears at all, and saveReason_ goes along with both forms of
 * the save question. File names pass through ShownFileName before they are put into a text.
 */
#include "ui/session_questions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "ui/counted_text.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"
#include "ui/loss_warnings.h"

namespace glossator::ui {

namespace {

// Keeps what follows the last slash: a shown name "lang/it.lng" gives "it.lng", and one without a
// slash comes back whole. Only '/' splits, so the result depends on the separators ShownFileName
// leaves.
QString BareName(const std::string& path)
{
    return ShownFileName(path).section(QLatin1Char('/'), -1);
}

}  // namespace

bool TSessionQuestions::ReadAsAnyKind(const std::string& referencePath, TIdentifierKind)
{
    // The flag is tested first: with askingLng_ off the answer is true and no box appears. The
    // identifier kind plays no part in the answer.
    return !askingLng_ ||
           dialogs_.Confirm(parent_, QCoreApplication::translate("glossator::ui::TFRM_Glossator",
                                                         "%1 does not look like an Opera language file: read as one, "
                                                         "every value would lose its first and last character.\n\n"
                                                         "Open it under \"All files\" instead?")
                                         .arg(BareName(referencePath)));
}

SaveAnswer TSessionQuestions::AskSave(bool closing)
{
    const QString question = QCoreApplication::translate("glossator::ui::TFRM_Glossator", "Do you want to save the current language file?");
    // Outside closing the dialog gives a bool, so the caller gets only Yes or No. When closing,
    // the dialog's own SaveAnswer is passed on unchanged.
    if (!closing)
        return dialogs_.ConfirmSave(parent_, question, saveReason_) ? SaveAnswer::Yes : SaveAnswer::No;
    return dialogs_.AskSave(parent_, question, saveReason_);
}

bool TSessionQuestions::SaveOverChangedFile(const std::string& path)
{
    // The wording comes from the loss warnings and the answer goes back as it is; the two
    // questions below work the same way.
    return dialogs_.ConfirmRisk(parent_, ChangedOnDiskQuestion(path));
}

bool TSessionQuestions::SaveDroppingAfterNul(const std::string& path, int linesAfterNul)
{
    return dialogs_.ConfirmRisk(parent_, NulSaveQuestion(path, linesAfterNul));
}

bool TSessionQuestions::SaveShrinking(const std::string& path, int messagesInFile, int messagesToWrite)
{
    // Both counts are plain ints, so the compiler would not notice a swap: first what the file
    // holds, then what would be written.
    return dialogs_.ConfirmRisk(parent_, ShrinkingSaveQuestion(path, messagesInFile, messagesToWrite));
}

void TSessionQuestions::ReviewFileNotWritten(const std::string& reviewPath, const std::string& error)
{
    // Both values go in with one arg call. With two calls, a "%2" inside the path would be taken
    // for the place of the error text.
    dialogs_.Warning(parent_, QCoreApplication::translate("glossator::ui::TFRM_Glossator",
                                                         "The translation is saved, but what was accepted and "
                                                         "reviewed could not be kept in %1:\n%2")
                                  .arg(ShownFileName(reviewPath), QString::fromStdString(error)));
}

bool TSessionQuestions::RecoverChanges(const std::string& customPath, std::size_t changes, std::int64_t savedAt)
{
    // savedAt counts seconds since the epoch; it is shown in local time, in the short format of
    // the default locale.
    const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(savedAt), QLocale::ShortFormat);
    const int changeCount = static_cast<int>(changes);
    // The macros only mark the singular and plural wordings for the translation tools; the count
    // is handed over beside them. The file name and the time fill %1 and %2 afterwards.
    const QString question =
        CountedText("RecoveryOffer",
                    QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                        "Glossator was closed without saving %Ln change to %1 (at %2). Recover it?"),
                    QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                        "Glossator was closed without saving %Ln changes to %1 (at %2). Recover them?"),
                    changeCount)
            .arg(BareName(customPath), when);
    return dialogs_.Confirm(parent_, question, QCoreApplication::translate("RecoveryOffer", "Recover"));
}

void TSessionQuestions::JournalUnreadable(const std::string& customPath, const std::string& asidePath,
                                          const std::string& error)
{
    // The text names the error second and the file set aside third, so the arguments stand in
    // another order than the parameters.
    dialogs_.Error(parent_, QCoreApplication::translate("RecoveryOffer", "The unsaved changes kept for %1 cannot be "
                                                          "read (%2); they were set aside as %3.")
                                .arg(ShownFileName(customPath), QString::fromStdString(error),
                                     ShownFileName(asidePath)));
}

void TSessionQuestions::UnplacedChanges(std::size_t changes, const std::string& keptPath, const std::string& failure)
{
    const int count = static_cast<int>(changes);
    // An empty keptPath means the changes could not be kept: an error box then gives the failure
    // as the reason. Otherwise a warning tells where they are, and failure is not used.
    if (keptPath.empty()) {
        dialogs_.Error(parent_, CountedText("RecoveryOffer",
                                            QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                                                "%Ln of the recovered changes could not be placed: the "
                                                                "reference no longer has its key. It cannot be kept "
                                                                "(%1)."),
                                            QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                                                "%Ln of the recovered changes could not be placed: the "
                                                                "reference no longer has their keys. They cannot be "
                                                                "kept (%1)."),
                                            count)
                                    .arg(QString::fromStdString(failure)));
        // Leaves here so that the text about kept changes, which needs a path, is not shown as
        // well.
        return;
    }
    dialogs_.Warning(parent_, CountedText("RecoveryOffer",
                                          QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                                              "%Ln of the recovered changes could not be placed: the "
                                                              "reference no longer has its key. It was kept in %1."),
                                          QT_TRANSLATE_N_NOOP("RecoveryOffer",
                                                              "%Ln of the recovered changes could not be placed: the "
                                                              "reference no longer has their keys. They were kept in "
                                                              "%1."),
                                          count)
                                  .arg(ShownFileName(keptPath)));
}

}  // namespace glossator::ui
