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
    CheckFitsInMemory(path, fileSize, AvailableMemory());
}

void CheckFitsInMemory(const std::string& path, std::size_t fileSize, std::size_t available)
{
    // Reading, decoding and the tables take a few times the file's size.
    constexpr std::size_t kWorkingSetFactor = 4;
    if (available == 0 || fileSize <= available / kWorkingSetFactor)
        return;
    // Rounded up, so the need never reads as small as what is available.
    const auto megabytes = [](std::size_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20); };
    throw PlatformError("File " + path + " is too large to open: it takes about " +
                        megabytes(fileSize * kWorkingSetFactor) + " MB of memory and only " +
                        std::to_string(available >> 20) + " MB are available");
}

}  // namespace glossator
