#include "translation/translation_state.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/case_mapping.h"
#include "platform/key_index.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"
#include "translation/reference_comments.h"

namespace glossator {

TranslationState::TranslationState() = default;

TranslationState::~TranslationState()
{
    referenceLines_.Clear();
    FreeMessages(referenceMessages_);
    FreeMessages(customMessages_);
}

void TranslationState::AddListener(TranslationListener* listener)
{
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void TranslationState::RemoveListener(TranslationListener* listener) noexcept
{
    std::erase(listeners_, listener);
}

void TranslationState::FreeMessages(TMsgList& table) noexcept
{
    table.Clear();
}

std::string TranslationState::RestingKey(std::string_view key) const
{
    const std::string_view trimmed = MatchForm(key);
    const auto width = static_cast<std::size_t>(maxKeyLength_ < 0 ? 0 : maxKeyLength_);
    if (identifierKind_ != idNumeric || trimmed.size() >= width)
        return std::string(trimmed);
    std::string padded(width - trimmed.size(), ' ');
    padded.append(trimmed);
    return padded;
}

void TranslationState::SetKeyOrder()
{
    referenceMessages_.SetNumericKeys(identifierKind_ == idNumeric);
    customMessages_.SetNumericKeys(identifierKind_ == idNumeric);
}

void TranslationState::TrimKeys()
{
    SetKeyOrder();
    // The reference's lines follow their entries to where the sort puts them.
    std::vector<std::uint32_t> movedTo;
    referenceMessages_.SetSorted(true, &movedTo);
    if (!movedTo.empty()) {
        for (std::uint32_t& entry : lineEntries_)
            if (entry != 0)
                entry = movedTo[entry - 1] + 1;
    }
    customMessages_.SetSorted(true);
}

void TranslationState::PadKeys()
{
    TrimKeys();
}

void TranslationState::CloseMessages()
{
    lineEntries_.clear();
    messageLines_ = 0;
    messagesInFile_ = 0;
    FreeMessages(referenceMessages_);
    FreeMessages(customMessages_);
    customFile_.Clear();
    customStamp_ = {};
    customHeldNul_ = false;
    customLinesAfterNul_ = 0;
    customTexts_.Clear();
    referenceTexts_.Clear();
    sections_.Clear();
    marks_.Reset();
    consistency_.Clear();
    reviews_.clear();
    previousTexts_.clear();
    previousOnly_.clear();
    fileFindings_.clear();
    reviewFileProblem_.clear();
    StartHistory();
    Notify([&](TranslationListener& listener) { listener.KeysChanged(); });
}

void TranslationState::LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    fileKind_ = fileKind;
    identifierKind_ = identifierKind;
    CloseMessages();
    LoadReference(ReadLines(path), fileKind, identifierKind);
}

void TranslationState::LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind)
{
    fileKind_ = fileKind;
    identifierKind_ = identifierKind;
    CloseMessages();
    referenceLines_ = std::move(lines);
    ParseOriginal();
    // A new reference starts with empty header fields, until a translation fills them.
    for (int field = 0; field < kHeaderFieldCount; ++field)
        SetHeaderField(static_cast<THeaderField>(field), {});
}

namespace {

// Which entry of the reference table each message line belongs to. One
// entry per key: the first line of a key wins. A key met again in another
// section becomes one entry per section, each at its first line, so the
// table stays in file order.
template <class MatchForm>
class ReferenceEntries {
public:
    ReferenceEntries(int lineCount, TMsgList& table, KeySections& sections, MatchForm matchForm)
        : table_(table), sections_(sections), matchForm_(matchForm), seen_(static_cast<std::size_t>(lineCount))
    {
    }

    struct Placed {
        std::uint32_t entry;
        bool added;  // the line starts a new entry, which the caller adds
        std::uint32_t qualifier;
    };

