// Merge of an arbitrary custom file against an arbitrary reference, a save,
// and a second merge of the written file, checking the tables and the file.
//
// Input: byte 0 picks the kinds and switches, byte 1 the charset field at the
// start; the rest is the reference, then kSeparator, then the custom file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <unordered_map>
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
    static const char* const kCharsets[] = {"", "utf-8", "iso-8859-1", "UTF-8"};
    o.charset = kCharsets[charset % 4];
    return o;
}

using Rows = std::vector<std::tuple<std::string, std::string, TMsgStatus>>;

Rows Snapshot(const TMsgList& table)
{
    Rows rows;
    for (const auto& e : table.Entries())
        rows.emplace_back(e.key, e.object->Text, e.object->Status);
    return rows;
}

int FilesIn(const std::string& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

bool EndsWithBlank(std::string_view text)
{
    return !text.empty() && text.back() == ' ';
}

// The state right after a merge: statuses, counters, texts.
void CheckMerged(const TranslationState& state, bool newTranslation)
{
    CheckTablesAtRest(state, true);
    const auto& reference = state.LST_MsgOriginale.Entries();
    const auto& custom = state.LST_MsgUtente.Entries();
    int inserted = 0;
    for (std::size_t i = 0; i < custom.size(); ++i) {
        const TMsgElement& m = *custom[i].object;
        const std::string& referenceText = reference[i].object->Text;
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
        FUZZ_CHECK(state.InsertedCount == 0 && state.DeletedCount == 0, "");
    } else {
        FUZZ_CHECK(state.InsertedCount == inserted, std::to_string(state.InsertedCount) + " vs " + std::to_string(inserted));
        FUZZ_CHECK(state.DeletedCount >= 0, "");
    }
}

// The written file: one line per reference line, CR LF after each; message
// lines keep the reference's key, other lines are copied or are header lines.
void CheckWritten(const TranslationState& state, const std::string& written)
{
    const TextLines& reference = state.LST_FileOriginale;
    std::size_t pos = 0;
    for (int i = 0; i < reference.Count(); ++i) {
        const auto end = written.find("\r\n", pos);
        FUZZ_CHECK(end != std::string::npos, "line " + std::to_string(i) + " missing");
        const std::string_view line = std::string_view(written).substr(pos, end - pos);
        const std::string_view original = reference[static_cast<std::size_t>(i)];
        FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos, Show(line));
        if (line != original) {
            const bool lng = state.FileKind == fkLng;
            const bool header = lng && !original.empty() && original[0] != ';' && !IsAsciiDigit(original[0]) &&
                                HeaderOf(original) != HeaderKind::None;
            if (header) {
                FUZZ_CHECK(line.substr(0, HeaderName(HeaderOf(original)).size()) == HeaderName(HeaderOf(original)),
                           Show(line) + " for " + Show(original));
            } else {
                const KeyValue kv = SplitLine(original);
                FUZZ_CHECK(!kv.key.empty() && !IsCommentLine(original) && (!lng || IsAsciiDigit(original[0])),
                           Show(line) + " for " + Show(original));
                FUZZ_CHECK(line.substr(0, kv.key.size() + 1) == std::string(kv.key) + "=",
                           Show(line) + " for " + Show(original));
            }
        }
        pos = end + 2;
    }
    FUZZ_CHECK(pos == written.size(), "bytes after the last line: " + Show(written.substr(pos)));
    FUZZ_CHECK(TextLines::FromContent(written).Count() == reference.Count(), "");
}

// The identity under which the save and the merge match a file line's key.
std::string Folded(std::string_view key)
{
    std::string out(key);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return out;
}

