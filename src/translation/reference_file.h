#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arena.h"
#include "platform/text_lines.h"
#include "translation/file_encoding.h"
#include "translation/key_sections.h"
#include "translation/message_table.h"
#include "translation/msg_element.h"

namespace glossator {

// A reference file as read: its lines, the message table parsed from them
// (one entry per key, or per key and section for a key that stands in
// several), its sections, and how its texts were decoded. Keys and texts
// are views into the lines and into texts of its own.
class ReferenceFile {
public:
    // identifierKind: the holder's, which says whether keys are numeric; it must outlive the file.
    explicit ReferenceFile(const TIdentifierKind& identifierKind) noexcept
        : identifierKind_(identifierKind), messages_(identifierKind)
    {
    }
    ReferenceFile(const ReferenceFile&) = delete;
    ReferenceFile& operator=(const ReferenceFile&) = delete;

    // Takes new lines and fills the message table from them, read as fileKind.
    void Parse(TextLines lines, TFileKind fileKind);
    // Frees the messages and what they are read from, keeping the lines,
    // the encoding and the longest key of the last reading.
    void Close() noexcept;
    // Sorts the table by key; each line keeps its entry.
    void Sort();

    const std::string& Path() const noexcept { return path_; }
    void SetPath(std::string path) noexcept { path_ = std::move(path); }

    const TextLines& Lines() const noexcept { return lines_; }
    const MessageTable& Messages() const noexcept { return messages_; }
    const KeySections& Sections() const noexcept { return sections_; }
    const FileEncoding& Encoding() const noexcept { return encoding_; }
    // The mark counts whatever filter the file was read under: a custom file
    // picked as isl or any-kind is then saved in UTF-8 behind it.
    bool HasByteOrderMark() const noexcept { return lines_.HasByteOrderMark(); }
    // The entry of the message a line holds, or -1 for other lines.
    long EntryOfLine(int line) const noexcept
    {
        return static_cast<std::size_t>(line) < lineEntries_.size()
                   ? static_cast<long>(lineEntries_[static_cast<std::size_t>(line)]) - 1
                   : -1;
    }
    // Whether every line has its entry noted (false once closed).
    bool LinesMapped() const noexcept { return lineEntries_.size() == static_cast<std::size_t>(lines_.Count()); }
    // The message lines, each of which a save writes.
    int MessageLines() const noexcept { return messageLines_; }
    // Characters of the longest key as read; 6 when none was read.
    int MaxKeyLength() const noexcept { return maxKeyLength_; }
    // Bytes of texts that decoding changed.
    std::size_t TextBytes() const noexcept { return texts_.BytesUsed(); }

    // A key as it matches: without its blanks under numeric keys.
    std::string_view MatchForm(std::string_view key) const noexcept { return messages_.MatchForm(key); }
    // A key as the grids show it: right-aligned to the longest under numeric keys.
    std::string RestingKey(std::string_view key) const;
    // An entry's key as the grids show it, with its section where the key stands in several.
    std::string ShownKey(const MessageTable::Entry& entry) const;
    // Characters of the longest key as the grids show it; room for six without messages.
    int ShownKeyLength() const noexcept
    {
        return messages_.Empty() ? 6 : maxKeyLength_ + sections_.LongestPrefix();
    }
    // The entry of the key a user typed, or -1 (see TranslationState::FindKey).
    int FindKey(std::string_view typed) const;
    // The comment lines directly above a message's first line, as text, one a line.
    std::string Comment(int position) const;

private:
    friend struct TranslationStateAccess;

    const TIdentifierKind& identifierKind_;
    std::string path_;
    TextLines lines_;
    MessageTable messages_;
    KeySections sections_;
    FileEncoding encoding_;
    // For each line, 1 + the entry of the message it holds; 0 for other lines.
    std::vector<std::uint32_t> lineEntries_;
    int messageLines_ = 0;
    int maxKeyLength_ = 6;
    Arena texts_;
};

}  // namespace glossator
