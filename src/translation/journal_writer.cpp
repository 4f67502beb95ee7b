/*
 * Collects what changed between two writes and decides at each write whether to remove the
 * journal, append one line or write it whole. MessagesChanged and SetPending only take notes;
 * Write spends them. Headers and ignored words are not reported by anyone, so Write compares them
 * with copies of what the file last received.
 */
#include "translation/journal_writer.h"

#include <algorithm>
#include <ctime>

#include "translation/translation_state.h"

namespace glossator {

namespace {

// Below this the file is small enough that writing it whole costs little.
constexpr std::uint64_t kAppendedFloor = 256 * 1024;

}  // namespace

JournalWriter::JournalWriter(const std::string& folder, std::string customPath)
    : customPath_(std::move(customPath)), file_(JournalPath(folder, customPath_))
{
}

void JournalWriter::MessagesChanged(const std::vector<int>& positions)
{
    changed_.insert(changed_.end(), positions.begin(), positions.end());
}

bool JournalWriter::SetPending(std::optional<PendingText> pending)
{
    if (pending == pending_)
        return false;
    pending_ = std::move(pending);
    pendingChanged_ = true;
    return true;
}

void JournalWriter::Write(const TranslationState& state)
{
    last_ = LastWrite::None;
    lastBytes_ = 0;
    // A state with another path belongs to another journal; the file stays as it is and Last()
    // says None.
    if (state.CustomPath() != customPath_)
        return;
    // Pending text is not in the history yet, so it keeps the journal alive even when the history
    // is at its clean point.
    if (state.History().AtClean() && !pending_) {
        Remove();
        last_ = LastWrite::Removed;
        return;
    }
    if (!file_.Appendable()) {
        WriteWhole(state);
        return;
    }
    RecoveryJournalChanges changes;
    changes.headers = JournalHeaders(state);
    changes.ignoredWords = JournalIgnoredWords(state);
    if (changed_.empty() && !pendingChanged_ && changes.headers == headers_ && changes.ignoredWords == ignoredWords_)
        return;
    // A message edited five times since the last write is noted five times but needs one entry, as
    // only its present state is written.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    changes.messages.reserve(changed_.size());
    for (const int position : changed_)
        if (position >= 0 && position < state.LST_MsgUtente().Count())
            changes.messages.push_back(JournalMessage(state, position));
    changes.pending = JournalPending(state, pending_);
    changes.savedAt = static_cast<std::int64_t>(std::time(nullptr));
    const std::string line = changes.ToJson();
    // The line about to be added counts too. Over a base of 100 KB the floor of 262144 bytes is
    // the limit; over a base of 1 MB the appended lines may reach 1 MB.
    if (file_.AppendedBytes() + line.size() > std::max(file_.BaseBytes(), kAppendedFloor)) {
        WriteWhole(state);
        return;
    }
    // The notes are cleared after the append, so if it throws they are still there for the next
    // write.
    file_.Append(line);
    changed_.clear();
    pendingChanged_ = false;
    headers_ = changes.headers;
    ignoredWords_ = std::move(changes.ignoredWords);
    last_ = LastWrite::Appended;
    lastBytes_ = line.size();
}

void JournalWriter::WriteWhole(const TranslationState& state)
{
    const std::optional<RecoveryJournal> journal = CollectJournal(state, pending_);
    if (!journal) {
        Remove();
        last_ = LastWrite::Removed;
        return;
    }
    const std::string content = journal->ToJson();
    file_.Replace(content);
    changed_.clear();
    pendingChanged_ = false;
    headers_ = journal->headers;
    ignoredWords_ = journal->ignoredWords;
    last_ = LastWrite::Whole;
    lastBytes_ = content.size();
}

void JournalWriter::Remove() noexcept
{
    file_.Remove();
    changed_.clear();
    headers_ = {};
    ignoredWords_.clear();
}

}  // namespace glossator
