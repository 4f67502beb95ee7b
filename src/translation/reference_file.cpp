#include "translation/reference_file.h"

#include <unordered_map>

#include "platform/key_index.h"
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"
#include "translation/reference_comments.h"

namespace glossator {

namespace {

// Which entry of the reference table each message line belongs to. One
// entry per key: the first line of a key wins. A key met again in another
// section becomes one entry per section, each at its first line, so the
// table stays in file order.
class ReferenceEntries {
public:
    ReferenceEntries(int lineCount, MessageTable& table, KeySections& sections)
        : table_(table), sections_(sections), seen_(static_cast<std::size_t>(lineCount))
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
        const auto identityAt = [&](std::size_t k) { return table_.MatchForm(entries[firstLines_[k].entry].key); };
        const std::uint32_t k = seen_.Insert(table_.MatchForm(key), position, identityAt);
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

    MessageTable& table_;
    KeySections& sections_;
    KeyIndex seen_;
    std::vector<FirstLine> firstLines_;
    std::unordered_map<std::uint64_t, std::uint32_t> keyInSection_;
};

}  // namespace

void ReferenceFile::Parse(TextLines lines, TFileKind fileKind)
{
    Close();
    lines_ = std::move(lines);
    maxKeyLength_ = 0;
    messages_.SetSorted(false);
    const bool lng = fileKind == fkLng;
    encoding_ = DetectFileEncoding(lines_, fileKind);
    const TextCodec codec(encoding_.encoding);
    const LineFormat format(fileKind, identifierKind_);
    messages_.Reserve(static_cast<std::size_t>(lines_.Count()));
    // Each message line notes its entry, which the save rewrites it from.
    lineEntries_.assign(static_cast<std::size_t>(lines_.Count()), 0);
    ReferenceEntries entries(lines_.Count(), messages_, sections_);

    std::uint32_t section = KeySections::kAboveFirst;
    for (int i = 0; i < lines_.Count(); ++i) {
        const std::string_view line = lines_[static_cast<std::size_t>(i)];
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
        messages_.Add(kv.key, TMsgElement(DecodedText(value, codec, texts_), msNone, place.qualifier));
    }
    if (messages_.Empty())
        maxKeyLength_ = 6;
}

void ReferenceFile::Close() noexcept
{
    lineEntries_.clear();
    messageLines_ = 0;
    messages_.Clear();
    texts_.Clear();
    sections_.Clear();
}

void ReferenceFile::Sort()
{
    // The lines follow their entries to where the sort puts them.
    std::vector<std::uint32_t> movedTo;
    messages_.SetSorted(true, &movedTo);
    if (!movedTo.empty()) {
        for (std::uint32_t& entry : lineEntries_)
            if (entry != 0)
                entry = movedTo[entry - 1] + 1;
    }
}

std::string ReferenceFile::RestingKey(std::string_view key) const
{
    const std::string_view trimmed = MatchForm(key);
    const auto width = static_cast<std::size_t>(maxKeyLength_ < 0 ? 0 : maxKeyLength_);
    if (identifierKind_ != idNumeric || trimmed.size() >= width)
        return std::string(trimmed);
    std::string padded(width - trimmed.size(), ' ');
    padded.append(trimmed);
    return padded;
}

std::string ReferenceFile::ShownKey(const MessageTable::Entry& entry) const
{
    return sections_.ShownKey(RestingKey(entry.key), entry.message.Section);
}

int ReferenceFile::FindKey(std::string_view typed) const
{
    std::string_view key = TrimBlanks(typed);
    // "[Name] key", as the grids show a key of several sections.
    std::uint32_t section = KeySections::kUnqualified;
    if (!key.empty() && key.front() == '[') {
        const std::size_t close = key.find(']');
        if (close == std::string_view::npos)
            return -1;
        section = sections_.Find(TrimBlanks(key.substr(1, close - 1)));
        key = TrimBlanks(key.substr(close + 1));
    }
    if (key.empty())
        return -1;
    // Keys are the reference's bytes; what is typed is text.
    std::string bytes(key);
    if (HasByteAbove127(key)) {
        std::string encoded;
        if (TextCodec(encoding_.encoding).Append(encoded, key))
            bytes = std::move(encoded);
    }
    // A key of several sections has one entry per section: the one of the
    // section asked for, else the first.
    if (section != KeySections::kUnqualified)
        if (const int at = messages_.IndexOf(bytes, section); at >= 0)
            return at;
    return messages_.FirstIndexOf(bytes);
}

std::string ReferenceFile::Comment(int position) const
{
    // The few lines that matter are short, so the comments are looked for
    // when a message is shown, not kept for every message. A key is a view
    // of its line's start.
    constexpr int kMostLines = 6;
    if (position < 0 || position >= messages_.Count())
        return {};
    const int line = lines_.LineOf(messages_.Strings(position).data());
    if (line < 0)
        return {};
    const TextCodec codec(encoding_.encoding);
    std::string comment;
    for (const std::string_view text : CommentsAbove(lines_, line, kMostLines)) {
        if (!comment.empty())
            comment.push_back('\n');
        comment += codec.Decode(text);
    }
    return comment;
}

}  // namespace glossator
