#include "text_lines.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "byte_scan.h"
#include "memory_limit.h"
#include "platform_error.h"
#include "utf16_text.h"

namespace glossator {

namespace {

// Count() is an int: one entry per line and one past the last.
constexpr std::size_t kMostStarts = static_cast<std::size_t>(INT_MAX) + 1;

// Room for entries line starts, or as many as there may be, keeping those
// already written.
void GrowStarts(HugePageBuffer& starts, std::size_t entries)
{
    entries = std::min(entries, kMostStarts);
    if (entries * sizeof(std::uint64_t) <= starts.capacity())
        throw PlatformError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "The text has more than %1 lines"), {std::to_string(INT_MAX - 1)}});
    HugePageBuffer grown(entries * sizeof(std::uint64_t));
    if (starts.capacity() > 0)
        std::memcpy(grown.data(), starts.data(), starts.capacity());
    grown.resize(grown.capacity());
    starts = std::move(grown);
}

}  // namespace

TextLines TextLines::FromContent(std::string_view content)
{
    HugePageBuffer buffer(content.size());
    if (!content.empty())
        std::memcpy(buffer.data(), content.data(), content.size());
    buffer.resize(content.size());
    return FromBuffer(std::move(buffer));
}

TextLines TextLines::FromBuffer(HugePageBuffer content)
{
    TextLines lines;
    // A file in UTF-16 is cut as its text in UTF-8: a zero unit is a NUL there.
    lines.utf16_ = Utf16MarkOf(content.view());
    if (lines.utf16_ != Utf16Order::None)
        content = Utf16ToUtf8(content.view().substr(2), lines.utf16_);
    lines.content_ = std::move(content);
    const std::string_view c = lines.content_.view();
    const std::size_t size = c.size();
    std::size_t pos = 0;
    if (lines.utf16_ == Utf16Order::None && c.substr(0, 3) == "\xEF\xBB\xBF") {
        lines.byteOrderMark_ = true;
        pos = 3;
    }
    lines.contentBegin_ = pos;
    lines.contentEnd_ = size;
    if (pos == size)
        return lines;

    // A guess at the line count that rarely falls short; what it overshoots
    // of a large table is address space, never touched.
    HugePageBuffer& table = lines.starts_;
    GrowStarts(table, size / 16 + 2);
    std::uint64_t* starts = reinterpret_cast<std::uint64_t*>(table.data());
    std::size_t room = table.capacity() / sizeof(std::uint64_t);
    std::size_t count = 0;
    while (pos < size) {
        const std::size_t start = pos;
        pos = FindLineEnd(c, pos);
        std::uint64_t lineEnd = 0;
        if (pos < size && c[pos] == '\r')
            ++pos, ++lineEnd;
        if (pos < size && c[pos] == '\n')
            ++pos, ++lineEnd;
        if (count + 2 > room) {
            GrowStarts(table, room * 2);
            starts = reinterpret_cast<std::uint64_t*>(table.data());
            room = table.capacity() / sizeof(std::uint64_t);
        }
        starts[count++] = start | (lineEnd << kBreakShift);
        if (pos < size && c[pos] == '\0') {
            lines.contentEnd_ = pos;
            lines.stoppedAtNul_ = true;
            lines.linesAfterNul_ = CountLines(c.substr(pos + 1));
            break;
        }
    }
    starts[count] = pos;
    lines.count_ = count;
    return lines;
}

