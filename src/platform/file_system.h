#pragma once

#include <string>
#include <string_view>

namespace glossator {

// Whether anything is at path (a link counts when its target is there).
bool PathExists(const std::string& path) noexcept;
// Whether path itself is a symbolic link (never followed).
bool IsSymbolicLink(const std::string& path) noexcept;
// Removes a file; 0 when it is gone or was never there, errno otherwise.
int RemoveFile(const std::string& path) noexcept;
// Renames a file; false (errno says why) when it cannot.
bool RenameFile(const std::string& from, const std::string& to) noexcept;
// Creates a file readable by its owner only, holding content and synced to
// disk, where nothing is yet (a link there is not followed). False when
// something is; throws FileCreateError or StreamWriteError, leaving nothing
// behind, when it cannot be written.
bool CreateNewFile(const std::string& path, std::string_view content);
// The user's home folder ($HOME, else the user database), or empty.
std::string HomeFolder();
// Glossator's folder for the user's data: $XDG_DATA_HOME/glossator, else
// ~/.local/share/glossator; empty without a home. Not created here.
std::string UserDataFolder();
// The local time now as YYYYMMDD-HHMMSS, for names of files kept aside.
std::string DateStamp();

}  // namespace glossator
