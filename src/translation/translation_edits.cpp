// The document's one edit path, and undo and redo over its history.
#include <algorithm>
#include <functional>
#include <new>

#include "platform/platform_error.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator {

namespace {

// Callers rely on the ascending order: RecheckAcrossMessages merges the list with set_union, and
// DescribeEdit takes the front as the message to name. One message can stand in both lists, as a
// filled text and its mark do, so texts at 7 and 3 with a review at 7 give 3, 7.
std::vector<int> PositionsOf(const TEditRecord& record)
{
    std::vector<int> positions;
    positions.reserve(record.messages.size() + record.reviews.size());
    for (const auto& change : record.messages)
        positions.push_back(change.position);
    for (const auto& change : record.reviews)
        positions.push_back(change.position);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

const char* FieldName(THeaderField field)
{
    switch (field) {
    case THeaderField::LanguageCode:
        return "Language Code";
    case THeaderField::LanguageName:
        return "Language Name";
    default:
        return "Charset";
    }
}

std::string MessagesCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " message" : " messages");
}

}  // namespace

// Each branch works out what would really change, tells the clean point the value from before, and
// pushes a record that Apply can run either way. An edit that changes no text, status or review
// state leaves no record and returns before the notifications.
void TranslationState::Edit(TranslationEdit edit, const void* origin)
{
    if (readOnly_)
        return;
    // The notifications of this edit name who made it; undo and redo name nobody.
    struct OriginScope {
        const void*& slot;
        const void* before;
        OriginScope(const void*& s, const void* origin) : slot(s), before(s) { slot = origin; }
        // The former value comes back on every way out, early returns and exceptions included, so
        // an Edit made by a listener inside this one leaves the outer origin as it was.
        ~OriginScope() { slot = before; }
        OriginScope(const OriginScope&) = delete;
        OriginScope& operator=(const OriginScope&) = delete;
    } scope(editOrigin_, origin);
    if (edit.kind == TranslationEdit::Kind::HeaderField) {
        EditHeaderField(edit);
    } else if (edit.kind == TranslationEdit::Kind::IgnoreWord) {
        if (edit.value.empty() || IgnoredWords().contains(edit.value))
            return;
        TEditRecord record;
        record.kind = edit.kind;
        record.newValue = edit.value;
        PushEdit(std::move(record));
        // The test above showed the word was not ignored, so false is its state before this edit.
        cleanPoint_.TouchWord(edit.value, false);
        SetWordIgnored(edit.value, true);
    } else {
        TEditRecord record;
        record.kind = edit.kind;
        record.messages.reserve(edit.texts.size());
        // Counted before the loop, because RefreshMarks below may already change marks;
        // MessagesEdited compares against this to decide whether the counters changed.
        const MarkCounts before = CountMarks();
        cleanPoint_.Expect(edit.texts.size());
        for (const TranslationEdit::NewText& change : edit.texts) {
            // Confirming a text unchanged reviews it and leaves its status.
            if (edit.review && custom_.Messages().Objects(change.position)->Text == SingleLineText(change.text))
                continue;
            TEditRecord::MessageChange applied = custom_.SetText(change);
            // The same text still counts as a change when its status moves. The record keeps both
            // old values, since the message itself already holds the new ones here.
            if (applied.oldText != applied.newText || applied.oldStatus != applied.newStatus) {
                cleanPoint_.Touch(applied.position, applied.oldText, applied.oldStatus);
                record.messages.push_back(applied);
                // A New message edited may now carry a change to review.
                if (edit.review)
                    RefreshMarks(change.position);
            }
        }
        if (edit.kind == TranslationEdit::Kind::Accept) {
            // An Accept carries no texts, so the loop above did nothing and the findings are those
            // of the text as it stands.
            if (auto change = AcceptFindings(edit.position))
                record.reviews.push_back(*change);
        } else if (edit.kind == TranslationEdit::Kind::Recovery) {
            for (const auto& [position, state] : edit.reviews)
                if (ReviewOf(position) != state)
                    record.reviews.push_back({position, ReviewOf(position), state});
        } else if (edit.kind == TranslationEdit::Kind::Fill) {
            // Goes over the applied changes, not the requested ones, so a text that changed
            // nothing gets no mark. It has to follow SetText, because the mark is bound to a hash
            // of the new text.
            for (const auto& applied : record.messages)
                if (auto marked = MarkFilled(applied.position, edit.mark))
                    record.reviews.push_back(*marked);
        } else if (edit.review) {
            // Goes over the requested texts, since a message confirmed unchanged was skipped above
            // and is missing from the record, yet its source change is still to be reviewed.
            for (const TranslationEdit::NewText& change : edit.texts)
                if (auto reviewed = ReviewSource(change.position))
                    record.reviews.push_back(*reviewed);
            if (edit.position >= 0)
                if (auto reviewed = ReviewSource(edit.position))
                    record.reviews.push_back(*reviewed);
        }
        // The functions above only work out the changes; they take effect here, before
        // MessagesEdited, whose RefreshMarks reads the review states.
        for (const auto& change : record.reviews) {
            cleanPoint_.TouchReview(change.position, change.before);
            review_.SetReview(change.position, change.after);
        }
        if (record.messages.empty() && record.reviews.empty())
            return;  // the same text again, already Modified: no change
        // Taken now because the record is moved away on the next line.
        const std::vector<int> positions = PositionsOf(record);
        PushEdit(std::move(record));
        MessagesEdited(positions, before);
    }
    ReportUnsaved();
    Notify([&](TranslationListener& listener) { listener.HistoryChanged(); });
}

