/*
 * Tests how file content is read into memory and cut into lines that are views into one buffer.
 * The cut ends a line at CR LF, CR or LF, leaves out a leading UTF-8 mark and stops at the first
 * NUL; LineOf goes the other way, from a byte's address to its line number. Because callers keep
 * views, the buffer has to stay at its address when the TextLines object moves. The reading
 * functions are checked for their errors, for the memory they hold and on files whose reported
 * size is wrong.
 */
#include "platform/platform_error.h"
#include "platform/text_lines.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "test_support.h"

namespace glossator {
namespace {

std::vector<std::string> LinesOf(const std::string& content)
{
    const TextLines lines = TextLines::FromContent(content);
    // Copied into strings, because the views point into the local object and would dangle once it
    // is destroyed on return.
    std::vector<std::string> out;
    for (int i = 0; i < lines.Count(); ++i)
        out.emplace_back(lines.Line(i));
    return out;
}

struct LineCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
};

TEST(TextLines, CutsAtLineEnds)
{
    using V = std::vector<std::string>;
    // A line end at the very end of the content opens no further line, so "a\r\nb\r\n" has two. A
    // NUL right after a line end adds none either, but a NUL as the first byte leaves one empty
    // line. Literals such as "\xBF" "b" are split because a hex escape would otherwise take the b
    // as another digit.
    const LineCase cases[] = {
        {"empty file", "", V{}},
        {"CR LF", "a\r\nb\r\n", V{"a", "b"}},
        {"lone LF", "a\nb\n", V{"a", "b"}},
        {"lone CR", "a\rb\r", V{"a", "b"}},
        {"LF CR is two ends", "a\n\rb", V{"a", "", "b"}},
        {"last line without end", "a\r\nb", V{"a", "b"}},
        {"blank lines kept", "\r\n\r\nx", V{"", "", "x"}},
        {"NUL ends the reading", std::string("a\r\nb\0c\r\nd", 9), V{"a", "b"}},
        {"NUL after a line end", std::string("a\r\n\0b", 5), V{"a"}},
        {"NUL first", std::string("\0a", 2), V{""}},
        {"high bytes kept", "[Setup]\r\n\xE8=1", V{"[Setup]", "\xE8=1"}},
        {"byte-order mark is no part of the first line", "\xEF\xBB\xBFTitle=Hello\r\nx", V{"Title=Hello", "x"}},
        {"mark alone", "\xEF\xBB\xBF", V{}},
        {"a mark further on is text", "a\r\n\xEF\xBB\xBF" "b", V{"a", "\xEF\xBB\xBF" "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesOf(c.content), c.lines);
    }
}

TEST(TextLines, EveryByteOfALineLeadsBackToIt)
{
    const std::string contents[] = {
        "a\r\nbc\r\n\r\nd", "a\nb\rc", "\xEF\xBB\xBF" "Title=Hello\r\nx", std::string("a\r\nb\0c", 6), "\r\n\r\n",
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(::testing::PrintToString(content));
        const TextLines lines = TextLines::FromContent(content);
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string_view line = lines.Line(i);
            // LineOf takes an address, not an offset, so it must be given a pointer into the
            // buffer that the TextLines object holds. An empty line still has an address of its
            // own to be found by.
            EXPECT_EQ(lines.LineOf(line.data()), i);
            // In an empty line there is no last byte: data() + size() - 1 would point before the
            // line.
            if (!line.empty()) {
                EXPECT_EQ(lines.LineOf(line.data() + line.size() - 1), i);
            }
        }
        const std::string_view read = lines.Content();
        if (lines.HasByteOrderMark()) {
            // The mark stays in the buffer, in the three bytes before the content, and belongs to
            // no line.
            EXPECT_EQ(lines.LineOf(read.data() - 3), -1);
        }
        // One past the last byte read is outside too, even when the content goes on there behind a
        // NUL.
        EXPECT_EQ(lines.LineOf(read.data() + read.size()), -1);
        EXPECT_EQ(lines.LineOf(content.data()), -1);  // another buffer
    }
}

TEST(TextLines, ContentIsWhatWasReadWithoutTheMark)
{
    // The second content is six bytes long and is cut at its NUL to four. The third holds only two
    // of the three bytes of a mark, so they are kept as text.
    const struct {
        std::string content;
        bool mark;
        std::string read;
    } cases[] = {
        {"\xEF\xBB\xBF" "a=\xC3\xA8\r\n", true, "a=\xC3\xA8\r\n"},
        {std::string("a\r\nb\0\xE8", 6), false, "a\r\nb"},
        {"\xEF\xBB", false, "\xEF\xBB"},
    };
    for (const auto& c : cases) {
        const TextLines lines = TextLines::FromContent(c.content);
        EXPECT_EQ(lines.HasByteOrderMark(), c.mark) << c.read;
        EXPECT_EQ(lines.Content(), c.read);
    }
}

// Views into the lines outlive moves of the object that holds them, short
// contents included.
TEST(TextLines, ViewsStayValidWhenTheLinesMove)
{
    // The first content has six bytes. A std::string that short commonly keeps its characters
    // inside the object itself, so a move would give them a new address and the views would
    // dangle; the second content is long enough to live on the heap.
    for (const std::string& content : {std::string("a=1\r\nb"), "\xEF\xBB\xBFkey=value\r\n" + std::string(100, 'x')}) {
        SCOPED_TRACE(content);
        auto first = std::make_unique<TextLines>(TextLines::FromContent(content));
        const std::string_view all = first->Content();
        const std::string_view line = first->Line(0);
        // Copies made before the moves, so that the bytes behind the old views can be compared
        // afterwards.
        const std::string expectedAll(all), expectedLine(line);

        TextLines second(std::move(*first));
        // The source object is destroyed as well, so a view that still pointed into it would be
        // invalid. The next step covers move assignment after move construction.
        first.reset();
        TextLines third;
        third = std::move(second);
        EXPECT_EQ(third.Content().data(), all.data());
        EXPECT_EQ(third.Line(0).data(), line.data());
        EXPECT_EQ(all, expectedAll);
        EXPECT_EQ(line, expectedLine);
    }
}

// The same cut, one byte at a time into strings.
std::vector<std::string> SplitSimply(const std::string& c)
{
    std::vector<std::string> lines;
    std::size_t pos = c.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (pos < c.size()) {
        std::string line;
        while (pos < c.size() && c[pos] != '\r' && c[pos] != '\n' && c[pos] != '\0')
            line += c[pos++];
        // Added even when empty, which is how blank lines and a NUL at the very start come to
        // count as lines.
        lines.push_back(line);
        // CR and then LF are skipped in this order, so CR LF is one end. For "a\n\rb" only the LF
        // is taken here; the CR stays for the next round, which adds an empty line, giving "a",
        // "", "b".
        if (pos < c.size() && c[pos] == '\r')
            ++pos;
        if (pos < c.size() && c[pos] == '\n')
            ++pos;
        // Checked after the line end has been skipped, so "a\r\n\0b" stops with just "a" and no
        // empty second line.
        if (pos < c.size() && c[pos] == '\0')
            break;
    }
    return lines;
}

// Lines far shorter than the table expects make it grow past huge pages;
// every kind of line end must still give each line its exact length.
TEST(TextLines, ManyShortLinesOfEveryEnd)
{
    const struct {
        unsigned seed;
        int lines;
        bool mark;
        bool nul;  // a NUL three quarters through
    } cases[] = {
        {1, 10, false, false},
        {2, 1000, true, false},
        {3, 400000, false, false},
        {4, 400000, true, true},
    };
    const char* const ends[] = {"\r\n", "\n", "\r", "\n\r", ""};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        unsigned state = c.seed;
        // A small generator with a fixed seed, so that a failing case can be repeated. The result
        // comes from the upper 16 bits because the low bits of such a sequence repeat after a few
        // steps.
        const auto next = [&state](unsigned n) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % n;
        };
        std::string content = c.mark ? "\xEF\xBB\xBF" : "";
        for (int i = 0; i < c.lines; ++i) {
            // A piece has 0 to 3 letters, and the empty end joins it to the next one. A CR
            // followed by an empty piece and an LF also becomes a single CR LF, so the number of
            // lines cannot be worked out from c.lines and is taken from SplitSimply.
            content.append(next(4), static_cast<char>('a' + i % 26));
            content += ends[next(5)];
            // With 400000 pieces the NUL follows piece 300000; the pieces after it must not show
            // up as lines.
            if (c.nul && i == c.lines * 3 / 4)
                content += '\0';
        }
        const std::vector<std::string> expected = SplitSimply(content);
        const TextLines lines = TextLines::FromContent(content);
        // Stops the test on a different count, since the loop below indexes both results with the
        // same i.
        ASSERT_EQ(lines.Count(), static_cast<int>(expected.size()));
        for (int i = 0; i < lines.Count(); ++i)
            ASSERT_EQ(lines.Line(i), expected[static_cast<std::size_t>(i)]) << "line " << i;
    }
}

