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

void TranslationState::MergeCustomFile(const std::string& path)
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

    FreeMessages(LST_MsgUtente);
    customTexts_.Clear();
    // The custom table's keys and texts are views into the file from here on.
    customFile_ = std::move(read);
    customStamp_ = stamp;
    customHeldNul_ = customFile_.StoppedAtNul();
    customLinesAfterNul_ = customFile_.LinesAfterNul();
    const TextLines& lines = customFile_;
    // A load is a clean point; what the merge changed keeps it unsaved below.
    StartHistory();
    DeletedCount = 0;
    FilteredCount = 0;
    InsertedCount = 0;
    // The reference is sorted at its first merge; from then on keys are
    // matched through their trimmed form, which needs no sorting again.
    if (!LST_MsgOriginale.Sorted())
        PadKeys();

    const int count = LST_MsgOriginale.Count();
    const auto& reference = LST_MsgOriginale.Entries();
    LST_MsgUtente.SetSorted(false);
    LST_MsgUtente.Reserve(static_cast<std::size_t>(count));
    // Every custom message starts as its reference entry and takes its
    // place, so the table comes out in reference order and a repeated key
    // is seen at once; msNone marks one no line has filled yet.
    for (const auto& entry : reference)
        LST_MsgUtente.Add(entry.key, TMsgElement(entry.message.Text, newTranslation ? msNew : msNone,
                                                 entry.message.Section));

    messagesInFile_ = 0;
    if (newTranslation) {
        // A new translation starts as a copy of the reference.
        unsavedUntilSave_ = ReferenceHoldsMessages();
        // It decodes as the reference did, and is saved in UTF-8 where the
        // reference holds no text that decides otherwise.
        CustomEncoding = FileEncoding{};
        if (FileKind == fkLng)
            TakeHeaders(LST_FileOriginale, ReferenceEncoding);
        LST_MsgUtente.MarkSorted();
        marks_.Reset();
        readTexts_ = ReadTexts{};
        FinishMerge();
        return;
    }

    const bool lng = FileKind == fkLng;
    const bool checkDup = lng && checkDup_;
    marks_.Reset();
    CustomEncoding = DetectFileEncoding(lines, FileKind);
    const TextCodec codec(CustomEncoding.encoding);
    readTexts_ = ReadTexts{};
    const bool watchCharset = lng && CustomEncoding.declared;
    if (lng)
        TakeHeaders(lines, CustomEncoding);
    const auto referenceKeyAt = [this, &reference](std::size_t i) { return MatchForm(reference[i].key); };
    const KeyIndex referenceIndex(reference.size(), referenceKeyAt);
    // Keys are bytes; a key beyond ASCII in a file of another encoding is
    // also looked for as the reference would spell it, so a translation
    // saved in its own encoding reads back.
    const TextCodec referenceCodec(ReferenceEncoding.encoding);
    const bool keysMayDiffer = CustomEncoding.encoding.codePage != ReferenceEncoding.encoding.codePage;
    std::string respelled;
    // A key that stands in several sections of the reference matches the
    // line of its own section; the section of a line is that of the last
    // section line above it.
    const bool sectioned = Sections.AnyQualified();
    const QualifiedIndex qualified = sectioned ? QualifiedIndex(LST_MsgOriginale) : QualifiedIndex();
    std::uint32_t section = KeySections::kAboveFirst;

    // A message line of the custom file on its way through the lookups.
    struct Pending {
        std::string_view key;  // as it matches
        std::string_view rawKey;
        std::string_view value;
        std::uint32_t section;
        std::size_t hash;
    };
    const auto take = [&](const Pending& line) {
        long at = referenceIndex.Find(line.key, line.hash, referenceKeyAt);
        bool matchedRespelled = false;
        if (at < 0 && keysMayDiffer && HasByteAbove127(line.key)) {
            respelled.clear();
            if (referenceCodec.Append(respelled, codec.Decode(line.key))) {
                at = referenceIndex.Find(respelled, referenceKeyAt);
                matchedRespelled = at >= 0;
            }
        }
        if (at >= 0 && reference[static_cast<std::size_t>(at)].message.Section != KeySections::kUnqualified)
            at = qualified.Find(at, line.section);
        TMsgElement* message = at >= 0 ? LST_MsgUtente.Objects(static_cast<int>(at)) : nullptr;
        if (checkDup && message && message->Status != msNone)
            return;  // "Check dup": a repeated key is skipped without a count
        if (!message || message->Status != msNone) {
            ++DeletedCount;  // unknown key, or a repeat that will not be written
            return;
        }
        const std::string_view raw = lng ? Unquote(line.value) : line.value;
        const std::string_view text = DecodedText(raw, codec, customTexts_);
        // The Charset check learns from the decoding: a text it changed is
        // beyond ASCII, and under UTF-8 malformed.
        if (text.data() != raw.data() && watchCharset) {
            readTexts_.beyondAscii = true;
            if (readTexts_.wellFormedUtf8)
                readTexts_.wellFormedUtf8 = !codec.Encoding().IsUtf8() && IsWellFormedUtf8(raw);
        }
        message->Status = text == message->Text ? msToDo : msDone;
        // Checked while both texts are at hand; a text the same as its reference has no findings.
        if (message->Status == msDone)
            marks_.Set(message->Marks, CheckMessage(FileKind, message->Text, text));
        message->Text = text;
        // The save finds the message under the reference's spelling.
        if (!matchedRespelled)
            LST_MsgUtente.SetKey(static_cast<int>(at), line.rawKey);
    };
    // The lines are taken in file order, each a few lines after it is read:
    // meanwhile its index slot, then its entries, then its key and text are
    // fetched, so the waits for memory of several lookups overlap.
    constexpr std::size_t kAhead = 16;
    std::array<Pending, kAhead> ring;
    std::size_t pendingCount = 0;
    const auto& custom = LST_MsgUtente.Entries();
    const auto fetchEntries = [&](const Pending& line) {
        if (const long likely = referenceIndex.LikelyPosition(line.hash); likely >= 0) {
            __builtin_prefetch(&reference[static_cast<std::size_t>(likely)]);
            __builtin_prefetch(&custom[static_cast<std::size_t>(likely)]);
        }
    };
    const auto fetchTexts = [&](const Pending& line) {
        if (const long likely = referenceIndex.LikelyPosition(line.hash); likely >= 0) {
            __builtin_prefetch(reference[static_cast<std::size_t>(likely)].key.data());
            __builtin_prefetch(reference[static_cast<std::size_t>(likely)].message.Text.data());
        }
    };

    const LineFormat format(FileKind, IdentifierKind);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const LineKind kind = format.Classify(line).kind;
        if (kind == LineKind::Section && sectioned) {
            // Like a key, a name beyond ASCII is also looked for as the reference spells it.
            const std::string_view name = *SectionNameOf(line);
            section = Sections.Find(codec.Decode(name));
            if (section == KeySections::kUnqualified && keysMayDiffer && HasByteAbove127(name))
                section = Sections.Find(referenceCodec.Decode(name));
        }
        if (kind != LineKind::Message)
            continue;
        const KeyValue kv = SplitLine(line);
        // Matched as the reference's keys are, so a "12 =" line that a save
        // wrote reads back as key 12.
        const std::string_view key = MatchForm(kv.key);
        Pending& pending = ring[pendingCount % kAhead];
        if (pendingCount >= kAhead)
            take(pending);
        pending = Pending{key, kv.key, kv.value, section, HashKey(key)};
        referenceIndex.PrefetchSlot(pending.hash);
        ++pendingCount;
        if (pendingCount > kAhead / 2)
            fetchEntries(ring[(pendingCount - kAhead / 2 - 1) % kAhead]);
        if (pendingCount > kAhead * 3 / 4)
            fetchTexts(ring[(pendingCount - kAhead * 3 / 4 - 1) % kAhead]);
    }
    for (std::size_t n = pendingCount > kAhead ? pendingCount - kAhead : 0; n < pendingCount; ++n)
        take(ring[n % kAhead]);
    messagesInFile_ = static_cast<int>(pendingCount);

    for (int i = 0; i < count; ++i) {
        TMsgElement* message = LST_MsgUtente.Objects(i);
        if (message->Status == msNone) {
            message->Status = msNew;
            ++InsertedCount;
        }
    }
    LST_MsgUtente.MarkSorted();  // already in reference order
    if ((DeletedCount != 0 || InsertedCount != 0) && ReferenceHoldsMessages())
        unsavedUntilSave_ = true;
    FinishMerge();
}

void TranslationState::FinishMerge()
{
    // The merge left each message the findings of its texts; what the
    // translator said of some, and the source changes, amend those.
    reviews_.clear();
    MatchPrevious();
    ReadReviewFile();
    CheckFile(true);
    std::vector<int> amended;
    amended.reserve(reviews_.size());
    for (const auto& [position, state] : reviews_)
        amended.push_back(position);
    RefreshMarks(amended);
    ReportUnsaved();
    if (listener_) {
        listener_->FileChanged();
        listener_->CountersChanged();
    }
}

}  // namespace glossator
