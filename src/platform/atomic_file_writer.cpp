#include "atomic_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "path_status.h"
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

// ".NAME.XXXXXX" in the target's folder. A long NAME is cut so that the whole
// stays within the folder's limit on the length of a name.
std::string TemporaryPattern(const std::string& target)
{
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::string folder = FolderOf(target);
    std::string name = NameOf(target);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const std::size_t room = std::max<std::size_t>(static_cast<std::size_t>(limit), 1 + kSuffix.size()) -
                             1 - kSuffix.size();
    if (name.size() > room) {
        // Not inside a UTF-8 sequence: some file systems refuse names that are not UTF-8.
        std::size_t cut = room;
        for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back)
            --cut;
        name.resize(cut);
    }
    return folder + "/." + name + std::string(kSuffix);
}

// The new file stands for the old one to everyone who shares it: the same
// group and permissions, and the same owner where we may give it (root).
// Returns why that cannot be done, or nullptr.
const char* KeepOwnerAndPermissions(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return ": cannot keep the file's group";
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        // Saved by another user, the file becomes theirs as with any editor;
        // the group is what the others read and write it through.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && made.st_gid != old.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            return ": cannot keep the file's group";
    }
    // Compared first: file systems that fix the permissions of every file
    // (FAT) refuse any change, even to what the file already has.
    if ((made.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(fd, old.st_mode & 07777) != 0)
        return ": cannot keep the file's permissions";
    return nullptr;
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

constexpr const char* kFolderNotWritable =
    ": the folder cannot be written (a save writes a new file beside the old one, then renames it). "
    "Make the folder writable and save again.";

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
    // A symbolic link is kept, also one whose target is still to be made:
    // the file it leads to is what gets replaced. A link loop or a folder we
    // may not search is never taken for a missing file.
    const PathEnd end = FollowLinks(path_);
    if (end.error != 0 && end.error != ENOENT)
        throw cannotCreate();
    target_ = end.path;
    const bool exists = end.error == 0;
    if (exists && (!S_ISREG(end.info.st_mode) || ::access(target_.c_str(), W_OK) != 0))
        throw cannotCreate();  // a directory, a device or a read-only file is not replaced

    std::string pattern = TemporaryPattern(target_);
    int error = 0;
    if (!Fails(WriteStep::Create)) {
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        error = fd_ < 0 ? errno : 0;
    }
    if (fd_ < 0) {
        // Even a writable file cannot be replaced in a folder that cannot
        // be written, a reason the user would not guess.
        if (error == EACCES || error == EPERM || error == EROFS)
            throw FileCreateError("Cannot create file " + path_ + kFolderNotWritable);
        throw cannotCreate();
    }
    temporaryPath_ = pattern;
    if (!exists) {
        ::fchmod(fd_, NewFileMode());
    } else if (const char* problem = KeepOwnerAndPermissions(fd_, end.info)) {
        Discard();
        throw FileCreateError("Cannot create file " + path_ + problem);
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

void AtomicFileWriter::Discard() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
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
    written_ = StampOf(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw StreamWriteError();
    if (Fails(WriteStep::Rename) || ::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        written_ = {};
        throw FileCreateError("Cannot create file " + path_);
    }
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