TEST(TextLines, IndexOutOfRange)
{
    const TextLines lines = TextLines::FromContent("a");
    EXPECT_THROW(lines.Line(1), ListError);
    EXPECT_THROW(lines.Line(-1), ListError);
}

TEST(TextLines, HugeLineIsOneLine)
{
    const std::string big(50u << 20, 'x');
    const TextLines lines = TextLines::FromContent(big + "\r\nend");
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Line(0).size(), big.size());
}

TEST(TextLines, ReadsFilesAndReportsThoseItCannotOpen)
{
    testing::TempDir dir;
    const std::string file = dir.Write("ref.lng", "1=\"a\"\r\n2=\"b\"");
    EXPECT_EQ(ReadLines(file).Count(), 2);

    // A missing file, a directory and an empty path all have to end in the same error as a file
    // without permission.
    std::vector<std::string> unreadable = {dir.File("missing.lng"), dir.path(), ""};
    // Root may read a file whatever its mode bits say, so the locked file would open and the case
    // would fail.
    if (!testing::RunningAsRoot()) {
        const std::string locked = dir.Write("locked.lng", "x");
        ::chmod(locked.c_str(), 0);
        unreadable.push_back(locked);
    }
    // The lambdas capture nothing and so convert to plain function pointers, which lets both
    // readers run through the same checks.
    const struct {
        const char* name;
        void (*read)(const std::string&);
    } readers[] = {
        {"ReadLines", [](const std::string& path) { ReadLines(path); }},
        {"ReadFileContent", [](const std::string& path) { ReadFileContent(path); }},
    };
    for (const auto& reader : readers) {
        for (const auto& path : unreadable) {
            SCOPED_TRACE(std::string(reader.name) + " " + path);
            try {
                reader.read(path);
                ADD_FAILURE() << "no error";
            } catch (const FileOpenError& e) {
                EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
            }
        }
    }
}

