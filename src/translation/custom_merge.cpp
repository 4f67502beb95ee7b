// Merging a custom file against the reference.
#include <array>
#include <string>

#include "platform/atomic_file_writer.h"
#include "platform/key_index.h"
#include "platform/path_status.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/qualified_index.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator {

// What matching the lines of a custom file needs at hand, built once a merge.
struct TranslationState::MergeContext {
    MergeContext(const TranslationState& state, const TextCodec& customCodec)
        : reference(state.referenceMessages_.Entries()),
          keyAt{&state},
          referenceIndex(reference.size(), keyAt),
          codec(customCodec),
          referenceCodec(state.referenceEncoding_.encoding),
          // Keys are bytes; a key beyond ASCII in a file of another encoding
          // is also looked for as the reference would spell it, so a
          // translation saved in its own encoding reads back.
          keysMayDiffer(state.customEncoding_.encoding.codePage != state.referenceEncoding_.encoding.codePage),
          lng(state.fileKind_ == fkLng),
          checkDup(lng && state.checkDup_),
          watchCharset(lng && state.customEncoding_.declared),
          // A key that stands in several sections of the reference matches
          // the line of its own section.
          sectioned(state.sections_.AnyQualified()),
          qualified(sectioned ? QualifiedIndex(state.referenceMessages_) : QualifiedIndex())
    {
    }

    struct KeyAt {
        const TranslationState* state;
        std::string_view operator()(std::size_t i) const
        {
            return state->MatchForm(state->referenceMessages_.Entries()[i].key);
        }
    };

    const std::vector<TMsgList::Entry>& reference;
    KeyAt keyAt;
    KeyIndex referenceIndex;
    const TextCodec& codec;
    TextCodec referenceCodec;
    bool keysMayDiffer;
    bool lng;
    bool checkDup;
    bool watchCharset;
    bool sectioned;
    QualifiedIndex qualified;
    std::string respelled;
};

// A message line of the custom file on its way through the lookups.
struct TranslationState::MergeLine {
    std::string_view key;  // as it matches
    std::string_view rawKey;
    std::string_view value;
    std::uint32_t section;
    std::size_t hash;
};

void TranslationState::MergeCustomFile(const std::string& path)
{
    const bool newTranslation = TakeCustomFile(path);
    SeedCustomTable(newTranslation);
    if (newTranslation)
        StartNewTranslation();
    else
        MatchCustomLines();
    FinishMerge();
}

bool TranslationState::TakeCustomFile(const std::string& path)
{
    // Only a path that is not there starts a new translation; one that
    // cannot be checked is an error, not an empty file.
    const bool newTranslation = ProbePath(path) == PathState::Missing;
    // Taken before the read: a change while it reads then counts as one.
    const FileStamp stamp = newTranslation ? FileStamp{} : StampOf(path);
    // Read first: a file that cannot be read leaves every table as it was.
    TextLines read = newTranslation ? TextLines() : ReadLines(path);
    // What a killed save left beside the file goes when it is opened.
    RemoveStaleTemporaries(path);

    FreeMessages(customMessages_);
    customTexts_.Clear();
    // The custom table's keys and texts are views into the file from here on.
    customFile_ = std::move(read);
    customStamp_ = stamp;
    customHeldNul_ = customFile_.StoppedAtNul();
    customLinesAfterNul_ = customFile_.LinesAfterNul();
    // A load is a clean point; what the merge changed keeps it unsaved below.
    StartHistory();
    deletedCount_ = 0;
    insertedCount_ = 0;
    messagesInFile_ = 0;
    marks_.Reset();
    readTexts_ = ReadTexts{};
    // The reference is sorted at its first merge; from then on keys are
    // matched through their trimmed form, which needs no sorting again.
    if (!referenceMessages_.Sorted())
        PadKeys();
    return newTranslation;
}

void TranslationState::SeedCustomTable(bool newTranslation)
{
    // Every custom message starts as its reference entry and takes its
    // place, so the table comes out in reference order and a repeated key
    // is seen at once; msNone marks one no line has filled yet.
    customMessages_.SetSorted(false);
    customMessages_.Reserve(static_cast<std::size_t>(referenceMessages_.Count()));
    for (const auto& entry : referenceMessages_.Entries())
        customMessages_.Add(entry.key, TMsgElement(entry.message.Text, newTranslation ? msNew : msNone,
                                                   entry.message.Section));
}

void TranslationState::StartNewTranslation()
{
    // A new translation starts as a copy of the reference.
    unsavedUntilSave_ = ReferenceHoldsMessages();
    // It decodes as the reference did, and is saved in UTF-8 where the
    // reference holds no text that decides otherwise.
    customEncoding_ = FileEncoding{};
    if (fileKind_ == fkLng)
        TakeHeaders(referenceLines_, referenceEncoding_);
    customMessages_.MarkSorted();
}

