#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "translation/message_checks.h"

namespace glossator::cli {

// The findings of `check --sarif` as one SARIF 2.1.0 log: one run, one rule
// per check with its severity as level, one result per finding at its file
// and line, so that code review tools show them on the lines they are about.
class SarifLog {
public:
    // A finding of a check in a file (as the command line leads to it) at a
    // 1-based line; key as `check` prints it. A finding placed on a line of
    // the reference names the translation it is about.
    void Add(CheckId check, const std::string& path, int line, const std::string& message, const std::string& key,
             const std::string& translation = {});
    void Write(std::ostream& out) const;

private:
    struct Result {
        CheckId check;
        std::string path;
        int line;
        std::string message;
        std::string key;
        std::string translation;
    };
    std::vector<Result> results_;
};

// A path as a SARIF artifact URI: a relative path stays relative, an
// absolute one becomes file://; bytes other than letters, digits, "-._~/"
// are percent-encoded.
std::string ArtifactUri(std::string_view path);

}  // namespace glossator::cli
