/*
 * Creates a folder path level by level and then refuses it unless ownership and mode bits keep
 * other users out. The path is first trimmed and checked, then each level is made with mkdir, and
 * last the folder and its parent are looked up with stat. The checks come after the creation, so
 * they cover a folder that was already there as well as a new one.
 */
#include "private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform_error.h"

namespace glossator {

namespace {

struct stat FolderStatus(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot use folder %1: it is not a folder"), {path}});
    return info;
}

}  // namespace

void MakePrivateFolder(const std::string& asked)
{
    std::size_t length = asked.size();
    while (length > 1 && asked[length - 1] == '/')
        --length;
    const std::string path = asked.substr(0, length);
    if (path.empty() || path.front() != '/')
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot use folder %1: it is no absolute path"), {path}});
    // For /a/b this makes /a, then /a/b. The search starts at 1 to pass over the root, and a part
    // ending in a slash, as from /a//b, is skipped.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        // EEXIST also comes back for a plain file; FolderStatus or the next mkdir then fails.
        if (!part.empty() && part.back() != '/' && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create folder %1"), {part}});
        if (slash == std::string::npos)
            break;
    }
    const uid_t me = ::geteuid();
    const struct stat folder = FolderStatus(path);
    if (folder.st_uid != me)
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot use folder %1: it belongs to another user"), {path}});
    if (folder.st_mode & (S_IWGRP | S_IWOTH))
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot use folder %1: others may write in it"), {path}});
    // Whoever may rename entries of the folder above may swap this one.
    std::size_t end = path.find_last_of('/');
    while (end > 0 && path[end - 1] == '/')
        --end;
    const std::string above = end == 0 ? std::string("/") : path.substr(0, end);
    const struct stat parent = FolderStatus(above);
    if ((parent.st_uid != me && parent.st_uid != 0) ||
        ((parent.st_mode & (S_IWGRP | S_IWOTH)) && !(parent.st_mode & S_ISVTX)))
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot use folder %1: others may replace it (%2)"), {path, above}});
}

}  // namespace glossator
