#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform_error.h"

namespace glossator {

std::optional<FileLock> FileLock::TryTake(const std::string& path)
{
    // The holder removes the file as it lets go: a lock taken on a file
    // that was removed meanwhile is no lock, so try again on the new one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path}});
        int locked;
        do
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return std::nullopt;
            throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot lock file %1"), {path}});
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return FileLock(path, fd);
        ::close(fd);
    }
    throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot lock file %1"), {path}});
}

FileLock::FileLock(FileLock&& other) noexcept : path_(std::move(other.path_)), fd_(other.fd_)
{
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock()
{
    Release();
}

void FileLock::Release() noexcept
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no one locks the name in between.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace glossator
