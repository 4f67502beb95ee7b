#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "huge_page_buffer.h"
#include "text_encoding.h"

namespace glossator {

// The lines of a file as read: one buffer holding the content and a table of
// where each line starts, eight bytes a line, both on huge pages when large.
// Views into the content stay valid as long as the lines, moves included.
class TextLines {
public:
    TextLines() = default;

    // Cuts content into lines: CR, LF or NUL ends a line; CR LF counts once;
    // a NUL ends the reading; a line end at the very end adds no empty line.
    // A UTF-8 byte-order mark at the start is no part of the first line.
    // Content that begins with a UTF-16 mark (FF FE, FE FF) is UTF-16: its
    // text is read as UTF-8, and a zero code unit ends the reading as a NUL
    // does (a zero byte of another unit is no NUL). The content is copied
    // into a buffer of its own.
    static TextLines FromContent(std::string_view content);
    // The same, keeping the buffer's bytes where they are.
    static TextLines FromBuffer(HugePageBuffer content);

    // The UTF-8 mark.
    bool HasByteOrderMark() const noexcept { return byteOrderMark_; }
    // The order of a UTF-16 file; None for any other.
    Utf16Order Utf16() const noexcept { return utf16_; }
    // Whether a NUL ended the reading, and how many lines (cut as above)
    // the bytes after it hold: what a save of these lines would drop.
    bool StoppedAtNul() const noexcept { return stoppedAtNul_; }
    int LinesAfterNul() const noexcept { return linesAfterNul_; }
    // The bytes that were read, without the byte-order mark and without
    // what follows a NUL; the text of a UTF-16 file in UTF-8.
    std::string_view Content() const noexcept;

    int Count() const noexcept { return static_cast<int>(count_); }
    bool Empty() const noexcept { return count_ == 0; }
    // Throws ListError for an index outside 0..Count()-1.
    std::string_view Line(int index) const;
    // The line whose bytes hold byte (a view of a line's start, say), or -1.
    int LineOf(const char* byte) const noexcept;
    std::string_view operator[](std::size_t index) const noexcept
    {
        const std::uint64_t* starts = Starts();
        const std::uint64_t from = starts[index];
        const std::size_t begin = from & kOffsetMask;
        return {content_.data() + begin, (starts[index + 1] & kOffsetMask) - begin - (from >> kBreakShift)};
    }
    void Clear() noexcept;

private:
    // Each entry is where a line starts, with the length of the line end
    // after it (0, 1 or 2) in the top bits; one entry more says where a next
    // line would start, so a line's length is the distance less its end.
    static constexpr int kBreakShift = 62;
    static constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kBreakShift) - 1;

    static int CountLines(std::string_view bytes) noexcept;
    const std::uint64_t* Starts() const noexcept { return reinterpret_cast<const std::uint64_t*>(starts_.data()); }

    HugePageBuffer content_;
    HugePageBuffer starts_;
    std::size_t count_ = 0;
    std::size_t contentBegin_ = 0;
    std::size_t contentEnd_ = 0;
    bool byteOrderMark_ = false;
    Utf16Order utf16_ = Utf16Order::None;
    bool stoppedAtNul_ = false;
    int linesAfterNul_ = 0;
};

// Reads a whole regular file in one piece. Throws FileOpenError
// "Cannot open file PATH" when it cannot be opened or is no regular file,
// PlatformError when it would not fit in memory.
std::string ReadFileContent(const std::string& path);

// The same into a buffer on huge pages.
HugePageBuffer ReadFileBuffer(const std::string& path);

// ReadFileBuffer then TextLines::FromBuffer.
TextLines ReadLines(const std::string& path);

}  // namespace glossator
