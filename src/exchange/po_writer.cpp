/*
 * Builds the text of a PO file in one string. WritePo puts down a title comment and the header
 * entry, then one block per message with its parts in the order gettext expects: extracted
 * comments, flag, previous msgid, msgctxt, msgid, msgstr. The keyword and header helpers pass
 * their strings through PoQuoted, so quotes, backslashes and line breaks in a text cannot end its
 * quoted line.
 */
#include "exchange/po_writer.h"

#include "glossator_version.h"

namespace glossator {

namespace {

// A keyword and its string, split after each line break inside it as
// gettext does: the keyword with "" and then one quoted line each.
void AppendEntryLine(std::string& out, std::string_view prefix, std::string_view keyword, std::string_view text)
{
    const std::size_t inner = text.find('\n');
    out.append(prefix).append(keyword).append(" ");
    // A line break only at the very end needs no split: "a\n" stays on the keyword's line, while
    // "a\nb" gives "", "a\n" and "b" on three lines.
    if (inner == std::string_view::npos || inner + 1 == text.size()) {
        out.append(PoQuoted(text)).append("\n");
        return;
    }
    out.append("\"\"\n");
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Each piece keeps its line break; the last may have none. The prefix is repeated on every
        // piece, or a previous text would run into the live entry.
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        out.append(prefix).append(PoQuoted(text.substr(0, length))).append("\n");
        text.remove_prefix(length);
    }
}

void AppendComments(std::string& out, std::string_view marker, std::string_view lines)
{
    // "one\r\n\ntwo" gives three comment lines, the middle one the bare marker. A line break at
    // the end adds no further line, and empty input writes nothing.
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.append(marker);
        if (!line.empty())
            out.append(" ").append(line);
        out.append("\n");
        if (end == std::string_view::npos)
            break;
        lines.remove_prefix(end + 1);
    }
}

void AppendHeaderField(std::string& out, std::string_view name, std::string_view value)
{
    // The line break ends the field inside the header's msgstr; PoQuoted turns it into \n.
    std::string field;
    field.append(name).append(": ").append(value).append("\n");
    out.append(PoQuoted(field)).append("\n");
}

// A header value is one line: a line break in it would start another field.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

}  // namespace

std::string PoQuoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '\\':
            out.append("\\\\");
            break;
        case '"':
            out.append("\\\"");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\r':
            out.append("\\r");
            break;
        default:
            // The unsigned cast keeps UTF-8 bytes from 0x80 up out of this branch. An escape
            // character, 0x1B, gives the digits 0, 3, 3 and so \033.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                // Three octal digits: a hex escape would run on into the digits after it.
                const auto byte = static_cast<unsigned char>(c);
                out.push_back('\\');
                out.push_back(static_cast<char>('0' + (byte >> 6)));
                out.push_back(static_cast<char>('0' + ((byte >> 3) & 7)));
                out.push_back(static_cast<char>('0' + (byte & 7)));
            } else {
                out.push_back(c);
            }
            break;
        }
    }
    out.push_back('"');
    return out;
}

std::string WritePo(const ExchangeFile& file, bool withPrevious)
{
    std::string out;
    // Kept to a single line, since whatever follows a line break would no longer be part of the
    // comment.
    out.append("# ").append(OneLine(file.translationName.empty() ? file.referenceName : file.translationName));
    out.append(", a translation of ").append(OneLine(file.referenceName)).append("\n");
    out.append("msgid \"\"\nmsgstr \"\"\n");
    AppendHeaderField(out, "Project-Id-Version", OneLine(file.referenceName));
    AppendHeaderField(out, "PO-Revision-Date", file.revisionDate);
    AppendHeaderField(out, "Last-Translator", "");
    AppendHeaderField(out, "Language-Team", OneLine(file.languageName));
    AppendHeaderField(out, "Language", file.targetLanguage);
    AppendHeaderField(out, "MIME-Version", "1.0");
    AppendHeaderField(out, "Content-Type", "text/plain; charset=UTF-8");
    AppendHeaderField(out, "Content-Transfer-Encoding", "8bit");
    AppendHeaderField(out, "X-Generator", "Glossator " GLOSSATOR_VERSION);

    for (const ExchangeMessage& message : file.messages) {
        out.append("\n");
        AppendComments(out, "#.", message.comment);
        // The translation is written even so; the flag marks it as needing a look, and gettext's
        // msgfmt leaves fuzzy entries out by default.
        if (message.sourceChanged) {
            out.append("#, fuzzy\n");
            if (withPrevious && message.previous)
                AppendEntryLine(out, "#| ", "msgid", *message.previous);
        }
        AppendEntryLine(out, "", "msgctxt", message.key);
        AppendEntryLine(out, "", "msgid", message.source);
        AppendEntryLine(out, "", "msgstr", message.target);
    }
    return out;
}

}  // namespace glossator
