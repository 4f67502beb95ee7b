#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/arena.h"
#include "platform/file_stamp.h"
#include "platform/text_lines.h"
#include "translation/file_encoding.h"
#include "translation/message_table.h"
#include "translation/msg_element.h"
#include "translation/translation_edit.h"

namespace glossator {

// The translation's file: its lines as read (the custom table's keys and
// texts are views into them and into texts of its own), the table, the
// header fields, and what the reading found about the file on disk.
class CustomFile {
public:
    // identifierKind: the holder's, which says whether keys are numeric; it must outlive the file.
    explicit CustomFile(const TIdentifierKind& identifierKind) noexcept : messages_(identifierKind) {}
    CustomFile(const CustomFile&) = delete;
    CustomFile& operator=(const CustomFile&) = delete;

    // Reads the file at path as fileKind and frees the table; true when no
    // file is there, a new translation. A file that cannot be read throws
    // and changes nothing.
    bool Read(const std::string& path, TFileKind fileKind);
    // Frees the messages and the lines they are read from.
    void Close() noexcept;
    // The table filled with the reference's entries, which a merge then
    // takes one by one (msNone), or which start a new translation (msNew).
    void Seed(const MessageTable& reference, bool newTranslation);
    // Entries no line filled become new and are counted; the table is then in the reference's order.
    void CountInserted();
    // A line of the file that the save will not write.
    void CountDeleted() noexcept { ++deletedCount_; }
    // After a save wrote messageLines message lines there in encoding.
    void NoteSaved(const FileStamp& written, int messageLines, TextEncoding encoding) noexcept;
    // Decoding changed a text, whose bytes read under UTF-8 or not.
    void NoteDecodedText(std::string_view raw, bool readAsUtf8);
    // Sets a message's text (as one line) with the status Modified; what it replaced.
    TEditRecord::MessageChange SetText(const TranslationEdit::NewText& change);

    const std::string& Path() const noexcept { return path_; }
    void SetPath(std::string path) noexcept { path_ = std::move(path); }
    // Whether the file was changed on disk since it was read or written here.
    bool ChangedOnDisk() const;

    const TextLines& Lines() const noexcept { return lines_; }
    const MessageTable& Messages() const noexcept { return messages_; }
    MessageTable& Messages() noexcept { return messages_; }
    // Texts of the merge and of edits; an edit's compaction replaces them.
    const Arena& Texts() const noexcept { return texts_; }
    Arena& Texts() noexcept { return texts_; }
    const FileEncoding& Encoding() const noexcept { return encoding_; }
    // The encoding the file is in now, as read or as last saved; none for a
    // new file, or one of ASCII only that no save wrote.
    std::optional<TextEncoding> EncodingOnDisk() const noexcept
    {
        if (savedEncoding_ || !encoding_.ownEncoding)
            return savedEncoding_;
        return encoding_.encoding;
    }
    bool HeldNul() const noexcept { return heldNul_; }
    int LinesAfterNul() const noexcept { return linesAfterNul_; }
    int MessagesInFile() const noexcept { return messagesInFile_; }
    void SetMessagesInFile(int count) noexcept { messagesInFile_ = count; }
    int DeletedCount() const noexcept { return deletedCount_; }
    int InsertedCount() const noexcept { return insertedCount_; }
    // Whether texts read at the merge went beyond ASCII, and all as well-formed UTF-8.
    bool TextsBeyondAscii() const noexcept { return beyondAscii_; }
    bool TextsWellFormedUtf8() const noexcept { return wellFormedUtf8_; }

    // Header fields as held (language code and charset in lower case);
    // whether the value changed.
    const std::string& HeaderField(THeaderField field) const noexcept
    {
        return headers_[static_cast<std::size_t>(field)];
    }
    bool SetHeaderField(THeaderField field, const std::string& value);
    // Whether .lng messages are written in UTF-8: the Charset field says so.
    bool IsUtf8() const noexcept;

private:
    friend struct TranslationStateAccess;

    std::string path_;
    TextLines lines_;
    FileStamp stamp_;
    bool heldNul_ = false;
    int linesAfterNul_ = 0;
    MessageTable messages_;
    Arena texts_;
    FileEncoding encoding_;
    std::optional<TextEncoding> savedEncoding_;
    std::array<std::string, kHeaderFieldCount> headers_;
    int messagesInFile_ = 0;
    int deletedCount_ = 0;
    int insertedCount_ = 0;
    bool beyondAscii_ = false;
    bool wellFormedUtf8_ = true;
};

}  // namespace glossator
