#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "translation/msg_element.h"

namespace glossator::cli {

enum class Command {
    Stats,
    List,
    Update,
    Check,
    Suggest,
    MemoryAdd,
    MemoryImport,
    MemoryExport,
    MemorySearch,
    GlossaryImport,
    GlossaryExport,
    GlossaryList,
    Export,
    Import,
};

enum class ExchangeFormatOption { None, Po, Xliff };

struct CliOptions {
    Command command = Command::Stats;
    std::string reference;
    std::string custom;

    TFileKind fileKind = fkAny;  // from --kind, else from the reference's extension
    TIdentifierKind identifierKind = idAlpha;
    bool kindGiven = false;                   // --kind
    std::optional<TIdentifierKind> givenKeys;  // --keys
    bool checkDup = false;
    std::string charset;
    std::string previous;  // --previous: the reference the translation was made from

    bool json = false;   // stats, check
    bool summary = false;  // stats: one table row per translation
    bool sarif = false;    // check: a SARIF log
    int filterItem = 0;  // list: a filter item (message_status.h), 0 for all
    bool previousOnly = false;  // list --status previous-only: keys only the previous reference has
    bool spelling = true;       // check, list --status warnings: off with --no-spelling
    std::string dictionary;     // --dictionary TAG; empty: the translation's language
    std::string output;  // update, import; empty: CUSTOM itself. export; empty: standard output
    ExchangeFormatOption format = ExchangeFormatOption::None;  // export --format
    std::string exchangeFile;  // import: the PO or XLIFF file
    bool quiet = false;  // update
    bool force = false;  // update: write even what would lose translations

    std::string memory;    // --memory: the memory's file; empty for the default one
    std::string language;  // --language, canonical: the translation's tag where the files tell none; search: the one to find
    std::optional<std::string> key;  // suggest: only this message
    bool machine = false;            // suggest --mt: machine translations too
    bool fillFromMemory = false;     // update
    std::vector<std::string> paths;  // memory add: translations (files or folders)
    std::string file;                // memory import and export: the TMX file; glossary: the CSV or TBX file
    std::string text;                // memory search
};

// What the command line asks for.
struct ParsedCommandLine {
    enum class Action { Run, Help, Version } action = Action::Run;
    CliOptions options;
};

// A command line that cannot be run; the text says what was wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Options may stand before or
// after the file names and take their value as "--opt VALUE" or "--opt=VALUE";
// "--" ends the options. Throws UsageError.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The kind that a file's extension selects: .lng lng, .isl isl (any letter case), else any.
TFileKind FileKindOfPath(const std::string& path);

}  // namespace glossator::cli
