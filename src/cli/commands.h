#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace glossator::cli {

// Each command reads and merges the two files, then does its work; file
// errors leave as the platform's exceptions.
void RunStats(const CliOptions& options, std::ostream& out);
void RunList(const CliOptions& options, std::ostream& out);
void RunUpdate(const CliOptions& options, std::ostream& out);

}  // namespace glossator::cli