    // The entry of a message line with this key in this section.
    Placed Place(std::string_view key, std::uint32_t section)
    {
        const auto entry = static_cast<std::uint32_t>(table_.Count());
        const auto position = static_cast<std::uint32_t>(firstLines_.size());
        const auto& entries = table_.Entries();
        const auto identityAt = [&](std::size_t k) { return matchForm_(entries[firstLines_[k].entry].key); };
        const std::uint32_t k = seen_.Insert(matchForm_(key), position, identityAt);
        if (k == position) {
            firstLines_.push_back(FirstLine{entry, section});
            return {entry, true, KeySections::kUnqualified};
        }
        FirstLine& first = firstLines_[k];
        if (first.section == section)
            return {first.entry, false, 0};  // a repeat within its section
        if (first.section != kInSeveral) {
            // Met in a second section: its first entry becomes that of its first section.
            table_.Objects(static_cast<int>(first.entry))->Section = first.section;
            sections_.NoteQualified(first.section);
            keyInSection_.emplace(InSection(k, first.section), first.entry);
            first.section = kInSeveral;
        }
        const auto [at, added] = keyInSection_.emplace(InSection(k, section), entry);
        if (!added)
            return {at->second, false, 0};
        sections_.NoteQualified(section);
        return {entry, true, section};
    }

private:
    static constexpr std::uint32_t kInSeveral = UINT32_MAX;
    struct FirstLine {
        std::uint32_t entry;
        std::uint32_t section;  // kInSeveral once the key stands in more than one
    };
    // Entry of a key in a section, for keys in several: key number << 32 | section.
    static std::uint64_t InSection(std::uint32_t key, std::uint32_t section)
    {
        return (std::uint64_t{key} << 32) | section;
    }

    TMsgList& table_;
    KeySections& sections_;
    MatchForm matchForm_;
    KeyIndex seen_;
    std::vector<FirstLine> firstLines_;
    std::unordered_map<std::uint64_t, std::uint32_t> keyInSection_;
};

}  // namespace

void TranslationState::ParseOriginal()
{
    maxKeyLength_ = 0;
    referenceMessages_.Clear();
    referenceTexts_.Clear();
    referenceMessages_.SetSorted(false);
    SetKeyOrder();
    const TextLines& lines = referenceLines_;
    const bool lng = fileKind_ == fkLng;
    // The mark counts whatever filter the reference was read under: a custom
    // file picked as isl or any-kind is then saved in UTF-8 behind it.
    referenceHasBom_ = lines.HasByteOrderMark();
    referenceEncoding_ = DetectFileEncoding(lines, fileKind_);
    const TextCodec codec(referenceEncoding_.encoding);
    const LineFormat format(fileKind_, identifierKind_);
    sections_.Clear();
    referenceMessages_.Reserve(static_cast<std::size_t>(lines.Count()));
    // Each message line notes its entry, which the save rewrites it from.
    lineEntries_.assign(static_cast<std::size_t>(lines.Count()), 0);
    messageLines_ = 0;
    ReferenceEntries entries(lines.Count(), referenceMessages_, sections_,
                             [this](std::string_view key) { return MatchForm(key); });

    std::uint32_t section = KeySections::kAboveFirst;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const LineKind kind = format.Classify(line).kind;
        if (kind == LineKind::Section)
            section = sections_.Add(codec.Decode(*SectionNameOf(line)));
        if (kind != LineKind::Message)
            continue;
        ++messageLines_;
        const KeyValue kv = SplitLine(line);
        if (static_cast<int>(kv.key.size()) > maxKeyLength_)
            maxKeyLength_ = static_cast<int>(kv.key.size());
        const auto place = entries.Place(kv.key, section);
        lineEntries_[static_cast<std::size_t>(i)] = place.entry + 1;
        if (!place.added)
            continue;
        const std::string_view value = lng ? Unquote(kv.value) : kv.value;
        referenceMessages_.Add(kv.key,
                               TMsgElement(DecodedText(value, codec, referenceTexts_), msNone, place.qualifier));
    }
    totalCount_ = referenceMessages_.Count();
    if (referenceMessages_.Empty())
        maxKeyLength_ = 6;
    Notify([&](TranslationListener& listener) { listener.KeysChanged(); });
}

std::string TranslationState::ReferenceComment(int position) const
{
    // The few lines that matter are short, so the comments are looked for
    // when a message is shown, not kept for every message. A reference
    // key is a view of its line's start.
    constexpr int kMostLines = 6;
    if (position < 0 || position >= referenceMessages_.Count())
        return {};
    const int line = referenceLines_.LineOf(referenceMessages_.Strings(position).data());
    if (line < 0)
        return {};
    const TextCodec codec(referenceEncoding_.encoding);
    std::string comment;
    for (const std::string_view text : CommentsAbove(referenceLines_, line, kMostLines)) {
        if (!comment.empty())
            comment.push_back('\n');
        comment += codec.Decode(text);
    }
    return comment;
}

