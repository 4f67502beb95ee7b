/*
 * Turns the arguments after the program name into a ParsedCommandLine, or throws UsageError.
 * Options may come before the command, so ReadArguments first goes through everything without
 * knowing it, storing values in CliOptions and leaving the rest in ArgumentsRead. TakeCommand then
 * settles the command and refuses options that belong to others. One of TakeMemoryArguments,
 * TakeGlossaryArguments or TakeFiles deals out the positional arguments, and TakeKinds comes last
 * because it looks at the reference path they stored.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "glossary/glossary_file.h"
#include "language/language_tag.h"
#include "translation/message_status.h"

namespace glossator::cli {

namespace {

// Changes only A to Z, whatever the locale, so the bytes of a UTF-8 name pass through untouched.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Matches the exact lower-case word. "memory" and "glossary" give nullopt here too, so TakeCommand
// has to look for them before it calls a command unknown.
std::optional<Command> CommandNamed(std::string_view name)
{
    if (name == "stats")
        return Command::Stats;
    if (name == "list")
        return Command::List;
    if (name == "update")
        return Command::Update;
    if (name == "check")
        return Command::Check;
    if (name == "suggest")
        return Command::Suggest;
    if (name == "export")
        return Command::Export;
    if (name == "import")
        return Command::Import;
    return std::nullopt;
}

// Takes the second word of a memory command. It needs its own table because "import" and "export"
// also name top-level and glossary commands.
std::optional<Command> MemoryCommandNamed(std::string_view name)
{
    if (name == "add")
        return Command::MemoryAdd;
    if (name == "import")
        return Command::MemoryImport;
    if (name == "export")
        return Command::MemoryExport;
    if (name == "search")
        return Command::MemorySearch;
    return std::nullopt;
}

std::optional<Command> GlossaryCommandNamed(std::string_view name)
{
    if (name == "import")
        return Command::GlossaryImport;
    if (name == "export")
        return Command::GlossaryExport;
    if (name == "list")
        return Command::GlossaryList;
    return std::nullopt;
}

bool IsGlossaryCommand(Command command)
{
    return command == Command::GlossaryImport || command == Command::GlossaryExport ||
           command == Command::GlossaryList;
}

bool IsMemoryCommand(Command command)
{
    return command == Command::MemoryAdd || command == Command::MemoryImport || command == Command::MemoryExport ||
           command == Command::MemorySearch;
}

// Gives the words as typed, both of them for memory and glossary commands, for use in usage
// errors. The switch has no default, so a compiler that warns about unhandled enumerators can
// point out a new Command that lacks a name.
std::string_view CommandName(Command command)
{
    switch (command) {
    case Command::Stats:
        return "stats";
    case Command::List:
        return "list";
    case Command::Update:
        return "update";
    case Command::Check:
        return "check";
    case Command::Suggest:
        return "suggest";
    case Command::MemoryAdd:
        return "memory add";
    case Command::MemoryImport:
        return "memory import";
    case Command::MemoryExport:
        return "memory export";
    case Command::MemorySearch:
        return "memory search";
    case Command::GlossaryImport:
        return "glossary import";
    case Command::GlossaryExport:
        return "glossary export";
    case Command::GlossaryList:
        return "glossary list";
    case Command::Export:
        return "export";
    case Command::Import:
        return "import";
    }
    return "";
}

// Being [[noreturn]], it lets the Parse functions end with a call to it instead of a return value.
[[noreturn]] void BadValue(std::string_view option, std::string_view value, std::string_view expected)
{
    throw UsageError("invalid value '" + std::string(value) + "' for " + std::string(option) + " (expected " +
                     std::string(expected) + ")");
}

TFileKind ParseKind(std::string_view value)
{
    if (value == "lng")
        return fkLng;
    if (value == "isl")
        return fkIsl;
    if (value == "any")
        return fkAny;
    BadValue("--kind", value, "lng, isl or any");
}

TIdentifierKind ParseKeys(std::string_view value)
{
    if (value == "numeric")
        return idNumeric;
    if (value == "alpha")
        return idAlpha;
    BadValue("--keys", value, "numeric or alpha");
}

// "previous-only" appears in the error text but is no filter item: ApplyOption handles it before
// calling this function.
int ParseStatus(std::string_view value)
{
    if (const auto item = FilterItemFromCliName(value))
        return *item;
    BadValue("--status", value, "all, new, done, todo, modified, warnings, changed or previous-only");
}

// None is never returned, so a format still at None after parsing means that --format was not
// given. TakeCommand relies on this for export.
ExchangeFormatOption ParseFormat(std::string_view value)
{
    if (value == "po")
        return ExchangeFormatOption::Po;
    if (value == "xliff")
        return ExchangeFormatOption::Xliff;
    BadValue("--format", value, "po or xliff");
}

// The options some commands accept besides the common ones.
struct CommandOnlyOption {
    std::string_view name;
    std::vector<Command> commands;
    std::string_view owners;  // for the usage error
};
// An option that is missing here is accepted by every command, unless kFileOptions limits it. A
// new option needs a branch in ApplyOption and, if it is not common to all, a row here. The owners
// text is written by hand and has to be kept in step with the list of commands beside it.
const CommandOnlyOption kCommandOnlyOptions[] = {
    {"--json", {Command::Stats, Command::Check, Command::Suggest, Command::MemorySearch, Command::GlossaryList},
     "the stats, check, suggest, memory search and glossary list commands"},
    {"--summary", {Command::Stats}, "the stats command"},
    {"--sarif", {Command::Check}, "the check command"},
    {"--status", {Command::List}, "the list command"},
    {"--no-spelling", {Command::Check, Command::List}, "the check and list commands"},
    {"--dictionary", {Command::Check, Command::List}, "the check and list commands"},
    {"--output", {Command::Update, Command::Export, Command::Import}, "the update, export and import commands"},
    {"--format", {Command::Export}, "the export command"},
    {"--quiet", {Command::Update, Command::Import}, "the update and import commands"},
    {"--force", {Command::Update, Command::Import}, "the update and import commands"},
    {"--fill-from-memory", {Command::Update}, "the update command"},
    {"--key", {Command::Suggest}, "the suggest command"},
    {"--mt", {Command::Suggest}, "the suggest command"},
    {"--memory",
     {Command::Update, Command::Check, Command::Suggest, Command::MemoryAdd, Command::MemoryImport,
      Command::MemoryExport, Command::MemorySearch, Command::GlossaryImport, Command::GlossaryExport,
      Command::GlossaryList},
     "the update, check, suggest, memory and glossary commands"},
    {"--language",
     {Command::Update, Command::Suggest, Command::MemoryAdd, Command::MemorySearch, Command::GlossaryImport,
      Command::GlossaryExport, Command::GlossaryList},
     "the update, suggest, memory add, memory search and glossary commands"},
};

// The options that concern reading language files, which the memory's TMX and search commands do not do.
const std::string_view kFileOptions[] = {"--kind", "--keys", "--check-dup", "--charset", "--previous"};

// CliOptions uses an empty string for "not given", so "--output=" would otherwise pass unnoticed
// and mean the default target.
std::string FileNameValue(const std::string& option, std::string value)
{
    if (value.empty())
        throw UsageError("option '" + option + "' needs a file name");
    return value;
}

}  // namespace

TFileKind FileKindOfPath(const std::string& path)
{
    // The folder part is cut off first so that a dot in it is not taken for an extension:
    // "v1.lng/readme" leaves "readme", which has no dot and gives fkAny.
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A leading dot alone starts no extension, so a file named just ".lng" is fkAny.
    if (dot == std::string::npos || dot == 0)
        return fkAny;
    // The dot stays in the extension: "App.LNG" becomes ".lng" and gives fkLng.
    const std::string extension = Lower(name.substr(dot));
    if (extension == ".lng")
        return fkLng;
    if (extension == ".isl")
        return fkIsl;
    return fkAny;
}

namespace {

// What the arguments say before the command is known.
struct ArgumentsRead {
    // Empty when --kind is absent, which differs from "--kind any": the latter overrides the
    // extension of the reference.
    std::optional<TFileKind> kind;
    std::optional<TIdentifierKind> keys;
    std::vector<std::string> positional;
    // Option names without their values, in the order typed. They are checked only once
    // TakeCommand knows the command.
    std::vector<std::string> commandOnlySeen;
    std::vector<std::string> fileOptionsSeen;
    bool changedOnly = false;  // --status changed
};

// One option: its name, its value when written "--opt=VALUE", and the
// arguments after it, from which a value is taken as "--opt VALUE".
class OptionReader {
public:
    // The index i is the loop counter of ReadArguments, held by reference so that Value can step
    // over the argument it takes. The split is at the first '=', so "--output=a=b.po" gives the
    // name "--output" and the value "a=b.po". Without '=', the name is the whole argument.
    OptionReader(const std::vector<std::string>& args, std::size_t& i) : args_(args), i_(i)
    {
        const std::string& arg = args[i];
        const auto equals = arg.find('=');
        name_ = arg.substr(0, equals);
        if (equals != std::string::npos)
            inlineValue_ = arg.substr(equals + 1);
    }

    const std::string& Name() const noexcept { return name_; }

    // "--json=" is refused as well, because an inline value counts as present even when it is
    // empty.
    void Flag(bool& target) const
    {
        if (inlineValue_)
            throw UsageError("option '" + name_ + "' takes no value");
        target = true;
    }

    // Call it once per option: without an inline value, each call moves the shared index on and
    // would take another argument. The next argument is taken whatever it looks like, even with a
    // leading dash. An inline value may be empty, so callers that need text check for it
    // themselves.
    std::string Value() const
    {
        if (inlineValue_)
            return *inlineValue_;
        if (i_ + 1 >= args_.size())
            throw UsageError("option '" + name_ + "' needs a value");
        return args_[++i_];
    }

private:
    const std::vector<std::string>& args_;
    std::size_t& i_;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

// Stores one option and notes its name for the later checks. An option given twice keeps its last
// value. Whether the option suits the command is not decided here, as the command may not have
// been read yet.
void ApplyOption(const OptionReader& option, CliOptions& o, ArgumentsRead& read, const std::string& arg)
{
    const std::string& name = option.Name();
    if (name == "--kind")
        read.kind = ParseKind(option.Value());
    else if (name == "--keys")
        read.keys = ParseKeys(option.Value());
    else if (name == "--check-dup")
        option.Flag(o.checkDup);
    else if (name == "--charset")
        o.charset = option.Value();
    else if (name == "--json")
        option.Flag(o.json);
    else if (name == "--summary")
        option.Flag(o.summary);
    else if (name == "--sarif")
        option.Flag(o.sarif);
    else if (name == "--status") {
        // Read once into a local because three fields depend on it and a second Value call could
        // take the next argument. All three are set each time, so a later --status fully replaces
        // an earlier one. "previous-only" leaves filterItem at 0, while "changed" is an ordinary
        // filter item that also sets changedOnly.
        const std::string status = option.Value();
        o.previousOnly = status == "previous-only";
        o.filterItem = o.previousOnly ? 0 : ParseStatus(status);
        read.changedOnly = status == "changed";
    }
    else if (name == "--no-spelling") {
        // Flag can only set its target to true, so the switch goes through a local and is then
        // inverted.
        bool off = false;
        option.Flag(off);
        o.spelling = !off;
    }
    else if (name == "--dictionary") {
        // An empty dictionary means the translation's own language, so "--dictionary=" must not
        // pass for a given tag.
        o.dictionary = option.Value();
        if (o.dictionary.empty())
            throw UsageError("option '--dictionary' needs a language tag");
    }
    else if (name == "--output")
        o.output = FileNameValue(name, option.Value());
    else if (name == "--format")
        o.format = ParseFormat(option.Value());
    else if (name == "--previous")
        o.previous = FileNameValue(name, option.Value());
    else if (name == "--quiet")
        option.Flag(o.quiet);
    else if (name == "--force")
        option.Flag(o.force);
    else if (name == "--fill-from-memory")
        option.Flag(o.fillFromMemory);
    else if (name == "--memory")
        o.memory = FileNameValue(name, option.Value());
    else if (name == "--language") {
        // The typed text is kept for the error message, since the canonical form is empty when the
        // value is refused.
        const std::string value = option.Value();
        o.language = CanonicalTag(value);
        if (o.language.empty())
            BadValue("--language", value, "a language tag such as de or pt-BR");
    }
    else if (name == "--key")
        o.key = option.Value();
    else if (name == "--mt")
        option.Flag(o.machine);
    else
        throw UsageError("unknown option '" + arg + "'");

    // Reached only for a known option, as the last branch above throws. The comparison uses the
    // bare name, so "--format=po" is recorded as "--format".
    for (const auto& only : kCommandOnlyOptions)
        if (only.name == name)
            read.commandOnlySeen.push_back(name);
    for (const std::string_view fileOption : kFileOptions)
        if (fileOption == name)
            read.fileOptionsSeen.push_back(name);
}

// Options and the positional arguments; stops at --help and --version,
// whose action it sets.
ArgumentsRead ReadArguments(const std::vector<std::string>& args, ParsedCommandLine& parsed)
{
    ArgumentsRead read;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test comes before arg[0], so an empty argument is not indexed. It also makes a
        // lone "-" a positional argument.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            read.positional.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped. After it, arguments such as "-x.lng" or a second "--"
        // are positional.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Returns at once, so arguments after it are not looked at: "--help --bogus" shows the
        // help, while "--bogus --help" has already thrown.
        if (arg == "--help" || arg == "-h") {
            parsed.action = ParsedCommandLine::Action::Help;
            return read;
        }
        if (arg == "--version") {
            parsed.action = ParsedCommandLine::Action::Version;
            return read;
        }
        // The reader may advance i to the value it took, and the loop then steps past it. With
        // "list --status new a.lng", i goes from 1 to 2 inside Value, and the next round starts at
        // 3.
        ApplyOption(OptionReader(args, i), parsed.options, read, arg);
    }
    return read;
}

// The command, and the options that belong to other commands.
void TakeCommand(const ArgumentsRead& read, CliOptions& o)
{
    if (read.positional.empty())
        throw UsageError("missing command (stats, list, update, check, suggest, memory, glossary, export or import)");
    // Stays empty for "memory" and "glossary", whose blocks below replace it from the second word
    // or throw.
    std::optional<Command> command = CommandNamed(read.positional.front());
    if (read.positional.front() == "memory") {
        if (read.positional.size() < 2)
            throw UsageError("missing memory command (add, import, export or search)");
        command = MemoryCommandNamed(read.positional[1]);
        if (!command)
            throw UsageError("unknown memory command '" + read.positional[1] +
                             "' (expected add, import, export or search)");
    }
    if (read.positional.front() == "glossary") {
        if (read.positional.size() < 2)
            throw UsageError("missing glossary command (import, export or list)");
        command = GlossaryCommandNamed(read.positional[1]);
        if (!command)
            throw UsageError("unknown glossary command '" + read.positional[1] +
                             "' (expected import, export or list)");
    }
    // Only an unknown first word gets here, since the two groups have already thrown for their own
    // unknown words.
    if (!command)
        throw UsageError("unknown command '" + read.positional.front() +
                         "' (expected stats, list, update, check, suggest, memory, glossary, export or import)");
    o.command = *command;

    // Needs o.command to be set. The names are checked in the order typed, so the first misplaced
    // option is the one reported: "list --json a b" names the commands that take --json and says
    // that list does not.
    for (const auto& name : read.commandOnlySeen)
        for (const auto& only : kCommandOnlyOptions)
            if (only.name == name &&
                std::find(only.commands.begin(), only.commands.end(), o.command) == only.commands.end())
                throw UsageError("option '" + name + "' belongs to " + std::string(only.owners) + ", not to " +
                                 std::string(CommandName(o.command)));
    // Matters for check alone: with any other command the loop above has already refused --sarif.
    if (o.json && o.sarif)
        throw UsageError("options '--json' and '--sarif' exclude each other");
    if (o.command == Command::Export && o.format == ExchangeFormatOption::None)
        throw UsageError("the export command needs --format po or --format xliff");
    // memory add is left out on purpose of this condition: it takes a REFERENCE and translations,
    // so the file options apply to it.
    if (o.command == Command::MemoryImport || o.command == Command::MemoryExport ||
        o.command == Command::MemorySearch || IsGlossaryCommand(o.command))
        if (!read.fileOptionsSeen.empty())
            throw UsageError("option '" + read.fileOptionsSeen.front() +
                             "' belongs to commands that read language files, not to " +
                             std::string(CommandName(o.command)));
}

// The memory commands' arguments after "memory COMMAND".
void TakeMemoryArguments(const ArgumentsRead& read, CliOptions& o)
{
    // Positions 0 and 1 hold "memory" and the command word, so the command's own arguments start
    // at 2.
    const std::vector<std::string>& positional = read.positional;
    switch (o.command) {
    case Command::MemoryAdd:
        if (positional.size() < 3)
            throw UsageError("missing REFERENCE and the translations to add");
        if (positional.size() < 4)
            throw UsageError("missing the translations to add (files or folders)");
        o.reference = positional[2];
        // The checks above guarantee at least one path here.
        o.paths.assign(positional.begin() + 3, positional.end());
        return;
    case Command::MemoryImport:
    case Command::MemoryExport:
        if (positional.size() < 3)
            throw UsageError("missing TMX file");
        if (positional.size() > 3)
            throw UsageError("too many arguments, starting at '" + positional[3] + "'");
        o.file = positional[2];
        return;
    // Only MemorySearch gets here, because ParseCommandLine calls this function for memory
    // commands alone.
    default:
        if (positional.size() < 3)
            throw UsageError("missing TEXT to search");
        // Words given apart are searched as one phrase.
        for (std::size_t i = 2; i < positional.size(); ++i) {
            if (i > 2)
                o.text += ' ';
            o.text += positional[i];
        }
        return;
    }
}

// The glossary commands' arguments after "glossary COMMAND".
void TakeGlossaryArguments(const ArgumentsRead& read, CliOptions& o)
{
    const std::vector<std::string>& positional = read.positional;
    if (o.language.empty())
        throw UsageError("the glossary commands need --language TAG (the translations' language)");
    // The count includes the two command words: list takes nothing more, while import and export
    // take one file. It is also the index of the first surplus argument, which the error below
    // quotes.
    const std::size_t arguments = o.command == Command::GlossaryList ? 2 : 3;
    if (positional.size() < arguments)
        throw UsageError("missing the glossary's file (FILE.csv or FILE.tbx)");
    if (positional.size() > arguments)
        throw UsageError("too many arguments, starting at '" + positional[arguments] + "'");
    if (arguments == 3) {
        o.file = positional[2];
        // Refusing an unknown extension here lets the glossary commands rely on the format being
        // known from the name.
        if (!GlossaryFormatOfPath(o.file))
            throw UsageError("cannot tell the glossary format of '" + o.file +
                             "': its name must end in .csv or .tbx");
    }
}

// REFERENCE and CUSTOM, and what needs the previous reference.
void TakeFiles(const ArgumentsRead& read, CliOptions& o)
{
    const std::vector<std::string>& positional = read.positional;
    if (positional.size() < 2)
        throw UsageError("missing REFERENCE and CUSTOM files");
    if (positional.size() < 3)
        throw UsageError("missing CUSTOM file");
    // Counts the command word too: import takes REFERENCE, CUSTOM and the exchange file, the
    // others only the first two. With "import a.lng b.lng c.po d", files is 4 and the error quotes
    // "d".
    const std::size_t files = o.command == Command::Import ? 4 : 3;
    if (positional.size() < files)
        throw UsageError("missing the PO or XLIFF file to import");
    if (positional.size() > files)
        throw UsageError("too many arguments, starting at '" + positional[files] + "'");
    o.reference = positional[1];
    o.custom = positional[2];
    if (o.command == Command::Import)
        o.exchangeFile = positional[3];
    // Concerns list only, since TakeCommand has refused --status for the other commands.
    if (o.previousOnly && o.previous.empty())
        throw UsageError("--status previous-only needs --previous FILE");
    // Without a previous reference no message is changed: an empty list would look like none.
    if (read.changedOnly && o.previous.empty())
        throw UsageError("--status changed needs --previous FILE");
}

// The file kind, given or from REFERENCE's extension, and the identifier kind it implies.
void TakeKinds(const ArgumentsRead& read, CliOptions& o)
{
    // Commands without a reference leave the path empty, which gives fkAny unless --kind was
    // given.
    o.fileKind = read.kind.value_or(FileKindOfPath(o.reference));
    o.kindGiven = read.kind.has_value();
    o.givenKeys = read.keys;
    // The lng and isl kinds fix the identifier kind whatever --keys says: "app.lng" with "--keys
    // alpha" still gets idNumeric, and idAlpha survives only in givenKeys. For other files --keys
    // decides, with idAlpha as the default.
    switch (o.fileKind) {
    case fkLng:
        o.identifierKind = idNumeric;
        break;
    case fkIsl:
        o.identifierKind = idAlpha;
        break;
    default:
        o.identifierKind = read.keys.value_or(idAlpha);
        break;
    }
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine parsed;
    const ArgumentsRead read = ReadArguments(args, parsed);
    // Help and version leave before any check on the command, so they work without one.
    if (parsed.action != ParsedCommandLine::Action::Run)
        return parsed;
    TakeCommand(read, parsed.options);
    if (IsMemoryCommand(parsed.options.command))
        TakeMemoryArguments(read, parsed.options);
    else if (IsGlossaryCommand(parsed.options.command))
        TakeGlossaryArguments(read, parsed.options);
    else
        TakeFiles(read, parsed.options);
    // Must follow the calls above, which fill in the reference whose extension it reads.
    TakeKinds(read, parsed.options);
    return parsed;
}

}  // namespace glossator::cli
