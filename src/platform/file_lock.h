#pragma once

#include <optional>
#include <string>

namespace glossator {

// An advisory lock (flock) on a file of its own, held while the object
// lives. Another holder is refused, also one in this process through a
// lock of its own; a holder that dies leaves no lock behind.
class FileLock {
public:
    // Takes the lock of path, creating the file (0600); none when another
    // holds it. Throws PlatformError when the file cannot be made.
    static std::optional<FileLock> TryTake(const std::string& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Removes the file and lets the lock go.
    ~FileLock();

    const std::string& Path() const noexcept { return path_; }

private:
    FileLock(std::string path, int fd) noexcept : path_(std::move(path)), fd_(fd) {}
    void Release() noexcept;

    std::string path_;
    int fd_ = -1;
};

}  // namespace glossator
