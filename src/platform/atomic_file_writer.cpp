#include "atomic_file_writer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
    {
        std::string pattern = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = Fails(WriteStep::Create) ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0)
            path_ = name.data();
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Created() const noexcept { return fd_ >= 0; }
    int fd() const noexcept { return fd_; }
    const std::string& path() const noexcept { return path_; }

    bool Close() noexcept
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // After a successful rename the temporary name no longer exists.
    void Release() noexcept { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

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

}  // namespace

void InjectWriteFailure(WriteStep step) noexcept
{
    g_injectedFailure = step;
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    const auto cannotCreate = [&] { return FileCreateError("Cannot create file " + path); };
    if (path.empty() || path.back() == '/')
        throw cannotCreate();
    const std::string target = ResolveTarget(path);

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0))
        throw cannotCreate();  // a directory, a device or a read-only file is not replaced

    TemporaryFile temporary(target);
    if (!temporary.Created())
        throw cannotCreate();
    ::fchmod(temporary.fd(), exists ? (existing.st_mode & 07777) : NewFileMode());

    if (!WriteAll(temporary.fd(), content))
        throw StreamWriteError();
    if (Fails(WriteStep::Sync) || ::fsync(temporary.fd()) != 0)
        throw StreamWriteError();
    if (!temporary.Close())
        throw StreamWriteError();
    if (Fails(WriteStep::Rename) || ::rename(temporary.path().c_str(), target.c_str()) != 0)
        throw cannotCreate();
    temporary.Release();
    SyncFolder(FolderOf(target));
}

}  // namespace glossator
