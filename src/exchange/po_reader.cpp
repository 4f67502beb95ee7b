/*
 * Turns a gettext file into import units. The path is probed first, then the library parses it
 * while its error callbacks write into a record reached through a thread-local pointer; a fatal
 * error jumps out of the library. The parse counts only if a file came back and no error was
 * noted. After that the declared charset is checked, and each live message becomes a unit whose
 * texts must be well-formed UTF-8.
 */
#include "exchange/po_reader.h"

#include <gettext-po.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/platform_error.h"
#include "platform/text_codec.h"

namespace glossator {

namespace {

// libgettextpo reports through callbacks and expects a fatal error not to
// return; the reading is left by a jump back to it, with what was said.
struct ReadProblems {
    std::jmp_buf fatal;
    // Empty means no error so far; a longer message is cut to 511 bytes.
    char first[512] = "";
};
// The callbacks get no argument of the caller's, so they find the record here; it is set only
// while ReadFile runs.
thread_local ReadProblems* tProblems = nullptr;

void Remember(const char* filename, size_t lineno, const char* text)
{
    // The first error stays; later ones do not overwrite it.
    if (tProblems == nullptr || tProblems->first[0] != '\0')
        return;
    // A line number of -1 says that the position is unknown.
    if (filename != nullptr && lineno != static_cast<size_t>(-1))
        std::snprintf(tProblems->first, sizeof tProblems->first, "line %zu: %s", lineno, text);
    else
        std::snprintf(tProblems->first, sizeof tProblems->first, "%s", text);
}

void OnError(int severity, po_message_t, const char* filename, size_t lineno, size_t, int, const char* text)
{
    if (severity == PO_SEVERITY_WARNING)
        return;
    // Noted before the jump, which never comes back here. An error that is not fatal returns to
    // the parser, but the note makes ReadPo refuse the file all the same.
    Remember(filename, lineno, text);
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(tProblems->fatal, 1);
}

void OnError2(int severity, po_message_t, const char* filename1, size_t lineno1, size_t, int, const char* text1,
              po_message_t, const char*, size_t, size_t, int, const char*)
{
    OnError(severity, nullptr, filename1, lineno1, 0, 0, text1);
}

const po_xerror_handler kHandler = {OnError, OnError2};

std::string CharsetOf(const char* header)
{
    if (header == nullptr)
        return {};
    char* field = po_header_field(header, "Content-Type");
    if (field == nullptr)
        return {};
    std::string value(field);
    std::free(field);
    const auto at = value.find("charset=");
    if (at == std::string::npos)
        return {};
    // Skips the 8 characters of "charset=": "text/plain; charset=UTF-8" gives "utf-8".
    std::string charset = value.substr(at + 8);
    for (char& c : charset)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return charset.substr(0, charset.find_first_of(" ;\t"));
}

// Reads the file; on a fatal error returns nothing and leaves the reason in problems.
po_file_t ReadFile(const std::string& path, ReadProblems& problems)
{
    tProblems = &problems;
    // Volatile: it must hold its value across the jump.
    po_file_t volatile file = nullptr;
    // A jump lands here a second time with 1, so the read is skipped and file is still null.
    if (setjmp(problems.fatal) == 0)
        file = po_file_read(path.c_str(), &kHandler);
    tProblems = nullptr;
    return file;
}

struct FileFree {
    void operator()(po_file* file) const noexcept { po_file_free(file); }
};
struct IteratorFree {
    void operator()(po_message_iterator_t iterator) const noexcept { po_message_iterator_free(iterator); }
};

}  // namespace

std::vector<ImportedUnit> ReadPo(const std::string& path)
{
    // libgettextpo says nothing of a file it cannot open.
    if (std::FILE* probe = std::fopen(path.c_str(), "rb"))
        std::fclose(probe);
    else
        throw PlatformError("Cannot open file " + path);

    ReadProblems problems;
    std::unique_ptr<po_file, FileFree> file(ReadFile(path, problems));
    if (!file || problems.first[0] != '\0')
        throw ExchangeFormatError(path + " is not a PO file gettext can read: " +
                                  (problems.first[0] != '\0' ? problems.first : "unknown error"));
    const std::string charset = CharsetOf(po_file_domain_header(file.get(), nullptr));
    // ASCII is a subset of UTF-8, and "charset" is the lower-cased CHARSET that gettext templates
    // carry unfilled. A file that names no charset passes too; its texts are still checked below.
    if (!charset.empty() && charset != "utf-8" && charset != "ascii" && charset != "us-ascii" && charset != "charset")
        throw ExchangeFormatError(path + " is written in " + charset + ", not in UTF-8");

    std::vector<ImportedUnit> units;
    for (const char* const* domain = po_file_domains(file.get()); domain != nullptr && *domain != nullptr;
         ++domain) {
        std::unique_ptr<struct po_message_iterator, IteratorFree> messages(po_message_iterator(file.get(), *domain));
        while (po_message_t message = po_next_message(messages.get())) {
            const char* context = po_message_msgctxt(message);
            const char* msgid = po_message_msgid(message);
            // The header is the entry without msgctxt and with an empty msgid; an empty msgid
            // under a context is a message of its own.
            if (po_message_is_obsolete(message) || (context == nullptr && *msgid == '\0'))
                continue;
            ImportedUnit unit;
            unit.key = context == nullptr ? std::string() : context;
            unit.source = msgid;
            if (const char* msgstr = po_message_msgstr(message); msgstr != nullptr && *msgstr != '\0')
                unit.target = msgstr;
            unit.fuzzy = po_message_is_fuzzy(message) != 0;
            for (const std::string* text : {&unit.key, &unit.source})
                if (!IsWellFormedUtf8(*text))
                    throw ExchangeFormatError(path + " holds a text that is not UTF-8: " + unit.key);
            if (unit.target && !IsWellFormedUtf8(*unit.target))
                throw ExchangeFormatError(path + " holds a text that is not UTF-8: " + unit.key);
            units.push_back(std::move(unit));
        }
    }
    return units;
}

}  // namespace glossator
