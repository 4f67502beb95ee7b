#include "atomic_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "file_io.h"
#include "path_status.h"
#include "platform_error.h"
#include "text_codec.h"

namespace glossator {

namespace {

WriteStep g_injectedFailure = WriteStep::None;

bool Fails(WriteStep step) noexcept
{
    return g_injectedFailure == step;
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporaries are ".NAME.XXXXXX" in the target's folder. A long NAME is cut
// so that the whole stays within the folder's limit on the length of a name.
constexpr std::string_view kUniqueSuffix = "XXXXXX";

struct TemporaryName {
    std::string folder;
    std::string prefix;  // ".NAME."
};

TemporaryName TemporaryNameOf(const std::string& target)
{
    TemporaryName temporary{FolderOf(target), {}};
    std::string name = NameOf(target);
    long limit = ::pathconf(temporary.folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const std::size_t fixed = 2 + kUniqueSuffix.size();
    const std::size_t room = std::max<std::size_t>(static_cast<std::size_t>(limit), fixed) - fixed;
    if (name.size() > room) {
        // Not inside a UTF-8 sequence: some file systems refuse names that are not UTF-8.
        name.resize(Utf8CutLength(name, room));
    }
    temporary.prefix = "." + name + ".";
    return temporary;
}

bool IsTemporaryOf(std::string_view name, const TemporaryName& temporary) noexcept
{
    if (name.size() != temporary.prefix.size() + kUniqueSuffix.size() || !name.starts_with(temporary.prefix))
        return false;
    // What mkstemp puts in place of the X's.
    const std::string_view unique = name.substr(temporary.prefix.size());
    return std::all_of(unique.begin(), unique.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// A writer holds a lock on its temporary until the rename is done; one no
// process holds a lock on was left by a writer that is gone (killed, or of a
// version that took no lock). The lock goes with the process, whatever its
// pid becomes later.
bool TakeWriterLock(int fd) noexcept
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) noexcept
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void RemoveIfStale(int folder, const char* name) noexcept
{
    int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat locked {};
    struct stat named {};
    // Removed only while the lock is ours and the name still leads to what we locked.
    if (::fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) && TakeWriterLock(fd) &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(locked, named))
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// The new file stands for the old one to everyone who shares it: the same
// group and permissions, and the same owner where we may give it (root).
// Returns the wording of why that cannot be done, or nullptr.
const char* KeepOwnerAndPermissions(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1: cannot keep the file's group");
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        // Saved by another user, the file becomes theirs as with any editor;
        // the group is what the others read and write it through.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && made.st_gid != old.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            return GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1: cannot keep the file's group");
    }
    // Compared first: file systems that fix the permissions of every file
    // (FAT) refuse any change, even to what the file already has.
    if ((made.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(fd, old.st_mode & 07777) != 0)
        return GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1: cannot keep the file's permissions");
    return nullptr;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes every byte, unless a test makes the write fail.
bool WriteBytes(int fd, std::string_view content) noexcept
{
    return !Fails(WriteStep::Write) && WriteAll(fd, content);
}

constexpr std::size_t kBufferSize = 1 << 20;

constexpr const char* kFolderNotWritable = GLOSSATOR_TRANSLATE_NOOP(
    "Errors",
    "Cannot create file %1: the folder cannot be written (a save writes a new file beside the old one, then "
    "renames it). Make the folder writable and save again.");

}  // namespace

void InjectWriteFailure(WriteStep step) noexcept
{
    g_injectedFailure = step;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path)
{
    const auto cannotCreate = [&] { return FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path_}}); };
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

    RemoveStaleTemporaries(target_);
    if (!CreateTemporary()) {
        // Even a writable file cannot be replaced in a folder that cannot
        // be written, a reason the user would not guess.
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            throw FileCreateError(Wording{kFolderNotWritable, {path_}});
        throw cannotCreate();
    }
    if (!exists) {
        ::fchmod(fd_, NewFileMode());
    } else if (const char* problem = KeepOwnerAndPermissions(fd_, end.info)) {
        Discard();
        throw FileCreateError(Wording{problem, {path_}});
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::CreateTemporary()
{
    const TemporaryName temporary = TemporaryNameOf(target_);
    // Another save's cleaning may see the new file before it is locked and
    // take it for stale: then it is made again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string path = temporary.folder + "/" + temporary.prefix + std::string(kUniqueSuffix);
        if (Fails(WriteStep::Create)) {
            errno = 0;
            return false;
        }
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0)
            return false;  // errno says why
        struct stat made {};
        struct stat named {};
        if (TakeWriterLock(fd) && ::fstat(fd, &made) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            SameFile(made, named)) {
            fd_ = fd;
            temporaryPath_ = std::move(path);
            return true;
        }
        ::close(fd);
    }
    errno = 0;
    return false;
}

void AtomicFileWriter::Discard() noexcept
{
    // Removed while still locked, so no other save removes a file of that name meanwhile.
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    for (int* fd : {&fd_, &lockFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (buffer_.size() + bytes.size() > kBufferSize) {
        Flush();
        if (bytes.size() >= kBufferSize) {
            if (!WriteBytes(fd_, bytes))
                throw StreamWriteError();
            return;
        }
    }
    buffer_.append(bytes);
}

void AtomicFileWriter::Flush()
{
    if (!WriteBytes(fd_, buffer_))
        throw StreamWriteError();
    buffer_.clear();
}

void AtomicFileWriter::Commit()
{
    Flush();
    if (Fails(WriteStep::Sync) || ::fsync(fd_) != 0)
        throw StreamWriteError();
    written_ = StampOf(fd_);
    // The close reports what a network file system could not write; a
    // duplicate keeps the lock over it until the rename is done.
    lockFd_ = ::dup(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw StreamWriteError();
    if (Fails(WriteStep::Rename) || ::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        written_ = {};
        throw FileCreateError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot create file %1"), {path_}});
    }
    temporaryPath_.clear();
    Discard();
    SyncFolder(FolderOf(target_));
}

void RemoveStaleTemporaries(const std::string& path) noexcept
{
    try {
        const PathEnd end = FollowLinks(path);
        if (end.error != 0 && end.error != ENOENT)
            return;
        const TemporaryName temporary = TemporaryNameOf(end.path);
        const int folder = ::open(temporary.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0)
            return;
        DIR* entries = ::fdopendir(folder);
        if (!entries) {
            ::close(folder);
            return;
        }
        std::vector<std::string> stale;
        while (const dirent* entry = ::readdir(entries))
            if (IsTemporaryOf(entry->d_name, temporary))
                stale.emplace_back(entry->d_name);
        for (const std::string& name : stale)
            RemoveIfStale(folder, name.c_str());
        ::closedir(entries);
    } catch (const std::exception&) {
        // Out of memory: the temporaries wait for the next save.
    }
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    AtomicFileWriter writer(path);
    writer.Write(content);
    writer.Commit();
}

}  // namespace glossator
