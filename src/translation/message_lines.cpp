/*
 * Builds an index of each file once, then answers which line a message or a finding on the whole
 * file belongs to. The constructor reads both files into a LineIndex, a map from folded key and
 * section to the first line that has them. OfMessage tries the translation's index first and falls
 * back to the reference's, setting inReference when it does. OfFileFinding answers from the header
 * line noted while indexing, or turns the finding into a position and goes through OfMessage.
 */
#include "translation/message_lines.h"

#include <unordered_map>

#include "platform/file_system.h"
#include "platform/text_encoding.h"
#include "platform/text_lines.h"
#include "translation/file_checks.h"
#include "translation/line_format.h"
#include "translation/line_grammar.h"

namespace glossator {

// The first line of each key of a file, read as the merge reads it: keys
// in their matching form, ASCII letter case aside, per section too where
// the reference has a key in several.
class MessageLines::LineIndex {
public:
    // One pass in file order, so the section in force at a message line is that of the last
    // section line before it. Lines that are neither section, Charset header nor message still
    // count, which keeps i + 1 the true line number.
    LineIndex(const TextLines& lines, const TranslationState& t, const TextEncoding& encoding)
        : codec_(encoding)
    {
        const LineFormat format(t.FileKind(), t.IdentifierKind());
        const bool sectioned = t.Sections().AnyQualified();
        std::uint32_t section = KeySections::kAboveFirst;
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string_view line = lines[static_cast<std::size_t>(i)];
            const ClassifiedLine classified = format.Classify(line);
            if (classified.kind == LineKind::Section && sectioned)
                section = t.Sections().Find(codec_.Decode(*SectionNameOf(line)));
            // A later Charset header overwrites an earlier one, so the last in the file counts,
            // unlike keys, where the first stays.
            if (classified.kind == LineKind::Header && classified.header == HeaderKind::Charset)
                charsetLine_ = i + 1;
            if (classified.kind != LineKind::Message)
                continue;
            const std::string_view key = MatchForm(t, SplitLine(line).key);
            // try_emplace leaves an existing slot alone, so a repeated key keeps its first line.
            // The unqualified slot is filled even in a sectioned file and then holds the key's
            // first line in any section.
            lines_.try_emplace(Slot(key, KeySections::kUnqualified), i + 1);
            if (sectioned)
                lines_.try_emplace(Slot(key, section), i + 1);
            // Decoded text lets two files in different encodings meet on one key. Pure ASCII keys
            // need no such entry, as their bytes already match.
            if (HasByteAbove127(key))
                decoded_.try_emplace(Slot(codec_.Decode(key), KeySections::kUnqualified), i + 1);
        }
    }

    // 0 when the file has no line of that key.
    int Find(std::string_view key, std::uint32_t section) const
    {
        const auto at = lines_.find(Slot(key, section));
        return at == lines_.end() ? 0 : at->second;
    }
    // The same by the key's text (UTF-8), for a key the file spells in another encoding.
    int FindText(std::string_view text) const
    {
        const auto at = decoded_.find(Slot(text, KeySections::kUnqualified));
        return at == decoded_.end() ? 0 : at->second;
    }
    const TextCodec& Codec() const noexcept { return codec_; }
    int CharsetLine() const noexcept { return charsetLine_; }

    static std::string_view MatchForm(const TranslationState& t, std::string_view key)
    {
        return t.IdentifierKind() == idNumeric ? TrimKey(key) : key;
    }

private:
    // The zero byte keeps key and section apart: without it, "A1" in section 2 and "A" in section
    // 12 would both give "A12". Bytes above 127 are not folded.
    static std::string Slot(std::string_view key, std::uint32_t section)
    {
        std::string slot;
        slot.reserve(key.size() + 5);
        for (const char c : key)
            slot += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        slot += '\0';
        slot += std::to_string(section);
        return slot;
    }

    TextCodec codec_;
    std::unordered_map<std::string, int> lines_;
    std::unordered_map<std::string, int> decoded_;
    int charsetLine_ = 0;
};

// The state is held by reference and must outlive this object. Slots own their text, so the lines
// read here can go once the index is built.
MessageLines::MessageLines(const TranslationState& t) : t_(t)
{
    reference_ = std::make_unique<LineIndex>(t.LST_FileOriginale(), t, t.ReferenceEncoding().encoding);
    // A new translation is no file: every line is the reference's.
    if (!t.CustomPath().empty() && PathExists(t.CustomPath()))
        custom_ = std::make_unique<LineIndex>(ReadLines(t.CustomPath()), t, t.CustomEncoding().encoding);
}

// Defined here because unique_ptr needs the complete LineIndex to delete it.
MessageLines::~MessageLines() = default;

FileLine MessageLines::OfMessage(int position) const
{
    const auto& custom = t_.LST_MsgUtente().Entries();
    const auto& reference = t_.LST_MsgOriginale().Entries();
    if (position < 0 || static_cast<std::size_t>(position) >= custom.size() ||
        static_cast<std::size_t>(position) >= reference.size())
        return {};
    const auto& entry = custom[static_cast<std::size_t>(position)];
    const std::uint32_t section = reference[static_cast<std::size_t>(position)].message.Section;
    if (custom_ && entry.message.Status != msNew) {
        const std::string_view key = LineIndex::MatchForm(t_, entry.key);
        if (const int line = custom_->Find(key, section))
            return {false, line};
        // Matched through the reference's spelling of a key beyond ASCII.
        if (HasByteAbove127(key))
            if (const int line = custom_->FindText(reference_->Codec().Decode(key)))
                return {false, line};
    }
    // Reached for a new message, when there is no translation file, or when its index lacks the
    // key.
    const std::string_view key = LineIndex::MatchForm(t_, reference[static_cast<std::size_t>(position)].key);
    if (const int line = reference_->Find(key, section))
        return {true, line};
    return {};
}

FileLine MessageLines::OfFileFinding(const Finding& finding) const
{
    if (finding.check == CheckId::Charset) {
        if (custom_ && custom_->CharsetLine() != 0)
            return {false, custom_->CharsetLine()};
        if (reference_->CharsetLine() != 0)
            return {true, reference_->CharsetLine()};
        return {};
    }
    // A finding without clauses is taken to be about the code page. If the key is in no entry, the
    // default line is returned.
    if (finding.check == CheckId::LangOptions) {
        const bool aboutId = !finding.clauses.empty() && finding.clauses.front().wording == kLanguageIdMalformed;
        const int position = t_.FindKey(aboutId ? "[LangOptions] LanguageID" : "[LangOptions] LanguageCodePage");
        if (position >= 0)
            return OfMessage(position);
    }
    return {};
}

}  // namespace glossator
