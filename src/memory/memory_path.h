#pragma once

#include <string>

namespace glossator {

// Where the memory is kept unless the user names a file:
// $XDG_DATA_HOME/glossator/memory.sqlite, else ~/.local/share/glossator/memory.sqlite.
std::string DefaultMemoryPath();

}  // namespace glossator
