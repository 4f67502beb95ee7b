// Reading a reference file: the line reader and ParseOriginal under every file
// kind and identifier kind. The first input byte picks the kinds, the rest is
// the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzz_support.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "test_support.h"

namespace glossator::fuzz {
namespace {

// The lines as cut by a plain rule: everything from a NUL on is gone; CR LF,
// lone CR and lone LF each end a line; a line end at the very end adds none.
std::vector<std::string> ExpectedLines(std::string_view content)
{
    const auto nul = content.find('\0');
    const bool cutAtNul = nul != std::string_view::npos;
    std::string text(content.substr(0, nul));
    std::string unified;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the LF that follows ends the line
        unified.push_back(text[i] == '\r' ? '\n' : text[i]);
    }
    std::vector<std::string> lines;
    if (unified.empty()) {
        if (cutAtNul)
            lines.emplace_back();  // a NUL at a line's start still ends an (empty) line
        return lines;
    }
    if (unified.back() == '\n')
        unified.pop_back();
    std::size_t start = 0;
    for (;;) {
        const auto end = unified.find('\n', start);
        lines.push_back(unified.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

void CheckLineReader(const std::string& content, const TextLines& lines)
{
    const std::vector<std::string> expected = ExpectedLines(content);
    FUZZ_CHECK(lines.Count() == static_cast<int>(expected.size()),
               std::to_string(lines.Count()) + " vs " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(lines[i] == expected[i], std::to_string(i) + ": " + Show(lines[i]) + " vs " + Show(expected[i]));
}

bool StartsLikeUtf8Charset(std::string_view value)
{
    if (value.size() < 3)
        return false;
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    return lower(value[0]) == 'u' && lower(value[1]) == 't' && lower(value[2]) == 'f';
}

// What ParseOriginal must give: the first message line of each key, in file
// order, its value decoded as the file declares.
void CheckParsed(const TranslationState& state)
{
    const TextLines& lines = state.LST_FileOriginale;
    const bool lng = state.FileKind == fkLng;
    const bool numeric = state.IdentifierKind == idNumeric;
    bool utf8 = !lng && !lines.Empty() && lines[0].substr(0, 3) == kUtf8ByteOrderMark;

    std::unordered_map<std::string, bool> seen;  // ASCII-folded identity of each key
    std::size_t next = 0;
    int longest = 0;
    const auto& entries = state.LST_MsgOriginale.Entries();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        const bool digit = !line.empty() && line[0] >= '0' && line[0] <= '9';
        const bool letter = !line.empty() && (line[0] | 0x20) >= 'a' && (line[0] | 0x20) <= 'z';
        const bool message = state.FileKind == fkLng   ? digit
                             : state.FileKind == fkIsl ? letter
                             : numeric                 ? digit
                                                       : letter;
        if (!message) {
            if (lng && !line.empty() && line[0] != ';' && line.find("Language=") == std::string_view::npos &&
                line.find("LanguageName=") == std::string_view::npos &&
                line.find("Charset=") != std::string_view::npos) {
                const auto eq = line.find('=');
                utf8 = StartsLikeUtf8Charset(Unquote(line.substr(eq + 1)));
            }
            continue;
        }
        const auto eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? line : line.substr(eq + 1);
        longest = std::max(longest, static_cast<int>(key.size()));
        std::string identity(numeric ? TrimKey(key) : key);
        for (char& c : identity)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        if (!seen.emplace(identity, true).second)
            continue;
        if (lng) {
            if (!value.empty())
                value.remove_prefix(1);
            if (!value.empty())
                value.remove_suffix(1);
        }
        FUZZ_CHECK(next < entries.size(), "missing entry for line " + std::to_string(i));
        FUZZ_CHECK(entries[next].key == key, Show(entries[next].key) + " vs " + Show(key));
        const std::string& text = entries[next].object->Text;
        FUZZ_CHECK(text == (utf8 ? DecodeUtf8(value) : DecodeAnsi(value)), Show(text) + " from " + Show(value));
        FUZZ_CHECK(IsWellFormedUtf8(text), Show(text));
        FUZZ_CHECK(entries[next].object->Status == msNone, "");
        ++next;
    }
    FUZZ_CHECK(next == entries.size(), std::to_string(next) + " vs " + std::to_string(entries.size()));
    FUZZ_CHECK(state.TotalCount == static_cast<int>(entries.size()), "");
    FUZZ_CHECK(state.MaxKeyLength == (entries.empty() ? 6 : longest), std::to_string(state.MaxKeyLength));
}

}  // namespace
}  // namespace glossator::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace glossator;
    using namespace glossator::fuzz;
    if (size == 0)
        return 0;
    const unsigned selector = data[0];
    const auto fileKind = static_cast<TFileKind>(1 + selector % 3);
    const TIdentifierKind identifierKind = (selector / 3) % 2 ? idAlpha : idNumeric;
    const bool throughFile = (selector / 6) % 2 != 0;
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);

    CheckLineReader(content, TextLines::FromContent(content));

    StandaloneTranslation t;
    if (throughFile) {
        t.state.LoadReference(Folder().Write("reference", content), fileKind, identifierKind);
    } else {
        t.state.FileKind = fileKind;
        t.state.IdentifierKind = identifierKind;
        t.state.LST_FileOriginale = TextLines::FromContent(content);
        t.state.ParseOriginal();
    }
    CheckParsed(t.state);

    // The first merge trims and sorts; then the resting form.
    const auto before = t.state.LST_MsgOriginale.Entries();
    t.state.TrimKeys();
    for (const auto& e : t.state.LST_MsgOriginale.Entries())
        if (identifierKind == idNumeric)
            FUZZ_CHECK(e.key == TrimKey(e.key), Show(e.key));
    t.state.PadKeys();
    CheckTablesAtRest(t.state, false);
    FUZZ_CHECK(t.state.LST_MsgOriginale.Count() == static_cast<int>(before.size()), "");
    for (const auto& e : before) {
        const int at = t.state.LST_MsgOriginale.IndexOf(
            identifierKind == idNumeric ? RightAligned(TrimKey(e.key), t.state.MaxKeyLength) : e.key);
        FUZZ_CHECK(at >= 0 && t.state.LST_MsgOriginale.Objects(at) == e.object, Show(e.key));
    }
    return 0;
}
