#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace glossator {

// Tells whether a file was replaced or rewritten since it was last seen,
// without reading it: the file it is (device and inode), its size and its
// modification time to the nanosecond. A save that puts a new file in place
// changes the inode; one that writes into the old file, size or time.
struct FileStamp {
    bool exists = false;
    // A file of data, not a folder or a device.
    bool regular = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
    // Both name one file, whatever its content.
    bool SameFileAs(const FileStamp& other) const noexcept
    {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};

FileStamp StampOf(const struct stat& info) noexcept;
// What path leads to, links followed; exists is false when nothing can be
// found there (also when a folder on the way cannot be searched).
FileStamp StampOf(const std::string& path) noexcept;
// An open file.
FileStamp StampOf(int fd) noexcept;

}  // namespace glossator
