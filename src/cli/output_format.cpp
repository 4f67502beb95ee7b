/*
 * Writes the rows and blocks of the listing, statistics and check output, as JSON Lines or plain
 * lines. Each JSON writer begins with StartRow, adds its members in output order and ends in
 * WriteJsonLine, so the file member and the encoding rules are the same for all of them. Key bytes
 * are decoded from ANSI here, while sections and message texts are taken as UTF-8 already; mixing
 * the two up would garble characters outside ASCII.
 */
#include "cli/output_format.h"

#include <nlohmann/json.hpp>

#include "platform/text_codec.h"
#include "translation/message_status.h"

namespace glossator::cli {

namespace {

using Json = nlohmann::ordered_json;

// Compact, UTF-8 as is; a byte that is not valid UTF-8 becomes U+FFFD rather
// than an exception (the texts we hold are valid, this is only a guard).
void WriteJsonLine(std::ostream& out, const Json& value)
{
    // The indent of -1 puts no line breaks between members, and breaks inside strings are escaped,
    // so one object stays one line.
    out << value.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// "file" first, when the row belongs to one file of several.
Json StartRow(std::string_view file)
{
    // Starts as a JSON null and becomes an object with the first member assigned, here or in the
    // caller.
    Json row;
    if (!file.empty())
        row["file"] = DecodeUtf8(file);
    return row;
}

}  // namespace

void WriteFileHeader(std::ostream& out, std::string_view name)
{
    out << "file: " << name << '\n';
}

void WriteStatsLines(std::ostream& out, const TranslationStats& s)
{
    out << "total: " << s.total << '\n'
        << "deleted: " << s.deleted << '\n'
        << "inserted: " << s.inserted << '\n'
        << "new: " << s.newCount << '\n'
        << "done: " << s.done << '\n'
        << "todo: " << s.todo << '\n'
        << "modified: " << s.modified << '\n'
        << "language: " << s.language << '\n'
        << "language-name: " << s.languageName << '\n'
        << "charset: " << s.charset << '\n'
        << "encoding: " << s.encoding << '\n'
        << "warnings: " << s.warnings << '\n';
    // An unset optional leaves the line out, while a set one holding 0 prints "changed: 0";
    // readers can tell a count that was not made from a count of nothing.
    if (s.changed)
        out << "changed: " << *s.changed << '\n';
    if (s.previousOnly)
        out << "previous-only: " << *s.previousOnly << '\n';
}

void WriteStatsJson(std::ostream& out, const TranslationStats& s, std::string_view file)
{
    Json object = StartRow(file);
    // The member names are read by other programs and differ in places from the plain labels, such
    // as languageName against language-name, so a new field has to be added in both writers.
    object["total"] = s.total;
    object["deleted"] = s.deleted;
    object["inserted"] = s.inserted;
    object["new"] = s.newCount;
    object["done"] = s.done;
    object["todo"] = s.todo;
    object["modified"] = s.modified;
    object["language"] = s.language;
    object["languageName"] = s.languageName;
    object["charset"] = s.charset;
    object["encoding"] = s.encoding;
    object["warnings"] = s.warnings;
    if (s.changed)
        object["changed"] = *s.changed;
    if (s.previousOnly)
        object["previousOnly"] = *s.previousOnly;
    WriteJsonLine(out, object);
}

std::string_view StatusName(TMsgStatus status)
{
    // msNone is answered without a lookup, and a null description for any other status also falls
    // back to "none".
    const StatusDescription* description = status == msNone ? nullptr : DescribeStatus(status);
    return description ? description->cliName : "none";
}

void WriteListRow(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                  TMsgStatus status, std::string_view reference, std::string_view translation,
                  std::optional<std::string_view> previous, std::string_view file)
{
    Json row = StartRow(file);
    row["key"] = DecodeAnsi(keyBytes);
    if (section)
        row["section"] = std::string(*section);
    row["status"] = StatusName(status);
    row["reference"] = std::string(reference);
    row["translation"] = std::string(translation);
    // Tests whether a previous text was given, not whether it has characters: an empty previous
    // text still writes both members, and without one neither appears.
    if (previous) {
        row["changed"] = true;
        row["previous"] = std::string(*previous);
    }
    WriteJsonLine(out, row);
}

void WritePreviousOnlyRow(std::ostream& out, std::string_view keyBytes, std::optional<std::string_view> section,
                          std::string_view previous, std::string_view file)
{
    Json row = StartRow(file);
    row["key"] = DecodeAnsi(keyBytes);
    if (section)
        row["section"] = std::string(*section);
    row["previous"] = std::string(previous);
    WriteJsonLine(out, row);
}

void WriteCheckReport(std::ostream& out, const CheckReport& report, bool json)
{
    // The plain form uses just shownKey, check and message; file, translation, severity and line
    // appear only in the JSON object.
    if (!json) {
        out << report.shownKey << ": " << report.check << ": " << report.message << '\n';
        return;
    }
    Json row = StartRow(report.file);
    // Names a translation only when the caller set one, as for a finding placed on a line of the
    // reference.
    if (!report.translation.empty())
        row["translation"] = DecodeUtf8(report.translation);
    // Uses the raw key bytes instead of shownKey, because shownKey may include the section, which
    // has its own member here.
    row["key"] = DecodeAnsi(report.keyBytes);
    if (report.section)
        row["section"] = std::string(*report.section);
    row["check"] = report.check;
    row["severity"] = report.severity;
    row["message"] = report.message;
    row["line"] = report.line;
    WriteJsonLine(out, row);
}

}  // namespace glossator::cli
