/*
 * Handles the journal of unsaved changes found for a translation that has just been opened: reads
 * it, asks about it, and applies or removes it. The order matters: the journal must prove to
 * belong to the open file before it may be removed, and header fields without a real change are
 * emptied before the changes are counted for the question. Changes that find no place are kept in
 * a file of their own or, failing that, by renaming the journal.
 */
#include "ui/recovery_offer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <cstdio>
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
        // The name in this message is put together here, so it has to match the one
        // SetJournalAside gives the file.
        dialogs.Error(parent, QCoreApplication::translate("RecoveryOffer", "The unsaved changes kept for %1 cannot be "
                                                          "read (%2); they were set aside as %3.")
                                  .arg(ShownFileName(state.CustomPath()), QString::fromUtf8(error.what()),
                                       ShownFileName(path + ".unreadable")));
        return;
    }
    // A journal of another file under the same name's hash is none of ours.
    if (!journal || journal->customPath != state.CustomPath())
        return;
    // Journals of older versions hold every header field, edited or not.
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        // A field that already has the journal's value is emptied, so that it does not count as a
        // change below.
        auto& value = journal->headers[static_cast<std::size_t>(i)];
        if (value && *value == state.HeaderField(static_cast<THeaderField>(i)))
            value.reset();
    }
    const int changes = static_cast<int>(journal->ChangeCount());
    if (changes == 0) {
        // Every edit it held was undone before the session ended.
        RemoveJournal(folder, state.CustomPath());
        return;
    }
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(journal->savedAt), QLocale::ShortFormat);
    // translate() fills %n from the count and picks the plural form; arg() then fills %1 with the
    // name after the last slash and %2 with the time of saving.
    const QString question =
        QCoreApplication::translate("RecoveryOffer",
                                    "Glossator was closed without saving %n changes to %1 (at %2). Recover them?",
                                    nullptr, changes)
            .arg(ShownFileName(state.CustomPath()).section(QLatin1Char('/'), -1), when);
    if (!dialogs.Confirm(parent, question, QCoreApplication::translate("RecoveryOffer", "Recover"))) {
        RemoveJournal(folder, state.CustomPath());
        return;
    }
    std::vector<RecoveryJournal::Message> unplaced = ApplyJournal(state, *journal);
    if (unplaced.empty())
        return;
    // The journal will soon hold only what was placed: the rest is kept
    // aside, for a reference that has their keys.
    const int count = static_cast<int>(unplaced.size());
    std::string kept;
    QString failure;
    try {
        // The list is moved away here, which is why its size was taken before.
        kept = SetUnplacedAside(folder, *journal, std::move(unplaced));
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        // The second way keeps the whole journal under another name, placed changes included. If
        // this fails too, kept stays empty, and that selects the error below instead of the
        // warning.
        if (std::rename(path.c_str(), (path + ".unplaced").c_str()) == 0)
            kept = path + ".unplaced";
    }
    if (kept.empty()) {
        dialogs.Error(parent, QCoreApplication::translate("RecoveryOffer",
                                                          "%n of the recovered changes could not be placed: the "
                                                          "reference no longer has their keys. They cannot be kept "
                                                          "(%1).",
                                                          nullptr, count)
                                  .arg(failure));
        return;
    }
    dialogs.Warning(parent, QCoreApplication::translate("RecoveryOffer",
                                                        "%n of the recovered changes could not be placed: the "
                                                        "reference no longer has their keys. They were kept in %1.",
                                                        nullptr, count)
                                .arg(ShownFileName(kept)));
}

}  // namespace glossator::ui