void TranslationState::EditHeaderField(const TranslationEdit& edit)
{
    // A copy, since the call below overwrites the field. The new value is read back from the
    // document instead of taken from the edit, so the record holds what the header really has.
    const std::string old = HeaderField(edit.field);
    SetHeaderField(edit.field, edit.value);
    const std::string& now = HeaderField(edit.field);
    if (now != old)
        HeaderFieldEdited();
    // Before a translation is opened there is nothing to lose: its merge is the clean point.
    if (now == old || CustomPath().empty())
        return;
    cleanPoint_.TouchHeader(edit.field, old);
    // The keystrokes of one visit of a field are one edit; typing back to the
    // old value leaves none.
    if (TEditRecord* last = history_.OpenLast(); last && edit.visit != 0 &&
                                                 last->kind == TranslationEdit::Kind::HeaderField &&
                                                 last->field == edit.field && last->visit == edit.visit) {
        // Only the new value moves on; the old one stays that of the visit's start. Typing "it",
        // "i", "id" in visit 7 leaves one record from "it" to "id", and going back to "it" drops
        // it. Visit 0 is excluded above, so such edits each get a record.
        last->newValue = now;
        if (last->newValue == last->oldValue)
            history_.DropLast();
        return;
    }
    TEditRecord record;
    record.kind = TranslationEdit::Kind::HeaderField;
    record.field = edit.field;
    record.oldValue = old;
    record.newValue = now;
    record.visit = edit.visit;
    PushEdit(std::move(record));
}

void TranslationState::PushEdit(TEditRecord record)
{
    // Push reports how many bytes of text it released, and they add up until a compaction. The
    // threshold is the larger of the two shares: with a budget of 400 and 1000 bytes in use it is
    // max(100, 500), so 500. The test for more than zero keeps an empty arena from being compacted
    // at each push.
    releasedTextBytes_ += history_.Push(std::move(record));
    // A compaction copies every text still in use, so it waits until at
    // least half the arena, or a quarter of the budget, may be free: its
    // cost stays in proportion to what the edits stored.
    if (releasedTextBytes_ >= std::max(history_.Budget() / 4, custom_.Texts().BytesUsed() / 2) &&
        releasedTextBytes_ > 0) {
        // The record is already in the history, so running out of memory here must not fail the
        // edit. The released count is kept, and the next push tries again.
        try {
            CompactEditTexts();
        } catch (const std::bad_alloc&) {
            // Nothing moved: the texts stay where they are until the next try.
        }
    }
}

// Collects each view into the arena from the messages, the history and the clean point, copies the
// texts to a new arena and points the views there. Whatever else holds a view of an edit text must
// be added to the collecting, or it dangles once the old arena is replaced.
void TranslationState::CompactEditTexts()
{
    std::vector<std::string_view*> views;
    const auto collect = [&](std::string_view& text) {
        // Texts outside this arena, such as those in the file buffers, stay where they are.
        if (!custom_.Texts().Holds(text.data()))
            return;
        if (text.empty())
            text = std::string_view();  // no view left into freed memory
        else
            views.push_back(&text);
    };
    for (int i = 0, count = custom_.Messages().Count(); i < count; ++i)
        collect(custom_.Messages().Objects(i)->Text);
    history_.ForEachText(collect);
    cleanPoint_.ForEachText(collect);
    // Views of one stored text (or of parts of it) come together, the widest first.
    std::sort(views.begin(), views.end(), [](const std::string_view* a, const std::string_view* b) {
        // std::less orders pointers into separate blocks too, where a plain < promises nothing.
        return std::less<>()(a->data(), b->data()) || (a->data() == b->data() && a->size() > b->size());
    });
    // Copied first, the views changed after: a failed copy leaves every view as it was.
    Arena kept;
    std::vector<const char*> moved(views.size());
    const char* runStart = nullptr;
    const char* runEnd = nullptr;
    const char* copied = nullptr;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const char* data = views[i]->data();
        // A view that ends inside the current run shares its copy; one that reaches past it starts
        // a new run. With views 100 to 140, 110 to 120 and 130 to 150, the first is copied, the
        // second becomes that copy plus 10, and the third gets a copy of its own. Empty views were
        // left out, so a view that starts at or after the run's end also reaches past it.
        if (!runStart || std::less<>()(runEnd, data + views[i]->size())) {
            runStart = data;
            runEnd = data + views[i]->size();
            copied = kept.Store(*views[i]).data();
        }
        moved[i] = copied + (data - runStart);
    }
    for (std::size_t i = 0; i < views.size(); ++i)
        *views[i] = std::string_view(moved[i], views[i]->size());
    // The views already point into the new arena's storage, so the move has to keep its addresses.
    // The old texts go here, after the last view has left them.
    custom_.Texts() = std::move(kept);
    releasedTextBytes_ = 0;
}

