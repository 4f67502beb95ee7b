// Merging a custom file against the reference.
#include <memory>
#include <vector>

#include "platform/key_index.h"
#include "platform/path_status.h"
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
    // Read first: a file that cannot be read leaves every table as it was.
    std::string content = newTranslation ? std::string() : ReadFileContent(path);
    const TextLines lines = TextLines::FromContent(std::move(content));

    FreeMessages(LST_MsgUtente);
    // A load is a clean point; what the merge changed keeps it unsaved below.
    StartHistory();
    DeletedCount = 0;
    FilteredCount = 0;
    InsertedCount = 0;
    // The reference takes its resting form (sorted, right-aligned) at its first
    // merge; from then on keys are matched through their trimmed form, which
    // needs neither rewriting nor sorting a million keys again.
    if (!LST_MsgOriginale.Sorted())
        PadKeys();

    const int count = LST_MsgOriginale.Count();
    const auto& reference = LST_MsgOriginale.Entries();
    LST_MsgUtente.SetSorted(false);
    LST_MsgUtente.Reserve(static_cast<std::size_t>(count));

    if (newTranslation) {
        // A new translation starts as a copy of the reference.
        unsavedUntilSave_ = true;
        for (const auto& entry : reference) {
            auto element = std::make_unique<TMsgElement>(entry.object->Text, msNew, entry.object->Section);
            LST_MsgUtente.AddObject(entry.key, element.get());
            element.release();
        }
        // It decodes as the reference did, and is saved in UTF-8 where the
        // reference holds no text that decides otherwise.
        CustomEncoding = FileEncoding{};
        if (FileKind == fkLng)
            TakeHeaders(LST_FileOriginale, ReferenceEncoding);
        LST_MsgUtente.SetSorted(true);
        FinishMerge();
        return;
    }

    // Each custom message goes into the slot of its reference entry, so the
    // custom table comes out in reference order and a repeated key is seen at
    // once without any search of the custom table.
    struct Slot {
        std::string key;
        std::unique_ptr<TMsgElement> element;
    };
    std::vector<Slot> slots(static_cast<std::size_t>(count));

    const bool lng = FileKind == fkLng;
    const bool checkDup = lng && checkDup_;
    CustomEncoding = DetectFileEncoding(lines, FileKind);
    const TextCodec codec(CustomEncoding.encoding);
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

    const LineFormat format(FileKind, IdentifierKind);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const LineKind kind = format.Classify(line).kind;
        if (kind == LineKind::Section && sectioned)
            section = Sections.Find(codec.Decode(*SectionNameOf(line)));
        if (kind != LineKind::Message)
            continue;
        const KeyValue kv = SplitLine(line);
        // Matched as the reference's keys are, so a "12 =" line that a save
        // wrote reads back as key 12.
        const std::string_view key = MatchForm(kv.key);
        long at = referenceIndex.Find(key, referenceKeyAt);
        bool matchedRespelled = false;
        if (at < 0 && keysMayDiffer && HasByteAbove127(key)) {
            respelled.clear();
            if (referenceCodec.Append(respelled, codec.Decode(key))) {
                at = referenceIndex.Find(respelled, referenceKeyAt);
                matchedRespelled = at >= 0;
            }
        }
        if (at >= 0 && reference[static_cast<std::size_t>(at)].object->Section != KeySections::kUnqualified)
            at = qualified.Find(at, section);
        const bool known = at >= 0;
        Slot* slot = known ? &slots[static_cast<std::size_t>(at)] : nullptr;
        if (checkDup && slot && slot->element)
            continue;  // "Check dup": a repeated key is skipped without a count
        if (!known || slot->element) {
            ++DeletedCount;  // unknown key, or a repeat that will not be written
            continue;
        }
        std::string text = codec.Decode(lng ? Unquote(kv.value) : kv.value);
        const TMsgStatus status = text == reference[static_cast<std::size_t>(at)].object->Text ? msToDo : msDone;
        // The save finds the message under the reference's spelling.
        slot->key = matchedRespelled ? reference[static_cast<std::size_t>(at)].key : RestingForm(key);
        slot->element = std::make_unique<TMsgElement>(std::move(text), status,
                                                      reference[static_cast<std::size_t>(at)].object->Section);
    }

    for (int i = 0; i < count; ++i) {
        Slot& slot = slots[static_cast<std::size_t>(i)];
        const auto& entry = reference[static_cast<std::size_t>(i)];
        if (!slot.element) {
            slot.key = entry.key;
            slot.element = std::make_unique<TMsgElement>(entry.object->Text, msNew, entry.object->Section);
            ++InsertedCount;
        }
        LST_MsgUtente.AddObject(std::move(slot.key), slot.element.get());
        slot.element.release();
    }
    LST_MsgUtente.SetSorted(true);  // already in reference order
    if (DeletedCount != 0 || InsertedCount != 0)
        unsavedUntilSave_ = true;
    FinishMerge();
}

void TranslationState::FinishMerge()
{
    ReportUnsaved();
    if (listener_) {
        listener_->FileChanged();
        listener_->CountersChanged();
    }
}

}  // namespace glossator