// A file is held in a buffer of its own size, not in one grown past it.
TEST(TextLines, ReadingHoldsNoMoreThanTheFile)
{
    testing::TempDir dir;
    const std::string bytes(4u << 20, 'x');
    const std::string path = dir.Write("big.lng", bytes);
    const std::string content = ReadFileContent(path);
    EXPECT_EQ(content, bytes);
    // Growing by doubling could leave far more spare room than these 4096 bytes.
    EXPECT_LT(content.capacity(), bytes.size() + 4096);

    const HugePageBuffer buffer = ReadFileBuffer(path);
    EXPECT_EQ(buffer.view(), bytes);
    EXPECT_EQ(buffer.capacity(), bytes.size());  // a whole number of huge pages already
}

// Files of /proc say they are empty and are not: read on until their end, into
// a buffer that grows as it fills.
TEST(TextLines, ReadsFilesLargerThanTheySay)
{
    const std::string mountinfo = ReadFileContent("/proc/self/mountinfo");
    EXPECT_FALSE(mountinfo.empty());
    // Both ways of reading must give the same bytes, which presumes that no mount changes between
    // the two reads.
    EXPECT_EQ(ReadFileBuffer("/proc/self/mountinfo").view(), mountinfo);

    // Longer than the first buffer: a piece lost or doubled where the buffer
    // grew would break a line of the address map. Mappings of alternating
    // protection stay apart, so the map has a line for each, whatever the build.
    std::vector<void*> pages;
    const long pageSize = sysconf(_SC_PAGESIZE);
    for (int i = 0; i < 256; ++i) {
        // Odd pages are readable and even ones have no access. The kernel may merge neighbouring
        // anonymous mappings with equal protection into one line, which would shorten the map.
        void* page = mmap(nullptr, static_cast<std::size_t>(pageSize), i % 2 ? PROT_READ : PROT_NONE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(page, MAP_FAILED);
        pages.push_back(page);
    }
    const TextLines maps = ReadLines("/proc/self/maps");
    // Unmapped only after the read, because the map lists just what is mapped at that moment.
    for (void* page : pages)
        munmap(page, static_cast<std::size_t>(pageSize));
    // 256 lines of more than 32 characters each are enough to pass 8192 bytes.
    EXPECT_GT(maps.Content().size(), 8192u);
    for (int i = 0; i < maps.Count(); ++i) {
        unsigned long begin = 0, end = 0;
        // Four permission letters and the terminating zero, matching the width in %4s.
        char permissions[5] = {};
        const std::string line(maps.Line(i));
        ASSERT_EQ(std::sscanf(line.c_str(), "%lx-%lx %4s", &begin, &end, permissions), 3) << line;
        EXPECT_LT(begin, end) << line;
    }
}

}  // namespace
}  // namespace glossator