void TranslationState::MatchCustomLines()
{
    const TextLines& lines = customFile_;
    customEncoding_ = DetectFileEncoding(lines, fileKind_);
    const TextCodec codec(customEncoding_.encoding);
    if (fileKind_ == fkLng)
        TakeHeaders(lines, customEncoding_);
    MergeContext context(*this, codec);
    const auto& reference = context.reference;
    // The section of a line is that of the last section line above it.
    std::uint32_t section = KeySections::kAboveFirst;

    // The lines are taken in file order, each a few lines after it is read:
    // meanwhile its index slot, then its entries, then its key and text are
    // fetched, so the waits for memory of several lookups overlap.
    constexpr std::size_t kAhead = 16;
    std::array<MergeLine, kAhead> ring;
    std::size_t pendingCount = 0;
    const auto& custom = customMessages_.Entries();
    const auto fetchEntries = [&](const MergeLine& line) {
        if (const long likely = context.referenceIndex.LikelyPosition(line.hash); likely >= 0) {
            __builtin_prefetch(&reference[static_cast<std::size_t>(likely)]);
            __builtin_prefetch(&custom[static_cast<std::size_t>(likely)]);
        }
    };
    const auto fetchTexts = [&](const MergeLine& line) {
        if (const long likely = context.referenceIndex.LikelyPosition(line.hash); likely >= 0) {
            __builtin_prefetch(reference[static_cast<std::size_t>(likely)].key.data());
            __builtin_prefetch(reference[static_cast<std::size_t>(likely)].message.Text.data());
        }
    };

    const LineFormat format(fileKind_, identifierKind_);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const LineKind kind = format.Classify(line).kind;
        if (kind == LineKind::Section && context.sectioned) {
            // Like a key, a name beyond ASCII is also looked for as the reference spells it.
            const std::string_view name = *SectionNameOf(line);
            section = sections_.Find(codec.Decode(name));
            if (section == KeySections::kUnqualified && context.keysMayDiffer && HasByteAbove127(name))
                section = sections_.Find(context.referenceCodec.Decode(name));
        }
        if (kind != LineKind::Message)
            continue;
        const KeyValue kv = SplitLine(line);
        // Matched as the reference's keys are, so a "12 =" line that a save
        // wrote reads back as key 12.
        const std::string_view key = MatchForm(kv.key);
        MergeLine& pending = ring[pendingCount % kAhead];
        if (pendingCount >= kAhead)
            TakeCustomLine(context, pending);
        pending = MergeLine{key, kv.key, kv.value, section, HashKey(key)};
        context.referenceIndex.PrefetchSlot(pending.hash);
        ++pendingCount;
        if (pendingCount > kAhead / 2)
            fetchEntries(ring[(pendingCount - kAhead / 2 - 1) % kAhead]);
        if (pendingCount > kAhead * 3 / 4)
            fetchTexts(ring[(pendingCount - kAhead * 3 / 4 - 1) % kAhead]);
    }
    for (std::size_t n = pendingCount > kAhead ? pendingCount - kAhead : 0; n < pendingCount; ++n)
        TakeCustomLine(context, ring[n % kAhead]);
    messagesInFile_ = static_cast<int>(pendingCount);
    CountInserted();
}

void TranslationState::TakeCustomLine(MergeContext& context, const MergeLine& line)
{
    const auto& reference = context.reference;
    long at = context.referenceIndex.Find(line.key, line.hash, context.keyAt);
    bool matchedRespelled = false;
    if (at < 0 && context.keysMayDiffer && HasByteAbove127(line.key)) {
        context.respelled.clear();
        if (context.referenceCodec.Append(context.respelled, context.codec.Decode(line.key))) {
            at = context.referenceIndex.Find(context.respelled, context.keyAt);
            matchedRespelled = at >= 0;
        }
    }
    if (at >= 0 && reference[static_cast<std::size_t>(at)].message.Section != KeySections::kUnqualified)
        at = context.qualified.Find(at, line.section);
    TMsgElement* message = at >= 0 ? customMessages_.Objects(static_cast<int>(at)) : nullptr;
    if (context.checkDup && message && message->Status != msNone)
        return;  // "Check dup": a repeated key is skipped without a count
    if (!message || message->Status != msNone) {
        ++deletedCount_;  // unknown key, or a repeat that will not be written
        return;
    }
    const std::string_view raw = context.lng ? Unquote(line.value) : line.value;
    const std::string_view text = DecodedText(raw, context.codec, customTexts_);
    // The Charset check learns from the decoding: a text it changed is
    // beyond ASCII, and under UTF-8 malformed.
    if (text.data() != raw.data() && context.watchCharset) {
        readTexts_.beyondAscii = true;
        if (readTexts_.wellFormedUtf8)
            readTexts_.wellFormedUtf8 = !context.codec.Encoding().IsUtf8() && IsWellFormedUtf8(raw);
    }
    message->Status = text == message->Text ? msToDo : msDone;
    // Checked while both texts are at hand; a text the same as its reference has no findings.
    if (message->Status == msDone)
        marks_.Set(message->Marks, CheckMessage(fileKind_, message->Text, text));
    message->Text = text;
    // The save finds the message under the reference's spelling.
    if (!matchedRespelled)
        customMessages_.SetKey(static_cast<int>(at), line.rawKey);
}

void TranslationState::CountInserted()
{
    // Messages no line filled are new.
    for (int i = 0; i < customMessages_.Count(); ++i) {
        TMsgElement* message = customMessages_.Objects(i);
        if (message->Status == msNone) {
            message->Status = msNew;
            ++insertedCount_;
        }
    }
    customMessages_.MarkSorted();  // already in reference order
    if ((deletedCount_ != 0 || insertedCount_ != 0) && ReferenceHoldsMessages())
        unsavedUntilSave_ = true;
}

void TranslationState::FinishMerge()
{
    // The merge left each message the findings of its texts; what the
    // translator said of some, and the source changes, amend those.
    reviews_.clear();
    CheckAcrossMessages();
    MatchPrevious();
    ReadReviewFile();
    CheckFile(true);
    std::vector<int> amended;
    amended.reserve(reviews_.size());
    for (const auto& [position, state] : reviews_)
        amended.push_back(position);
    AmendMarks(std::move(amended));
    Notify([](TranslationListener& listener) { listener.MarksChanged({}); });
    ReportUnsaved();
    // The counters once, with everything the open found.
    Notify([](TranslationListener& listener) {
        listener.FileChanged();
        listener.CountersChanged();
    });
}

}  // namespace glossator
