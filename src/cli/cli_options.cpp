#include "cli/cli_options.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "translation/message_status.h"

namespace glossator::cli {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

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
    return std::nullopt;
}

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
    }
    return "";
}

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

int ParseStatus(std::string_view value)
{
    if (const auto item = FilterItemFromCliName(value))
        return *item;
    BadValue("--status", value, "all, new, done, todo, modified, warnings, changed or previous-only");
}

// The options some commands accept besides the common ones.
struct CommandOnlyOption {
    std::string_view name;
    std::vector<Command> commands;
    std::string_view owners;  // for the usage error
};
const CommandOnlyOption kCommandOnlyOptions[] = {
    {"--json", {Command::Stats, Command::Check}, "the stats and check commands"},
    {"--status", {Command::List}, "the list command"},
    {"--output", {Command::Update}, "the update command"},
    {"--quiet", {Command::Update}, "the update command"},
    {"--force", {Command::Update}, "the update command"},
};

std::string FileNameValue(const std::string& option, std::string value)
{
    if (value.empty())
        throw UsageError("option '" + option + "' needs a file name");
    return value;
}

}  // namespace

TFileKind FileKindOfPath(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0)
        return fkAny;
    const std::string extension = Lower(name.substr(dot));
    if (extension == ".lng")
        return fkLng;
    if (extension == ".isl")
        return fkIsl;
    return fkAny;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    ParsedCommandLine parsed;
    CliOptions& o = parsed.options;
    std::optional<TFileKind> kind;
    std::optional<TIdentifierKind> keys;
    std::vector<std::string> positional;
    std::vector<std::string> commandOnlySeen;
    bool changedOnly = false;  // --status changed

    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            parsed.action = ParsedCommandLine::Action::Help;
            return parsed;
        }
        if (arg == "--version") {
            parsed.action = ParsedCommandLine::Action::Version;
            return parsed;
        }

        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::optional<std::string> inlineValue =
            equals == std::string::npos ? std::nullopt : std::optional<std::string>(arg.substr(equals + 1));

        const auto flag = [&](bool& target) {
            if (inlineValue)
                throw UsageError("option '" + name + "' takes no value");
            target = true;
        };
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw UsageError("option '" + name + "' needs a value");
            return args[++i];
        };

        if (name == "--kind")
            kind = ParseKind(value());
        else if (name == "--keys")
            keys = ParseKeys(value());
        else if (name == "--check-dup")
            flag(o.checkDup);
        else if (name == "--charset")
            o.charset = value();
        else if (name == "--json")
            flag(o.json);
        else if (name == "--status") {
            const std::string status = value();
            o.previousOnly = status == "previous-only";
            o.filterItem = o.previousOnly ? 0 : ParseStatus(status);
            changedOnly = status == "changed";
        }
        else if (name == "--output")
            o.output = FileNameValue(name, value());
        else if (name == "--previous")
            o.previous = FileNameValue(name, value());
        else if (name == "--quiet")
            flag(o.quiet);
        else if (name == "--force")
            flag(o.force);
        else
            throw UsageError("unknown option '" + arg + "'");

        for (const auto& only : kCommandOnlyOptions)
            if (only.name == name)
                commandOnlySeen.push_back(name);
    }

    if (positional.empty())
        throw UsageError("missing command (stats, list, update or check)");
    const std::optional<Command> command = CommandNamed(positional.front());
    if (!command)
        throw UsageError("unknown command '" + positional.front() + "' (expected stats, list, update or check)");
    o.command = *command;

    for (const auto& name : commandOnlySeen)
        for (const auto& only : kCommandOnlyOptions)
            if (only.name == name &&
                std::find(only.commands.begin(), only.commands.end(), o.command) == only.commands.end())
                throw UsageError("option '" + name + "' belongs to " + std::string(only.owners) + ", not to " +
                                 std::string(CommandName(o.command)));

    if (positional.size() < 2)
        throw UsageError("missing REFERENCE and CUSTOM files");
    if (positional.size() < 3)
        throw UsageError("missing CUSTOM file");
    if (positional.size() > 3)
        throw UsageError("too many arguments, starting at '" + positional[3] + "'");
    o.reference = positional[1];
    o.custom = positional[2];
    if (o.previousOnly && o.previous.empty())
        throw UsageError("--status previous-only needs --previous FILE");
    // Without a previous reference no message is changed: an empty list would look like none.
    if (changedOnly && o.previous.empty())
        throw UsageError("--status changed needs --previous FILE");

    o.fileKind = kind.value_or(FileKindOfPath(o.reference));
    o.kindGiven = kind.has_value();
    o.givenKeys = keys;
    switch (o.fileKind) {
    case fkLng:
        o.identifierKind = idNumeric;
        break;
    case fkIsl:
        o.identifierKind = idAlpha;
        break;
    default:
        o.identifierKind = keys.value_or(idAlpha);
        break;
    }
    return parsed;
}

}  // namespace glossator::cli
