// Merge of an arbitrary custom file against an arbitrary reference, a save,
// and a second merge of the written file: the tables, the encodings and the
// written bytes against a model of the reading and writing rules.
//
// Input: byte 0 picks the kinds and switches, byte 1 the charset field at the
// start and the edits made before the save; the rest is the reference, then
// kSeparator, then the custom file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fuzz_support.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"
#include "test_support.h"

namespace glossator::fuzz {
namespace {

constexpr std::string_view kSeparator = "\n--custom--\n";

struct Options {
    TFileKind referenceKind;
    TIdentifierKind identifierKind;
    TFileKind customKind;
    bool checkDup;
    bool newTranslation;
    bool edits;
    unsigned editSeed;
    std::string charset;
};

Options Decode(std::uint8_t flags, std::uint8_t charset)
{
    Options o{};
    o.referenceKind = static_cast<TFileKind>(1 + (flags & 3) % 3);
    // As the open dialog sets it: lng numeric, isl alpha, any as the radio group says.
    o.identifierKind = o.referenceKind == fkLng ? idNumeric : o.referenceKind == fkIsl ? idAlpha
                       : (flags & 4)                                                   ? idAlpha
                                                                                       : idNumeric;
    // Usually the custom file is picked under the same filter; sometimes not.
    const unsigned custom = (flags >> 3) & 3;
    o.customKind = custom == 0 ? o.referenceKind : static_cast<TFileKind>(custom);
    o.checkDup = (flags & 0x20) != 0;
    o.newTranslation = (flags & 0x40) != 0;
    o.edits = (flags & 0x80) != 0;
    o.editSeed = charset >> 2;
    static const char* const kCharsets[] = {"", "utf-8", "iso-8859-1", "UTF-8"};
    o.charset = kCharsets[charset % 4];
    return o;
}

// Key, text, status and, for a key that stands in several sections, the section.
using Rows = std::vector<std::tuple<std::string, std::string, TMsgStatus, std::optional<std::string>>>;

Rows Snapshot(const TranslationState& state, const TMsgList& table)
{
    Rows rows;
    for (const auto& e : table.Entries())
        rows.emplace_back(std::string(e.key), std::string(e.message.Text), e.message.Status,
                          SectionOf(state, e.message));
    return rows;
}

// Rows by the folded identity of their key.
using RowIndex = std::unordered_map<std::string, std::vector<std::size_t>>;

// The row of a key met in a section: the key's only row, or where the key
// stands in several sections the row of that one.
std::optional<std::size_t> RowOf(const RowIndex& index, const Rows& rows, const std::string& identity,
                                 const std::string& section)
{
    const auto found = index.find(identity);
    if (found == index.end())
        return std::nullopt;
    for (const std::size_t k : found->second) {
        const std::optional<std::string>& own = std::get<3>(rows[k]);
        if (!own || *own == section)
            return k;
    }
    return std::nullopt;
}

int FilesIn(const std::string& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// The state right after a merge: statuses, counters, texts.
void CheckMerged(const TranslationState& state, bool newTranslation)
{
    CheckTablesAtRest(state, true);
    const auto& reference = state.LST_MsgOriginale().Entries();
    const auto& custom = state.LST_MsgUtente().Entries();
    int inserted = 0;
    for (std::size_t i = 0; i < custom.size(); ++i) {
        const TMsgElement& m = custom[i].message;
        const std::string_view referenceText = reference[i].message.Text;
        FUZZ_CHECK(IsWellFormedUtf8(m.Text), Show(m.Text));
        FUZZ_CHECK(IsWellFormedUtf8(referenceText), Show(referenceText));
        switch (m.Status) {
        case msNew:
            ++inserted;
            FUZZ_CHECK(m.Text == referenceText, Show(m.Text) + " vs " + Show(referenceText));
            FUZZ_CHECK(custom[i].key == reference[i].key, Show(custom[i].key) + " vs " + Show(reference[i].key));
            break;
        case msToDo:
            FUZZ_CHECK(!newTranslation && m.Text == referenceText, Show(m.Text) + " vs " + Show(referenceText));
            break;
        case msDone:
            FUZZ_CHECK(!newTranslation && m.Text != referenceText, Show(m.Text));
            break;
        default:
            FUZZ_CHECK(false, "status " + std::to_string(m.Status));
        }
    }
    if (newTranslation) {
        FUZZ_CHECK(inserted == static_cast<int>(custom.size()), "");
        FUZZ_CHECK(state.InsertedCount() == 0 && state.DeletedCount() == 0, "");
    } else {
        FUZZ_CHECK(state.InsertedCount() == inserted, std::to_string(state.InsertedCount()) + " vs " + std::to_string(inserted));
        FUZZ_CHECK(state.DeletedCount() >= 0, "");
    }
}

// What a merge must give, read from the rules.
struct MergeModel {
    Rows rows;  // in reference order
    int inserted = 0;
    int deleted = 0;
    bool utf8 = false;  // IsUtf8 after the merge
    ModelEncoding encoding;
};

// The Charset field after taking a .lng file's header lines: its last Charset
// line; without one, a file that reads as UTF-8 makes it utf-8.
bool Utf8AfterHeaders(const ModelFile& file, const ModelEncoding& encoding, bool before)
{
    bool utf8 = before;
    for (const std::string& line : file.lines)
        if (HeaderLine(line) == ModelHeader::Charset)
            utf8 = SaysUtf8(line);
    if (!encoding.declared && encoding.page == kModelUtf8)
        utf8 = true;
    return utf8;
}

struct MergeInput {
    const Rows& reference;  // keys at rest
    TFileKind kind;
    TIdentifierKind id;
    bool checkDup;
    bool utf8Before;
    int referencePage;
    const std::unordered_set<std::string>& sections;  // the reference's
};

// A new translation: a copy of the reference, with its header lines.
MergeModel ModelNewTranslation(const MergeInput& in, const ModelFile& reference, const ModelEncoding& encoding)
{
    MergeModel m;
    for (const auto& [key, text, status, section] : in.reference)
        m.rows.emplace_back(key, text, msNew, section);
    m.utf8 = in.kind == fkLng ? Utf8AfterHeaders(reference, encoding, in.utf8Before) : in.utf8Before;
    return m;
}

// An existing custom file: each reference key takes the first message line
// with the same key (ASCII case aside; a numeric key without its outer blanks,
// so "12 =" is key 12), in the same section where the key stands in several,
// decoded in the custom file's own encoding. A key beyond ASCII that no
// reference key spells, in a file of another encoding, is also looked for as
// the reference's encoding spells its characters, and then takes that key.
MergeModel ModelMerge(const MergeInput& in, const ModelFile& custom)
{
    MergeModel m;
    const bool lng = in.kind == fkLng;
    m.encoding = ModelDetect(custom, in.kind);
    m.utf8 = lng ? Utf8AfterHeaders(custom, m.encoding, in.utf8Before) : in.utf8Before;
    RowIndex index;
    for (std::size_t k = 0; k < in.reference.size(); ++k)
        index[Folded(Identity(std::get<0>(in.reference[k]), in.id))].push_back(k);
    std::vector<bool> filled(in.reference.size(), false);
    m.rows.resize(in.reference.size());
    std::string section;
    for (const std::string& line : custom.lines) {
        if (const auto name = ModelSectionLine(line, in.kind, in.id)) {
            // A name the reference lacks is also looked for as the reference's encoding reads it.
            section = ModelSectionId(*name, m.encoding.page);
            if (!in.sections.contains(section) && m.encoding.page != in.referencePage && HasHighByte(*name))
                section = ModelSectionId(*name, in.referencePage);
        }
        if (!ModelIsMessage(line, in.kind, in.id))
            continue;
        const auto [spelled, value] = KeyAndValue(line);
        const std::string_view key = Identity(spelled, in.id);
        std::optional<std::size_t> found = RowOf(index, in.reference, Folded(key), section);
        bool respelled = false;
        if (!index.contains(Folded(key)) && m.encoding.page != in.referencePage && HasHighByte(key)) {
            std::string asReference;
            if (ModelEncode(ModelDecode(key, m.encoding.page), in.referencePage, asReference)) {
                found = RowOf(index, in.reference, Folded(asReference), section);
                respelled = found.has_value();
            }
        }
        if (!found) {
            ++m.deleted;
            continue;
        }
        const std::size_t k = *found;
        if (filled[k]) {
            if (!(lng && in.checkDup))
                ++m.deleted;
            continue;
        }
        filled[k] = true;
        std::string text = ModelDecode(lng ? Unquoted(value) : value, m.encoding.page);
        const TMsgStatus status = text == std::get<1>(in.reference[k]) ? msToDo : msDone;
        // The key as the custom line spells it, blanks and all; the
        // reference's where it matched respelled.
        std::string rowKey = respelled ? std::get<0>(in.reference[k]) : std::string(spelled);
        m.rows[k] = {std::move(rowKey), std::move(text), status, std::get<3>(in.reference[k])};
    }
    for (std::size_t k = 0; k < in.reference.size(); ++k) {
        if (!filled[k]) {
            m.rows[k] = {std::get<0>(in.reference[k]), std::get<1>(in.reference[k]), msNew, std::get<3>(in.reference[k])};
            ++m.inserted;
        }
    }
    return m;
}

void CheckMergeAsModel(const TranslationState& state, const MergeModel& m, bool newTranslation)
{
    const Rows rows = Snapshot(state, state.LST_MsgUtente());
    FUZZ_CHECK(rows.size() == m.rows.size(), std::to_string(rows.size()) + " vs " + std::to_string(m.rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& [key, text, status, section] = rows[k];
        const auto& [modelKey, modelText, modelStatus, modelSection] = m.rows[k];
        FUZZ_CHECK(key == modelKey && text == modelText && status == modelStatus && section == modelSection,
                   Show(key) + " " + Show(text) + " " + std::to_string(status) + " vs " + Show(modelKey) + " " +
                       Show(modelText) + " " + std::to_string(modelStatus));
    }
    FUZZ_CHECK(state.InsertedCount() == m.inserted,
               std::to_string(state.InsertedCount()) + " vs " + std::to_string(m.inserted));
    FUZZ_CHECK(state.DeletedCount() == m.deleted, std::to_string(state.DeletedCount()) + " vs " + std::to_string(m.deleted));
    FUZZ_CHECK(state.IsUtf8() == m.utf8, std::to_string(state.IsUtf8()) + " vs " + std::to_string(m.utf8));
    const FileEncoding& found = state.CustomEncoding();
    const ModelEncoding expected = newTranslation ? ModelEncoding{} : m.encoding;
    FUZZ_CHECK(SameEncoding(found, expected), Describe(found) + " vs " + Describe(expected));
}

// A text as the document holds one a user entered: each line break (CR LF,
// CR, LF, U+2028, U+2029) and each NUL one blank, so it stays on its line.
std::string OneLine(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n") {
            out.push_back(' ');
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n' || text[i] == '\0') {
            out.push_back(' ');
        } else if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") {
            out.push_back(' ');
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The edits a document recorded, oldest first, whether its history is the
// list itself or holds one.
template <class History>
const auto& RecordsOf(const History& history)
{
    if constexpr (requires { history.Records(); })
        return history.Records();
    else
        return history;
}

const auto& Recorded(const TranslationState& state)
{
    return RecordsOf(state.History());
}

// What the edits must have recorded: per edit, the changes it made in the
// order given, after the records there were before.
struct ExpectedChange {
    int position;
    std::string oldText;
    TMsgStatus oldStatus;
    std::string newText;
};

struct ExpectedEdits {
    std::size_t before = 0;
    TranslationEdit::Kind kind = TranslationEdit::Kind::MessageText;
    std::vector<std::vector<ExpectedChange>> records;
};

// The records stay as they were made while the document keeps them (across
// a save too): their texts are still there to be read.
void CheckRecorded(const TranslationState& t, const ExpectedEdits& e)
{
    const auto& history = Recorded(t);
    FUZZ_CHECK(history.size() == e.before + e.records.size(),
               std::to_string(history.size()) + " vs " + std::to_string(e.before + e.records.size()));
    for (std::size_t r = 0; r < e.records.size(); ++r) {
        const TEditRecord& record = history[e.before + r];
        FUZZ_CHECK(record.kind == e.kind, "");
        FUZZ_CHECK(record.messages.size() == e.records[r].size(),
                   std::to_string(record.messages.size()) + " vs " + std::to_string(e.records[r].size()));
        for (std::size_t c = 0; c < e.records[r].size(); ++c) {
            const auto& got = record.messages[c];
            const ExpectedChange& want = e.records[r][c];
            FUZZ_CHECK(got.position == want.position && got.oldText == want.oldText &&
                           got.oldStatus == want.oldStatus && got.newText == want.newText &&
                           got.newStatus == msModified,
                       std::to_string(got.position) + " " + Show(got.oldText) + "->" + Show(got.newText) + " vs " +
                           std::to_string(want.position) + " " + Show(want.oldText) + "->" + Show(want.newText));
        }
    }
}

// Edits of a few custom messages, one by one as the memo commits them or all
// at once as Replace All does: another message's text, a line break, the old
// text; or the old text itself, which changes only the status. Each sets the
// text as one line and the status Modified, and records what it replaced;
// the same edit again records nothing. rows follows the edits.
ExpectedEdits EditSome(TranslationState& t, const Rows& reference, Rows& rows, unsigned seed)
{
    ExpectedEdits e;
    e.before = Recorded(t).size();
    const std::size_t n = rows.size();
    if (n == 0)
        return e;
    static const std::string_view kBreaks[] = {"\r\n", "\r", "\n", std::string_view("\0", 1),
                                               "\u2028", "\u2029", "\n\r", ""};
    const std::size_t step = 1 + seed % 3;
    const bool replaceAll = (seed & 8) != 0;
    e.kind = replaceAll ? TranslationEdit::Kind::ReplaceAll : TranslationEdit::Kind::MessageText;
    std::vector<TranslationEdit::NewText> texts;
    for (std::size_t p = (seed >> 4) % n, j = 0; p < n && j < 4; p += step, ++j) {
        const std::string_view lineBreak = kBreaks[(seed + j) % std::size(kBreaks)];
        std::string text = lineBreak.empty() ? std::get<1>(rows[p])
                                             : std::get<1>(reference[(p + 1) % n]) + std::string(lineBreak) +
                                                   std::get<1>(rows[p]);
        texts.push_back(TranslationEdit::NewText{static_cast<int>(p), std::move(text)});
    }

    if (replaceAll)
        e.records.emplace_back();
    for (const auto& [position, text] : texts) {
        auto& [key, oldText, oldStatus, section] = rows[static_cast<std::size_t>(position)];
        std::string newText = OneLine(text);
        if (!replaceAll)
            e.records.emplace_back();
        if (newText != oldText || oldStatus != msModified)
            e.records.back().push_back(ExpectedChange{position, oldText, oldStatus, newText});
        oldText = std::move(newText);
        oldStatus = msModified;
    }
    std::erase_if(e.records, [](const auto& changes) { return changes.empty(); });

    const auto apply = [&] {
        if (replaceAll)
            t.Edit(TranslationEdit::ReplaceAll(texts));
        else
            for (const auto& [position, text] : texts)
                t.Edit(TranslationEdit::MessageText(position, text));
    };
    const bool unsavedBefore = t.Unsaved();
    apply();
    CheckRecorded(t, e);
    FUZZ_CHECK(t.Unsaved() == (unsavedBefore || !e.records.empty()), "");
    FUZZ_CHECK(Snapshot(t, t.LST_MsgUtente()) == rows, "tables not as edited");

    apply();  // the same again: nothing changes, nothing is recorded
    CheckRecorded(t, e);
    FUZZ_CHECK(t.Unsaved() == (unsavedBefore || !e.records.empty()), "");
    FUZZ_CHECK(Snapshot(t, t.LST_MsgUtente()) == rows, "tables changed by the same edit again");
    CheckTablesAtRest(t, true);
    return e;
}

// What a save must write, read from the rules.
struct SaveModel {
    bool refused = false;  // a text the written encoding cannot hold
    int page = kModelUtf8;
    bool utf16 = false;
    std::string bytes;
    // Per written line: the reference line it stands for (-1 for one of the
    // translation's leading comments), the custom row written into it (or
    // -1), and whether a .lng blank was added after the text.
    std::vector<int> referenceLine;
    std::vector<int> rebuiltRows;
    std::vector<bool> blankAdded;
};

// A file's leading comment block: how many lines from the first are empty
// or comments, and whether one of them is a comment.
std::pair<std::size_t, bool> LeadingBlock(const ModelFile& file)
{
    std::size_t n = 0;
    bool comment = false;
    for (; n < file.lines.size() && (file.lines[n].empty() || file.lines[n][0] == ';'); ++n)
        comment = comment || !file.lines[n].empty();
    return {n, comment};
}

struct SaveInput {
    const ModelFile& reference;
    const ModelEncoding& referenceEncoding;
    TFileKind referenceKind;  // the reading's: which section each reference line stands in
    TFileKind kind;           // the translation's: which lines are headers and messages
    TIdentifierKind id;
    const Rows& custom;
    const ModelEncoding& customEncoding;  // none of its own for a new translation
    const ModelFile* customFile;          // as read; none for a new translation
    bool utf8;                            // the charset field says UTF-8
    std::string languageCode;
    std::string languageName;
    std::string charset;
};

SaveModel ModelSave(const SaveInput& in)
{
    SaveModel m;
    const bool lng = in.kind == fkLng;
    const bool mark = in.reference.byteOrderMark;
    bool writtenMark = false;
    // A translation in UTF-16 is written in it whatever the reference's mark
    // says; its text is built as in UTF-8.
    const Utf16Order utf16 = in.customEncoding.own ? in.customEncoding.utf16 : Utf16Order::None;
    if (utf16 != Utf16Order::None) {
        m.page = kModelUtf8;
    } else if (lng) {
        // Behind the mark, a file without a Charset line is UTF-8.
        m.page = in.utf8 || (mark && !in.referenceEncoding.declared) ? kModelUtf8 : kModelAnsi;
        writtenMark = mark;  // whatever the .lng is written in
    } else if (mark) {
        writtenMark = true;
    } else if (in.customEncoding.own) {
        m.page = in.customEncoding.page;
        writtenMark = in.customEncoding.byteOrderMark;
    }
    if (writtenMark)
        m.bytes = "\xEF\xBB\xBF";

    // Copied bytes move from the reference's encoding into the written one,
    // unless the written one lacks a character of them, or they are UTF-8
    // already and go into UTF-8, or they would come out as UTF-8 in another.
    const auto movedFrom = [&](int page, std::string_view bytes, std::string& out) {
        if (page == m.page || !HasHighByte(bytes))
            return false;
        if (m.page == kModelUtf8 && IsWellFormedUtf8(bytes))
            return false;
        return ModelEncode(ModelDecode(bytes, page), m.page, out) && (m.page == kModelUtf8 || !IsWellFormedUtf8(out));
    };
    const auto moved = [&](std::string_view bytes, std::string& out) {
        return movedFrom(in.referenceEncoding.page, bytes, out);
    };
    const auto copyFrom = [&](int page, std::string_view bytes) {
        std::string out;
        m.bytes.append(movedFrom(page, bytes, out) ? std::string_view(out) : bytes);
    };
    const auto copy = [&](std::string_view bytes) { copyFrom(in.referenceEncoding.page, bytes); };
    // A rebuilt line's key converts only where the written file finds it
    // again: back through the reference's encoding it gives its own bytes,
    // and no other custom key is spelled by the converted bytes.
    const auto copyKey = [&](std::string_view key, const RowIndex& keys) {
        std::string out;
        std::string back;
        if (moved(key, out) && ModelEncode(ModelDecode(out, m.page), in.referenceEncoding.page, back) && back == key &&
            !keys.contains(Folded(Identity(out, in.id))))
            m.bytes.append(out);
        else
            m.bytes.append(key);
    };
    const auto encode = [&](std::string_view text) {
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos ||
            !ModelEncode(text, m.page, m.bytes))
            m.refused = true;
    };

    RowIndex index;
    for (std::size_t k = 0; k < in.custom.size(); ++k)
        index[Folded(Identity(std::get<0>(in.custom[k]), in.id))].push_back(k);

    // The translation's leading comments, when it has any, stand in place
    // of the reference's, moved from the translation's encoding.
    std::size_t firstLine = 0;
    if (in.customFile) {
        const auto [lines, comments] = LeadingBlock(*in.customFile);
        if (comments) {
            for (std::size_t i = 0; i < lines; ++i) {
                copyFrom(in.customEncoding.page, in.customFile->lines[i]);
                m.bytes.append("\r\n");
                m.referenceLine.push_back(-1);
                m.rebuiltRows.push_back(-1);
                m.blankAdded.push_back(false);
            }
            firstLine = LeadingBlock(in.reference).first;
        }
    }

    std::unordered_map<std::size_t, bool> firstLineBlank;  // per custom row
    std::string section;
    for (std::size_t r = firstLine; r < in.reference.lines.size(); ++r) {
        const std::string& line = in.reference.lines[r];
        // A line's message is the one the reading found there, in the
        // section the reading saw, whatever the translation's kind.
        if (const auto name = ModelSectionLine(line, in.referenceKind, in.id))
            section = ModelSectionId(*name, in.referenceEncoding.page);
        int row = -1;
        bool blank = false;
        const ModelHeader header = lng ? HeaderLine(line) : ModelHeader::None;
        // Only message lines are rebuilt: " 12=b" under numeric keys is no
        // message line and stays as it is.
        const bool message = ModelIsMessage(line, in.kind, in.id);
        const auto [key, value] = KeyAndValue(line);
        if (header != ModelHeader::None) {
            m.bytes.append(header == ModelHeader::Code   ? "Language=\""
                           : header == ModelHeader::Name ? "LanguageName=\""
                                                         : "Charset=\"");
            encode(header == ModelHeader::Code ? in.languageCode
                   : header == ModelHeader::Name ? in.languageName
                                                 : in.charset);
            m.bytes.push_back('"');
        } else if (const std::optional<std::size_t> found = RowOf(index, in.custom, Folded(Identity(key, in.id)), section);
                   !message || key.empty() || !found) {
            copy(line);
        } else {
            row = static_cast<int>(*found);
            copyKey(key, index);
            m.bytes.push_back('=');
            if (lng)
                m.bytes.push_back('"');
            const std::size_t textStart = m.bytes.size();
            encode(std::get<1>(in.custom[*found]));
            // A reference value ending in a blank keeps its translation ending
            // in one; the lines of a key all do as its first line.
            const bool endsInBlank =
                firstLineBlank.try_emplace(*found, line.size() >= 2 && line[line.size() - 2] == ' ').first->second;
            if (lng && endsInBlank && (m.bytes.size() == textStart || m.bytes.back() != ' ')) {
                m.bytes.push_back(' ');
                blank = true;
            }
            if (lng)
                m.bytes.push_back('"');
        }
        m.bytes.append("\r\n");
        m.referenceLine.push_back(static_cast<int>(r));
        m.rebuiltRows.push_back(row);
        m.blankAdded.push_back(blank);
    }
    m.utf16 = utf16 != Utf16Order::None;
    if (m.utf16)
        m.bytes = ModelUtf16File(m.bytes, utf16 == Utf16Order::LittleEndian);
    return m;
}

// The section each line of a file stands in, in the model's terms.
std::vector<std::string> SectionOfEachLine(const ModelFile& file, int page, TFileKind kind, TIdentifierKind id)
{
    std::vector<std::string> sections;
    std::string section;
    for (const std::string& line : file.lines) {
        if (const auto name = ModelSectionLine(line, kind, id))
            section = ModelSectionId(*name, page);
        sections.push_back(section);
    }
    return sections;
}

// A saved file reads back as it was written: where the written file decides
// the encoding it was written in, every key whose translation went into one
// of its message lines comes back with that translation.
void CheckReadsBack(const SaveModel& save, const ModelFile& reference, int referencePage, TFileKind referenceKind,
                    const ModelFile& written, const MergeModel& second, const Rows& saved, TFileKind kind,
                    TIdentifierKind id)
{
    const ModelEncoding reread = ModelDetect(written, kind);
    if (reread.page != save.page && HasHighByte(written.content))
        return;
    // A line read back in another section than the reading saw it in is
    // not looked for: a section line whose name the written encoding lacks a
    // character of keeps its bytes, which read back as another name, and a
    // translation picked under another kind than its reference sees other
    // section lines ("[Language=x]" is a section of an any-kind file, a .lng
    // header).
    const std::vector<std::string> referenceSections = SectionOfEachLine(reference, referencePage, referenceKind, id);
    const std::vector<std::string> writtenSections = SectionOfEachLine(written, save.page, kind, id);
    // Written line i stands for reference line r, past the translation's leading comments.
    const auto keyOf = [&](std::size_t i) { return KeyAndValue(reference.lines[save.referenceLine[i]]).first; };
    std::unordered_set<std::string> moved;
    for (std::size_t i = 0; i < written.lines.size(); ++i) {
        const int r = save.referenceLine[i];
        if (r >= 0 && ModelIsMessage(written.lines[i], kind, id) &&
            writtenSections[i] != referenceSections[static_cast<std::size_t>(r)])
            moved.insert(Folded(Identity(keyOf(i), id)));
    }
    std::vector<int> lineOfRow(saved.size(), -1);
    for (std::size_t i = 0; i < save.rebuiltRows.size(); ++i) {
        const int row = save.rebuiltRows[i];
        if (row < 0 || lineOfRow[static_cast<std::size_t>(row)] >= 0 || !ModelIsMessage(written.lines[i], kind, id))
            continue;
        const std::string_view key = keyOf(i);
        if (std::get<3>(saved[static_cast<std::size_t>(row)]) && moved.count(Folded(Identity(key, id))) != 0)
            continue;
        // UTF-16 holds characters, not bytes: a key whose bytes are no
        // UTF-8 in a reference read as UTF-8 cannot keep them there.
        if (save.utf16 && referencePage == kModelUtf8 && !IsWellFormedUtf8(key))
            continue;
        lineOfRow[static_cast<std::size_t>(row)] = static_cast<int>(i);
    }
    for (std::size_t k = 0; k < saved.size(); ++k) {
        const int line = lineOfRow[k];
        if (line < 0)
            continue;
        std::string expected = std::get<1>(saved[k]);
        if (save.blankAdded[static_cast<std::size_t>(line)])
            expected.push_back(' ');
        FUZZ_CHECK(std::get<1>(second.rows[k]) == expected && std::get<2>(second.rows[k]) != msNew,
                   "key " + Show(std::get<0>(saved[k])) + " written on line " + std::to_string(line) + ": " +
                       Show(std::get<1>(second.rows[k])) + " vs " + Show(expected));
    }
}

}  // namespace
}  // namespace glossator::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace glossator;
    using namespace glossator::fuzz;
    if (size < 2)
        return 0;
    const Options options = Decode(data[0], data[1]);
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto separator = input.find(kSeparator);
    const std::string referenceBytes(input.substr(0, separator));
    const std::string customBytes(separator == std::string_view::npos ? std::string_view()
                                                                       : input.substr(separator + kSeparator.size()));

