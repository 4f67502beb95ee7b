#include "platform/key_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace glossator {
namespace {

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(KeyCompare, OrdersAsTheTablesNeed)
{
    const CompareCase cases[] = {
        {"alpha", "ALPHA", 0},      // ASCII letters fold
        {"Alpha", "beta", -1},      // case-insensitive order
        {"  9", " 10", -1},         // a space sorts before every digit
        {" 10", "100", -1},
        {"09", "10", -1},           // digits 0 to 9
        {"12", "12 ", -1},          // every character counts
        {"", "0", -1},
        {"\xE9", "\xC9", 1},        // bytes 0x80+ compare as bytes, no folding
        {"a\xE9", "A\xE9", 0},
        {"Z", "a", 1},              // folded: Z after A
        {"_", "a", 1},              // '_' (0x5F) against folded 'A' (0x41)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int got = CompareKeys(c.a, c.b);
        const int sign = (got > 0) - (got < 0);
        EXPECT_EQ(sign, c.expected);
        EXPECT_EQ(-sign, (CompareKeys(c.b, c.a) > 0) - (CompareKeys(c.b, c.a) < 0));
    }
}

TEST(KeyCompare, RightAlignedNumbersSortNumerically)
{
    std::vector<std::string> keys = {"100", "  9", " 10", "  1", " 99"};
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return CompareKeys(a, b) < 0; });
    EXPECT_EQ(keys, (std::vector<std::string>{"  1", "  9", " 10", " 99", "100"}));
}

TEST(KeyCompare, HashAgreesWithEquality)
{
    EXPECT_EQ(HashKey("SetupWindowTitle"), HashKey("setupwindowtitle"));
    EXPECT_NE(HashKey("a\xE9"), HashKey("a\xC9"));
    // Every byte, in the word-wise part of a key and in its tail.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string x(1, static_cast<char>(a)), y(1, static_cast<char>(b));
            for (const auto& [p, q] : {std::pair{x, y}, std::pair{"Prefix-0123" + x + "tail", "pREFIX-0123" + y + "TAIL"}})
                if (KeysEqual(p, q)) {
                    ASSERT_EQ(HashKey(p), HashKey(q)) << a << " " << b;
                }
        }
}

}  // namespace
}  // namespace glossator
