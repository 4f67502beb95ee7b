/*
 * Formats translation memory segments, memory matches and machine suggestions for the console,
 * either as plain text or as one JSON object per line. The two suggestion writers share
 * SuggestionRow for the head of the JSON object, and OneLine keeps a text with line breaks on a
 * single output line in the plain form. Keys and sections arrive as ANSI bytes and are decoded
 * here, while the segment and suggestion texts are passed on as they are.
 */
#include "cli/memory_output.h"

#include <nlohmann/json.hpp>

#include "platform/text_codec.h"

namespace glossator::cli {

namespace {

using Json = nlohmann::ordered_json;

void WriteJsonLine(std::ostream& out, const Json& value)
{
    // An indent of -1 keeps the object on one line, which JSON Lines needs. Non-ASCII text is not
    // escaped, and invalid UTF-8 is replaced instead of making dump throw.
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// The head every suggestion's JSON object starts with: file, key, section.
Json SuggestionRow(std::string_view keyBytes, std::optional<std::string_view> section, std::string_view file)
{
    // ordered_json keeps members in the order they are assigned, so the order of these statements
    // is the order in the output.
    Json row;
    if (!file.empty())
        row["file"] = DecodeUtf8(file);
    row["key"] = DecodeAnsi(keyBytes);
    if (section)
        row["section"] = DecodeAnsi(*section);
    return row;
}

}  // namespace

std::string OneLine(std::string_view text)
{
    std::string line;
    for (const char c : text) {
        // A carriage return is dropped and a line feed becomes backslash and n, so "a", CR, LF,
        // "b" comes out as the four characters a\nb. A backslash already in the text is not
        // doubled, so the result cannot always be turned back.
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

std::string MemoryOrigin(const MemorySegment& segment)
{
    std::string origin = segment.file;
    // The colon is added only between two non-empty parts: file "de.lng" with key "12" gives
    // "de.lng:12", the key alone gives "12", and with neither the result is empty.
    if (!segment.file.empty() && !segment.key.empty())
        origin += ':';
    origin += segment.key;
    return origin;
}

void WriteSuggestion(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                     const MemoryMatch& match, bool json, std::string_view file)
{
    if (json) {
        Json row = SuggestionRow(keyBytes, section, file);
        row["source"] = "memory";
        row["score"] = match.score;
        row["text"] = match.segment.target;
        row["origin"] = MemoryOrigin(match.segment);
        WriteJsonLine(out, row);
        return;
    }
    if (section)
        out << '[' << DecodeAnsi(*section) << "] ";
    out << DecodeAnsi(keyBytes) << ": " << match.score << "%: " << OneLine(match.segment.target) << " ("
        << MemoryOrigin(match.segment) << ")\n";
}

void WriteMachineSuggestion(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                            const MachineSuggestion& suggestion, bool json, std::string_view file)
{
    // Built before the branch because both output forms list the findings by their check names.
    std::vector<std::string> findings;
    for (const Finding& finding : suggestion.findings)
        findings.emplace_back(DescribeCheck(finding.check).name);
    if (json) {
        Json row = SuggestionRow(keyBytes, section, file);
        row["source"] = "mt";
        row["pair"] = suggestion.pair;
        row["text"] = suggestion.text;
        // Empty lists are left out of the object, so a reader must take a missing member as
        // nothing found.
        if (!suggestion.unknownWords.empty())
            row["unknown"] = suggestion.unknownWords;
        if (!findings.empty())
            row["findings"] = findings;
        WriteJsonLine(out, row);
        return;
    }
    if (section)
        out << '[' << DecodeAnsi(*section) << "] ";
    out << DecodeAnsi(keyBytes) << ": mt " << suggestion.pair << ": " << OneLine(suggestion.text);
    // Writes nothing for an empty list; the items "foo" and "bar" under "unknown" give " [unknown:
    // foo bar]", with the leading space parting it from the text before.
    const auto list = [&out](const char* what, const std::vector<std::string>& items) {
        if (items.empty())
            return;
        out << " [" << what << ':';
        for (const std::string& item : items)
            out << ' ' << item;
        out << ']';
    };
    list("unknown", suggestion.unknownWords);
    list("findings", findings);
    out << '\n';
}

void WriteFoundSegment(std::ostream& out, const MemorySegment& segment, bool json)
{
    if (json) {
        Json row;
        row["source"] = segment.source;
        row["target"] = segment.target;
        row["sourceLanguage"] = segment.sourceLanguage;
        row["targetLanguage"] = segment.targetLanguage;
        row["file"] = segment.file;
        row["key"] = segment.key;
        WriteJsonLine(out, row);
        return;
    }
    out << MemoryOrigin(segment) << " (" << segment.sourceLanguage << " > " << segment.targetLanguage << ")\n"
        << "  " << OneLine(segment.source) << '\n'
        << "  " << OneLine(segment.target) << '\n';
}

}  // namespace glossator::cli
