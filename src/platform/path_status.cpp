#include "path_status.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

#include "platform_error.h"

namespace glossator {

namespace {

// As many links as the kernel follows in one path before it calls it a loop.
constexpr int kMaxLinks = 40;

}  // namespace

PathEnd FollowLinks(const std::string& path)
{
    PathEnd end;
    end.path = path;
    for (int links = 0;; ++links) {
        if (::lstat(end.path.c_str(), &end.info) != 0) {
            end.error = errno;
            end.info = {};
            return end;
        }
        if (!S_ISLNK(end.info.st_mode))
            return end;
        if (links == kMaxLinks) {
            end.error = ELOOP;
            return end;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(end.path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) == target.size()) {
            end.error = length < 0 ? errno : ENAMETOOLONG;
            return end;
        }
        target.resize(static_cast<std::size_t>(length));
        // A relative target is read from the folder that holds the link.
        const auto slash = end.path.find_last_of('/');
        if (!target.starts_with('/') && slash != std::string::npos)
            target.insert(0, end.path, 0, slash + 1);
        end.path = std::move(target);
    }
}

PathState ProbePath(const std::string& path)
{
    const PathEnd end = FollowLinks(path);
    if (end.error == 0)
        return PathState::Exists;
    if (end.error == ENOENT)
        return PathState::Missing;
    throw FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {path}});
}

}  // namespace glossator
