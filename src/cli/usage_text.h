#pragma once

#include <string_view>

namespace glossator::cli {

// The command forms, shown after a usage error.
std::string_view ShortUsage();

// The full help of --help.
std::string_view HelpText();

}  // namespace glossator::cli
