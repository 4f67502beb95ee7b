/*
 * Keeps the journal of the open translation in step with its edits, under a lock. An open goes
 * through Claim, then Adopt if it succeeded or DropClaim if not, so the old lock and journal stay
 * until the new translation is there. From then on the listener calls and SetPendingText feed the
 * writer, and a one-shot timer leads to Flush. Without a writer, edits are ignored.
 */
#include "ui/journal_scheduler.h"

#include <exception>

#include "platform/private_folder.h"
#include "translation/journal_writer.h"
#include "translation/translation_state.h"
#include "ui/error_message.h"

namespace glossator::ui {

TJournalScheduler::TJournalScheduler(TranslationState& state, std::function<void(const QString&)> onError,
                                     QObject* parent)
    : QObject(parent), state_(state), onError_(std::move(onError)), folder_(RecoveryFolder())
{
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TJournalScheduler::Flush);
    state_.AddListener(this);
}

TJournalScheduler::~TJournalScheduler()
{
    state_.RemoveListener(this);
}

void TJournalScheduler::HistoryChanged()
{
    EditMade();
}

void TJournalScheduler::SetFolder(std::string folder)
{
    folder_ = std::move(folder);
}

void TJournalScheduler::Report(const QString& problem)
{
    // One flag serves every kind of failure, so a write failing each second does not bring a
    // message each time.
    if (errorShown_ || !onError_)
        return;
    errorShown_ = true;
    onError_(tr("Unsaved changes cannot be kept for recovery: %1").arg(problem));
}

bool TJournalScheduler::PrepareFolder()
{
    if (folder_.empty()) {
        Report(tr("there is no home folder to keep them in."));
        return false;
    }
    try {
        MakePrivateFolder(folder_);
        return true;
    } catch (const std::exception& error) {
        Report(ErrorMessage(error));
        return false;
    }
}

TJournalScheduler::TClaim TJournalScheduler::Claim(const std::string& customPath)
{
    claim_.reset();
    claimPath_ = customPath;
    claimed_ = true;
    // Opening the same translation again: the lock is already held by this window, so claim_ stays
    // empty and Adopt keeps lock_.
    if (lock_ && customPath == heldPath_)
        return TClaim::Held;
    if (!PrepareFolder())
        return TClaim::NoJournal;
    try {
        claim_ = FileLock::TryTake(JournalLockPath(folder_, customPath));
    } catch (const std::exception& error) {
        Report(ErrorMessage(error));
        return TClaim::NoJournal;
    }
    return claim_ ? TClaim::Held : TClaim::HeldElsewhere;
}

void TJournalScheduler::Adopt()
{
    if (!claimed_)
        return;
    timer_.stop();
    // The translation before is gone from the window, saved or given up (the
    // save question came first): so is its journal.
    if (writer_)
        writer_->Remove();
    // For the same path claim_ is empty, and moving it in would lose the lock. A failed claim for
    // another path empties lock_, and then no writer is made.
    if (!(lock_ && claimPath_ == heldPath_)) {
        lock_ = std::move(claim_);
        heldPath_ = lock_ ? claimPath_ : std::string();
    }
    // A translation read again starts its journal again: what it holds is offered first.
    writer_ = lock_ ? std::make_unique<JournalWriter>(folder_, heldPath_) : nullptr;
    DropClaim();
}

void TJournalScheduler::DropClaim()
{
    claim_.reset();
    claimPath_.clear();
    claimed_ = false;
}

void TJournalScheduler::Release()
{
    timer_.stop();
    DropClaim();
    if (writer_)
        writer_->Remove();
    writer_.reset();
    lock_.reset();
    heldPath_.clear();
}

// Edits at 0, 300 and 900 ms lead to one write, at 1000 ms.
void TJournalScheduler::EditMade()
{
    // Not restarted by each edit: steady typing must not put the write off.
    if (writer_ && !timer_.isActive())
        timer_.start();
}

// Only notes which messages changed; HistoryChanged starts the timer.
void TJournalScheduler::MessagesChanged(const std::vector<int>& positions, const void*)
{
    if (writer_)
        writer_->MessagesChanged(positions);
}

void TJournalScheduler::SetPendingText(std::optional<PendingText> pending)
{
    if (writer_ && writer_->SetPending(std::move(pending)))
        EditMade();
}

void TJournalScheduler::Flush()
{
    timer_.stop();
    if (!writer_)
        return;
    try {
        writer_->Write(state_);
    } catch (const std::exception& error) {
        Report(ErrorMessage(error));
    }
}

void TJournalScheduler::RemoveJournal(const std::string& customPath)
{
    timer_.stop();
    if (writer_ && customPath == heldPath_)
        writer_->Remove();
}

}  // namespace glossator::ui