    const testing::TempDir& folder = Folder();
    const std::string referencePath = folder.Write("reference", referenceBytes);
    const std::string customPath = folder.File("custom");
    const std::string outPath = folder.File("out");
    std::filesystem::remove(customPath);
    std::filesystem::remove(outPath);
    if (!options.newTranslation)
        folder.Write("custom", customBytes);

    TranslationState t;
    t.SetCheckDup(options.checkDup);
    t.SetReferencePath(referencePath);
    t.LoadReference(referencePath, options.referenceKind, options.identifierKind);
    t.SetCharset(options.charset);
    FUZZ_CHECK(t.IsUtf8() == IsUtf8Charset(t.Charset()), t.Charset());
    const bool utf8Before = Folded(options.charset.substr(0, 3)) == "UTF";
    const ModelFile referenceFile = ModelRead(referenceBytes);
    const ModelEncoding referenceEncoding = ModelDetect(referenceFile, options.referenceKind);

    t.SetKinds(options.customKind, t.IdentifierKind());
    t.SetCustomPath(customPath);
    t.MergeCustomFile(customPath);
    CheckMerged(t, options.newTranslation);
    FUZZ_CHECK(t.IsUtf8() == IsUtf8Charset(t.Charset()), t.Charset());
    // A new translation is unsaved until its first save, unless its
    // reference holds no message: then it says nothing of the translation.
    if (options.newTranslation)
        FUZZ_CHECK(t.Unsaved() == t.ReferenceHoldsMessages(), "");

