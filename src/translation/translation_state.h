#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text_lines.h"
#include "translation/clean_point.h"
#include "translation/custom_file.h"
#include "translation/consistency_groups.h"
#include "translation/edit_history.h"
#include "translation/file_encoding.h"
#include "translation/key_sections.h"
#include "translation/line_grammar.h"
#include "translation/message_checks.h"
#include "translation/message_marks.h"
#include "translation/message_table.h"
#include "translation/msg_element.h"
#include "translation/outside_findings.h"
#include "translation/previous_reference.h"
#include "translation/reference_file.h"
#include "translation/translation_edit.h"
#include "translation/translation_listener.h"
#include "translation/translation_review.h"

namespace glossator {

using TMsgList = MessageTable;
class MergeChecks;

// The translation document: the one owner of everything a translation is,
// in three parts: the reference file, the translation's file and its review
// (marks, review states, file findings, the previous reference). It keeps
// what spans them: the kinds the files are read under, the merge, the
// edits and their history, the save and the listeners. Both
// message tables hold one entry per key, or per key and section for a key
// that stands in more than one section of the reference; after a merge entry
// i of both is the same message. Views read it and hear of its changes
// through a TranslationListener; users change it only through Edit.
class TranslationState {
public:
    TranslationState();
    ~TranslationState();
    TranslationState(const TranslationState&) = delete;
    TranslationState& operator=(const TranslationState&) = delete;

