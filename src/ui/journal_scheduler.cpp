#include "ui/journal_scheduler.h"

#include <exception>

#include "translation/recovery_journal.h"
#include "translation/translation_state.h"

namespace glossator::ui {

TJournalScheduler::TJournalScheduler(const TranslationState& state, std::function<void(const QString&)> onError,
                                     QObject* parent)
    : QObject(parent), state_(state), onError_(std::move(onError)), folder_(RecoveryFolder())
{
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TJournalScheduler::Flush);
}

void TJournalScheduler::EditMade()
{
    // Not restarted by each edit: steady typing must not put the write off.
    if (!timer_.isActive())
        timer_.start();
}

void TJournalScheduler::Flush()
{
    timer_.stop();
    try {
        WriteJournal(state_, folder_);
    } catch (const std::exception& error) {
        if (!errorShown_ && onError_) {
            errorShown_ = true;
            onError_(QStringLiteral("Unsaved changes cannot be kept for recovery: %1").arg(QString::fromUtf8(error.what())));
        }
    }
}

void TJournalScheduler::Remove(const std::string& customPath)
{
    timer_.stop();
    if (!customPath.empty())
        RemoveJournal(folder_, customPath);
}

}  // namespace glossator::ui
