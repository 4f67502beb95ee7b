#pragma once

#include <cstddef>
#include <string>

namespace glossator {

// What reading a file costs, in times its size: the file's own buffer, the
// line table and the few texts decoding changes.
inline constexpr std::size_t kWorkingSetFactor = 2;

// Memory the process can still have, in bytes, or 0 if unknown: the system's
// MemAvailable, or less when the process's control group, or one of its
// ancestors, limits memory (cgroup v2 memory.max, v1 memory.limit_in_bytes),
// less what the group holds that cannot be reclaimed.
std::size_t AvailableMemory();

// The same, reading /proc and the cgroup folders under root instead of under /.
std::size_t AvailableMemory(const std::string& root);

// Refuses, with a PlatformError naming the file, to load a file whose working
// set (kWorkingSetFactor times its size) would not fit in the memory available.
void CheckFitsInMemory(const std::string& path, std::size_t fileSize);

// The same against a given amount of available memory (0: unknown, no limit).
void CheckFitsInMemory(const std::string& path, std::size_t fileSize, std::size_t availableMemory);

}  // namespace glossator
