#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace glossator::cli {

enum ExitCode : int {
    kExitSuccess = 0,
    kExitFileError = 1,
    kExitUsageError = 2,
    kExitFindings = 3,  // check reported something
};

// Runs glossator-cli on the arguments after the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace glossator::cli
