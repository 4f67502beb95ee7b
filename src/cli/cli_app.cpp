#include "cli/cli_app.h"

#include <exception>
#include <new>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/usage_text.h"
#include "glossator_version.h"

namespace glossator::cli {

namespace {

constexpr const char* kProgram = "glossator-cli: ";

int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    switch (options.command) {
    case Command::Stats:
        RunStats(options, out, err);
        break;
    case Command::List:
        RunList(options, out, err);
        break;
    case Command::Update:
        RunUpdate(options, out, err);
        break;
    case Command::Check:
        return RunCheck(options, out, err) ? kExitFindings : kExitSuccess;
    }
    return kExitSuccess;
}

// Output that could not be written is a failure, not a silent success.
int Finish(std::ostream& out, std::ostream& err, int code)
{
    out.flush();
    if (!out) {
        err << kProgram << "Cannot write to standard output\n";
        return kExitFileError;
    }
    return code;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ParsedCommandLine parsed;
    try {
        parsed = ParseCommandLine(args);
    } catch (const UsageError& e) {
        err << kProgram << e.what() << '\n' << ShortUsage();
        return kExitUsageError;
    }

    switch (parsed.action) {
    case ParsedCommandLine::Action::Help:
        out << HelpText();
        return Finish(out, err, kExitSuccess);
    case ParsedCommandLine::Action::Version:
        out << "glossator-cli " << GLOSSATOR_VERSION << '\n';
        return Finish(out, err, kExitSuccess);
    case ParsedCommandLine::Action::Run:
        break;
    }

    int code = kExitSuccess;
    try {
        code = RunCommand(parsed.options, out, err);
    } catch (const std::bad_alloc&) {
        out.flush();
        err << kProgram << "Out of memory\n";
        return kExitFileError;
    } catch (const std::exception& e) {
        // The platform's message, e.g. "Cannot open file PATH".
        out.flush();
        err << kProgram << e.what() << '\n';
        return kExitFileError;
    }
    return Finish(out, err, code);
}

}  // namespace glossator::cli