const TEditRecord* TranslationState::Undo()
{
    if (readOnly_ || !history_.CanUndo())
        return nullptr;
    // The history steps before Apply runs, so that ReportUnsaved and the listeners, called at its
    // end, see the new place in the history.
    const TEditRecord& record = history_.StepBack();
    Apply(record, false);
    return &record;
}

const TEditRecord* TranslationState::Redo()
{
    if (readOnly_ || !history_.CanRedo())
        return nullptr;
    const TEditRecord& record = history_.StepForward();
    Apply(record, true);
    return &record;
}

// Every branch gives the clean point the present value before it overwrites it, in both
// directions, because an undo can lead away from the saved state just as an edit does.
void TranslationState::Apply(const TEditRecord& record, bool forward)
{
    if (record.kind == TranslationEdit::Kind::IgnoreWord) {
        cleanPoint_.TouchWord(record.newValue, IgnoredWords().contains(record.newValue));
        SetWordIgnored(record.newValue, forward);
    } else if (record.kind == TranslationEdit::Kind::HeaderField) {
        cleanPoint_.TouchHeader(record.field, HeaderField(record.field));
        SetHeaderField(record.field, forward ? record.newValue : record.oldValue);
        HeaderFieldEdited();
    } else {
        cleanPoint_.Expect(record.messages.size());
        // A record may change one message twice, from A to B and then from B to C. Undone in
        // reverse it passes B and ends at A; in the forward order it would stop at B.
        const auto put = [this, forward](const TEditRecord::MessageChange& change) {
            TMsgElement* message = custom_.Messages().Objects(change.position);
            // In the order applied, a message's first change meets it as it stands.
            cleanPoint_.Touch(change.position, message->Text, message->Status);
            message->Text = forward ? change.newText : change.oldText;
            message->Status = forward ? change.newStatus : change.oldStatus;
        };
        // Backwards, later changes of a message come off first.
        if (forward)
            std::for_each(record.messages.begin(), record.messages.end(), put);
        else
            std::for_each(record.messages.rbegin(), record.messages.rend(), put);
        // The texts are already put back, but no mark has been touched yet, so these are still the
        // counts from before.
        const MarkCounts before = CountMarks();
        for (const auto& change : record.reviews) {
            cleanPoint_.TouchReview(change.position, ReviewOf(change.position));
            review_.SetReview(change.position, forward ? change.after : change.before);
        }
        MessagesEdited(PositionsOf(record), before);
    }
    ReportUnsaved();
    Notify([&](TranslationListener& listener) { listener.HistoryChanged(); });
}

std::string TranslationState::DescribeEdit(const TEditRecord& record) const
{
    switch (record.kind) {
    case TranslationEdit::Kind::HeaderField:
        return std::string("edit of ") + FieldName(record.field);
    case TranslationEdit::Kind::ReplaceAll:
        return "Replace All (" + MessagesCount(record.messages.size()) + ")";
    case TranslationEdit::Kind::Import:
        return "import (" + MessagesCount(record.messages.size()) + ")";
    case TranslationEdit::Kind::Fill:
        return "fill (" + MessagesCount(record.messages.size()) + ")";
    case TranslationEdit::Kind::Recovery:
        // A recovery may hold review states without texts, so it counts distinct messages: texts
        // for 2 and 5 with reviews for 5 and 9 make 3 messages.
        return "recovery (" + MessagesCount(PositionsOf(record).size()) + ")";
    case TranslationEdit::Kind::IgnoreWord:
        return "ignoring \"" + record.newValue + "\" in this file";
    default:
        break;
    }
    const std::vector<int> positions = PositionsOf(record);
    if (positions.empty())
        return "edit";
    // Named after the lowest position it touches.
    const TMsgList::Entry& entry = custom_.Messages().Entries()[static_cast<std::size_t>(positions.front())];
    const std::string key = Sections().ShownKey(std::string(MatchForm(entry.key)), entry.message.Section);
    if (record.kind == TranslationEdit::Kind::Accept)
        return "accepting the findings of " + key;
    return (record.messages.empty() ? "review of " : "edit of ") + key;
}

bool TranslationState::Unsaved() const noexcept
{
    // A read-only document reports nothing unsaved, whatever its history or the pending text says.
    // Otherwise one of the three reasons is enough, so undoing back to the clean point does not
    // clear the other two.
    return !readOnly_ && (unsavedUntilSave_ || !history_.AtClean() || uncommittedText_);
}

void TranslationState::SetReadOnly(bool readOnly)
{
    // Unsaved depends on this flag, so the state is reported again.
    readOnly_ = readOnly;
    ReportUnsaved();
}

void TranslationState::SetUncommittedText(bool uncommitted)
{
    uncommittedText_ = uncommitted;
    ReportUnsaved();
}

}  // namespace glossator
