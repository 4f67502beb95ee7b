// Findings of the checks, accepted findings and reviewed source changes.
#include <algorithm>

#include "platform/text_codec.h"
#include "translation/file_checks.h"
#include "translation/message_status.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

// FNV-1a: stable across runs and builds, since review files keep it.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull) noexcept
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

std::uint64_t TextHash(std::string_view text) noexcept { return Fnv1a(text); }

std::uint64_t TextsHash(std::string_view reference, std::string_view translation) noexcept
{
    // The separator keeps "ab"+"c" apart from "a"+"bc".
    return Fnv1a(translation, Fnv1a(std::string_view("\0", 1), Fnv1a(reference)));
}

bool TranslationState::InFilter(int position, int filterItem) const noexcept
{
    switch (filterItem) {
    case 0:
        return true;
    case kWarningsFilter:
        return (Marks(position) & MessageMarks::kFindings) != 0;
    case kSourceChangedFilter:
        return (Marks(position) & MessageMarks::kChanged) != 0;
    default: {
        const auto& custom = customMessages_.Entries();
        return position >= 0 && static_cast<std::size_t>(position) < custom.size() &&
               custom[static_cast<std::size_t>(position)].message.Status == filterItem;
    }
    }
}

std::vector<Finding> TranslationState::DescribeFindings(int position) const
{
    const CheckMask shown = Marks(position) & MessageMarks::kFindings;
    if (shown == 0)
        return {};
    std::vector<Finding> findings = DescribeMessageFindings(
        fileKind_, referenceMessages_.Entries()[static_cast<std::size_t>(position)].message.Text,
        customMessages_.Entries()[static_cast<std::size_t>(position)].message.Text, endings_);
    std::erase_if(findings, [shown](const Finding& f) { return (shown & CheckBit(f.check)) == 0; });
    if (shown & CheckBit(CheckId::Inconsistent))
        findings.push_back(DescribeInconsistency(position));
    return findings;
}

void TranslationState::RefreshMarks(int position)
{
    const auto at = static_cast<std::size_t>(position);
    const auto& reference = referenceMessages_.Entries();
    const auto& custom = customMessages_.Entries();
    if (at >= reference.size() || at >= custom.size())
        return;
    const TMsgElement& message = custom[at].message;
    CheckMask marks = 0;
    if (message.Status != msNew) {
        const std::string_view referenceText = reference[at].message.Text;
        marks = CheckMessage(fileKind_, referenceText, message.Text, endings_) | AcrossMarks(position);
        const auto review = reviews_.empty() ? reviews_.end() : reviews_.find(position);
        if (review != reviews_.end() && marks != 0 && review->second.accepted != 0 &&
            review->second.acceptedHash == TextsHash(referenceText, message.Text))
            marks &= static_cast<CheckMask>(~review->second.accepted);
        if (PreviousText(position)) {
            const bool reviewed = review != reviews_.end() && review->second.reviewed &&
                                  review->second.reviewedHash == TextHash(referenceText);
            if (!reviewed)
                marks |= MessageMarks::kChanged;
        }
    }
    marks_.Set(customMessages_.Objects(position)->Marks, marks);
}

void TranslationState::AmendMarks(std::vector<int> positions)
{
    // Only messages with a source change or a review state differ from
    // the findings of their texts.
    for (const auto& [position, text] : previousTexts_)
        positions.push_back(position);
    for (const int position : positions)
        RefreshMarks(position);
}

