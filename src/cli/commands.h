#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace glossator::cli {

// Each command reads and merges the two files, then does its work; file
// errors leave as the platform's exceptions. Notices go to err.
void RunStats(const CliOptions& options, std::ostream& out, std::ostream& err);
void RunList(const CliOptions& options, std::ostream& out, std::ostream& err);
void RunUpdate(const CliOptions& options, std::ostream& out, std::ostream& err);
// Whether anything was reported.
bool RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace glossator::cli
