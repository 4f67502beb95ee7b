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
    LST_FileOriginale.Clear();
    FreeMessages(LST_MsgOriginale);
    FreeMessages(LST_MsgUtente);
}

void TranslationState::FreeMessages(TMsgList& table) noexcept
{
    table.Clear();
}

std::string TranslationState::RestingKey(std::string_view key) const
{
    const std::string_view trimmed = MatchForm(key);
    const auto width = static_cast<std::size_t>(MaxKeyLength < 0 ? 0 : MaxKeyLength);
    if (IdentifierKind != idNumeric || trimmed.size() >= width)
        return std::string(trimmed);
    std::string padded(width - trimmed.size(), ' ');
    padded.append(trimmed);
    return padded;
}

void TranslationState::SetKeyOrder()
{
    LST_MsgOriginale.SetNumericKeys(IdentifierKind == idNumeric);
    LST_MsgUtente.SetNumericKeys(IdentifierKind == idNumeric);
}

void TranslationState::TrimKeys()
{
    SetKeyOrder();
    // The reference's lines follow their entries to where the sort puts them.
    std::vector<std::uint32_t> movedTo;
    LST_MsgOriginale.SetSorted(true, &movedTo);
    if (!movedTo.empty()) {
        for (std::uint32_t& entry : lineEntries_)
            if (entry != 0)
                entry = movedTo[entry - 1] + 1;
    }
    LST_MsgUtente.SetSorted(true);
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
    FreeMessages(LST_MsgOriginale);
    FreeMessages(LST_MsgUtente);
    customFile_.Clear();
    customStamp_ = {};
    customHeldNul_ = false;
    customLinesAfterNul_ = 0;
    customTexts_.Clear();
    referenceTexts_.Clear();
    Sections.Clear();
    marks_.Reset();
    reviews_.clear();
    previousTexts_.clear();
    previousOnly_.clear();
    fileFindings_.clear();
    reviewFileProblem_.clear();
    StartHistory();
    if (listener_)
        listener_->KeysChanged();
}

void TranslationState::LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    FileKind = fileKind;
    IdentifierKind = identifierKind;
    CloseMessages();
    LoadReference(ReadLines(path), fileKind, identifierKind);
}

void TranslationState::LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind)
{
    FileKind = fileKind;
    IdentifierKind = identifierKind;
    CloseMessages();
    LST_FileOriginale = std::move(lines);
    ParseOriginal();
    // A new reference starts with empty header fields, until a translation fills them.
    for (int field = 0; field < kHeaderFieldCount; ++field)
        SetHeaderField(static_cast<THeaderField>(field), {});
}

