#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "translation/translation_edit.h"
#include "translation/msg_element.h"

namespace glossator {

class TranslationState;

// What a session had not saved, written shortly after each edit so that a
// crash loses nothing: the files, the kinds, the header fields the unsaved
// edits changed and each message whose text or review state differs from
// the last load or save, plus text typed into a message and not yet stored.
// JSON, which holds only UTF-8: keys as their ANSI decoding, paths byte for
// byte ("%" and bytes that are not UTF-8 as %HH).
//
// The file is JSON Lines: a base (ToJson) with the changes as they stood
// when it was written whole, then one line per later write with what
// changed since (RecoveryJournalChanges), each a message's state as it
// stands then. Reading applies them in order.
struct RecoveryJournal {
    struct Message {
        std::string key;                     // ANSI decoding of the key's bytes
        std::optional<std::string> section;  // for a key that stands in several sections
        std::optional<std::string> text;     // none when only its review state changed
        std::optional<ReviewState> review = std::nullopt;  // accepted findings, a reviewed source change

        // Neither text nor review: nothing of it is unsaved (any more).
        bool Unchanged() const noexcept { return !text && !review; }
    };

    std::string referencePath;
    std::string customPath;
    TFileKind fileKind = fkNone;
    TIdentifierKind identifierKind = idNumeric;
    bool checkDup = false;
    // The values of the header fields that unsaved edits changed; none for the others.
    std::array<std::optional<std::string>, kHeaderFieldCount> headers;
    std::vector<Message> messages;
    // Text typed into a message and not stored yet: it stands over the message's text.
    std::optional<Message> pending;
    // Words ignored in this file since the clean point ("Ignore in this file").
    std::vector<std::string> ignoredWords;
    std::int64_t savedAt = 0;  // seconds since 1970

    // The changes it offers back: messages, header fields, and the pending
    // text of a message it holds no text of its own for.
    std::size_t ChangeCount() const;
    // One line: the base of a journal file.
    std::string ToJson() const;
    // A journal file: its base and the lines appended to it (a last line cut
    // short by a crash is left out), or the single object older versions
    // wrote. Throws PlatformError naming what is wrong.
    static RecoveryJournal FromJson(const std::string& json);
};

// A line appended to a journal file: the state now of the messages changed
// since the last write (Unchanged for one whose edits were all undone), and
// the header fields and pending text as they stand.
struct RecoveryJournalChanges {
    std::vector<RecoveryJournal::Message> messages;
    std::array<std::optional<std::string>, kHeaderFieldCount> headers;
    std::optional<RecoveryJournal::Message> pending;
    std::vector<std::string> ignoredWords;
    std::int64_t savedAt = 0;

    std::string ToJson() const;
};

// Text typed into a message (a custom-table position) and not yet stored.
struct PendingText {
    int position = -1;
    std::string text;
    bool operator==(const PendingText&) const = default;
};

// $XDG_STATE_HOME/glossator/recovery, else ~/.local/state/glossator/recovery
// (the home folder from $HOME, else the user database); empty when there is
// no home folder.
std::string RecoveryFolder();
// The journal of a translation: one file per custom path, named by its hash,
// and the lock its editor holds while the translation is open.
std::string JournalPath(const std::string& folder, const std::string& customPath);
std::string JournalLockPath(const std::string& folder, const std::string& customPath);

// A message of the translation as a journal holds it: its text and review
// state where they differ from the clean point, Unchanged otherwise.
RecoveryJournal::Message JournalMessage(const TranslationState& state, int position);
// The header fields whose edits left them other than at the clean point.
std::array<std::optional<std::string>, kHeaderFieldCount> JournalHeaders(const TranslationState& state);
// The words ignored now that were not at the clean point, ascending.
std::vector<std::string> JournalIgnoredWords(const TranslationState& state);
std::optional<RecoveryJournal::Message> JournalPending(const TranslationState& state,
                                                       const std::optional<PendingText>& pending);
// The unsaved state of a translation, or none when nothing would be lost.
// Costs what the edits since the clean point touched.
std::optional<RecoveryJournal> CollectJournal(const TranslationState& state,
                                              const std::optional<PendingText>& pending = std::nullopt);
void RemoveJournal(const std::string& folder, const std::string& customPath) noexcept;
// Reads a journal; none when there is no file. Throws when it cannot be read.
std::optional<RecoveryJournal> ReadJournal(const std::string& path);
// A journal that cannot be read goes aside (".unreadable"), never deleted.
void SetJournalAside(const std::string& path) noexcept;
// Renames a journal to path + suffix: the new path, or empty when it cannot.
std::string SetJournalAsideAs(const std::string& path, const std::string& suffix) noexcept;

// Applies a journal to the translation it was written for, as edits: the
// header fields, the ignored words, then the texts (the pending one over its
// message's) as one undoable edit. Returns the messages the translation has no place for.
std::vector<RecoveryJournal::Message> ApplyJournal(TranslationState& state, const RecoveryJournal& journal);
// Keeps recovered messages that have no place in the translation in a file
// of their own beside its journal ("HASH.unplaced-DATE.json", a journal
// holding only them) and returns its path. Throws PlatformError.
std::string SetUnplacedAside(const std::string& folder, const RecoveryJournal& journal,
                             std::vector<RecoveryJournal::Message> unplaced);

}  // namespace glossator
