#pragma once

#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// How a command went, for the exit status.
struct CommandResult {
    bool allDone = true;    // no translation of a folder failed
    bool reported = false;  // check found something
};

// Each command reads and merges the files (every translation of a folder
// CUSTOM, see translation_run.h), then does its work; errors of a single
// pair leave as the platform's exceptions. Notices go to err.
CommandResult RunStats(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunList(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunUpdate(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunSuggest(const CliOptions& options, std::ostream& out, std::ostream& err);

// The memory's commands: `memory add` is done when it added any translation.
CommandResult RunMemoryAdd(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunMemoryImport(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunMemoryExport(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunMemorySearch(const CliOptions& options, std::ostream& out, std::ostream& err);

// The glossary of --language kept in the memory: from and to a CSV or TBX file, and listed.
CommandResult RunGlossaryImport(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunGlossaryExport(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunGlossaryList(const CliOptions& options, std::ostream& out, std::ostream& err);

// --memory, else the default memory.
std::string MemoryPathOf(const CliOptions& options);
CommandResult RunExport(const CliOptions& options, std::ostream& out, std::ostream& err);
CommandResult RunImport(const CliOptions& options, std::ostream& out, std::ostream& err);

// What update does with one merged translation: refuses (throws) when the
// write would lose translations and --force is not given, else writes it to
// --output or CUSTOM and prints the stats unless --quiet. Import ends with it.
void WriteUpdated(const CliOptions& options, const std::string& translationPath, const std::string& name,
                  TranslationState& t, std::ostream& out);

}  // namespace glossator::cli
