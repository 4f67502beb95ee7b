/*
 * Writes glossary terms as comma-separated rows and parses such rows back. Reading takes two
 * steps: Rows splits the bytes into rows of unescaped fields and knows nothing of columns, then
 * ReadGlossaryCsv finds the columns by the names in the first row and makes a term of each later
 * row. Writing spreads a term with several translations over as many rows, and MergedTerms gathers
 * them again on reading, which is why each row has to repeat the term.
 */
#include "glossary/glossary_csv.h"

#include <algorithm>

#include "platform/platform_error.h"

namespace glossator {

namespace {

constexpr std::string_view kDoNotTranslate = "do-not-translate";

// Quotes a field only where a comma, a quote or a line break would break up the row, and doubles
// the quotes inside: 5" disk becomes "5"" disk".
void AppendField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, std::string_view term, std::string_view translation, std::string_view note,
               bool doNotTranslate)
{
    AppendField(out, term);
    out += ',';
    AppendField(out, translation);
    out += ',';
    AppendField(out, note);
    out += ',';
    if (doNotTranslate)
        out += kDoNotTranslate;
    out += "\r\n";
}

using Row = std::vector<std::string>;

std::string UnclosedQuotes(int line)
{
    std::string problem = "The quotes opened on line ";
    problem += std::to_string(line);
    problem += " do not close";
    return problem;
}

std::vector<Row> Rows(std::string_view bytes)
{
    // Left in place, the mark would become part of the first column's name, which would then match
    // no known column.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::vector<Row> rows;
    Row row;
    std::string field;
    int line = 1;
    std::size_t i = 0;
    bool fieldStarted = false;
    const auto endRow = [&] {
        row.push_back(std::move(field));
        field.clear();
        // A blank line is no row.
        if (!(row.size() == 1 && row[0].empty()))
            rows.push_back(std::move(row));
        row.clear();
        fieldStarted = false;
    };
    while (i < bytes.size()) {
        const char c = bytes[i];
        // A quote opens a quoted part only at the start of a field. Further in it is plain text,
        // so 5" disk without outer quotes is read as it stands.
        if (c == '"' && !fieldStarted) {
            // Kept for the message, as line moves on over the breaks inside the quotes.
            const int opened = line;
            ++i;
            for (;;) {
                if (i >= bytes.size())
                    throw PlatformError(UnclosedQuotes(opened));
                if (bytes[i] == '"') {
                    if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (bytes[i] == '\n')
                    ++line;
                field += bytes[i++];
            }
            // Text behind the closing quote joins the same field: "a"b is read as ab.
            fieldStarted = true;
            continue;
        }
        if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            ++i;
        } else if (c == '\r' || c == '\n') {
            // CRLF is passed over as one break and so counts as one line; a lone CR or LF ends the
            // row as well.
            i += c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
            ++line;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    // The last line may lack its line break. A row already begun counts even if its last field is
    // empty, as after a trailing comma.
    if (!field.empty() || !row.empty())
        endRow();
    return rows;
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string WriteGlossaryCsv(const std::vector<GlossaryTerm>& terms)
{
    std::string out = "term,translation,note,flag\r\n";
    for (const GlossaryTerm& term : terms) {
        if (term.translations.empty()) {
            AppendRow(out, term.term, {}, term.note, term.doNotTranslate);
            continue;
        }
        // The note once, with the first translation.
        for (std::size_t i = 0; i < term.translations.size(); ++i)
            AppendRow(out, term.term, term.translations[i], i == 0 ? std::string_view(term.note) : std::string_view(),
                      term.doNotTranslate);
    }
    return out;
}

std::vector<GlossaryTerm> ReadGlossaryCsv(std::string_view bytes)
{
    const std::vector<Row> rows = Rows(bytes);
    // An empty file is an empty glossary, not a missing header.
    if (rows.empty())
        return {};
    int termColumn = -1, translationColumn = -1, noteColumn = -1, flagColumn = -1;
    // Columns with other names are ignored, and of two columns with the same name the later one is
    // used.
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        const std::string name = Lowered(rows[0][i]);
        const int column = static_cast<int>(i);
        if (name == "term")
            termColumn = column;
        else if (name == "translation")
            translationColumn = column;
        else if (name == "note")
            noteColumn = column;
        else if (name == "flag")
            flagColumn = column;
    }
    if (termColumn < 0)
        throw PlatformError(std::string("The first line names no \"term\" column: expected term,translation,note,flag"));
    // Gives empty text for a column the header lacks and for a row shorter than the header.
    const auto field = [](const Row& row, int column) {
        return column >= 0 && static_cast<std::size_t>(column) < row.size() ? row[static_cast<std::size_t>(column)]
                                                                            : std::string();
    };
    std::vector<GlossaryTerm> terms;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        GlossaryTerm term{field(row, termColumn), {}, field(row, noteColumn),
                          Lowered(field(row, flagColumn)) == kDoNotTranslate};
        // An empty translation is not stored, so the single row written for a term without
        // translations comes back without any.
        if (std::string translation = field(row, translationColumn); !translation.empty())
            term.translations.push_back(std::move(translation));
        terms.push_back(std::move(term));
    }
    return MergedTerms(std::move(terms));
}

}  // namespace glossator
