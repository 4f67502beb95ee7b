#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "translation/recovery_journal.h"
#include "translation/translation_listener.h"
#include "translation/translation_session.h"

namespace glossator {
class JournalWriter;
class TranslationState;
}  // namespace glossator

namespace glossator::ui {

// Keeps the recovery journal of the translation open in a window: holds its
// lock while it is open, so that a second editor does not take it over, and
// writes it shortly after an edit or a keystroke in the memo (at most a
// second later, however fast they come), so a crash loses nothing. It hears
// of the edits from the document itself.
class TJournalScheduler : public QObject, public JournalKeeper, private TranslationListener {
    Q_OBJECT
public:
    // onError hears of the first failure to keep a journal; later ones stay quiet.
    TJournalScheduler(TranslationState& state, std::function<void(const QString&)> onError,
                      QObject* parent = nullptr);
    ~TJournalScheduler() override;

    // The journals' folder (RecoveryFolder() by default).
    void SetFolder(std::string folder);
    const std::string& Folder() const noexcept { return folder_; }

    // Before a translation opens: takes the lock of its journal, still
    // holding the one of the translation open now.
    enum class TClaim {
        Held,           // this window keeps its journal
        HeldElsewhere,  // another editor has it open
        NoJournal,      // no usable journal folder (said once)
    };
    TClaim Claim(const std::string& customPath);
    // The claimed translation opened: its journal is kept from now on. The
    // translation before, saved or given up, takes its journal with it.
    void Adopt();
    // The open did not happen: the claim goes, the journal kept stays.
    void DropClaim();
    // No journal for what the window shows now (nothing, or a translation
    // open read-only): the one before goes, and nothing is written from now on.
    void Release();
    // The custom path whose journal this window holds, or empty.
    const std::string& HeldPath() const noexcept { return heldPath_; }

    // The memo's text that is not stored yet, or none.
    void SetPendingText(std::optional<PendingText> pending);
    // Writes now what is pending.
    void Flush();
    // The journal of this custom path goes: its edits were saved or given up.
    void RemoveJournal(const std::string& customPath) override;
    // The last write, for tests.
    const JournalWriter* Writer() const noexcept { return writer_.get(); }

private:
    // An edit was made, undone or redone: written soon.
    void HistoryChanged() override;
    void MessagesChanged(const std::vector<int>& positions, const void* origin) override;
    void EditMade();
    void Report(const QString& problem);
    // Makes the folder and checks that it is the user's own; false (said once) when it is not.
    bool PrepareFolder();

    TranslationState& state_;
    std::function<void(const QString&)> onError_;
    std::string folder_;
    QTimer timer_;
    bool errorShown_ = false;
    std::optional<FileLock> lock_;
    std::string heldPath_;
    std::unique_ptr<JournalWriter> writer_;
    // A claim waiting for its translation to open.
    std::optional<FileLock> claim_;
    std::string claimPath_;
    bool claimed_ = false;
};

}  // namespace glossator::ui
