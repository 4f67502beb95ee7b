#include "translation/translation_state.h"

#include <cstdint>
#include <unordered_set>

#include "platform/key_index.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/line_grammar.h"

namespace glossator {

TranslationState::TranslationState(TWindowValues& values) : values_(values) {}

TranslationState::~TranslationState()
{
    LST_FileOriginale.Clear();
    FreeMessages(LST_MsgOriginale);
    FreeMessages(LST_MsgUtente);
}

void TranslationState::FreeMessages(TMsgList& table) noexcept
{
    for (const auto& entry : table.Entries())
        delete entry.object;
    table.Clear();
}

void TranslationState::CharsetChanged(const std::string& charset)
{
    IsUtf8 = IsUtf8Charset(charset);
}

namespace {

template <class Reform>
void RewriteKeys(TMsgList& table, Reform reform)
{
    table.SetSorted(false);
    for (int i = 0; i < table.Count(); ++i) {
        const std::string& key = table.Strings(i);
        std::string changed = reform(key);
        if (changed != key)
            table.SetString(i, std::move(changed));
    }
}

}  // namespace

std::string_view TranslationState::MatchForm(std::string_view key) const noexcept
{
    return IdentifierKind == idNumeric ? TrimKey(key) : key;
}

std::string TranslationState::RestingForm(std::string_view trimmedKey) const
{
    const auto width = static_cast<std::size_t>(MaxKeyLength < 0 ? 0 : MaxKeyLength);
    if (IdentifierKind != idNumeric || trimmedKey.size() >= width)
        return std::string(trimmedKey);
    std::string padded(width - trimmedKey.size(), ' ');
    padded.append(trimmedKey);
    return padded;
}

void TranslationState::TrimKeys()
{
    if (IdentifierKind == idNumeric) {
        const auto trim = [this](const std::string& key) { return std::string(MatchForm(key)); };
        RewriteKeys(LST_MsgOriginale, trim);
        RewriteKeys(LST_MsgUtente, trim);
    }
    LST_MsgOriginale.SetSorted(true);
    LST_MsgUtente.SetSorted(true);
}

void TranslationState::PadKeys()
{
    if (IdentifierKind == idNumeric) {
        // Trims as well, so a freshly read reference reaches its resting form in one sort.
        const auto pad = [this](const std::string& key) { return RestingForm(MatchForm(key)); };
        RewriteKeys(LST_MsgOriginale, pad);
        RewriteKeys(LST_MsgUtente, pad);
    }
    LST_MsgOriginale.SetSorted(true);
    LST_MsgUtente.SetSorted(true);
}

void TranslationState::LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind)
{
    FileKind = fileKind;
    IdentifierKind = identifierKind;
    FreeMessages(LST_MsgOriginale);
    FreeMessages(LST_MsgUtente);
    LoadReference(ReadLines(path), fileKind, identifierKind);
}

void TranslationState::LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind)
{
    FileKind = fileKind;
    IdentifierKind = identifierKind;
    FreeMessages(LST_MsgOriginale);
    FreeMessages(LST_MsgUtente);
    LST_FileOriginale = std::move(lines);
    ParseOriginal();
}

