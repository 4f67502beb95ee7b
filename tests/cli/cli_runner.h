#pragma once

#include <string>
#include <vector>

namespace glossator::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the built glossator-cli with args and collects its exit status and
// both output streams. stdoutPath, when given, receives standard output
// instead (e.g. /dev/full); workingDir, when given, is the program's current folder.
CliRun RunGlossatorCli(const std::vector<std::string>& args, const std::string& stdoutPath = "",
                       const std::string& workingDir = "");

}  // namespace glossator::testing
