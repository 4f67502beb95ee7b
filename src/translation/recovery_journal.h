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
// crash loses nothing: the files, the kinds, the header fields and each
// message an unsaved edit touched, with its text. JSON, which holds only
// UTF-8: keys as their ANSI decoding, paths byte for byte ("%" and bytes
// that are not UTF-8 as %HH).
struct RecoveryJournal {
    struct Message {
        std::string key;                     // ANSI decoding of the key's bytes
        std::optional<std::string> section;  // for a key that stands in several sections
        std::optional<std::string> text;     // none when only its review state changed
        std::optional<ReviewState> review = std::nullopt;  // accepted findings, a reviewed source change
    };

    std::string referencePath;
    std::string customPath;
    TFileKind fileKind = fkNone;
    TIdentifierKind identifierKind = idNumeric;
    bool checkDup = false;
    std::array<std::string, kHeaderFieldCount> headers;
    std::vector<Message> messages;
    std::int64_t savedAt = 0;  // seconds since 1970

    std::string ToJson() const;
    // Throws PlatformError naming what is wrong.
    static RecoveryJournal FromJson(const std::string& json);
};

// $XDG_STATE_HOME/glossator/recovery, else ~/.local/state/glossator/recovery.
std::string RecoveryFolder();
// The journal of a translation: one file per custom path, named by its hash.
std::string JournalPath(const std::string& folder, const std::string& customPath);

// The unsaved state of a translation, or none when it has no unsaved edit.
std::optional<RecoveryJournal> CollectJournal(const TranslationState& state);
// Writes the translation's journal atomically, or removes it when nothing is unsaved.
void WriteJournal(const TranslationState& state, const std::string& folder);
void RemoveJournal(const std::string& folder, const std::string& customPath) noexcept;
// Reads a journal; none when there is no file. Throws when it cannot be read.
std::optional<RecoveryJournal> ReadJournal(const std::string& path);
// A journal that cannot be read goes aside (".unreadable"), never deleted.
void SetJournalAside(const std::string& path) noexcept;

// Applies a journal to the translation it was written for, as edits: the
// header fields, then the texts as one undoable edit. Returns how many of
// its messages the translation has no place for.
int ApplyJournal(TranslationState& state, const RecoveryJournal& journal);

}  // namespace glossator
