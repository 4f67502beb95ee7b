/*
 * Turns what stat reports into a FileStamp that can be compared later. The overloads for a path
 * and for a descriptor both go through the one for struct stat, so their stamps of the same file
 * are comparable.
 */
#include "file_stamp.h"

namespace glossator {

FileStamp StampOf(const struct stat& info) noexcept
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(info.st_mode);
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

FileStamp StampOf(const std::string& path) noexcept
{
    struct stat info {};
    // On failure the default stamp comes back, so two failed looks compare equal.
    return ::stat(path.c_str(), &info) == 0 ? StampOf(info) : FileStamp{};
}

FileStamp StampOf(int fd) noexcept
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? StampOf(info) : FileStamp{};
}

}  // namespace glossator
