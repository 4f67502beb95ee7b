#include "translation/translation_session.h"

#include <exception>
#include <utility>

#include "platform/text_lines.h"
#include "translation/lng_file_check.h"
#include "translation/recovery_journal.h"
#include "translation/reference_as_translation.h"

namespace glossator {

ReferenceOpened TranslationSession::OpenReference(const ReferenceChoice& choice)
{
    ReferenceOpened opened{choice.fileKind, choice.identifierKind, false};
    // The translation goes with the old reference, also when the new one cannot be read.
    state_.SetKinds(opened.fileKind, opened.identifierKind);
    state_.SetCustomPath({});
    state_.SetReferencePath(choice.path);
    state_.CloseMessages();
    TextLines lines = ReadLines(choice.path);
    if (opened.fileKind == fkLng && choice.lngCheck == LngCheck::Ask) {
        // Many programs keep key=value files of their own under .lng: the
        // Opera rules would cut the first and last character off every value.
        const LngFileCheck check = CheckLngFile(lines);
        const TIdentifierKind keys = choice.anyKindKeys.value_or(check.identifierKind);
        if (!check.operaFile && questions_.ReadAsAnyKind(choice.path, keys)) {
            opened = {fkAny, keys, true};
            state_.SetKinds(opened.fileKind, opened.identifierKind);
        }
    }
    state_.LoadReference(std::move(lines), opened.fileKind, opened.identifierKind);
    return opened;
}

void TranslationSession::OpenTranslation(const std::string& path, TFileKind fileKind)
{
    RefuseReferenceAsTranslation(state_.ReferencePath(), path);
    // The merge reads the file before it touches a table; when it cannot,
    // the translation open before stays, under its own kind and path.
    const TFileKind oldFileKind = state_.FileKind();
    const std::string oldPath = state_.CustomPath();
    state_.SetKinds(fileKind, state_.IdentifierKind());
    state_.SetCustomPath(path);
    try {
        state_.MergeCustomFile(path);
    } catch (...) {
        state_.SetKinds(oldFileKind, state_.IdentifierKind());
        state_.SetCustomPath(oldPath);
        throw;
    }
}

ReferenceOpened TranslationSession::OpenPair(const PairChoice& choice)
{
    RefuseReferenceAsTranslation(choice.reference.path, choice.customPath);
    state_.SetCheckDup(choice.checkDup);
    const ReferenceOpened opened = OpenReference(choice.reference);
    // After the reference is opened the header fields are empty; the
    // charset given is what the Charset field holds when the translation is chosen.
    state_.SetCharset(choice.charset);
    OpenTranslation(choice.customPath, opened.fileKind);
    if (!choice.previousPath.empty())
        state_.LoadPrevious(choice.previousPath);
    return opened;
}

bool TranslationSession::ConfirmSave(bool closing)
{
    if (!state_.Unsaved())
        return true;
    // No lets the command go on; the edits and their journal go only when
    // it replaces them (DiscardJournal).
    switch (questions_.AskSave(closing)) {
    case SaveAnswer::Yes:
        return Save();
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TranslationSession::Save()
{
    const std::string path = state_.CustomPath();
    if (state_.CustomChangedOnDisk() && !questions_.SaveOverChangedFile(path))
        return false;
    if (state_.CustomHeldNul() && !questions_.SaveDroppingAfterNul(path, state_.CustomLinesAfterNul()))
        return false;
    if (state_.SaveWouldShrink() &&
        !questions_.SaveShrinking(path, state_.MessagesInFile(), state_.MessagesToWrite()))
        return false;
    state_.SaveCustomFile();
    if (journal_)
        journal_->RemoveJournal(path);
    // The translation is safe; what was accepted and reviewed is worth a word when it is not.
    try {
        state_.WriteReviewFile();
    } catch (const std::exception& error) {
        questions_.ReviewFileNotWritten(state_.ReviewFilePath(), error.what());
    }
    return true;
}

void TranslationSession::DiscardJournal()
{
    // With nothing unsaved any journal there is not ours.
    if (journal_ && state_.Unsaved())
        journal_->RemoveJournal(state_.CustomPath());
}

void TranslationSession::Recover(const std::string& journalFolder)
{
    const std::string& customPath = state_.CustomPath();
    const std::string path = JournalPath(journalFolder, customPath);
    std::optional<RecoveryJournal> journal;
    try {
        journal = ReadJournal(path);
    } catch (const std::exception& error) {
        SetJournalAside(path);
        questions_.JournalUnreadable(customPath, path + ".unreadable", error.what());
        return;
    }
    // A journal of another file under the same name's hash is none of ours.
    if (!journal || journal->customPath != customPath)
        return;
    // Journals of older versions hold every header field, edited or not.
    for (int i = 0; i < kHeaderFieldCount; ++i) {
        auto& value = journal->headers[static_cast<std::size_t>(i)];
        if (value && *value == state_.HeaderField(static_cast<THeaderField>(i)))
            value.reset();
    }
    const std::size_t changes = journal->ChangeCount();
    // None left: every edit it held was undone before the session ended.
    if (changes == 0 || !questions_.RecoverChanges(customPath, changes, journal->savedAt)) {
        RemoveJournal(journalFolder, customPath);
        return;
    }
    std::vector<RecoveryJournal::Message> unplaced = ApplyJournal(state_, *journal);
    if (unplaced.empty())
        return;
    // The journal will soon hold only what was placed: the rest is kept
    // aside, for a reference that has their keys.
    const std::size_t count = unplaced.size();
    std::string kept;
    std::string failure;
    try {
        kept = SetUnplacedAside(journalFolder, *journal, std::move(unplaced));
    } catch (const std::exception& error) {
        failure = error.what();
        kept = SetJournalAsideAs(path, ".unplaced");
    }
    questions_.UnplacedChanges(count, kept, failure);
}

}  // namespace glossator
