#include "memory/memory_path.h"

#include <cstdlib>

#include "platform/file_system.h"

namespace glossator {

std::string DefaultMemoryPath()
{
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/glossator/memory.sqlite";
    const std::string home = HomeFolder();
    return (home.empty() ? std::string(".") : home) + "/.local/share/glossator/memory.sqlite";
}

}  // namespace glossator
