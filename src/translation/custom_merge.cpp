// Merging a custom file against the reference.
#include <string>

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
    TextLines read = newTranslation ? TextLines() : ReadLines(path);

    FreeMessages(LST_MsgUtente);
    customTexts_.Clear();
    // The custom table's keys and texts are views into the file from here on.
    customFile_ = std::move(read);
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

    if (newTranslation) {
        // A new translation starts as a copy of the reference.
        unsavedUntilSave_ = true;
        // It decodes as the reference did, and is saved in UTF-8 where the
        // reference holds no text that decides otherwise.
        CustomEncoding = FileEncoding{};
        if (FileKind == fkLng)
            TakeHeaders(LST_FileOriginale, ReferenceEncoding);
        LST_MsgUtente.SetSorted(true);
        FinishMerge();
        return;
    }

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
        if (at >= 0 && reference[static_cast<std::size_t>(at)].message.Section != KeySections::kUnqualified)
            at = qualified.Find(at, section);
        TMsgElement* message = at >= 0 ? LST_MsgUtente.Objects(static_cast<int>(at)) : nullptr;
        if (checkDup && message && message->Status != msNone)
            continue;  // "Check dup": a repeated key is skipped without a count
        if (!message || message->Status != msNone) {
            ++DeletedCount;  // unknown key, or a repeat that will not be written
            continue;
        }
        const std::string_view text = DecodedText(lng ? Unquote(kv.value) : kv.value, codec, customTexts_);
        message->Status = text == message->Text ? msToDo : msDone;
        message->Text = text;
        // The save finds the message under the reference's spelling.
        if (!matchedRespelled)
            LST_MsgUtente.SetKey(static_cast<int>(at), kv.key);
    }

    for (int i = 0; i < count; ++i) {
        TMsgElement* message = LST_MsgUtente.Objects(i);
        if (message->Status == msNone) {
            message->Status = msNew;
            ++InsertedCount;
        }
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