void TranslationState::ParseOriginal()
{
    MaxKeyLength = 0;
    LST_MsgOriginale.SetSorted(false);
    const TextLines& lines = LST_FileOriginale;
    const bool lng = FileKind == fkLng;
    // The mark counts whatever filter the reference was read under: a custom
    // file picked as isl or any-kind is then saved in UTF-8 behind it.
    ReferenceHasBom = lines.HasByteOrderMark();
    ReferenceEncoding = DetectFileEncoding(lines, FileKind);
    const TextCodec codec(ReferenceEncoding.encoding);
    Sections.Clear();

    // One entry per key: the first line of a key wins. A key met again in
    // another section becomes one entry per section, each at its first line,
    // so the table stays in file order.
    std::vector<std::string_view> identities;
    const auto identityAt = [&identities](std::size_t i) { return identities[i]; };
    KeyIndex seen(static_cast<std::size_t>(lines.Count()));
    constexpr std::uint32_t kInSeveral = UINT32_MAX;
    struct FirstLine {
        std::uint32_t entry;
        std::uint32_t section;  // kInSeveral once the key stands in more than one
    };
    std::vector<FirstLine> firstLines;
    std::unordered_set<std::uint64_t> keyInSection;  // key number << 32 | section, for keys in several
    const auto inSection = [](std::uint32_t key, std::uint32_t section) {
        return (std::uint64_t{key} << 32) | section;
    };
    LST_MsgOriginale.Reserve(static_cast<std::size_t>(lines.Count()));

    std::uint32_t section = KeySections::kAboveFirst;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (!IsMessageLine(line, FileKind, IdentifierKind)) {
            if (const auto name = SectionNameOf(line))
                section = Sections.Add(codec.Decode(*name));
            continue;
        }
        const KeyValue kv = SplitLine(line);
        if (static_cast<int>(kv.key.size()) > MaxKeyLength)
            MaxKeyLength = static_cast<int>(kv.key.size());
        const std::string_view identity = IdentifierKind == idNumeric ? TrimKey(kv.key) : kv.key;
        const auto position = static_cast<std::uint32_t>(identities.size());
        identities.push_back(identity);
        const std::uint32_t key = seen.Insert(identity, position, identityAt);
        std::uint32_t qualifier = KeySections::kUnqualified;
        if (key != position) {
            identities.pop_back();
            FirstLine& first = firstLines[key];
            if (first.section == section)
                continue;  // a repeat within its section
            if (first.section != kInSeveral) {
                // Met in a second section: its first entry becomes that of its first section.
                LST_MsgOriginale.Objects(static_cast<int>(first.entry))->Section = first.section;
                Sections.NoteQualified(first.section);
                keyInSection.insert(inSection(key, first.section));
                first.section = kInSeveral;
            }
            if (!keyInSection.insert(inSection(key, section)).second)
                continue;
            Sections.NoteQualified(section);
            qualifier = section;
        } else {
            firstLines.push_back(FirstLine{static_cast<std::uint32_t>(LST_MsgOriginale.Count()), section});
        }
        const std::string_view value = lng ? Unquote(kv.value) : kv.value;
        auto element = std::make_unique<TMsgElement>(codec.Decode(value), msNone, qualifier);
        LST_MsgOriginale.AddObject(std::string(kv.key), element.get());
        element.release();
    }
    TotalCount = LST_MsgOriginale.Count();
    if (LST_MsgOriginale.Empty())
        MaxKeyLength = 6;
    values_.AdjustColumns();
}

std::string TranslationState::ShownKey(const TMsgList::Entry& entry) const
{
    return Sections.ShownKey(entry.key, entry.object ? entry.object->Section : KeySections::kUnqualified);
}

TextEncoding TranslationState::WrittenEncoding() const noexcept
{
    if (FileKind == fkLng)
        return IsUtf8 ? TextEncoding{kUtf8CodePage, ReferenceHasBom} : kAnsiEncoding;
    if (ReferenceHasBom)
        return kUtf8WithBomEncoding;
    return CustomEncoding.ownEncoding ? CustomEncoding.encoding : kUtf8Encoding;
}

void TranslationState::TakeHeader(std::string_view line, const TextCodec& codec)
{
    const HeaderKind kind = HeaderOf(line);
    if (kind == HeaderKind::LanguageCode)
        values_.SetLanguageCode(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::LanguageName)
        values_.SetLanguageName(HeaderFieldValue(kind, line, codec));
    else if (kind == HeaderKind::Charset)
        values_.SetCharset(HeaderFieldValue(kind, line, codec));  // updates IsUtf8 at once
}

void TranslationState::TakeHeaders(const TextLines& lines, const FileEncoding& encoding)
{
    const TextCodec codec(encoding.encoding);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (!line.empty() && !IsCommentLine(line) && !IsAsciiDigit(line.front()))
            TakeHeader(line, codec);
    }
    if (!encoding.declared && encoding.encoding.IsUtf8())
        values_.SetCharset("utf-8");
}

StandaloneTranslation::StandaloneTranslation() : state(values)
{
    values.OnCharsetChange([this](const std::string& charset) { state.CharsetChanged(charset); });
}

}  // namespace glossator
