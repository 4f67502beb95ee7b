/*
 * Tests which Windows code pages can hold given bytes, and the codec that reads and writes text in
 * a chosen encoding. A page counts as usable only if decoding and encoding again yields the very
 * same bytes, since otherwise reading a text and writing it back would change it. TextCodec is
 * built from a TextEncoding, decodes to UTF-8 and appends encoded text to a string, returning
 * false for a character the page lacks.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

TEST(TextEncoding, CodePageIsUsedOnlyWhereTheBytesComeBack)
{
    // Decoding without an error is not enough: in 932 the bytes 87 90 read as U+2252, which
    // encodes as 81 E0, so the page is refused. Page 437 is refused even for plain ASCII.
    const struct {
        const char* name;
        int page;
        std::string bytes;
        bool used;
    } cases[] = {
        {"Cyrillic in 1251", 1251, "\xCF\xF0\xE8\xE2\xE5\xF2", true},
        {"1251 has no 0x98", 1251, "\xCF\x98", false},
        {"Czech in 1250", 1250, "P\xF8\xEDli\x9A", true},
        {"Hebrew in 1255", 1255, "\xF9\xEC\xE5\xED", true},
        {"1258 precomposed letter", 1258, "\xE0", true},
        {"1258 composes a letter and its accent", 1258, "A\xEC", false},
        {"Japanese in 932", 932, "\x82\xA0\x82\xA2", true},
        {"932 folds a duplicate code", 932, "\x87\x90", false},
        {"932 lead byte without trail", 932, "\x82", false},
        {"1252 takes every byte", 1252, "\x81\x8D\xFF", true},
        {"not a Windows code page", 437, "abc", false},
        {"not a code page at all", 0, "abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTripsInCodePage(c.bytes, c.page), c.used) << c.name;
}

TEST(TextEncoding, CodecDecodesAndEncodesItsPage)
{
    const TextCodec cyrillic(TextEncoding{1251, false});
    EXPECT_EQ(cyrillic.Decode("\xCF\xF0\xE8\xE2\xE5\xF2 ok"), "\u041F\u0440\u0438\u0432\u0435\u0442 ok");
    // The initial "x" shows that Append adds to what the string already holds.
    std::string out = "x";
    EXPECT_TRUE(cyrillic.Append(out, "\u0414\u0430"));
    EXPECT_EQ(out, "x\xC4\xE0");
    EXPECT_FALSE(cyrillic.Append(out, "\u03A9"));  // no omega in Windows-1251
    // A byte the page lacks is kept as its Windows-1252 character, never dropped.
    EXPECT_EQ(cyrillic.Decode("\x98"), "\u02DC");

    const TextCodec japanese(TextEncoding{932, false});
    EXPECT_EQ(japanese.Decode("\x82\xA0"), "\u3042");
    out.clear();
    EXPECT_TRUE(japanese.Append(out, "\u3042"));
    EXPECT_EQ(out, "\x82\xA0");

    const TextCodec ansi(kAnsiEncoding);
    out.clear();
    EXPECT_FALSE(ansi.Append(out, "\u0414"));
    const TextCodec utf8(kUtf8Encoding);
    // C3 A9 is a valid sequence for U+00E9; the lone E9 is not, and reaches the same character
    // through Windows-1252.
    EXPECT_EQ(utf8.Decode("caf\xC3\xA9 \xE9"), "caf\u00E9 \u00E9");
}

TEST(TextEncoding, NamesAsTheWindowShowsThem)
{
    EXPECT_EQ(EncodingName(kUtf8Encoding), "UTF-8");
    EXPECT_EQ(EncodingName(kUtf8WithBomEncoding), "UTF-8 with BOM");
    EXPECT_EQ(EncodingName(kAnsiEncoding), "Windows-1252");
    EXPECT_EQ(EncodingName(TextEncoding{1251, false}), "Windows-1251");
    EXPECT_EQ(EncodingName(kUtf16LeEncoding), "UTF-16 LE");
    EXPECT_EQ(EncodingName(kUtf16BeEncoding), "UTF-16 BE");
}

}  // namespace
}  // namespace glossator
