#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/append_log.h"
#include "translation/recovery_journal.h"

namespace glossator {

class TranslationState;

// Keeps the recovery journal of one translation up to date at a cost
// proportional to the edits: a write appends a line with the state of the
// messages changed since the last one (an undo writes the texts it put
// back), and the file is written whole again only when those lines outgrow
// the whole, so that writing whole stays a fraction of what was appended.
class JournalWriter {
public:
    // The journal file of the translation at customPath.
    JournalWriter(const std::string& folder, std::string customPath);

    const std::string& CustomPath() const noexcept { return customPath_; }
    const std::string& Path() const noexcept { return file_.Path(); }

    // The texts or review states of these positions changed: an edit, an undo, a redo.
    void MessagesChanged(const std::vector<int>& positions);
    // Text typed into a message and not stored yet, or none. False when it is
    // what the journal was told already.
    bool SetPending(std::optional<PendingText> pending);

    // Brings the file up to date with the translation, or removes it when
    // nothing would be lost. Throws PlatformError (the next write starts
    // the file again).
    void Write(const TranslationState& state);
    // The file goes: its edits were saved or given up.
    void Remove() noexcept;

    // What the last write did, for tests and measurements.
    enum class LastWrite { None, Whole, Appended, Removed };
    LastWrite Last() const noexcept { return last_; }
    std::uint64_t LastBytes() const noexcept { return lastBytes_; }

private:
    void WriteWhole(const TranslationState& state);

    std::string customPath_;
    AppendLog file_;
    std::vector<int> changed_;
    std::optional<PendingText> pending_;
    bool pendingChanged_ = false;
    // The header fields as the file last had them.
    std::array<std::optional<std::string>, kHeaderFieldCount> headers_;
    std::vector<std::string> ignoredWords_;
    LastWrite last_ = LastWrite::None;
    std::uint64_t lastBytes_ = 0;
};

}  // namespace glossator