// After merging the written file: every message that the save wrote comes back
// with the text written (a blank added by the .lng rule included); the others
// come back as inserted, with the reference text.
void CheckSecondMerge(const TranslationState& state, const Rows& saved)
{
    CheckMerged(state, false);
    const TextLines& lines = state.LST_FileOriginale;
    const bool lng = state.FileKind == fkLng;
    const bool numeric = state.IdentifierKind == idNumeric;

    // First line of each key that the save rebuilds, and the first line without "=".
    std::unordered_map<std::string, int> rebuilt;
    int firstWithoutKey = -1;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.empty() || IsCommentLine(line) || (lng && !IsAsciiDigit(line[0])))
            continue;
        const KeyValue kv = SplitLine(line);
        if (kv.key.empty()) {
            if (firstWithoutKey < 0 && IsMessageLine(line, state.FileKind, state.IdentifierKind))
                firstWithoutKey = i;
            continue;
        }
        rebuilt.emplace(Folded(kv.key), i);
    }

    const auto& reference = state.LST_MsgOriginale.Entries();
    const auto& custom = state.LST_MsgUtente.Entries();
    int inserted = 0;
    for (std::size_t i = 0; i < custom.size(); ++i) {
        const std::string identity(numeric ? TrimKey(reference[i].key) : std::string_view(reference[i].key));
        const std::string& referenceText = reference[i].object->Text;
        std::string expected = referenceText;
        bool comesBack = false;
        if (identity.empty()) {
            if (firstWithoutKey >= 0) {
                // A line without a key is copied, and reads back as itself.
                const std::string_view line = lines[static_cast<std::size_t>(firstWithoutKey)];
                expected = lng ? DecodeText(Unquote(line), state.IsUtf8) : DecodeText(line, state.ReferenceHasBom);
                comesBack = true;
            }
        } else if (const auto found = rebuilt.find(Folded(identity)); found != rebuilt.end()) {
            const std::string_view line = lines[static_cast<std::size_t>(found->second)];
            if (IsMessageLine(line, state.FileKind, state.IdentifierKind)) {
                expected = std::get<1>(saved[i]);
                if (lng && line.size() >= 2 && line[line.size() - 2] == ' ' && !EndsWithBlank(expected))
                    expected.push_back(' ');
                comesBack = true;
            }
        }
        const TMsgElement& m = *custom[i].object;
        FUZZ_CHECK(m.Text == expected, "key " + Show(reference[i].key) + ": " + Show(m.Text) + " vs " + Show(expected));
        if (comesBack) {
            FUZZ_CHECK(m.Status == (expected == referenceText ? msToDo : msDone), Show(reference[i].key));
        } else {
            FUZZ_CHECK(m.Status == msNew, Show(reference[i].key));
            ++inserted;
        }
    }
    FUZZ_CHECK(state.InsertedCount == inserted, "");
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

    StandaloneTranslation t;
    t.values.SetCheckDup(options.checkDup);
    t.values.SetReferencePath(referencePath);
    t.state.LoadReference(referencePath, options.referenceKind, options.identifierKind);
    t.values.SetCharset(options.charset);
    FUZZ_CHECK(t.state.IsUtf8 == IsUtf8Charset(t.values.Charset()), t.values.Charset());

    t.state.FileKind = options.customKind;
    t.values.SetCustomPath(customPath);
    t.state.MergeCustomFile(customPath);
    CheckMerged(t.state, options.newTranslation);
    FUZZ_CHECK(t.state.IsUtf8 == IsUtf8Charset(t.values.Charset()), t.values.Charset());
    if (options.newTranslation)
        FUZZ_CHECK(t.values.SaveEnabled(), "");

    const Rows reference = Snapshot(t.state.LST_MsgOriginale);
    const Rows custom = Snapshot(t.state.LST_MsgUtente);
    const int filesBefore = FilesIn(folder.path());
    t.values.SetCustomPath(outPath);
    try {
        t.state.SaveCustomFile();
    } catch (const EncodingError&) {
        // A text the file's character set cannot hold: refused before writing.
        FUZZ_CHECK(!std::filesystem::exists(outPath), "written despite the error");
        FUZZ_CHECK(FilesIn(folder.path()) == filesBefore, "a temporary file was left");
        FUZZ_CHECK(Snapshot(t.state.LST_MsgOriginale) == reference && Snapshot(t.state.LST_MsgUtente) == custom,
                   "tables changed by a failed save");
        CheckTablesAtRest(t.state, true);
        return 0;
    }
    FUZZ_CHECK(FilesIn(folder.path()) == filesBefore + 1, "a temporary file was left");
    FUZZ_CHECK(Snapshot(t.state.LST_MsgOriginale) == reference && Snapshot(t.state.LST_MsgUtente) == custom,
               "tables changed by the save");
    CheckTablesAtRest(t.state, true);
    CheckWritten(t.state, testing::ReadBytes(outPath));

    const bool utf8AtSave = t.state.IsUtf8;
    t.values.SetCustomPath(outPath);
    t.state.MergeCustomFile(outPath);
    // The written Charset lines carry the field's own value.
    FUZZ_CHECK(t.state.IsUtf8 == utf8AtSave, t.values.Charset());
    CheckSecondMerge(t.state, custom);
    return 0;
}
