/*
 * Prints translation summaries for people, as an aligned table, and for programs, as one JSON
 * line. The table is built in two passes: each row first becomes an array of texts, then the
 * column widths are measured over the header and those texts, and only then is the first line
 * written. Widths are counted in screen columns, not bytes, so names in other scripts keep the
 * columns straight. The JSON path takes one row at a time and needs none of this.
 */
#include "cli/summary_table.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/text_codec.h"

namespace glossator::cli {

namespace {

using Json = nlohmann::ordered_json;

struct Range {
    char32_t first;
    char32_t last;
};

bool InRanges(char32_t c, const Range* begin, const Range* end)
{
    for (const Range* r = begin; r != end; ++r)
        if (c >= r->first && c <= r->last)
            return true;
    return false;
}

// Marks that sit on the character before them: the general combining
// blocks and the vowel points of the scripts language names are written in.
constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0902},
    {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957},
    {0x0B82, 0x0B82}, {0x0BC0, 0x0BC0}, {0x0BCD, 0x0BCD}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

// Both ends of a range count as inside it. A character in neither table takes one column.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// One decimal, rounded by printf: 66.666 gives "66.7" and 100 gives "100.0", which fits the buffer
// easily.
std::string Percent(double percent)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", percent);
    return text;
}

// A new column has to be added in the same place in CellsOf, in the table's header and in the
// alignment flags. A list left one short still compiles, with an empty text or a left-aligned
// column at its end.
constexpr std::size_t kColumns = 9;
using Cells = std::array<std::string, kColumns>;
// Which columns hold numbers.
constexpr std::array<bool, kColumns> kRightAligned = {false, false, false, true, true, true, true, true, true};

Cells CellsOf(const SummaryRow& row)
{
    const TranslationSummary& s = row.summary;
    return {row.file,
            s.languageName,
            s.encoding,
            std::to_string(s.done),
            std::to_string(s.newCount),
            std::to_string(s.todo),
            std::to_string(s.warnings),
            std::to_string(s.changed),
            Percent(s.PercentDone())};
}

// Each width must be at least the display width of its cell: the subtraction is unsigned and would
// wrap to a huge padding otherwise. WriteSummaryTable ensures it by measuring the very cells it
// passes here.
void WriteLine(std::ostream& out, const Cells& cells, const std::array<std::size_t, kColumns>& widths)
{
    std::string line;
    for (std::size_t c = 0; c < kColumns; ++c) {
        const std::string padding(widths[c] - DisplayWidth(cells[c]), ' ');
        if (c != 0)
            line += "  ";
        if (kRightAligned[c]) {
            line += padding;
            line += cells[c];
        } else {
            line += cells[c];
            line += padding;
        }
    }
    out << line << '\n';
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    // NextCodePoint moves the position on, so the loop has no step of its own. "e" followed by
    // U+0301 counts 1 + 0 = 1, and two ideographs such as U+65E5 U+672C count 2 + 2 = 4.
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        if (InRanges(c, std::begin(kCombining), std::end(kCombining)))
            continue;
        width += InRanges(c, std::begin(kWide), std::end(kWide)) ? 2 : 1;
    }
    return width;
}

void WriteSummaryTable(std::ostream& out, const std::vector<SummaryRow>& rows)
{
    const Cells header = {"File", "Language", "Encoding", "Done", "New", "To do", "Warnings", "Changed", "Done %"};
    std::vector<Cells> cells;
    cells.reserve(rows.size());
    for (const SummaryRow& row : rows)
        cells.push_back(CellsOf(row));
    // The header sets the least width, so without rows the header line still comes out whole.
    std::array<std::size_t, kColumns> widths{};
    for (std::size_t c = 0; c < kColumns; ++c) {
        widths[c] = DisplayWidth(header[c]);
        for (const Cells& line : cells)
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    }
    WriteLine(out, header, widths);
    for (const Cells& line : cells)
        WriteLine(out, line, widths);
}

void WriteSummaryJson(std::ostream& out, const SummaryRow& row)
{
    const TranslationSummary& s = row.summary;
    Json object;
    object["file"] = DecodeUtf8(row.file);
    object["languageName"] = s.languageName;
    object["encoding"] = s.encoding;
    object["done"] = s.done;
    object["new"] = s.newCount;
    object["todo"] = s.todo;
    object["warnings"] = s.warnings;
    object["changed"] = s.changed;
    object["percentDone"] = s.PercentDone();
    // Indent -1 keeps the object on one line, and the replace handler puts U+FFFD for invalid
    // UTF-8 where dump would throw by default.
    out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace glossator::cli