void TranslationState::ParseOriginal()
{
    MaxKeyLength = 0;
    LST_MsgOriginale.Clear();
    referenceTexts_.Clear();
    LST_MsgOriginale.SetSorted(false);
    SetKeyOrder();
    const TextLines& lines = LST_FileOriginale;
    const bool lng = FileKind == fkLng;
    // The mark counts whatever filter the reference was read under: a custom
    // file picked as isl or any-kind is then saved in UTF-8 behind it.
    ReferenceHasBom = lines.HasByteOrderMark();
    ReferenceEncoding = DetectFileEncoding(lines, FileKind);
    const TextCodec codec(ReferenceEncoding.encoding);
    const LineFormat format(FileKind, IdentifierKind);
    Sections.Clear();

    // One entry per key: the first line of a key wins. A key met again in
    // another section becomes one entry per section, each at its first line,
    // so the table stays in file order. Each message line notes its entry,
    // which the save rewrites it from.
    constexpr std::uint32_t kInSeveral = UINT32_MAX;
    struct FirstLine {
        std::uint32_t entry;
        std::uint32_t section;  // kInSeveral once the key stands in more than one
    };
    std::vector<FirstLine> firstLines;
    const auto& entries = LST_MsgOriginale.Entries();
    const auto identityAt = [&](std::size_t key) { return MatchForm(entries[firstLines[key].entry].key); };
    KeyIndex seen(static_cast<std::size_t>(lines.Count()));
    // Entry of a key in a section, for keys in several: key number << 32 | section.
    std::unordered_map<std::uint64_t, std::uint32_t> keyInSection;
    const auto inSection = [](std::uint32_t key, std::uint32_t section) {
        return (std::uint64_t{key} << 32) | section;
    };
    LST_MsgOriginale.Reserve(static_cast<std::size_t>(lines.Count()));
    lineEntries_.assign(static_cast<std::size_t>(lines.Count()), 0);
    messageLines_ = 0;

    std::uint32_t section = KeySections::kAboveFirst;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const LineKind kind = format.Classify(line).kind;
        if (kind == LineKind::Section)
            section = Sections.Add(codec.Decode(*SectionNameOf(line)));
        if (kind != LineKind::Message)
            continue;
        ++messageLines_;
        const KeyValue kv = SplitLine(line);
        if (static_cast<int>(kv.key.size()) > MaxKeyLength)
            MaxKeyLength = static_cast<int>(kv.key.size());
        const auto entry = static_cast<std::uint32_t>(LST_MsgOriginale.Count());
        const auto position = static_cast<std::uint32_t>(firstLines.size());
        const std::uint32_t key = seen.Insert(MatchForm(kv.key), position, identityAt);
        std::uint32_t& lineEntry = lineEntries_[static_cast<std::size_t>(i)];
        std::uint32_t qualifier = KeySections::kUnqualified;
        if (key != position) {
            FirstLine& first = firstLines[key];
            if (first.section == section) {
                lineEntry = first.entry + 1;  // a repeat within its section
                continue;
            }
            if (first.section != kInSeveral) {
                // Met in a second section: its first entry becomes that of its first section.
                LST_MsgOriginale.Objects(static_cast<int>(first.entry))->Section = first.section;
                Sections.NoteQualified(first.section);
                keyInSection.emplace(inSection(key, first.section), first.entry);
                first.section = kInSeveral;
            }
            const auto [at, added] = keyInSection.emplace(inSection(key, section), entry);
            if (!added) {
                lineEntry = at->second + 1;
                continue;
            }
            Sections.NoteQualified(section);
            qualifier = section;
        } else {
            firstLines.push_back(FirstLine{entry, section});
        }
        lineEntry = entry + 1;
        const std::string_view value = lng ? Unquote(kv.value) : kv.value;
        LST_MsgOriginale.Add(kv.key, TMsgElement(DecodedText(value, codec, referenceTexts_), msNone, qualifier));
    }
    TotalCount = LST_MsgOriginale.Count();
    if (LST_MsgOriginale.Empty())
        MaxKeyLength = 6;
    if (listener_)
        listener_->KeysChanged();
}

std::string TranslationState::ReferenceComment(int position) const
{
    // The few lines that matter are short, so the comments are looked for
    // when a message is shown, not kept for every message. A reference
    // key is a view of its line's start.
    constexpr int kMostLines = 6;
    if (position < 0 || position >= LST_MsgOriginale.Count())
        return {};
    const int line = LST_FileOriginale.LineOf(LST_MsgOriginale.Strings(position).data());
    if (line < 0)
        return {};
    const TextCodec codec(ReferenceEncoding.encoding);
    std::string comment;
    for (const std::string_view text : CommentsAbove(LST_FileOriginale, line, kMostLines)) {
        if (!comment.empty())
            comment.push_back('\n');
        comment += codec.Decode(text);
    }
    return comment;
}

std::string TranslationState::ShownKey(const TMsgList::Entry& entry) const
{
    return Sections.ShownKey(RestingKey(entry.key), entry.message.Section);
}

TextEncoding TranslationState::WrittenEncoding() const noexcept
{
    // A translation in UTF-16 stays so, whatever the reference's mark.
    if (CustomEncoding.encoding.IsUtf16())
        return CustomEncoding.encoding;
    // Behind the mark a .lng without a Charset line reads as UTF-8, so it is written so.
    if (FileKind == fkLng)
        return IsUtf8 || (ReferenceHasBom && !ReferenceEncoding.declared) ? TextEncoding{kUtf8CodePage, ReferenceHasBom}
                                                                           : kAnsiEncoding;
    if (ReferenceHasBom)
        return kUtf8WithBomEncoding;
    return CustomEncoding.ownEncoding ? CustomEncoding.encoding : kUtf8Encoding;
}

void TranslationState::TakeHeader(std::string_view line, const TextCodec& codec)
{
    const HeaderKind kind = HeaderOf(line);
    if (kind == HeaderKind::LanguageCode)
        SetLanguageCode(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::LanguageName)
        SetLanguageName(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::Charset)
        SetCharset(HeaderFieldValue(kind, line, codec));  // updates IsUtf8 at once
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
    if (listener_)
        listener_->FileChanged();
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
    if (listener_)
        listener_->FileChanged();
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
        IsUtf8 = IsUtf8Charset(slot);
    if (listener_) {
        listener_->HeaderFieldChanged(field);
        if (field == THeaderField::Charset)
            listener_->FileChanged();  // the encoding a save writes may follow it
    }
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
    if (listener_)
        listener_->UnsavedChanged(unsaved);
}

}  // namespace glossator
