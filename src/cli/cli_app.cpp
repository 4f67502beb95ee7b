/*
 * Turns the command line into an exit code. Arguments are parsed first; help and version answer at
 * once, and anything else goes to the handler of its command. Failures arrive in two ways, as an
 * exception or as a result saying that not all was done, and both end in a non-zero code. Paths
 * without an exception leave through Finish, which checks that the output really got out.
 */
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

// The switch has no default, so a compiler can warn when a new Command is left out.
CommandResult Run(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    switch (options.command) {
    case Command::Stats:
        return RunStats(options, out, err);
    case Command::List:
        return RunList(options, out, err);
    case Command::Update:
        return RunUpdate(options, out, err);
    case Command::Check:
        return RunCheck(options, out, err);
    case Command::Suggest:
        return RunSuggest(options, out, err);
    case Command::MemoryAdd:
        return RunMemoryAdd(options, out, err);
    case Command::MemoryImport:
        return RunMemoryImport(options, out, err);
    case Command::MemoryExport:
        return RunMemoryExport(options, out, err);
    case Command::MemorySearch:
        return RunMemorySearch(options, out, err);
    case Command::GlossaryImport:
        return RunGlossaryImport(options, out, err);
    case Command::GlossaryExport:
        return RunGlossaryExport(options, out, err);
    case Command::GlossaryList:
        return RunGlossaryList(options, out, err);
    case Command::Export:
        return RunExport(options, out, err);
    case Command::Import:
        return RunImport(options, out, err);
    }
    return {};
}

// A file that failed outweighs findings: the others' output is incomplete.
int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    const CommandResult result = Run(options, out, err);
    // When one file failed and another has findings, the code is 1, not 3.
    if (!result.allDone)
        return kExitFileError;
    return result.reported ? kExitFindings : kExitSuccess;
}

// Output that could not be written is a failure, not a silent success.
int Finish(std::ostream& out, std::ostream& err, int code)
{
    // Buffered text may fail only when it is pushed out, so the flush must come before the test. A
    // failure here replaces the code passed in, findings included.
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
    } catch (const UsageError& e) {
        // What the command has already written goes out ahead of the error text. The code is a
        // failure already, so Finish is not needed.
        out.flush();
        err << kProgram << e.what() << '\n' << ShortUsage();
        return kExitUsageError;
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, whose handler would otherwise take it
        // and print the library's own wording.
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