int TextLines::CountLines(std::string_view bytes) noexcept
{
    // A NUL among them ends no line here: every byte after the first NUL is lost alike.
    int count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++count) {
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            ++i;
        if (i < bytes.size() && bytes[i] == '\r')
            ++i;
        if (i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return count;
}

std::string_view TextLines::Line(int index) const
{
    if (index < 0 || index >= Count())
        throw ListError("List index out of bounds (" + std::to_string(index) + ")");
    return (*this)[static_cast<std::size_t>(index)];
}

int TextLines::LineOf(const char* byte) const noexcept
{
    if (count_ == 0 || byte < content_.data() + contentBegin_ || byte >= content_.data() + contentEnd_)
        return -1;
    const auto offset = static_cast<std::uint64_t>(byte - content_.data());
    // The last line that starts at or before the byte.
    const std::uint64_t* starts = Starts();
    std::size_t low = 0;
    std::size_t high = count_;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if ((starts[middle] & kOffsetMask) <= offset)
            low = middle;
        else
            high = middle;
    }
    return static_cast<int>(low);
}

std::string_view TextLines::Content() const noexcept
{
    return content_.view().substr(contentBegin_, contentEnd_ - contentBegin_);
}

void TextLines::Clear() noexcept
{
    content_ = HugePageBuffer();
    starts_ = HugePageBuffer();
    count_ = contentBegin_ = contentEnd_ = 0;
    byteOrderMark_ = false;
    utf16_ = Utf16Order::None;
    stoppedAtNul_ = false;
    linesAfterNul_ = 0;
}

namespace {

// A regular file open for reading, its size known and checked against the
// memory available.
class InputFile {
public:
    explicit InputFile(const std::string& path) : path_(path)
    {
        if (path.empty())
            throw CannotOpen();
        // Non-blocking, so that a named pipe cannot hang the program on open.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0)
            throw CannotOpen();
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd_);
            throw CannotOpen();
        }
        size_ = static_cast<std::size_t>(info.st_size);
        try {
            CheckFitsInMemory(path, size_);
        } catch (...) {
            ::close(fd_);
            throw;
        }
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t size() const noexcept { return size_; }

    // Up to length bytes, 0 at the end of the file.
    std::size_t ReadSome(char* into, std::size_t length) const
    {
        for (;;) {
            const ssize_t n = ::read(fd_, into, length);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw CannotOpen();
        }
    }

    // Fills [into, into + length) or up to the end of a file that shrank
    // since it was opened; returns what was read.
    std::size_t ReadFully(char* into, std::size_t length) const
    {
        std::size_t done = 0;
        while (done < length) {
            const std::size_t n = ReadSome(into + done, length - done);
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }

private:
    FileOpenError CannotOpen() const
    {
        return FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {path_}});
    }

    const std::string& path_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

}  // namespace

std::string ReadFileContent(const std::string& path)
{
    const InputFile file(path);
    // Exactly the size the file has: growing the buffer by a chunk at the end
    // would reallocate, copy, and keep up to twice a large file's size.
    std::string content;
    content.reserve(file.size());
    AdviseHugePages(content.data(), content.capacity());
    content.resize(file.size());
    const std::size_t done = file.ReadFully(content.data(), file.size());
    content.resize(done);
    if (done == file.size()) {
        char more[8192];  // the file grew while we read it
        while (const std::size_t n = file.ReadSome(more, sizeof more))
            content.append(more, n);
    }
    return content;
}

HugePageBuffer ReadFileBuffer(const std::string& path)
{
    const InputFile file(path);
    HugePageBuffer content(file.size());
    std::size_t done = file.ReadFully(content.data(), file.size());
    if (done == file.size()) {
        // The file grew while we read it. Probing on the side leaves the
        // buffer as it is for the usual file that did not.
        char more[8192];
        while (const std::size_t n = file.ReadSome(more, sizeof more)) {
            if (content.capacity() - done < n) {
                HugePageBuffer larger(2 * (done + n));
                if (done > 0)
                    std::memcpy(larger.data(), content.data(), done);
                content = std::move(larger);
            }
            std::memcpy(content.data() + done, more, n);
            done += n;
        }
    }
    content.resize(done);
    return content;
}

TextLines ReadLines(const std::string& path)
{
    return TextLines::FromBuffer(ReadFileBuffer(path));
}

}  // namespace glossator
