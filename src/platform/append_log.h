#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glossator {

// A file of the user's own (0600) that is written whole or appended to,
// each write on disk before it returns. A crash leaves the file as the last
// write left it, or with a last append cut short. Written whole, it goes
// through a temporary file (".NAME.XXXXXX" beside it) renamed over it.
class AppendLog {
public:
    explicit AppendLog(std::string path) : path_(std::move(path)) {}
    ~AppendLog();
    AppendLog(const AppendLog&) = delete;
    AppendLog& operator=(const AppendLog&) = delete;

    const std::string& Path() const noexcept { return path_; }
    // Whether the file this wrote is still at its path (not removed or
    // replaced since): only then can it be appended to.
    bool Appendable() const noexcept;
    // Bytes written whole at the last Replace, and appended since.
    std::uint64_t BaseBytes() const noexcept { return baseBytes_; }
    std::uint64_t AppendedBytes() const noexcept { return appendedBytes_; }

    // Throw FileCreateError or StreamWriteError; after a failed Append the
    // file is not Appendable.
    void Replace(std::string_view bytes);
    void Append(std::string_view bytes);
    // Removes the file, if this wrote it or not.
    void Remove() noexcept;

private:
    void Close() noexcept;

    std::string path_;
    int fd_ = -1;
    std::uint64_t baseBytes_ = 0;
    std::uint64_t appendedBytes_ = 0;
};

}  // namespace glossator
