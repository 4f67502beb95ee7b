#include "platform/platform_error.h"
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace glossator {
namespace {

std::vector<std::string> LinesOf(const std::string& content)
{
    const TextLines lines = TextLines::FromContent(content);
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

TEST(TextLines, ContentIsWhatWasReadWithoutTheMark)
{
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

    std::vector<std::string> unreadable = {dir.File("missing.lng"), dir.path(), ""};
    if (!testing::RunningAsRoot()) {
        const std::string locked = dir.Write("locked.lng", "x");
        ::chmod(locked.c_str(), 0);
        unreadable.push_back(locked);
    }
    for (const auto& path : unreadable) {
        SCOPED_TRACE(path);
        try {
            ReadLines(path);
            ADD_FAILURE() << "no error";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
        }
    }
}

// A file is held in a buffer of its own size, not in one grown past it.
TEST(TextLines, ReadingHoldsNoMoreThanTheFile)
{
    testing::TempDir dir;
    const std::string bytes(4u << 20, 'x');
    const std::string content = ReadFileContent(dir.Write("big.lng", bytes));
    EXPECT_EQ(content, bytes);
    EXPECT_LT(content.capacity(), bytes.size() + 4096);
}

}  // namespace
}  // namespace glossator
