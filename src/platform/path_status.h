#pragma once

#include <sys/stat.h>

#include <string>

namespace glossator {

// Where a path leads once the symbolic links at its end are followed: the
// last name reached, which is no link, and what lstat said of it.
struct PathEnd {
    std::string path;
    // 0 when something is there; the errno of lstat otherwise (ENOENT: nothing
    // there), ELOOP for a chain of links that does not end.
    int error = 0;
    struct stat info {};
};

// Follows the links at the end of path, each relative to its own folder,
// without touching what they point at.
PathEnd FollowLinks(const std::string& path);

enum class PathState { Missing, Exists };

// Whether there is a file to read at path. Missing when nothing is there,
// which includes a link whose target does not exist yet (a save creates it);
// Exists for whatever is there, readable or not. Throws FileOpenError
// "Cannot open file PATH" when it cannot be told: no search permission on a
// folder, a link loop, a file used as a folder.
PathState ProbePath(const std::string& path);

}  // namespace glossator