    const Rows reference = Snapshot(t, t.LST_MsgOriginale());
    const std::vector<std::string> sectionOfLine =
        SectionOfEachLine(referenceFile, referenceEncoding.page, options.referenceKind, options.identifierKind);
    const std::unordered_set<std::string> referenceSections(sectionOfLine.begin(), sectionOfLine.end());
    const MergeInput mergeInput{reference,  options.customKind,     options.identifierKind, options.checkDup,
                                utf8Before, referenceEncoding.page, referenceSections};
    const ModelFile customFile = ModelRead(customBytes);
    const MergeModel first = options.newTranslation
                                 ? ModelNewTranslation(mergeInput, referenceFile, referenceEncoding)
                                 : ModelMerge(mergeInput, customFile);
    CheckMergeAsModel(t, first, options.newTranslation);
    // A merge that starts a new translation or changes the message set leaves
    // it unsaved, unless the reference holds no message.
    const bool setChanged = options.newTranslation || first.inserted != 0 || first.deleted != 0;
    FUZZ_CHECK(t.Unsaved() == (t.ReferenceHoldsMessages() && setChanged), "");

    // A reference against itself changed nothing: every key pairs, every text
    // agrees. One without a message of its kind is refused as a previous
    // reference, and leaves everything as it was.
    if (options.customKind == options.referenceKind) {
        const bool unsaved = t.Unsaved();
        bool refused = false;
        try {
            t.LoadPrevious(referencePath);
        } catch (const PlatformError&) {
            refused = true;
        }
        FUZZ_CHECK(refused == !t.ReferenceHoldsMessages(), refused ? "a previous reference with messages refused"
                                                                   : "a previous reference without messages taken");
        FUZZ_CHECK(t.ChangedCount() == 0 && t.PreviousOnlyCount() == 0,
                   std::to_string(t.ChangedCount()) + " changed, " + std::to_string(t.PreviousOnlyCount()) + " only");
        FUZZ_CHECK(!refused || t.PreviousPath().empty(), "a refused previous reference was kept");
        t.ClearPrevious();
        FUZZ_CHECK(t.Unsaved() == unsaved, "the previous reference touched the unsaved mark");
    }

