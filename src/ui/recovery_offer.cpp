#include "ui/recovery_offer.h"

#include <QDateTime>
#include <QLocale>
#include <exception>

#include "translation/recovery_journal.h"
#include "translation/translation_state.h"
#include "ui/dialogs.h"
#include "ui/file_names.h"

namespace glossator::ui {

void OfferRecovery(TDialogs& dialogs, QWidget* parent, TranslationState& state, const std::string& folder)
{
    const std::string path = JournalPath(folder, state.CustomPath());
    std::optional<RecoveryJournal> journal;
    try {
        journal = ReadJournal(path);
    } catch (const std::exception& error) {
        SetJournalAside(path);
        dialogs.Error(parent, QStringLiteral("The unsaved changes kept for %1 cannot be read (%2); they were set aside "
                                             "as %3.")
                                  .arg(ShownFileName(state.CustomPath()), QString::fromUtf8(error.what()),
                                       ShownFileName(path + ".unreadable")));
        return;
    }
    // A journal of another file under the same name's hash is none of ours.
    if (!journal || journal->customPath != state.CustomPath())
        return;
    const std::size_t changes = journal->messages.size() + (journal->headers != std::array<std::string, 3>{
                                                                                   state.LanguageCode(),
                                                                                   state.LanguageName(),
                                                                                   state.Charset()}
                                                                 ? 1
                                                                 : 0);
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(journal->savedAt), QLocale::ShortFormat);
    const QString question = QStringLiteral("Glossator was closed without saving %1 changes to %2 (at %3). Recover them?")
                                 .arg(changes)
                                 .arg(ShownFileName(state.CustomPath()).section(QLatin1Char('/'), -1), when);
    if (!dialogs.Confirm(parent, question, QStringLiteral("Recover"))) {
        RemoveJournal(folder, state.CustomPath());
        return;
    }
    if (const int unplaced = ApplyJournal(state, *journal); unplaced > 0)
        dialogs.Warning(parent, QStringLiteral("%1 of the recovered changes could not be placed: the reference no "
                                               "longer has their keys.")
                                    .arg(unplaced));
}

}  // namespace glossator::ui
