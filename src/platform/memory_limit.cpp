#include "memory_limit.h"

#include <fstream>
#include <sstream>

#include "platform_error.h"

namespace glossator {

std::size_t AvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) == 0) {
            std::istringstream fields(line.substr(13));
            std::size_t kib = 0;
            fields >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

void CheckFitsInMemory(const std::string& path, std::size_t fileSize)
{
    // Reading, decoding and the tables take a few times the file's size.
    constexpr std::size_t kWorkingSetFactor = 4;
    const std::size_t available = AvailableMemory();
    if (available == 0 || fileSize <= available / kWorkingSetFactor)
        return;
    throw PlatformError("File " + path + " is too large to open: it has " + std::to_string(fileSize) +
                        " bytes and only " + std::to_string(available) + " bytes of memory are available");
}

}  // namespace glossator
