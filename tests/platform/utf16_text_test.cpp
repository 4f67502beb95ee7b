/*
 * Tests the conversion between UTF-16 of either byte order and UTF-8, and its use when a file is
 * cut into lines. The first two bytes name the order; the units are then turned into UTF-8 and cut
 * like any other text, with the order kept in the result. Units that form no character become
 * U+FFFD, so such text does not return to its original bytes, while well-formed text does.
 */
#include "platform/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_lines.h"

namespace glossator {
namespace {

using namespace std::string_literals;

constexpr auto kLe = Utf16Order::LittleEndian;
constexpr auto kBe = Utf16Order::BigEndian;

TEST(Utf16Text, TheMarkNamesTheOrder)
{
    // The s suffix makes a std::string of the literal's full length; as a plain C string it would
    // end at the first zero byte, which is half of every ASCII unit.
    EXPECT_EQ(Utf16MarkOf("\xFF\xFE" "A\0"s), kLe);
    EXPECT_EQ(Utf16MarkOf("\xFE\xFF"), kBe);
    EXPECT_EQ(Utf16MarkOf("\xFF"), Utf16Order::None);
    EXPECT_EQ(Utf16MarkOf("\xEF\xBB\xBF" "A"), Utf16Order::None);
    EXPECT_EQ(Utf16MarkOf(""), Utf16Order::None);
    EXPECT_EQ(Utf16Mark(kLe), "\xFF\xFE");
    EXPECT_EQ(Utf16Mark(kBe), "\xFE\xFF");
}

TEST(Utf16Text, UnitsOfEitherOrderReadAsUtf8AndBack)
{
    // In the pair 3D D8 00 DE the little-endian units are D83D and DE00: 0x10000 + 0x3D * 0x400 +
    // 0x200 = 0x1F600. An unpaired half or a single leftover byte is replaced by EF BF BD, the
    // UTF-8 form of U+FFFD.
    const struct {
        const char* name;
        Utf16Order order;
        std::string units;
        std::string utf8;
        bool comesBack;  // units that are no characters do not
    } cases[] = {
        {"ASCII and Latin-1", kLe, "A\0\xE9\0"s, "A\xC3\xA9", true},
        {"the same big-endian", kBe, "\0A\0\xE9"s, "A\xC3\xA9", true},
        {"CJK", kLe, "\x2D\x4E\x87\x65", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {"beyond the first plane, a surrogate pair", kLe, "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", true},
        {"a pair big-endian", kBe, "\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80", true},
        {"a zero unit stays a NUL", kLe, "A\0\0\0B\0"s, "A\0B"s, true},
        {"a lone high surrogate at the end", kLe, "A\0\x3D\xD8"s, "A\xEF\xBF\xBD", false},
        {"a high surrogate before a character", kLe, "\x3D\xD8" "B\0"s, "\xEF\xBF\xBD" "B", false},
        {"a lone low surrogate", kBe, "\xDE\x00\0C"s, "\xEF\xBF\xBD" "C", false},
        {"an odd byte at the end", kLe, "A\0B"s, "A\xEF\xBF\xBD", false},
        {"nothing", kBe, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HugePageBuffer text = Utf16ToUtf8(c.units, c.order);
        EXPECT_EQ(std::string(text.view()), c.utf8);
        std::string back;
        AppendUtf16(back, text.view(), c.order);
        // The replacement is written as the unit FFFD and not as the broken one, so the bytes
        // differ in those cases, but reading them again must give the same UTF-8.
        if (c.comesBack)
            EXPECT_EQ(back, c.units);
        else
            EXPECT_EQ(std::string(Utf16ToUtf8(back, c.order).view()), c.utf8);  // U+FFFD stays
    }
}

TEST(Utf16Text, AByteThatIsNotUtf8IsItsWindows1252Character)
{
    std::string units = "x";
    AppendUtf16(units, "\x80" "a\xE9", kLe);
    // Byte 80 stands for U+20AC, stored as AC 20; "a" and E9 each get a zero high byte. The "x" in
    // front shows that the units are appended.
    EXPECT_EQ(units, "x\xAC\x20" "a\0\xE9\0"s);
}

TEST(Utf16Text, AFileInUtf16IsCutAsItsText)
{
    // Lines "A", "Caf\u00E9" and "B"; a zero byte of a unit is no NUL.
    const TextLines lines = TextLines::FromContent("\xFF\xFE" "A\0\r\0\n\0C\0a\0f\0\xE9\0\r\0\n\0B\0"s);
    EXPECT_EQ(lines.Utf16(), kLe);
    // This flag tells of the UTF-8 mark only; the UTF-16 one is reported by Utf16().
    EXPECT_FALSE(lines.HasByteOrderMark());
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Line(1), "Caf\xC3\xA9");
    EXPECT_EQ(lines.Content(), "A\r\nCaf\xC3\xA9\r\nB");
    EXPECT_FALSE(lines.StoppedAtNul());

    // A zero unit ends the reading as a NUL does; two lines follow it.
    const TextLines cut = TextLines::FromContent("\xFE\xFF" "\0A\0\r\0\n\0B\0\0\0C\0\r\0\n\0D"s);
    EXPECT_EQ(cut.Utf16(), kBe);
    ASSERT_EQ(cut.Count(), 2);
    EXPECT_EQ(cut.Line(1), "B");
    EXPECT_TRUE(cut.StoppedAtNul());
    EXPECT_EQ(cut.LinesAfterNul(), 2);

    const TextLines markAlone = TextLines::FromContent("\xFF\xFE");
    EXPECT_EQ(markAlone.Count(), 0);
    EXPECT_EQ(markAlone.Utf16(), kLe);
    // A UTF-8 mark behind the UTF-16 one is a character of the first line.
    EXPECT_EQ(TextLines::FromContent("\xFF\xFE\xFF\xFE" "A\0"s).Line(0), "\xEF\xBB\xBF" "A");
}

}  // namespace
}  // namespace glossator
