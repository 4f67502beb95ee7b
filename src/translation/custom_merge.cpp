// Merging a custom file against the reference.
#include <array>
#include <string>

#include "platform/key_index.h"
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
        : reference(state.reference_.Messages().Entries()),
          keyAt{&state},
          referenceIndex(reference.size(), keyAt),
          codec(customCodec),
          referenceCodec(state.reference_.Encoding().encoding),
          // Keys are bytes; a key beyond ASCII in a file of another encoding
          // is also looked for as the reference would spell it, so a
          // translation saved in its own encoding reads back.
          keysMayDiffer(state.custom_.Encoding().encoding.codePage != state.reference_.Encoding().encoding.codePage),
          lng(state.fileKind_ == fkLng),
          checkDup(lng && state.checkDup_),
          watchCharset(lng && state.custom_.Encoding().declared),
          // A key that stands in several sections of the reference matches
          // the line of its own section.
          sectioned(state.Sections().AnyQualified()),
          qualified(sectioned ? QualifiedIndex(state.reference_.Messages()) : QualifiedIndex())
    {
    }

    struct KeyAt {
        const TranslationState* state;
        std::string_view operator()(std::size_t i) const
        {
            return state->MatchForm(state->reference_.Messages().Entries()[i].key);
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
    custom_.Seed(reference_.Messages(), newTranslation);
    if (newTranslation)
        StartNewTranslation();
    else
        MatchCustomLines();
    FinishMerge();
}

bool TranslationState::TakeCustomFile(const std::string& path)
{
    const bool newTranslation = custom_.Read(path, fileKind_);
    // A load is a clean point; what the merge changed keeps it unsaved below.
    StartHistory();
    review_.Marks().Reset();
    // The reference is sorted at its first merge; from then on keys are
    // matched through their trimmed form, which needs no sorting again.
    if (!reference_.Messages().Sorted())
        PadKeys();
    return newTranslation;
}

void TranslationState::StartNewTranslation()
{
    // A new translation starts as a copy of the reference.
    unsavedUntilSave_ = ReferenceHoldsMessages();
    if (fileKind_ == fkLng)
        TakeHeaders(reference_.Lines(), reference_.Encoding());
}

void TranslationState::MatchCustomLines()
{
    const TextLines& lines = custom_.Lines();
    const TextCodec codec(custom_.Encoding().encoding);
    if (fileKind_ == fkLng)
        TakeHeaders(lines, custom_.Encoding());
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
    const auto& custom = custom_.Messages().Entries();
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
            section = Sections().Find(codec.Decode(name));
            if (section == KeySections::kUnqualified && context.keysMayDiffer && HasByteAbove127(name))
                section = Sections().Find(context.referenceCodec.Decode(name));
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
    custom_.SetMessagesInFile(static_cast<int>(pendingCount));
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
    TMsgElement* message = at >= 0 ? custom_.Messages().Objects(static_cast<int>(at)) : nullptr;
    if (context.checkDup && message && message->Status != msNone)
        return;  // "Check dup": a repeated key is skipped without a count
    if (!message || message->Status != msNone) {
        custom_.CountDeleted();  // unknown key, or a repeat that will not be written
        return;
    }
    const std::string_view raw = context.lng ? Unquote(line.value) : line.value;
    const std::string_view text = DecodedText(raw, context.codec, custom_.Texts());
    // The Charset check learns from the decoding.
    if (text.data() != raw.data() && context.watchCharset)
        custom_.NoteDecodedText(raw, context.codec.Encoding().IsUtf8());
    message->Status = text == message->Text ? msToDo : msDone;
    // Checked while both texts are at hand; a text the same as its reference has no findings.
    if (message->Status == msDone)
        review_.Marks().Set(message->Marks, CheckMessage(fileKind_, message->Text, text));
    message->Text = text;
    // The save finds the message under the reference's spelling.
    if (!matchedRespelled)
        custom_.Messages().SetKey(static_cast<int>(at), line.rawKey);
}

void TranslationState::CountInserted()
{
    // Messages no line filled are new.
    custom_.CountInserted();
    if ((DeletedCount() != 0 || InsertedCount() != 0) && ReferenceHoldsMessages())
        unsavedUntilSave_ = true;
}

void TranslationState::FinishMerge()
{
    // The merge left each message the findings of its texts; what the
    // translator said of some, and the source changes, amend those.
    review_.ClearReviews();
    spelling_.Forget();
    CheckAcrossMessages();
    MatchPrevious();
    review_.ReadFile(ReviewFilePath(), [this](std::string_view key, const std::optional<std::string>& section) {
        return PositionOfKey(key, section);
    });
    CheckFile(true);
    std::vector<int> amended;
    amended.reserve(review_.Reviews().size());
    for (const auto& [position, state] : review_.Reviews())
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