    Rows custom = Snapshot(t, t.LST_MsgUtente());
    ExpectedEdits edits;
    edits.before = Recorded(t).size();
    if (options.edits)
        edits = EditSome(t, reference, custom, options.editSeed);
    const SaveModel save = ModelSave(SaveInput{referenceFile, referenceEncoding, options.referenceKind,
                                               options.customKind, options.identifierKind, custom,
                                               options.newTranslation ? ModelEncoding{} : first.encoding,
                                               options.newTranslation ? nullptr : &customFile, first.utf8, t.LanguageCode(), t.LanguageName(),
                                               t.Charset()});
    const int filesBefore = FilesIn(folder.path());
    const bool unsavedBefore = t.Unsaved();
    t.SetCustomPath(outPath);
    try {
        t.SaveCustomFile();
    } catch (const EncodingError& e) {
        // A text the written encoding cannot hold: refused before writing.
        FUZZ_CHECK(save.refused, e.what());
        FUZZ_CHECK(t.Unsaved() == unsavedBefore, "a failed save changed the unsaved mark");
        FUZZ_CHECK(!std::filesystem::exists(outPath), "written despite the error");
        FUZZ_CHECK(FilesIn(folder.path()) == filesBefore, "a temporary file was left");
        FUZZ_CHECK(Snapshot(t, t.LST_MsgOriginale()) == reference && Snapshot(t, t.LST_MsgUtente()) == custom,
                   "tables changed by a failed save");
        CheckTablesAtRest(t, true);
        CheckRecorded(t, edits);
        return 0;
    }
    FUZZ_CHECK(!save.refused, "saved in " + std::to_string(save.page) + " what it cannot hold");
    FUZZ_CHECK(!t.Unsaved(), "unsaved after a save");
    FUZZ_CHECK(FilesIn(folder.path()) == filesBefore + 1, "a temporary file was left");
    FUZZ_CHECK(Snapshot(t, t.LST_MsgOriginale()) == reference && Snapshot(t, t.LST_MsgUtente()) == custom,
               "tables changed by the save");
    CheckTablesAtRest(t, true);
    CheckRecorded(t, edits);
    const std::string written = testing::ReadBytes(outPath);
    FUZZ_CHECK(written == save.bytes, Show(written) + " vs " + Show(save.bytes));
    FUZZ_CHECK(TextLines::FromContent(written).Count() == static_cast<int>(save.referenceLine.size()), "");

