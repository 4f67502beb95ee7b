#include "append_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform_error.h"

namespace glossator {

namespace {

bool WriteAll(int fd, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

AppendLog::~AppendLog()
{
    Close();
}

void AppendLog::Close() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    baseBytes_ = 0;
    appendedBytes_ = 0;
}

bool AppendLog::Appendable() const noexcept
{
    struct stat open {};
    struct stat named {};
    return fd_ >= 0 && ::fstat(fd_, &open) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void AppendLog::Replace(std::string_view bytes)
{
    const auto slash = path_.find_last_of('/');
    std::string temporary = FolderOf(path_) + "/." + path_.substr(slash == std::string::npos ? 0 : slash + 1) +
                            ".XXXXXX";
    // mkostemp makes it 0600 whatever the umask.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw FileCreateError("Cannot create file " + path_);
    const auto fail = [&](auto error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw error;
    };
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        fail(StreamWriteError());
    if (::rename(temporary.c_str(), path_.c_str()) != 0)
        fail(FileCreateError("Cannot create file " + path_));
    SyncFolder(FolderOf(path_));
    Close();
    fd_ = fd;
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_APPEND);
    baseBytes_ = bytes.size();
}

void AppendLog::Append(std::string_view bytes)
{
    if (fd_ < 0)
        throw StreamWriteError();
    if (!WriteAll(fd_, bytes) || ::fdatasync(fd_) != 0) {
        // What follows a line cut short would be read as part of it.
        Close();
        throw StreamWriteError();
    }
    appendedBytes_ += bytes.size();
}

void AppendLog::Remove() noexcept
{
    Close();
    ::unlink(path_.c_str());
}

}  // namespace glossator
