// Findings of the checks, accepted findings, reviewed source changes and the previous reference.
#include <algorithm>

#include "platform/text_codec.h"
#include "translation/file_checks.h"
#include "translation/message_status.h"
#include "translation/translation_state.h"

namespace glossator {

// Item 0 lets everything through, two named items test the marks, and any other number is compared
// with the message's status. A position outside the table fails that last test instead of reading
// past the end.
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
        const auto& custom = custom_.Messages().Entries();
        return position >= 0 && static_cast<std::size_t>(position) < custom.size() &&
               custom[static_cast<std::size_t>(position)].message.Status == filterItem;
    }
    }
}

// The stored marks decide what is shown, and the descriptions are worked out afresh from the
// texts. Both lists are indexed by the same position, so the tables must be merged.
std::vector<Finding> TranslationState::DescribeFindings(int position) const
{
    const CheckMask shown = Marks(position) & MessageMarks::kFindings;
    if (shown == 0)
        return {};
    std::vector<Finding> findings = DescribeMessageFindings(
        fileKind_, reference_.Messages().Entries()[static_cast<std::size_t>(position)].message.Text,
        custom_.Messages().Entries()[static_cast<std::size_t>(position)].message.Text, endings_);
    // The texts still yield findings the translator has accepted. Their bits are gone from the
    // marks, so they drop out here.
    std::erase_if(findings, [shown](const Finding& f) { return (shown & CheckBit(f.check)) == 0; });
    if (shown & CheckBit(CheckId::Inconsistent))
        findings.push_back(DescribeInconsistency(position));
    if (const Finding* spelling = spelling_.FindingAt(position); spelling && (shown & CheckBit(CheckId::Spelling)))
        findings.push_back(*spelling);
    if (const Finding* glossary = glossary_.FindingAt(position); glossary && (shown & CheckBit(CheckId::Glossary)))
        findings.push_back(*glossary);
    return findings;
}

// Builds the marks anew from the texts, the checks' findings and the review state, so it can be
// called any number of times. Whoever changes one of these inputs must call it afterwards. The
// order counts: accepted findings come off first, then the source change and the fill mark are
// added, where an acceptance cannot remove them.
void TranslationState::RefreshMarks(int position)
{
    const auto at = static_cast<std::size_t>(position);
    const auto& reference = reference_.Messages().Entries();
    const auto& custom = custom_.Messages().Entries();
    if (at >= reference.size() || at >= custom.size())
        return;
    const TMsgElement& message = custom[at].message;
    // A New message keeps this zero, as there is no translation to judge.
    CheckMask marks = 0;
    if (message.Status != msNew) {
        const std::string_view referenceText = reference[at].message.Text;
        marks = CheckMessage(fileKind_, referenceText, message.Text, endings_) | AcrossMarks(position) |
                SpellingMarks(position) | GlossaryMarks(position);
        // Accepted bits come off only while the hash of both texts still matches. With punctuation
        // and spelling found and punctuation accepted, spelling remains; after an edit of the text
        // both show again, and undoing that edit hides punctuation once more.
        const auto& reviews = review_.Reviews();
        const auto review = reviews.empty() ? reviews.end() : reviews.find(position);
        if (review != reviews.end() && marks != 0 && review->second.accepted != 0 &&
            review->second.acceptedHash == TextsHash(referenceText, message.Text))
            marks &= static_cast<CheckMask>(~review->second.accepted);
        // The review of a source change is bound to the reference text alone, so editing the
        // translation does not bring the mark back, while another reference text does.
        if (PreviousText(position)) {
            const bool reviewed = review != reviews.end() && review->second.reviewed &&
                                  review->second.reviewedHash == TextHash(referenceText);
            if (!reviewed)
                marks |= MessageMarks::kChanged;
        }
        // Bound to both texts, so editing a filled text drops its mark although the review state
        // still holds it.
        if (review != reviews.end() && review->second.filled != 0 &&
            review->second.filledHash == TextsHash(referenceText, message.Text))
            marks |= review->second.filled & MessageMarks::kFilled;
    }
    review_.Marks().Set(custom_.Messages().Objects(position)->Marks, marks);
}

// A position listed twice is merely refreshed twice, with the same result.
void TranslationState::AmendMarks(std::vector<int> positions)
{
    // Only messages with a source change or a review state differ from
    // the findings of their texts.
    for (const auto& [position, text] : review_.Previous().ChangedTexts())
        positions.push_back(position);
    for (const int position : positions)
        RefreshMarks(position);
}