    // Reads a reference file as chosen under the given kinds: frees both
    // message tables, reads the lines and parses them. A file that cannot be
    // opened throws "Cannot open file PATH" and leaves the old lines.
    void LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind);
    // The same with the file's lines already read.
    void LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind);

    // Merges the custom file at path against the reference; a path that names
    // no file starts a new translation. The file is read before any table is
    // touched, so a read failure throws and changes nothing.
    void MergeCustomFile(const std::string& path);

    // Writes the translation onto the reference's layout at the custom path,
    // which makes it the clean point. Throws without writing anything when a
    // text cannot be encoded.
    void SaveCustomFile();

    // The one way a user changes the translation: sets the texts (as one
    // line each) with the status Modified, or the header field's value, and
    // records what it replaced. Changing nothing records nothing.
    // origin names who made the edit (a view, to know its own echo); it comes
    // back with the notifications of this edit, and none with undo and redo.
    void Edit(TranslationEdit edit, const void* origin = nullptr);
    // The edits since the last load, oldest first, and how many are applied.
    const EditHistory& History() const noexcept { return history_; }
    // Bytes the history may hold (EditHistory::kDefaultBudget unless set).
    void SetHistoryBudget(std::size_t bytes) noexcept { history_.SetBudget(bytes); }
    // Take back the last applied edit, or make again the last one taken back;
    // the edit, or none when there was nothing to do.
    const TEditRecord* Undo();
    const TEditRecord* Redo();
    // What an edit changed, for a menu: "edit of 1002", "Replace All (37 messages)".
    std::string DescribeEdit(const TEditRecord& record) const;

    // Whether anything would be lost without a save: an edit since the clean
    // point (the last load or save; a merge that started a new translation or
    // deleted or inserted messages leaves none until the first save), or
    // text a view holds and has not committed yet.
    bool Unsaved() const noexcept;
    // Whether the merge inserted or deleted messages that no save has written yet.
    bool MessageSetUnsaved() const noexcept
    {
        return !readOnly_ && unsavedUntilSave_ && (InsertedCount() != 0 || DeletedCount() != 0);
    }
    // A view says whether it holds uncommitted text that differs from the document's.
    void SetUncommittedText(bool uncommitted);
    // What the edited messages and header fields held at the clean point.
    const CleanPoint& CleanValues() const noexcept { return cleanPoint_; }

    // A translation open read-only (another editor has it open): edits,
    // undo and redo change nothing, a save throws, and nothing is unsaved.
    bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // Whether the reference holds a message of the kind it was read as. A
    // merge against one that holds none finds every message of the
    // translation deleted; that says nothing of the translation, so it
    // leaves nothing unsaved.
    bool ReferenceHoldsMessages() const noexcept { return !reference_.Messages().Empty(); }
    // Message lines the translation's file held when last read or written
    // here (0 for a new translation), and those a save would write.
    int MessagesInFile() const noexcept { return custom_.MessagesInFile(); }
    int MessagesToWrite() const noexcept { return reference_.MessageLines(); }
    // A save would leave the file with fewer than half of its messages:
    // worth a question, since the reference may be the wrong one.
    bool SaveWouldShrink() const noexcept { return 2 * static_cast<long>(MessagesToWrite()) < MessagesInFile(); }
    // Lines the translation's file holds after a NUL byte, which ended its
    // reading: a save would drop them. 0 when it held no NUL (or is new);
    // see CustomHeldNul for a NUL on the last line. A save writes no NUL, so
    // both are forgotten once the file is saved.
    int CustomLinesAfterNul() const noexcept { return custom_.LinesAfterNul(); }
    bool CustomHeldNul() const noexcept { return custom_.HeldNul(); }
    // Whether the translation's file was changed on disk since the merge
    // read it or the last save wrote it (by another program, or another
    // document): a save would replace those changes. A file that was not
    // there when read and is now counts; one deleted since, or a folder in
    // its place, does not.
    bool CustomChangedOnDisk() const { return custom_.ChangedOnDisk(); }

    // ---- Checks and source changes
    // A position's marks: the findings of its message checks that are not
    // accepted, CheckId::SourceChanged while its source change is not
    // reviewed, FromMemory or MachineTranslated while a filled text is not
    // reviewed. New messages carry none.
    CheckMask Marks(int position) const noexcept
    {
        const auto& custom = custom_.Messages().Entries();
        return position >= 0 && static_cast<std::size_t>(position) < custom.size()
                   ? custom[static_cast<std::size_t>(position)].message.Marks
                   : CheckMask{0};
    }
    // The findings not accepted of a position, with their sentences.
    std::vector<Finding> DescribeFindings(int position) const;
    // Findings about the translation's file as a whole (lang-options, charset).
    const std::vector<Finding>& FileFindings() const noexcept { return review_.FileFindings(); }
    // Messages with findings not accepted, plus one for the file's findings.
    int WarningCount() const noexcept
    {
        return review_.Marks().FindingMessages() + (review_.FileFindings().empty() ? 0 : 1);
    }
    // Source changes not reviewed.
    int ChangedCount() const noexcept { return review_.Marks().ChangedMessages(); }
    // Texts filled in from the memory or the machine, not reviewed.
    int FilledCount() const noexcept { return review_.Marks().FilledMessages(); }
    // The end punctuation the translation's language allows, as the checks judge it.
    EndingRules Endings() const noexcept { return endings_; }
    // Whether a position shows under a filter item (0 "All", statuses, marks).
    bool InFilter(int position, int filterItem) const noexcept;

    // ---- Spelling (translation_spelling.cpp): a check with its knowledge
    // outside the document, run only where asked: its findings are kept for
    // the messages checked, Done and Modified ones whose reference is not
    // blank, and an edit checks its messages again. None is set at first.
    void SetSpellingCheck(std::shared_ptr<const OutsideCheck> check);
    bool HasSpellingCheck() const noexcept { return spelling_.Check() != nullptr; }
    // Checks those of these positions not checked yet; the views are told.
    void CheckSpelling(const std::vector<int>& positions);
    void CheckSpellingEverywhere();
    // For a check off the window's thread: the messages not checked yet,
    // and their results, taken for the messages unchanged since.
    OutsideCheckBatch SpellingBatch() const;
    void TakeSpellingResults(std::uint64_t generation, const std::vector<OutsideCheckResult>& results);
    bool SpellingChecked(int position) const noexcept { return spelling_.Checked(position); }

    // ---- Glossary (translation_glossary.cpp): the glossary's check, kept
    // as spelling's is, for the messages spelling is checked in; an edit
    // checks its messages again. None is set at first.
    void SetGlossaryCheck(std::shared_ptr<const OutsideCheck> check);
    void CheckGlossaryEverywhere();
    // "Ignore in this file": words kept in the review file; ignoring one is an edit.
    const std::set<std::string>& IgnoredWords() const noexcept { return review_.IgnoredWords(); }

    // The previous reference: the version the translation was made from,
    // read as the reference is, under its kinds. A key both hold whose text
    // differs marks its message source-changed. Throws and keeps the old one
    // when the file cannot be read. Neither touches a translation or the
    // unsaved mark.
    void LoadPrevious(const std::string& path);
    void ClearPrevious();
    const std::string& PreviousPath() const noexcept { return review_.Previous().Path(); }
    // The previous reference's text of a message whose text changed, or none.
    std::optional<std::string_view> PreviousText(int position) const { return review_.Previous().Text(position); }
    // Keys only the previous reference holds, as the grids would show them
    // (the first ones, at most that many).
    std::vector<std::string> PreviousOnlyKeys(std::size_t most = SIZE_MAX) const
    {
        return review_.Previous().OnlyKeys(most);
    }
    // The same with their texts there; views into the previous reference.
    std::vector<PreviousOnlyMessage> PreviousOnlyMessages() const { return review_.Previous().OnlyMessages(); }
    int PreviousOnlyCount() const noexcept { return review_.Previous().OnlyCount(); }

    // The review file beside the translation: accepted findings and
    // reviewed source changes. It is read with the translation; what kept
    // it from being read (empty when nothing did) is kept for the window.
    // A symbolic link there is never followed, and its problem says so.
    std::string ReviewFilePath() const
    {
        return CustomPath().empty() ? std::string() : CustomPath() + ".glossator.json";
    }
    const std::string& ReviewFileProblem() const noexcept { return review_.FileProblem(); }
    // Writes it atomically, or removes it when it would say nothing. Throws
    // PlatformError; a symbolic link is left alone, and said so once: not
    // again when the reading already did.
    void WriteReviewFile();
    // The review states the file would hold, by position.
    std::vector<std::pair<int, ReviewState>> ReviewStates() const
    {
        return review_.StatesHolding(reference_.Messages(), custom_.Messages());
    }
    // What the translator said of a position's message (empty when nothing).
    ReviewState ReviewOf(int position) const { return review_.ReviewOf(position); }

    // The custom-table position of a key (its bytes) in a section (its name;
    // none for a key in one section only), or -1.
    int PositionOfKey(std::string_view key, const std::optional<std::string>& section) const;

    // Views and keepers that hear of every change, in the order they were added.
    void AddListener(TranslationListener* listener);
    void RemoveListener(TranslationListener* listener) noexcept;

    // File-system bytes.
    const std::string& ReferencePath() const noexcept { return reference_.Path(); }
    void SetReferencePath(std::string path);
    const std::string& CustomPath() const noexcept { return custom_.Path(); }
    void SetCustomPath(std::string path);

    // Header field values (Unicode, UTF-8; language code and charset in lower
    // case) as a load or the program sets them: not an edit. A new charset
    // sets IsUtf8 at once.
    const std::string& HeaderField(THeaderField field) const noexcept { return custom_.HeaderField(field); }
    void SetHeaderField(THeaderField field, const std::string& value);
    const std::string& LanguageCode() const noexcept { return HeaderField(THeaderField::LanguageCode); }
    const std::string& LanguageName() const noexcept { return HeaderField(THeaderField::LanguageName); }
    const std::string& Charset() const noexcept { return HeaderField(THeaderField::Charset); }
    void SetLanguageCode(const std::string& code) { SetHeaderField(THeaderField::LanguageCode, code); }
    void SetLanguageName(const std::string& name) { SetHeaderField(THeaderField::LanguageName, name); }
    void SetCharset(const std::string& charset) { SetHeaderField(THeaderField::Charset, charset); }

    // "Check dup": a merge skips a repeated key of a .lng file without counting it.
    bool CheckDup() const noexcept { return checkDup_; }
    void SetCheckDup(bool on) noexcept { checkDup_ = on; }

    // Frees both tables and starts the history again, before a reference is
    // read (also when it then cannot be).
    void CloseMessages();
    // Both sort the tables by key. Numeric keys are matched without their
    // blanks and shown right-aligned, neither of which rewrites a key.
    void TrimKeys();
    void PadKeys();
    // A key as the grids show it: right-aligned to the longest under numeric keys.
    std::string RestingKey(std::string_view key) const { return reference_.RestingKey(key); }

    // The reference entry of the key a user typed (UTF-8; blanks around it,
    // letter case and, under numeric keys, right alignment do not count),
    // or -1. "[Name] key" picks the entry of that section where the key
    // stands in several; otherwise the first is taken.
    int FindKey(std::string_view typed) const { return reference_.FindKey(typed); }

    // The reference's comment lines directly above the first line of the
    // message at a position of the reference table, as text (UTF-8), one a
    // line; empty when there are none.
    std::string ReferenceComment(int position) const { return reference_.Comment(position); }

    // A table entry's key as the grids show it (UTF-8), with its section
    // where the key stands in several ("[Error] 001").
    std::string ShownKey(const TMsgList::Entry& entry) const { return reference_.ShownKey(entry); }
    // Bytes of texts the document holds beyond the files themselves.
    std::size_t ArenaBytes() const noexcept { return reference_.TextBytes() + custom_.Texts().BytesUsed(); }
    // Characters of the longest key as the grids show it; room for six
    // without a reference.
    int ShownKeyLength() const noexcept { return reference_.ShownKeyLength(); }

    // The encoding a save writes: a translation in UTF-16 in that; else
    // .lng by the charset value (with the
    // reference's mark; UTF-8 behind a mark where no Charset line says
    // otherwise); otherwise UTF-8 with the mark behind a reference
    // that has it, else the translation's own, else UTF-8.
    TextEncoding WrittenEncoding() const noexcept;

    // The kinds the files are read under: the filter's file kind and the
    // identifier kind. A merge reads the translation under FileKind.
    TFileKind FileKind() const noexcept { return fileKind_; }
    TIdentifierKind IdentifierKind() const noexcept { return identifierKind_; }
    void SetKinds(TFileKind fileKind, TIdentifierKind identifierKind) noexcept
    {
        fileKind_ = fileKind;
        identifierKind_ = identifierKind;
    }
    // Whether .lng messages are written in UTF-8 (the Charset field says so).
    bool IsUtf8() const noexcept { return custom_.IsUtf8(); }
    // Characters of the longest reference key as read.
    int MaxKeyLength() const noexcept { return reference_.MaxKeyLength(); }
    // The reference's messages as last read, and those the merge found
    // deleted or inserted. A reference that cannot be read frees the tables
    // but leaves the count of the last one read, as the counters show it.
    int TotalCount() const noexcept { return totalCount_; }
    int DeletedCount() const noexcept { return custom_.DeletedCount(); }
    int InsertedCount() const noexcept { return custom_.InsertedCount(); }
    // Whether the reference began with the UTF-8 byte-order mark.
    bool ReferenceHasBom() const noexcept { return reference_.HasByteOrderMark(); }
    // How each file's texts were read. A new translation has no encoding of
    // its own.
    const FileEncoding& ReferenceEncoding() const noexcept { return reference_.Encoding(); }
    const FileEncoding& CustomEncoding() const noexcept { return custom_.Encoding(); }
    // The encoding the translation's file is in now, as read or as last
    // saved; none for a new file, or one of ASCII only that no save wrote.
    std::optional<TextEncoding> CustomFileEncoding() const noexcept { return custom_.EncodingOnDisk(); }
    // The reference's sections, which tell apart the messages of a key that
    // stands in more than one.
    const KeySections& Sections() const noexcept { return reference_.Sections(); }

    // The reference file's lines, and the two message tables.
    const TextLines& LST_FileOriginale() const noexcept { return reference_.Lines(); }
    const TMsgList& LST_MsgOriginale() const noexcept { return reference_.Messages(); }
    const TMsgList& LST_MsgUtente() const noexcept { return custom_.Messages(); }