std::string TranslationState::ShownKey(const TMsgList::Entry& entry) const
{
    return sections_.ShownKey(RestingKey(entry.key), entry.message.Section);
}

TextEncoding TranslationState::WrittenEncoding() const noexcept
{
    // A translation in UTF-16 stays so, whatever the reference's mark.
    if (customEncoding_.encoding.IsUtf16())
        return customEncoding_.encoding;
    // Behind the mark a .lng without a Charset line reads as UTF-8, so it is written so.
    if (fileKind_ == fkLng)
        return isUtf8_ || (referenceHasBom_ && !referenceEncoding_.declared) ? TextEncoding{kUtf8CodePage, referenceHasBom_}
                                                                           : kAnsiEncoding;
    if (referenceHasBom_)
        return kUtf8WithBomEncoding;
    return customEncoding_.ownEncoding ? customEncoding_.encoding : kUtf8Encoding;
}

void TranslationState::TakeHeader(std::string_view line, const TextCodec& codec)
{
    const HeaderKind kind = HeaderOf(line);
    if (kind == HeaderKind::LanguageCode)
        SetLanguageCode(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::LanguageName)
        SetLanguageName(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::Charset)
        SetCharset(HeaderFieldValue(kind, line, codec));  // updates isUtf8_ at once
}

void TranslationState::TakeHeaders(const TextLines& lines, const FileEncoding& encoding)
{
    const TextCodec codec(encoding.encoding);
    const LineFormat format(fkLng, idNumeric);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (format.Classify(line).kind == LineKind::Header)
            TakeHeader(line, codec);
    }
    if (!encoding.declared && encoding.encoding.IsUtf8())
        SetCharset("utf-8");
}

// ---------------------------------------------------------------- values

void TranslationState::SetReferencePath(std::string path)
{
    referencePath_ = std::move(path);
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
}

bool TranslationState::CustomChangedOnDisk() const
{
    if (customPath_.empty())
        return false;
    // Deleted since, or something else than a file in its place (which no
    // save replaces): nothing of another's to lose.
    const FileStamp now = StampOf(customPath_);
    return now.regular && now != customStamp_;
}

void TranslationState::SetCustomPath(std::string path)
{
    customPath_ = std::move(path);
    Notify([&](TranslationListener& listener) { listener.FileChanged(); });
    ReportUnsaved();
}

const std::string& TranslationState::HeaderField(THeaderField field) const noexcept
{
    return headers_[static_cast<std::size_t>(field)];
}

namespace {

std::string FieldForm(THeaderField field, const std::string& value)
{
    return field == THeaderField::LanguageName ? value : LowerCase(value);
}

}  // namespace

void TranslationState::SetHeaderField(THeaderField field, const std::string& value)
{
    std::string held = FieldForm(field, value);
    std::string& slot = headers_[static_cast<std::size_t>(field)];
    if (held == slot)
        return;
    slot = std::move(held);
    if (field == THeaderField::Charset)
        isUtf8_ = IsUtf8Charset(slot);
    Notify([&](TranslationListener& listener) {
        listener.HeaderFieldChanged(field, editOrigin_);
        if (field == THeaderField::Charset)
            listener.FileChanged();  // the encoding a save writes may follow it
    });
}

void TranslationState::StartHistory()
{
    history_.Clear();
    releasedTextBytes_ = 0;
    cleanPoint_.Reset();
    unsavedUntilSave_ = false;
    uncommittedText_ = false;
    ReportUnsaved();
}

void TranslationState::MarkClean()
{
    history_.MarkClean();
    cleanPoint_.Reset();
    unsavedUntilSave_ = false;
    ReportUnsaved();
}

void TranslationState::ReportUnsaved()
{
    const bool unsaved = Unsaved();
    if (unsaved == reportedUnsaved_)
        return;
    reportedUnsaved_ = unsaved;
    Notify([&](TranslationListener& listener) { listener.UnsavedChanged(unsaved); });
}

}  // namespace glossator
