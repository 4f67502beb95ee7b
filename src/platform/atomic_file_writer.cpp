#include "atomic_file_writer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform_error.h"

namespace glossator {

namespace {

WriteStep g_injectedFailure = WriteStep::None;

bool Fails(WriteStep step) noexcept
{
    return g_injectedFailure == step;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is kept: the file it points at is what gets replaced.
std::string ResolveTarget(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr)
            return resolved;
    }
    return path;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

bool WriteAll(int fd, std::string_view content) noexcept
{
    if (Fails(WriteStep::Write))
        return false;
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

void InjectWriteFailure(WriteStep step) noexcept
{
    g_injectedFailure = step;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path)
{
    const auto cannotCreate = [&] { return FileCreateError("Cannot create file " + path_); };
    if (path_.empty() || path_.back() == '/')
        throw cannotCreate();
    target_ = ResolveTarget(path_);

    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target_.c_str(), W_OK) != 0))
        throw cannotCreate();  // a directory, a device or a read-only file is not replaced

    std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
    fd_ = Fails(WriteStep::Create) ? -1 : ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw cannotCreate();
    temporaryPath_ = pattern;
    ::fchmod(fd_, exists ? (existing.st_mode & 07777) : NewFileMode());
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (buffer_.size() + bytes.size() > kBufferSize) {
        Flush();
        if (bytes.size() >= kBufferSize) {
            if (!WriteAll(fd_, bytes))
                throw StreamWriteError();
            return;
        }
    }
    buffer_.append(bytes);
}

void AtomicFileWriter::Flush()
{
    if (!WriteAll(fd_, buffer_))
        throw StreamWriteError();
    buffer_.clear();
}

void AtomicFileWriter::Commit()
{
    Flush();
    if (Fails(WriteStep::Sync) || ::fsync(fd_) != 0)
        throw StreamWriteError();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw StreamWriteError();
    if (Fails(WriteStep::Rename) || ::rename(temporaryPath_.c_str(), target_.c_str()) != 0)
        throw FileCreateError("Cannot create file " + path_);
    temporaryPath_.clear();
    SyncFolder(FolderOf(target_));
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    AtomicFileWriter writer(path);
    writer.Write(content);
    writer.Commit();
}

}  // namespace glossator