private:
    friend struct TranslationStateAccess;

    // Declared first: both parts' tables order their keys by the identifier kind.
    TFileKind fileKind_ = fkNone;
    TIdentifierKind identifierKind_ = idNumeric;
    ReferenceFile reference_{identifierKind_};
    CustomFile custom_{identifierKind_};
    TranslationReview review_;
    // The reference's messages as last read: a failed reading closes the
    // table but leaves this count for the counters.
    int totalCount_ = 0;
    bool checkDup_ = false;

    void FreeMessages(TMsgList& table) noexcept;
    // Puts the value of a header line into its field; other lines change nothing.
    void TakeHeader(std::string_view line, const TextCodec& codec);
    // Takes the header lines of a .lng file; one without a Charset line that
    // reads as UTF-8 sets the charset to utf-8, so a save keeps it so.
    void TakeHeaders(const TextLines& lines, const FileEncoding& encoding);
    // The form under which keys match file lines (trimmed under idNumeric).
    std::string_view MatchForm(std::string_view key) const noexcept { return reference_.MatchForm(key); }
    void WriteCustomFile(const std::function<void(std::string_view)>& sink);
    void EditHeaderField(const TranslationEdit& edit);
    // Into the history, and the texts of edits that left it freed now and then.
    void PushEdit(TEditRecord record);
    // Moves the texts of edits still shown or held by the history to a new
    // arena, leaving behind those nothing refers to any more.
    void CompactEditTexts();
    // A load or a save: the history starts again (load) or is clean here (save).
    void StartHistory();
    // The steps of MergeCustomFile: the file read and the table freed (true
    // when there is none, a new translation); the custom table seeded with
    // the reference's entries; then either a new translation started or the
    // file's lines matched one by one; the marks and the views last.
    struct MergeContext;
    struct MergeLine;
    bool TakeCustomFile(const std::string& path);
    void StartNewTranslation();
    void MatchCustomLines(MergeChecks& checks);
    void TakeCustomLine(MergeContext& context, const MergeLine& line);
    void CountInserted();
    void FinishMerge(ConsistencyGroups::ReferenceGroups groups);
    void MarkClean();
    void ReportUnsaved();

    // Bytes of the custom texts the history let go since they were last
    // compacted, counting texts of the file buffers too: an estimate from above.
    std::size_t releasedTextBytes_ = 0;
    std::vector<TranslationListener*> listeners_;
    // Who made the edit being applied, for its notifications.
    const void* editOrigin_ = nullptr;
    // Tells every listener; one may remove itself meanwhile.
    template <typename Call>
    void Notify(Call call) const
    {
        const std::vector<TranslationListener*> listeners = listeners_;
        for (TranslationListener* listener : listeners)
            call(*listener);
    }
    void Apply(const TEditRecord& record, bool forward);
    std::optional<TEditRecord::ReviewChange> AcceptFindings(int position) const;
    // Enter: the source change and a fill's mark reviewed.
    std::optional<TEditRecord::ReviewChange> ReviewSource(int position) const;
    std::optional<TEditRecord::ReviewChange> MarkFilled(int position, CheckId mark) const;
    // Marks after a merge, a load of the previous reference or an edit.
    void RefreshMarks(int position);
    // These positions and those with a source change; the caller tells the views.
    void AmendMarks(std::vector<int> positions);
    void RematchPrevious();
    void MatchPrevious();
    void CheckFile(bool asRead);
    int LangOptionsPosition(std::string_view key) const;
    struct MarkCounts {
        int warnings;
        int changed;
        int filled;
        bool operator==(const MarkCounts&) const = default;
    };
    MarkCounts CountMarks() const noexcept { return {WarningCount(), ChangedCount(), FilledCount()}; }
    // After texts or review states of these positions (ascending) changed:
    // their marks again, and the views told; before, the counts the edit began with.
    void MessagesEdited(const std::vector<int>& positions, MarkCounts before);
    // Checks across messages (translation_consistency.cpp): the endings the
    // language allows and the groups of one reference text, set up after a
    // merge and kept after edits (the positions whose marks changed with
    // them; none for all).
    EndingRules endings_ = EndingRules::Plain;
    ConsistencyGroups consistency_;
    EndingRules LanguageEndings() const;
    void CheckAcrossMessages(ConsistencyGroups::ReferenceGroups groups);
    std::optional<std::vector<int>> RecheckAcrossMessages(const std::vector<int>& positions);
    // After the values the language is read from changed: every message's
    // ends judged again where its rules did. True when they did.
    bool RejudgeEndings();
    // After an edit of a header field, or its undo or redo.
    void HeaderFieldEdited();
    CheckMask AcrossMarks(int position) const noexcept;
    Finding DescribeInconsistency(int position) const;
    OutsideFindings spelling_;
    OutsideFindings glossary_;
    CheckMask GlossaryMarks(int position) const noexcept;
    bool SpellingWanted(int position) const noexcept;
    // A check from outside the document set, or taken away (null): the
    // findings of the old one are cleared.
    void SetOutsideCheck(OutsideFindings& findings, std::shared_ptr<const OutsideCheck> check);
    // The finding of a check from outside the document, looked at again for one message.
    void RecheckOutside(OutsideFindings& findings, int position);
    CheckMask SpellingMarks(int position) const noexcept;
    void SetWordIgnored(const std::string& word, bool ignored);
    EditHistory history_;
    CleanPoint cleanPoint_;
    bool readOnly_ = false;
    // A merge that started a new translation or changed the message set.
    bool unsavedUntilSave_ = false;
    bool uncommittedText_ = false;
    bool reportedUnsaved_ = false;
};

}  // namespace glossator
