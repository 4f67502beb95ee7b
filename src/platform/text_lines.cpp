#include "text_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "byte_scan.h"
#include "memory_limit.h"
#include "platform_error.h"

namespace glossator {

TextLines TextLines::FromContent(std::string content)
{
    TextLines lines;
    lines.content_ = std::move(content);
    const std::string_view c(lines.content_);
    const std::size_t size = c.size();
    lines.spans_.reserve(size / 48);
    std::size_t pos = 0;
    if (c.substr(0, 3) == "\xEF\xBB\xBF") {
        lines.byteOrderMark_ = true;
        pos = 3;
    }
    lines.contentBegin_ = pos;
    lines.contentEnd_ = size;
    while (pos < size) {
        const std::size_t start = pos;
        pos = FindLineEnd(c, pos);
        lines.spans_.push_back(Span{start, pos - start});
        if (pos < size && c[pos] == '\r')
            ++pos;
        if (pos < size && c[pos] == '\n')
            ++pos;
        if (pos < size && c[pos] == '\0') {
            lines.contentEnd_ = pos;
            break;
        }
    }
    return lines;
}

std::string_view TextLines::Line(int index) const
{
    if (index < 0 || index >= Count())
        throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    return (*this)[static_cast<std::size_t>(index)];
}

std::string_view TextLines::Content() const noexcept
{
    return std::string_view(content_).substr(contentBegin_, contentEnd_ - contentBegin_);
}

void TextLines::Clear() noexcept
{
    content_.clear();
    spans_.clear();
    contentBegin_ = contentEnd_ = 0;
    byteOrderMark_ = false;
}

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string ReadFileContent(const std::string& path)
{
    const auto cannotOpen = [&] { return FileOpenError("Cannot open file " + path); };
    if (path.empty())
        throw cannotOpen();
    // Non-blocking, so that a named pipe cannot hang the program on open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        throw cannotOpen();
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw cannotOpen();
    const auto size = static_cast<std::size_t>(info.st_size);
    CheckFitsInMemory(path, size);

    // Exactly the size the file has: growing the buffer by a chunk at the end
    // would reallocate, copy, and keep up to twice a large file's size.
    std::string content;
    content.resize(size);
    const auto readSome = [&](char* into, std::size_t length) {
        for (;;) {
            const ssize_t n = ::read(fd.get(), into, length);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw cannotOpen();
        }
    };
    std::size_t done = 0;
    while (done < size) {
        const std::size_t n = readSome(content.data() + done, size - done);
        if (n == 0)
            break;  // the file shrank while we read it
        done += n;
    }
    content.resize(done);
    if (done == size) {
        char more[8192];  // the file grew while we read it
        while (const std::size_t n = readSome(more, sizeof more))
            content.append(more, n);
    }
    return content;
}

TextLines ReadLines(const std::string& path)
{
    return TextLines::FromContent(ReadFileContent(path));
}

}  // namespace glossator
