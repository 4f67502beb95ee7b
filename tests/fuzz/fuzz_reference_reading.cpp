// Reading a reference file: the line reader and ParseOriginal under every file
// kind and identifier kind. The first input byte picks the kinds, the rest is
// the file.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "fuzz_support.h"
#include "platform/text_lines.h"
#include "test_support.h"

namespace glossator::fuzz {
namespace {

void CheckLineReader(const ModelFile& expected, const TextLines& lines)
{
    FUZZ_CHECK(lines.HasByteOrderMark() == expected.byteOrderMark, "");
    FUZZ_CHECK(lines.Utf16() == expected.utf16, "");
    FUZZ_CHECK(lines.Content() == expected.content, Show(lines.Content()) + " vs " + Show(expected.content));
    FUZZ_CHECK(lines.Count() == static_cast<int>(expected.lines.size()),
               std::to_string(lines.Count()) + " vs " + std::to_string(expected.lines.size()));
    for (std::size_t i = 0; i < expected.lines.size(); ++i)
        FUZZ_CHECK(lines[i] == expected.lines[i],
                   std::to_string(i) + ": " + Show(lines[i]) + " vs " + Show(expected.lines[i]));
}

// Whether part is a view into whole (an empty part anywhere).
bool Within(std::string_view part, std::string_view whole)
{
    if (part.empty())
        return true;
    const auto begin = reinterpret_cast<std::uintptr_t>(whole.data());
    const auto at = reinterpret_cast<std::uintptr_t>(part.data());
    return at >= begin && at + part.size() <= begin + whole.size();
}

// What ParseOriginal must give: the encoding the file decides, and the first
// message line of each key, in file order, its value decoded in that encoding;
// a key that stands in more than one section: of each key and section.
void CheckParsed(const TranslationState& state, const ModelFile& file)
{
    const bool lng = state.FileKind() == fkLng;
    const bool numeric = state.IdentifierKind() == idNumeric;
    const ModelEncoding encoding = ModelDetect(file, state.FileKind());
    const FileEncoding& found = state.ReferenceEncoding();
    FUZZ_CHECK(SameEncoding(found, encoding), Describe(found) + " vs " + Describe(encoding));
    FUZZ_CHECK(state.ReferenceHasBom() == file.byteOrderMark, "");

    // The sections each key (ASCII-folded identity) stands in, and the section of each line.
    std::unordered_map<std::string, std::set<std::string>> sectionsOfKey;
    std::vector<std::string> sectionOfLine;
    std::string section;
    for (const std::string& line : file.lines) {
        if (const auto name = ModelSectionLine(line, state.FileKind(), state.IdentifierKind()))
            section = ModelSectionId(*name, encoding.page);
        sectionOfLine.push_back(section);
        if (ModelIsMessage(line, state.FileKind(), state.IdentifierKind())) {
            const std::string_view key = KeyAndValue(line).first;
            sectionsOfKey[Folded(numeric ? Trimmed(key) : key)].insert(section);
        }
    }

    std::unordered_map<std::string, bool> seen;  // identity of each message
    std::size_t next = 0;
    int longest = 0;
    const auto& entries = state.LST_MsgOriginale().Entries();
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string_view line = file.lines[i];
        if (!ModelIsMessage(line, state.FileKind(), state.IdentifierKind()))
            continue;
        auto [key, value] = KeyAndValue(line);
        longest = std::max(longest, static_cast<int>(key.size()));
        const std::string identity = Folded(numeric ? Trimmed(key) : key);
        const bool several = sectionsOfKey[identity].size() > 1;
        if (!seen.emplace(several ? identity + '\0' + sectionOfLine[i] : identity, true).second)
            continue;
        FUZZ_CHECK(next < entries.size(), "missing entry for line " + std::to_string(i));
        const std::optional<std::string> entrySection = SectionOf(state, entries[next].message);
        FUZZ_CHECK(several ? entrySection == sectionOfLine[i] : !entrySection,
                   Show(key) + " in " + Show(sectionOfLine[i]) + " vs " + Show(entrySection.value_or("(none)")));
        if (lng)
            value = Unquoted(value);
        FUZZ_CHECK(next < entries.size(), "missing entry for line " + std::to_string(i));
        FUZZ_CHECK(entries[next].key == key, Show(entries[next].key) + " vs " + Show(key));
        FUZZ_CHECK(Within(entries[next].key, state.LST_FileOriginale().Content()), "key not a view of its line");
        const std::string_view text = entries[next].message.Text;
        const std::string expected = ModelDecode(value, encoding.page);
        FUZZ_CHECK(text == expected, Show(text) + " vs " + Show(expected) + " from " + Show(value));
        FUZZ_CHECK(IsWellFormedUtf8(text), Show(text));
        FUZZ_CHECK(entries[next].message.Status == msNone, "");
        ++next;
    }
    FUZZ_CHECK(next == entries.size(), std::to_string(next) + " vs " + std::to_string(entries.size()));
    FUZZ_CHECK(state.TotalCount() == static_cast<int>(entries.size()), "");
    FUZZ_CHECK(state.MaxKeyLength() == (entries.empty() ? 6 : longest), std::to_string(state.MaxKeyLength()));
}

// An entry as bytes and where they stand, in a fixed order.
using Piece = std::tuple<std::string, const char*, std::string, const char*, std::uint32_t>;

std::vector<Piece> Pieces(const TMsgList& table)
{
    std::vector<Piece> pieces;
    for (const auto& e : table.Entries())
        pieces.emplace_back(std::string(e.key), e.key.data(), std::string(e.message.Text), e.message.Text.data(),
                            e.message.Section);
    std::sort(pieces.begin(), pieces.end());
    return pieces;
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

    const ModelFile file = ModelRead(content);
    CheckLineReader(file, TextLines::FromContent(content));

    TranslationState t;
    if (throughFile) {
        t.LoadReference(Folder().Write("reference", content), fileKind, identifierKind);
    } else {
        t.LoadReference(TextLines::FromContent(content), fileKind, identifierKind);
    }
    CheckParsed(t, file);

    // The first merge sorts both ways into the same order; no key or text
    // changes, and each stays a view of what it was (no copy, no rewrite).
    const std::vector<Piece> before = Pieces(t.LST_MsgOriginale());
    t.TrimKeys();
    CheckTablesAtRest(t, false);
    FUZZ_CHECK(Pieces(t.LST_MsgOriginale()) == before, "entries changed by the sort");
    t.PadKeys();
    CheckTablesAtRest(t, false);
    FUZZ_CHECK(Pieces(t.LST_MsgOriginale()) == before, "entries changed by the sort");
    return 0;
}