    const ModelFile writtenFile = ModelRead(written);
    // `update` again on the written file writes the very same bytes: the
    // charset field starts as the first save left it, which is what the file
    // was written by (a Charset line the reference lacks cannot carry it).
    // That holds where it reads back in the encoding it was written in, or
    // as UTF-8 (a file written in another whose bytes happen to be UTF-8).
    // A file read back in another code page (it names one by its
    // LanguageCodePage line that it is not in, or holds a key or a copied
    // line kept in the reference's encoding) is then written in that page.
    // `update` reads both files under one kind.
    const ModelEncoding reread = ModelDetect(writtenFile, options.customKind);
    // UTF-16 holds characters, not bytes: bytes of a reference read as UTF-8
    // that are no UTF-8 cannot stay as they are in a key there.
    const bool bytesLostToUtf16 =
        save.utf16 && referenceEncoding.page == kModelUtf8 && !IsWellFormedUtf8(referenceFile.content);
    if (options.customKind == options.referenceKind && !bytesLostToUtf16 &&
        (!reread.own || reread.page == save.page || reread.page == kModelUtf8)) {
        TranslationState again;
        again.SetCheckDup(options.checkDup);
        again.LoadReference(referencePath, options.referenceKind, options.identifierKind);
        again.SetCharset(t.Charset());
        again.SetKinds(options.customKind, again.IdentifierKind());
        again.SetCustomPath(outPath);
        again.MergeCustomFile(outPath);
        // Saved over the file it read: the same bytes again, or the check below fails.
        again.SaveCustomFile();
        const std::string rewritten = testing::ReadBytes(outPath);
        FUZZ_CHECK(rewritten == written, Show(rewritten) + " vs " + Show(written));
    }

    t.SetCustomPath(outPath);
    t.MergeCustomFile(outPath);
    CheckMerged(t, false);
    const MergeModel second =
        ModelMerge(MergeInput{reference, options.customKind, options.identifierKind, options.checkDup, first.utf8,
                              referenceEncoding.page, referenceSections},
                   writtenFile);
    CheckMergeAsModel(t, second, false);
    CheckReadsBack(save, referenceFile, referenceEncoding.page, options.referenceKind, writtenFile, second, custom,
                   options.customKind, options.identifierKind);
    return 0;
}
