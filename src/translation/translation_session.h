#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "translation/save_answer.h"
#include "translation/translation_state.h"

namespace glossator {

// What a command asks its user before it goes on. The window answers through
// its dialogs; a tool without a user answers for itself.
class SessionQuestions {
public:
    virtual ~SessionQuestions() = default;

    // A reference chosen as a .lng file is no Opera language file: read it
    // under "All files" with these keys instead?
    virtual bool ReadAsAnyKind(const std::string& referencePath, TIdentifierKind keys) = 0;
    // Unsaved work stands before a command that replaces it (closing) or
    // before the Save command, which knows no Cancel.
    virtual SaveAnswer AskSave(bool closing) = 0;
    // A save would replace changes made on disk since the file was read.
    virtual bool SaveOverChangedFile(const std::string& path) = 0;
    // A save would drop the lines after a NUL byte of the file as read.
    virtual bool SaveDroppingAfterNul(const std::string& path, int linesAfterNul) = 0;
    // A save would leave the file with fewer than half of its messages.
    virtual bool SaveShrinking(const std::string& path, int messagesInFile, int messagesToWrite) = 0;
    // The translation is saved, but its review file could not be written.
    virtual void ReviewFileNotWritten(const std::string& reviewPath, const std::string& error) = 0;

    // A recovery journal of the translation just opened holds changes: apply them?
    virtual bool RecoverChanges(const std::string& customPath, std::size_t changes, std::int64_t savedAt) = 0;
    // The journal could not be read and was set aside under asidePath.
    virtual void JournalUnreadable(const std::string& customPath, const std::string& asidePath,
                                   const std::string& error) = 0;
    // Recovered changes whose keys the reference lacks: kept in keptPath,
    // or, with keptPath empty, lost for the reason given.
    virtual void UnplacedChanges(std::size_t count, const std::string& keptPath, const std::string& failure) = 0;
};

// Nobody to ask (a tool, a worker, a benchmark): nothing is saved or
// recovered from here, and a reference that is no Opera language file is
// read under "All files" only where the owner says so.
class SilentQuestions : public SessionQuestions {
public:
    explicit SilentQuestions(bool readAsAnyKind = false) : readAsAnyKind_(readAsAnyKind) {}

    bool ReadAsAnyKind(const std::string&, TIdentifierKind) override { return readAsAnyKind_; }
    SaveAnswer AskSave(bool) override { return SaveAnswer::No; }
    bool SaveOverChangedFile(const std::string&) override { return false; }
    bool SaveDroppingAfterNul(const std::string&, int) override { return false; }
    bool SaveShrinking(const std::string&, int, int) override { return false; }
    void ReviewFileNotWritten(const std::string&, const std::string&) override {}
    bool RecoverChanges(const std::string&, std::size_t, std::int64_t) override { return false; }
    void JournalUnreadable(const std::string&, const std::string&, const std::string&) override {}
    void UnplacedChanges(std::size_t, const std::string&, const std::string&) override {}

private:
    bool readAsAnyKind_;
};

// Whoever keeps the recovery journal of the open translation.
class JournalKeeper {
public:
    virtual ~JournalKeeper() = default;
    // The journal of this custom path goes: its edits were saved or given up.
    virtual void RemoveJournal(const std::string& customPath) = 0;
};

// How a .lng reference that may be no Opera language file is decided.
enum class LngCheck {
    Ask,  // the user is asked (SessionQuestions::ReadAsAnyKind)
    Off,  // read as chosen
};

// A reference file as chosen: the filter's kind and the identifier kind.
struct ReferenceChoice {
    std::string path;
    TFileKind fileKind = fkAny;
    TIdentifierKind identifierKind = idAlpha;
    LngCheck lngCheck = LngCheck::Ask;
    // The keys under "All files" when the check moves the file there; the
    // ones the check finds when none.
    std::optional<TIdentifierKind> anyKindKeys;
};

// The kinds a reference was read under.
struct ReferenceOpened {
    TFileKind fileKind = fkAny;
    TIdentifierKind identifierKind = idAlpha;
    // A .lng reference read under "All files" because it is no Opera language file.
    bool readAsAnyKind = false;
};

// A reference and its translation, opened together.
struct PairChoice {
    ReferenceChoice reference;
    std::string customPath;
    // What the Charset field holds when the merge begins.
    std::string charset;
    bool checkDup = false;
    // The previous reference, or empty.
    std::string previousPath;
};

// The translation's whole commands over its document: every caller (the
// window, the command-line tool) opens, saves and edits through these, so
// the order of their steps is written once.
class TranslationSession {
public:
    TranslationSession(TranslationState& state, SessionQuestions& questions) noexcept
        : state_(state), questions_(questions)
    {
    }

    TranslationState& State() noexcept { return state_; }
    const TranslationState& State() const noexcept { return state_; }
    void SetJournalKeeper(JournalKeeper* keeper) noexcept { journal_ = keeper; }

    // Reads a reference: the translation goes, the kinds are set, the
    // tables are freed (also when the file then cannot be read), and a .lng
    // file that is no Opera language file may be read under "All files".
    // Throws the platform's error when the file cannot be read.
    ReferenceOpened OpenReference(const ReferenceChoice& choice);
    // Merges the translation at path (none there: a new one) under a file
    // kind, with its review file. A translation that cannot be read throws
    // and leaves the one open before, its kind and its path.
    void OpenTranslation(const std::string& path, TFileKind fileKind);
    // Both, then the previous reference when one is named. A translation
    // that is the reference itself is refused before anything is read.
    ReferenceOpened OpenPair(const PairChoice& choice);

    // Before a command that replaces the open translation (closing) or the
    // Save command: asks whether to save unsaved work and saves on Yes.
    // Whether the command may go on.
    bool ConfirmSave(bool closing);
    // Writes the translation and its review file, and removes the journal,
    // after asking where the save would risk something. False when the
    // user declines; throws when the translation cannot be written.
    bool Save();
    // Unsaved edits given up: their journal goes with them.
    void DiscardJournal();

    // The previous reference (see TranslationState::LoadPrevious).
    void LoadPrevious(const std::string& path) { state_.LoadPrevious(path); }
    void ClearPrevious() { state_.ClearPrevious(); }

    // An edit and where it came from (a view that made it ignores its echo).
    void Edit(TranslationEdit edit, const void* origin = nullptr) { state_.Edit(std::move(edit), origin); }
    const TEditRecord* Undo() { return state_.Undo(); }
    const TEditRecord* Redo() { return state_.Redo(); }

    // The translation just opened: when the journal folder holds unsaved
    // changes to it, asks whether to recover them; Yes applies them as
    // edits, No removes the journal. A journal that cannot be read is set aside.
    void Recover(const std::string& journalFolder);

private:
    TranslationState& state_;
    SessionQuestions& questions_;
    JournalKeeper* journal_ = nullptr;
};

}  // namespace glossator
