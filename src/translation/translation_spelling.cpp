// Spelling: findings of a check outside the document, kept only for the
// messages it was asked about, and the words the translator ignores.
#include <algorithm>

#include "translation/text_tokens.h"
#include "translation/translation_state.h"

namespace glossator {

// A null check turns spelling off: CheckSpelling and TakeSpellingResults then return at once, and
// SpellingBatch hands out no tasks.
void TranslationState::SetSpellingCheck(std::shared_ptr<const OutsideCheck> check)
{
    SetOutsideCheck(spelling_, std::move(check));
}

// Also serves as the bounds test for its callers, which index both tables with the position once
// this has returned true. Messages in any status but done or modified, and those with a blank
// reference text, are not checked.
bool TranslationState::SpellingWanted(int position) const noexcept
{
    const auto at = static_cast<std::size_t>(position);
    const auto& reference = reference_.Messages().Entries();
    const auto& custom = custom_.Messages().Entries();
    if (position < 0 || at >= reference.size() || at >= custom.size())
        return false;
    const TMsgStatus status = custom[at].message.Status;
    return (status == msDone || status == msModified) && !text_tokens::IsBlank(reference[at].message.Text);
}

// Examines the messages on the spot, unlike SpellingBatch and TakeSpellingResults, which split the
// work so that it can run elsewhere. Listeners hear once, after the whole loop, and only of
// positions whose marks changed.
void TranslationState::CheckSpelling(const std::vector<int>& positions)
{
    const OutsideCheck* check = spelling_.Check();
    if (check == nullptr)
        return;
    // Taken before the loop touches any mark, so that CountersChanged is sent only when the totals
    // really differ.
    const MarkCounts before = CountMarks();
    const OutsideCheckContext context{IgnoredWords()};
    const int count = custom_.Messages().Count();
    std::vector<int> marked;
    for (const int position : positions) {
        // Checked is not the same as having a finding: a message examined without one is skipped
        // here too.
        if (spelling_.Checked(position) || !SpellingWanted(position))
            continue;
        const auto at = static_cast<std::size_t>(position);
        spelling_.Put(position,
                      check->Examine(fileKind_, reference_.Messages().Entries()[at].message.Text,
                                     custom_.Messages().Entries()[at].message.Text, context),
                      count);
        // Must be read before RefreshMarks, which updates the marks from the finding just put.
        const CheckMask was = Marks(position);
        RefreshMarks(position);
        if (Marks(position) != was)
            marked.push_back(position);
    }
    if (marked.empty())
        return;
    // The positions came in the caller's order; listeners get them ascending.
    std::sort(marked.begin(), marked.end());
    Notify([&](TranslationListener& listener) {
        listener.MarksChanged(marked);
        if (before != CountMarks())
            listener.CountersChanged();
    });
}

// Passing all positions is fine, since CheckSpelling itself skips those already checked or not
// wanted.
void TranslationState::CheckSpellingEverywhere()
{
    std::vector<int> positions(static_cast<std::size_t>(custom_.Messages().Count()));
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<int>(i);
    CheckSpelling(positions);
}

// The tasks own copies of the texts, so later edits to the tables do not reach them. The
// generation goes along for TakeSpellingResults to compare.
OutsideCheckBatch TranslationState::SpellingBatch() const
{
    OutsideCheckBatch batch;
    batch.generation = spelling_.Generation();
    batch.kind = fileKind_;
    batch.ignoredWords = IgnoredWords();
    if (spelling_.Check() == nullptr)
        return batch;
    for (int position = 0, count = custom_.Messages().Count(); position < count; ++position)
        if (!spelling_.Checked(position) && SpellingWanted(position)) {
            const auto at = static_cast<std::size_t>(position);
            batch.tasks.push_back({position, std::string(reference_.Messages().Entries()[at].message.Text),
                                   std::string(custom_.Messages().Entries()[at].message.Text)});
        }
    return batch;
}

// Stale results are stopped twice: the generation rejects a whole batch, and the translation text
// rejects a single message edited meanwhile. If one of ten messages was edited, the other nine
// results still count.
void TranslationState::TakeSpellingResults(std::uint64_t generation, const std::vector<OutsideCheckResult>& results)
{
    // Checked before a merge, another dictionary or other ignored words: nothing holds.
    if (spelling_.Check() == nullptr || generation != spelling_.Generation())
        return;
    const MarkCounts before = CountMarks();
    const int count = custom_.Messages().Count();
    std::vector<int> marked;
    for (const OutsideCheckResult& result : results) {
        // SpellingWanted has to come first, as it proves the position is within the table that is
        // indexed next.
        if (!SpellingWanted(result.position) ||
            custom_.Messages().Entries()[static_cast<std::size_t>(result.position)].message.Text != result.translation)
            continue;
        spelling_.Put(result.position, result.finding, count);
        const CheckMask was = Marks(result.position);
        RefreshMarks(result.position);
        if (Marks(result.position) != was)
            marked.push_back(result.position);
    }
    if (marked.empty())
        return;
    std::sort(marked.begin(), marked.end());
    Notify([&](TranslationListener& listener) {
        listener.MarksChanged(marked);
        if (before != CountMarks())
            listener.CountersChanged();
    });
}

void TranslationState::SetOutsideCheck(OutsideFindings& findings, std::shared_ptr<const OutsideCheck> check)
{
    // Collected before SetCheck, because these are the messages whose marks came from the old
    // check and need refreshing after it. The new check is not run here.
    const std::vector<int> had = findings.FoundPositions();
    const MarkCounts before = CountMarks();
    findings.SetCheck(std::move(check));
    for (const int position : had)
        RefreshMarks(position);
    if (!had.empty())
        Notify([&](TranslationListener& listener) {
            listener.MarksChanged(had);
            if (before != CountMarks())
                listener.CountersChanged();
        });
}

// Leaves marks and listeners to the caller, as SetWordIgnored shows by calling RefreshMarks after
// it.
void TranslationState::RecheckOutside(OutsideFindings& findings, int position)
{
    // Comes before the early return, so a message no longer wanted does not keep its old finding.
    findings.Unmark(position);
    const OutsideCheck* check = findings.Check();
    // Translated messages of a reference that says something.
    if (check == nullptr || !SpellingWanted(position))
        return;
    const auto at = static_cast<std::size_t>(position);
    findings.Put(position,
                 check->Examine(fileKind_, reference_.Messages().Entries()[at].message.Text,
                                custom_.Messages().Entries()[at].message.Text, OutsideCheckContext{IgnoredWords()}),
                 custom_.Messages().Count());
}

CheckMask TranslationState::SpellingMarks(int position) const noexcept
{
    return spelling_.FindingAt(position) ? CheckBit(CheckId::Spelling) : CheckMask{0};
}

void TranslationState::SetWordIgnored(const std::string& word, bool ignored)
{
    // The word set changes first, since RecheckOutside below reads the ignored words when it
    // examines a message.
    review_.SetWordIgnored(word, ignored);
    // Results on their way were found under the old words.
    spelling_.NewGeneration();
    // Ignoring can only clear findings; taking a word back can only add to
    // the messages checked that hold it.
    std::vector<int> again = spelling_.FoundPositions();
    // Messages with a finding are already in the list, so they are left out here to avoid
    // duplicates. The search is for a substring: taking back "art" also rechecks a message with
    // "start", which costs time but changes no result.
    if (!ignored)
        for (int position = 0, count = custom_.Messages().Count(); position < count; ++position)
            if (spelling_.Checked(position) && !spelling_.FindingAt(position) &&
                custom_.Messages().Entries()[static_cast<std::size_t>(position)].message.Text.find(word) !=
                    std::string_view::npos)
                again.push_back(position);
    // The added positions follow the found ones: 2, 7 and then 4 become 2, 4, 7.
    std::sort(again.begin(), again.end());
    const MarkCounts before = CountMarks();
    for (const int position : again) {
        RecheckOutside(spelling_, position);
        RefreshMarks(position);
    }
    // Sent without comparing marks and even when no message was rechecked, so a listener must cope
    // with an empty list.
    Notify([&](TranslationListener& listener) {
        listener.MarksChanged(again);
        if (before != CountMarks())
            listener.CountersChanged();
    });
}

}  // namespace glossator
