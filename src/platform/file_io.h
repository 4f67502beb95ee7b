#pragma once

#include <string>
#include <string_view>

namespace glossator {

// The folder a path names its file in: "." for a bare name, "/" at the root.
std::string FolderOf(const std::string& path);

// Writes every byte, going on after interruptions; false on an error (errno says which).
bool WriteAll(int fd, std::string_view bytes) noexcept;

// Makes a rename in the folder durable; a folder that cannot be opened is left as it is.
void SyncFolder(const std::string& folder) noexcept;

}  // namespace glossator