// Changes nothing itself: Edit stores the returned state and keeps it for undo. Nothing comes back
// when no finding is showing.
std::optional<TEditRecord::ReviewChange> TranslationState::AcceptFindings(int position) const
{
    const CheckMask findings = Marks(position) & MessageMarks::kFindings;
    if (findings == 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(position);
    // Both sides start as the present state, so a reviewed source change or a fill mark survives
    // the acceptance.
    TEditRecord::ReviewChange change{position, ReviewOf(position), ReviewOf(position)};
    const std::string_view referenceText = reference_.Messages().Entries()[at].message.Text;
    const std::string_view text = custom_.Messages().Entries()[at].message.Text;
    // Every finding the texts have now, including those accepted before.
    change.after.accepted =
        CheckMessage(fileKind_, referenceText, text, endings_) | AcrossMarks(position) | SpellingMarks(position) |
        GlossaryMarks(position);
    // This mask replaces the earlier one. Had it been taken from the visible marks, a finding
    // accepted before would be missing from it and show up again.
    change.after.acceptedHash = TextsHash(referenceText, text);
    return change;
}

// Works from the stored marks, so a text just edited needs its RefreshMarks first, as Edit does;
// otherwise a message that was New would show no source change yet.
std::optional<TEditRecord::ReviewChange> TranslationState::ReviewSource(int position) const
{
    const bool changed = (Marks(position) & MessageMarks::kChanged) != 0;
    // A fill's mark goes too, held or not: the text it was bound to may have changed meanwhile.
    const ReviewState before = ReviewOf(position);
    if (!changed && before.filled == 0)
        return std::nullopt;
    TEditRecord::ReviewChange change{position, before, before};
    if (changed) {
        change.after.reviewed = true;
        change.after.reviewedHash =
            TextHash(reference_.Messages().Entries()[static_cast<std::size_t>(position)].message.Text);
    }
    // Cleared together with the hash, so that no stale hash makes two otherwise equal states
    // differ.
    change.after.filled = 0;
    change.after.filledHash = 0;
    return change;
}

// Must be called with the filled text already in the table, since the hash is taken from there.
// Filling the same text with the same mark again gives no change.
std::optional<TEditRecord::ReviewChange> TranslationState::MarkFilled(int position, CheckId mark) const
{
    const auto at = static_cast<std::size_t>(position);
    TEditRecord::ReviewChange change{position, ReviewOf(position), ReviewOf(position)};
    change.after.filled = CheckBit(mark) & MessageMarks::kFilled;
    change.after.filledHash = TextsHash(reference_.Messages().Entries()[at].message.Text,
                                        custom_.Messages().Entries()[at].message.Text);
    if (change.after == change.before)
        return std::nullopt;
    return change;
}

int TranslationState::PositionOfKey(std::string_view key, const std::optional<std::string>& section) const
{
    const TMsgList& custom = custom_.Messages();
    // Without a section the key is looked up as unqualified, which is not the same as the empty
    // section name handled below.
    if (!section)
        return custom.IndexOf(key, KeySections::kUnqualified);
    // Above the first section has no name; "[]" names a section of its own where the reference has one.
    const std::uint32_t found = Sections().Find(*section);
    // With the section name "" and no section of that name, the key is sought above the first
    // section. An unknown name such as "Foo" keeps the unqualified value that Find returned.
    return custom.IndexOf(key,
                                 found == KeySections::kUnqualified && section->empty() ? KeySections::kAboveFirst : found);
}

// The key as it stands without a section goes first, then the one in LangOptions; the result is
// negative when neither is there.
int TranslationState::LangOptionsPosition(std::string_view key) const
{
    const int at = PositionOfKey(key, std::nullopt);
    return at >= 0 ? at : PositionOfKey(key, std::string("LangOptions"));
}

// asRead tells that the texts are as they came from the file, so the encoding they were read with
// may count as evidence. After an edit it is false. Each path sets the file findings, so earlier
// ones do not linger.
void TranslationState::CheckFile(bool asRead)
{
    if (fileKind_ == fkLng) {
        // A save writes the texts as the Charset header says.
        const LngCharsetFacts facts{Charset(), asRead && custom_.Encoding().declared, custom_.TextsBeyondAscii(),
                                    custom_.TextsWellFormedUtf8()};
        review_.SetFileFindings(CheckCharset(facts));
    } else if (fileKind_ == fkIsl && !custom_.Messages().Empty()) {
        const auto& custom = custom_.Messages().Entries();
        IslLangOptions options;
        // A value the translation lacks is the reference's, not the file's.
        if (const int at = LangOptionsPosition("LanguageID"); at >= 0 && custom[static_cast<std::size_t>(at)].message.Status != msNew)
            options.languageId = custom[static_cast<std::size_t>(at)].message.Text;
        if (const int at = LangOptionsPosition("LanguageCodePage"); at >= 0 && custom[static_cast<std::size_t>(at)].message.Status != msNew)
            options.languageCodePage = custom[static_cast<std::size_t>(at)].message.Text;
        // Bytes beyond ASCII matter here only when a save would not write UTF-8; otherwise the
        // option keeps its default.
        if (!WrittenEncoding().IsUtf8())
            options.ansiBeyondAscii = std::any_of(custom.begin(), custom.end(), [](const TMsgList::Entry& entry) {
                return HasByteAbove127(entry.message.Text);
            });
        // Handed over as a function because trying each text against a code page is costly; it
        // stops at the first text that does not convert.
        options.textsConvertTo = [this, &custom, asRead](int page) {
            // Texts just read from that page go back into it: reading chose
            // the page only when the whole file went there and back.
            if (asRead && page == custom_.Encoding().encoding.codePage)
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
        review_.SetFileFindings(CheckLangOptions(options));
    } else {
        review_.SetFileFindings({});
    }
}

// Expects the texts, statuses and review states to be in place and the counts to be from before
// the marks changed. The outside checks run first because RefreshMarks reads their findings.
void TranslationState::MessagesEdited(const std::vector<int>& positions, MarkCounts before)
{
    bool fileValues = false;
    for (const int position : positions) {
        RecheckOutside(spelling_, position);
        RecheckOutside(glossary_, position);
        RefreshMarks(position);
        if (fileKind_ == fkIsl) {
            const std::string_view key = MatchForm(custom_.Messages().Entries()[static_cast<std::size_t>(position)].key);
            // These two values feed CheckFile, so an edit of either has the file findings worked
            // out again.
            fileValues = fileValues || key == "LanguageID" || key == "LanguageCodePage";
        }
    }
    if (fileValues)
        CheckFile(false);
    // Runs after the loop and may refresh further messages whose consistency with the edited ones
    // changed, so the counters are compared only afterwards.
    const std::optional<std::vector<int>> marked = RecheckAcrossMessages(positions);
    const bool counters = before != CountMarks() || fileValues;
    Notify([&](TranslationListener& listener) {
        listener.MessagesChanged(positions, editOrigin_);
        // No value means the language's ending rules changed and the whole file was refreshed; it
        // becomes the empty list, which listeners read as all marks.
        listener.MarksChanged(marked.value_or(std::vector<int>{}));
        if (counters)
            listener.CountersChanged();
    });
}

void TranslationState::WriteReviewFile()
{
    review_.WriteFile(ReviewFilePath(), reference_.Messages(), custom_.Messages(), Sections());
}

void TranslationState::LoadPrevious(const std::string& path)
{
    review_.Previous().Load(path, fileKind_, identifierKind_);
    RematchPrevious();
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

void TranslationState::ClearPrevious()
{
    review_.Previous().Clear();
    RematchPrevious();
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

void TranslationState::RematchPrevious()
{
    // Collected before MatchPrevious replaces the list, or messages no longer changed would keep
    // their mark. With 3 and 8 before and 8 and 12 after, 3 is cleared and 12 marked, because
    // AmendMarks adds the new ones.
    std::vector<int> wereChanged;
    wereChanged.reserve(review_.Previous().ChangedTexts().size());
    for (const auto& [position, text] : review_.Previous().ChangedTexts())
        wereChanged.push_back(position);
    MatchPrevious();
    AmendMarks(std::move(wereChanged));
    Notify([](TranslationListener& listener) {
        listener.MarksChanged({});
        listener.CountersChanged();
    });
}

void TranslationState::MatchPrevious()
{
    // Equal counts are taken to mean that both tables line up position by position.
    const bool merged = custom_.Messages().Count() == reference_.Messages().Count();
    review_.Previous().Match(reference_, merged, fileKind_, identifierKind_);
}

}  // namespace glossator
