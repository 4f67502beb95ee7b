/*
 * Wraps the system calls for testing, removing, renaming and creating files, and finds the user's
 * folders from the environment. The simple calls report failure by their result, while
 * CreateNewFile throws for everything except a name already in use. UserDataFolder builds on
 * HomeFolder and passes its empty result on.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/file_io.h"
#include "platform/platform_error.h"

namespace glossator {

bool PathExists(const std::string& path) noexcept
{
    return ::access(path.c_str(), F_OK) == 0;
}

bool IsSymbolicLink(const std::string& path) noexcept
{
    // lstat looks at the link itself, where stat would describe its target.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

int RemoveFile(const std::string& path) noexcept
{
    if (std::remove(path.c_str()) == 0 || errno == ENOENT)
        return 0;
    return errno;
}

bool RenameFile(const std::string& from, const std::string& to) noexcept
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateNewFile(const std::string& path, std::string_view content)
{
    // O_EXCL makes the test and the creation one step, so of two callers racing for a name only
    // one gets the file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path}});
    }
    // The sync counts as part of the write: if it fails, the file is removed again.
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        throw StreamWriteError();
    }
    return true;
}

std::string HomeFolder()
{
    // A relative value is passed over, since its meaning would change with the working directory.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    // Without $HOME (a service, a stripped environment) the user database still knows.
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return {};
}

std::string UserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/glossator";
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share/glossator";
}

std::string DateStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace glossator
