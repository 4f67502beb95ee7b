/*
 * Keeps the log's descriptor open between writes, so that an append reaches the very file this
 * object made. Replace writes a new file, renames it over the path and adopts its descriptor,
 * which Append and Appendable then use; both need a successful Replace first. A failed Append
 * drops the descriptor, and another Replace is needed before appending again.
 */
#include "append_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "file_io.h"
#include "platform_error.h"

namespace glossator {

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
    // Device and inode together identify a file. lstat does not follow links, so a symbolic link
    // put at the path counts as a replacement.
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
        throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path_}});
    const auto fail = [&](auto error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw error;
    };
    // Synced before the rename, so the path never leads to content that is not yet on disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        fail(StreamWriteError());
    if (::rename(temporary.c_str(), path_.c_str()) != 0)
        fail(FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path_}}));
    SyncFolder(FolderOf(path_));
    // The old descriptor and counts go only after the rename, so a Replace that fails before it
    // leaves them in use. The new descriptor follows the file, not its temporary name.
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
