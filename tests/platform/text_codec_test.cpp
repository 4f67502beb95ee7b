/*
 * Checks the conversions between raw bytes and UTF-8 text, and the letter-case mappings.
 * Windows-1252 decoding gives each of the 256 byte values a character of its own, which is what
 * makes the round trip possible; encoding can fail and says so by its result. UTF-8 decoding uses
 * the same Windows-1252 reading for bytes that form no valid sequence.
 */
#include "platform/case_mapping.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

TEST(TextCodec, AnsiRoundTripsEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string decoded = DecodeAnsi(all);
    EXPECT_TRUE(IsWellFormedUtf8(decoded));
    std::string back;
    ASSERT_TRUE(EncodeAnsi(decoded, &back));
    EXPECT_EQ(back, all);
}

TEST(TextCodec, AnsiMapsTheWindowsCharacters)
{
    EXPECT_EQ(DecodeAnsi("\x80"), "\u20AC");
    EXPECT_EQ(DecodeAnsi("\x81"), "\u0081");  // unassigned: the control of the same value
    EXPECT_EQ(DecodeAnsi("caff\xE8"), "caff\u00E8");
    std::string out;
    EXPECT_FALSE(EncodeAnsi("\u4E2D", &out));   // no such character in Windows-1252
    EXPECT_FALSE(IsAnsiRepresentable("ok \u0100"));
    EXPECT_TRUE(IsAnsiRepresentable("\u2122 \u00FF"));
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string expected;
};

TEST(TextCodec, Utf8FallsBackPerByte)
{
    // A bad sequence is read byte by byte: ED A0 80 would be a surrogate, so it becomes U+00ED,
    // U+00A0 and, for 80, U+20AC. The explicit length in the NUL case keeps the string from ending
    // at its zero byte.
    const Utf8Case cases[] = {
        {"well formed", "caff\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x98\x80", "caff\u00E8 \u20AC \U0001F600"},
        {"lone high byte", "caff\xE8", "caff\u00E8"},
        {"truncated sequence", "a\xC3", "a\u00C3"},
        {"overlong", "\xC0\xAF", "\u00C0\u00AF"},
        {"surrogate", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\u00F4\u0090\u20AC\u20AC"},
        {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string decoded = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoded, c.expected);
        EXPECT_TRUE(IsWellFormedUtf8(decoded));
    }
}

TEST(CaseMapping, SimpleMappingOfAllScripts)
{
    EXPECT_EQ(UpperCase("abc \u00E8\u00E9 \u0444 \u03C3"), "ABC \u00C8\u00C9 \u0424 \u03A3");
    EXPECT_EQ(LowerCase("ITALIANO \u00C0 \u0178"), "italiano \u00E0 \u00FF");
    EXPECT_EQ(UpperCase("stra\u00DFe"), "STRA\u00DFE");  // one character to one: no SS
    // The capital of U+00FF lies outside Latin-1, so a fixed distance of 0x20 between the cases
    // would miss it.
    EXPECT_EQ(UpperCase(U"\u00FF"), U"\u0178");
}

}  // namespace
}  // namespace glossator
