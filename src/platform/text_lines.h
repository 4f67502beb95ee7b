#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// The lines of a file as read: one buffer holding the content and the span of
// each line in it, so a file of a million lines costs two allocations.
class TextLines {
public:
    TextLines() = default;

    // Cuts content into lines: CR, LF or NUL ends a line; CR LF counts once;
    // a NUL ends the reading; a line end at the very end adds no empty line.
    // A UTF-8 byte-order mark at the start is no part of the first line.
    static TextLines FromContent(std::string content);

    bool HasByteOrderMark() const noexcept { return byteOrderMark_; }
    // The bytes that were read, without the byte-order mark and without
    // what follows a NUL.
    std::string_view Content() const noexcept;

    int Count() const noexcept { return static_cast<int>(spans_.size()); }
    bool Empty() const noexcept { return spans_.empty(); }
    // Throws ListError for an index outside 0..Count()-1.
    std::string_view Line(int index) const;
    std::string_view operator[](std::size_t index) const noexcept
    {
        return std::string_view(content_).substr(spans_[index].offset, spans_[index].length);
    }
    void Clear() noexcept;

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string content_;
    std::vector<Span> spans_;
    std::size_t contentBegin_ = 0;
    std::size_t contentEnd_ = 0;
    bool byteOrderMark_ = false;
};

// Reads a whole regular file in one piece. Throws FileOpenError
// "Cannot open file PATH" when it cannot be opened or is no regular file.
std::string ReadFileContent(const std::string& path);

// ReadFileContent then TextLines::FromContent.
TextLines ReadLines(const std::string& path);

}  // namespace glossator
