#pragma once

#include <cstddef>
#include <string>

namespace glossator {

// Memory the system can still give us, in bytes (MemAvailable), or 0 if unknown.
std::size_t AvailableMemory();

// Refuses, with a PlatformError naming the file, to load a file whose working
// set (a few times its size) would not fit in the memory still available.
void CheckFitsInMemory(const std::string& path, std::size_t fileSize);

// The same against a given amount of available memory (0: unknown, no limit).
void CheckFitsInMemory(const std::string& path, std::size_t fileSize, std::size_t availableMemory);

}  // namespace glossator