std::optional<TEditRecord::ReviewChange> TranslationState::AcceptFindings(int position) const
{
    const CheckMask findings = Marks(position) & MessageMarks::kFindings;
    if (findings == 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(position);
    TEditRecord::ReviewChange change{position, ReviewOf(position), ReviewOf(position)};
    const std::string_view referenceText = referenceMessages_.Entries()[at].message.Text;
    const std::string_view text = customMessages_.Entries()[at].message.Text;
    // Every finding the texts have now, including those accepted before.
    change.after.accepted = CheckMessage(fileKind_, referenceText, text, endings_) | AcrossMarks(position);
    change.after.acceptedHash = TextsHash(referenceText, text);
    return change;
}

std::optional<TEditRecord::ReviewChange> TranslationState::ReviewSource(int position) const
{
    if ((Marks(position) & MessageMarks::kChanged) == 0)
        return std::nullopt;
    TEditRecord::ReviewChange change{position, ReviewOf(position), ReviewOf(position)};
    change.after.reviewed = true;
    change.after.reviewedHash =
        TextHash(referenceMessages_.Entries()[static_cast<std::size_t>(position)].message.Text);
    return change;
}

void TranslationState::SetReview(int position, const ReviewState& state)
{
    if (state.Empty())
        reviews_.erase(position);
    else
        reviews_[position] = state;
}

ReviewState TranslationState::ReviewOf(int position) const
{
    const auto held = reviews_.find(position);
    return held == reviews_.end() ? ReviewState{} : held->second;
}

std::vector<std::pair<int, ReviewState>> TranslationState::ReviewStates() const
{
    // Only what still holds: a state whose texts changed since says nothing.
    std::vector<std::pair<int, ReviewState>> states;
    const auto& reference = referenceMessages_.Entries();
    const auto& custom = customMessages_.Entries();
    for (const auto& [position, held] : reviews_) {
        const auto at = static_cast<std::size_t>(position);
        if (at >= reference.size() || at >= custom.size())
            continue;
        ReviewState state = held;
        if (state.accepted != 0 && state.acceptedHash != TextsHash(reference[at].message.Text, custom[at].message.Text))
            state.accepted = 0, state.acceptedHash = 0;
        if (state.reviewed && state.reviewedHash != TextHash(reference[at].message.Text))
            state.reviewed = false, state.reviewedHash = 0;
        if (!state.Empty())
            states.emplace_back(position, state);
    }
    std::sort(states.begin(), states.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return states;
}

int TranslationState::PositionOfKey(std::string_view key, const std::optional<std::string>& section) const
{
    if (!section)
        return customMessages_.IndexOf(key, KeySections::kUnqualified);
    // Above the first section has no name; "[]" names a section of its own where the reference has one.
    const std::uint32_t found = sections_.Find(*section);
    return customMessages_.IndexOf(key,
                                 found == KeySections::kUnqualified && section->empty() ? KeySections::kAboveFirst : found);
}

int TranslationState::LangOptionsPosition(std::string_view key) const
{
    const int at = PositionOfKey(key, std::nullopt);
    return at >= 0 ? at : PositionOfKey(key, std::string("LangOptions"));
}

void TranslationState::CheckFile(bool asRead)
{
    if (fileKind_ == fkLng) {
        // A save writes the texts as the Charset header says.
        const LngCharsetFacts facts{Charset(), asRead && customEncoding_.declared, readTexts_.beyondAscii,
                                    readTexts_.wellFormedUtf8};
        fileFindings_ = CheckCharset(facts);
    } else if (fileKind_ == fkIsl && !customMessages_.Empty()) {
        const auto& custom = customMessages_.Entries();
        IslLangOptions options;
        // A value the translation lacks is the reference's, not the file's.
        if (const int at = LangOptionsPosition("LanguageID"); at >= 0 && custom[static_cast<std::size_t>(at)].message.Status != msNew)
            options.languageId = custom[static_cast<std::size_t>(at)].message.Text;
        if (const int at = LangOptionsPosition("LanguageCodePage"); at >= 0 && custom[static_cast<std::size_t>(at)].message.Status != msNew)
            options.languageCodePage = custom[static_cast<std::size_t>(at)].message.Text;
        if (!WrittenEncoding().IsUtf8())
            options.ansiBeyondAscii = std::any_of(custom.begin(), custom.end(), [](const TMsgList::Entry& entry) {
                return HasByteAbove127(entry.message.Text);
            });
        options.textsConvertTo = [this, &custom, asRead](int page) {
            // Texts just read from that page go back into it: reading chose
            // the page only when the whole file went there and back.
            if (asRead && page == customEncoding_.encoding.codePage)
                return true;
            const TextCodec codec(TextEncoding{page, false});
            std::string bytes;
            for (const TMsgList::Entry& entry : custom) {
                bytes.clear();
                if (!codec.Append(bytes, entry.message.Text))
                    return false;
            }
            return true;
        };
        fileFindings_ = CheckLangOptions(options);
    } else {
        fileFindings_.clear();
    }
}

void TranslationState::MessagesEdited(const std::vector<int>& positions, MarkCounts before)
{
    bool fileValues = false;
    for (const int position : positions) {
        RefreshMarks(position);
        if (fileKind_ == fkIsl) {
            const std::string_view key = MatchForm(customMessages_.Entries()[static_cast<std::size_t>(position)].key);
            fileValues = fileValues || key == "LanguageID" || key == "LanguageCodePage";
        }
    }
    if (fileValues)
        CheckFile(false);
    const std::optional<std::vector<int>> marked = RecheckAcrossMessages(positions);
    const bool counters = before != CountMarks() || fileValues;
    Notify([&](TranslationListener& listener) {
        listener.MessagesChanged(positions, editOrigin_);
        listener.MarksChanged(marked.value_or(std::vector<int>{}));
        if (counters)
            listener.CountersChanged();
    });
}

}  // namespace glossator
