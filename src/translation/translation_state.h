#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/string_list.h"
#include "platform/text_lines.h"
#include "translation/file_encoding.h"
#include "translation/key_sections.h"
#include "translation/memory_window_values.h"
#include "translation/msg_element.h"
#include "translation/window_values.h"

namespace glossator {

using TMsgList = StringList<TMsgElement, SectionRank>;

// The reference file and its translation: the raw reference lines, the two
// message tables (which own their records) and the counters. Both message
// tables hold one entry per key, or per key and section for a key that stands
// in more than one section of the reference; after a merge entry i of both is
// the same message.
class TranslationState {
public:
    explicit TranslationState(TWindowValues& values);
    ~TranslationState();
    TranslationState(const TranslationState&) = delete;
    TranslationState& operator=(const TranslationState&) = delete;

    // Reads a reference file as chosen under the given kinds: frees both
    // message tables, reads the lines and parses them. A file that cannot be
    // opened throws "Cannot open file PATH" and leaves the old lines.
    void LoadReference(const std::string& path, TFileKind fileKind, TIdentifierKind identifierKind);
    // The same with the file's lines already read.
    void LoadReference(TextLines lines, TFileKind fileKind, TIdentifierKind identifierKind);

    // Fills LST_MsgOriginale from LST_FileOriginale (expects it empty).
    void ParseOriginal();

    // Merges the custom file at path against the reference; a path that names
    // no file starts a new translation. The file is read before any table is
    // touched, so a read failure throws and changes nothing.
    void MergeCustomFile(const std::string& path);

    // Writes the translation onto the reference's layout at the custom path.
    // Throws without writing anything when a text cannot be encoded.
    void SaveCustomFile();

    // The file's bytes that SaveCustomFile would write.
    std::string BuildCustomFile();

    void FreeMessages(TMsgList& table) noexcept;
    void TrimKeys();
    void PadKeys();

    // The change handler of the charset value.
    void CharsetChanged(const std::string& charset);

    TWindowValues& Values() noexcept { return values_; }

    // A table entry's key as the grids show it (UTF-8), with its section
    // where the key stands in several ("[Error] 001").
    std::string ShownKey(const TMsgList::Entry& entry) const;
    // Characters of the longest key as the grids show it.
    int ShownKeyLength() const noexcept { return MaxKeyLength + Sections.LongestPrefix(); }

    bool IsUtf8 = false;
    int MaxKeyLength = 6;
    int DeletedCount = 0;
    int FilteredCount = 0;
    int InsertedCount = 0;
    int TotalCount = 0;
    TFileKind FileKind = fkNone;
    TIdentifierKind IdentifierKind = idNumeric;
    // Whether the reference began with the UTF-8 byte-order mark.
    bool ReferenceHasBom = false;
    // How each file's texts were read. A new translation has no encoding of
    // its own.
    FileEncoding ReferenceEncoding;
    FileEncoding CustomEncoding;
    // The reference's sections, which tell apart the messages of a key that
    // stands in more than one.
    KeySections Sections;

    // The encoding a save writes: .lng by the charset value (with the
    // reference's mark); otherwise UTF-8 with the mark behind a reference
    // that has it, else the translation's own, else UTF-8.
    TextEncoding WrittenEncoding() const noexcept;

    TextLines LST_FileOriginale;
    TMsgList LST_MsgOriginale;
    TMsgList LST_MsgUtente;

private:
    // Puts the value of a header line into its field; other lines change nothing.
    void TakeHeader(std::string_view line, const TextCodec& codec);
    // Takes the header lines of a .lng file; one without a Charset line that
    // reads as UTF-8 sets the charset to utf-8, so a save keeps it so.
    void TakeHeaders(const TextLines& lines, const FileEncoding& encoding);
    // The form under which keys match file lines (trimmed under idNumeric)
    // and the form they rest in while shown (right-aligned under idNumeric).
    std::string_view MatchForm(std::string_view key) const noexcept;
    std::string RestingForm(std::string_view trimmedKey) const;
    void WriteCustomFile(const std::function<void(std::string_view)>& sink);

    TWindowValues& values_;
};

// A translation without a window: in-memory values wired to the state.
struct StandaloneTranslation {
    StandaloneTranslation();
    MemoryWindowValues values;
    TranslationState state;
};

}  // namespace glossator
