#include "translation/custom_file.h"

#include "platform/atomic_file_writer.h"
#include "platform/case_mapping.h"
#include "platform/path_status.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "translation/line_grammar.h"

namespace glossator {

bool CustomFile::Read(const std::string& path, TFileKind fileKind)
{
    // Only a path that is not there starts a new translation; one that
    // cannot be checked is an error, not an empty file.
    const bool newTranslation = ProbePath(path) == PathState::Missing;
    // Taken before the read: a change while it reads then counts as one.
    const FileStamp stamp = newTranslation ? FileStamp{} : StampOf(path);
    // Read first: a file that cannot be read leaves everything as it was.
    TextLines read = newTranslation ? TextLines() : ReadLines(path);
    // What a killed save left beside the file goes when it is opened.
    RemoveStaleTemporaries(path);

    messages_.Clear();
    texts_.Clear();
    // The table's keys and texts are views into the file from here on.
    lines_ = std::move(read);
    stamp_ = stamp;
    savedEncoding_.reset();
    heldNul_ = lines_.StoppedAtNul();
    linesAfterNul_ = lines_.LinesAfterNul();
    // A new translation decodes as the reference did, and is saved in UTF-8
    // where the reference holds no text that decides otherwise.
    encoding_ = newTranslation ? FileEncoding{} : DetectFileEncoding(lines_, fileKind);
    deletedCount_ = 0;
    insertedCount_ = 0;
    messagesInFile_ = 0;
    beyondAscii_ = false;
    wellFormedUtf8_ = true;
    return newTranslation;
}

void CustomFile::Close() noexcept
{
    messagesInFile_ = 0;
    messages_.Clear();
    lines_.Clear();
    stamp_ = {};
    savedEncoding_.reset();
    heldNul_ = false;
    linesAfterNul_ = 0;
    texts_.Clear();
}

void CustomFile::Seed(const MessageTable& reference, bool newTranslation)
{
    // Every message starts as its reference entry and takes its place, so
    // the table comes out in reference order and a repeated key is seen at
    // once; msNone marks one no line has filled yet.
    messages_.SetSorted(false);
    messages_.Reserve(static_cast<std::size_t>(reference.Count()));
    for (const auto& entry : reference.Entries())
        messages_.Add(entry.key,
                      TMsgElement(entry.message.Text, newTranslation ? msNew : msNone, entry.message.Section));
    if (newTranslation)
        messages_.MarkSorted();
}

void CustomFile::CountInserted()
{
    for (int i = 0; i < messages_.Count(); ++i) {
        TMsgElement* message = messages_.Objects(i);
        if (message->Status == msNone) {
            message->Status = msNew;
            ++insertedCount_;
        }
    }
    messages_.MarkSorted();  // already in reference order
}

void CustomFile::NoteSaved(const FileStamp& written, int messageLines, TextEncoding encoding) noexcept
{
    // A save writes no NUL, so what followed one is forgotten.
    stamp_ = written;
    savedEncoding_ = encoding;
    heldNul_ = false;
    linesAfterNul_ = 0;
    messagesInFile_ = messageLines;
}

void CustomFile::NoteDecodedText(std::string_view raw, bool readAsUtf8)
{
    // A text that decoding changed is beyond ASCII, and under UTF-8 malformed.
    beyondAscii_ = true;
    if (wellFormedUtf8_)
        wellFormedUtf8_ = !readAsUtf8 && IsWellFormedUtf8(raw);
}

TEditRecord::MessageChange CustomFile::SetText(const TranslationEdit::NewText& change)
{
    TMsgElement* message = messages_.Objects(change.position);
    if (!message)
        throw ListError("No message at " + std::to_string(change.position));
    // A line break would split the message's line in the file.
    const std::string text = SingleLineText(change.text);
    TEditRecord::MessageChange applied{change.position, message->Text, message->Status, message->Text, msModified};
    if (message->Text != text) {
        message->Text = texts_.Store(text);
        applied.newText = message->Text;
    }
    message->Status = msModified;
    return applied;
}

bool CustomFile::ChangedOnDisk() const
{
    if (path_.empty())
        return false;
    // Deleted since, or something else than a file in its place (which no
    // save replaces): nothing of another's to lose.
    const FileStamp now = StampOf(path_);
    return now.regular && now != stamp_;
}

namespace {

std::string FieldForm(THeaderField field, const std::string& value)
{
    return field == THeaderField::LanguageName ? value : LowerCase(value);
}

}  // namespace

bool CustomFile::SetHeaderField(THeaderField field, const std::string& value)
{
    std::string held = FieldForm(field, value);
    std::string& slot = headers_[static_cast<std::size_t>(field)];
    if (held == slot)
        return false;
    slot = std::move(held);
    return true;
}

bool CustomFile::IsUtf8() const noexcept
{
    return IsUtf8Charset(HeaderField(THeaderField::Charset));
}

}  // namespace glossator
