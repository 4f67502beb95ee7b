#include "platform/arena.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace glossator {
namespace {

struct Kept {
    std::string expected;
    std::string_view stored;
};

void ExpectUnchanged(const std::vector<Kept>& kept)
{
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i].stored, kept[i].expected) << "string " << i;
}

// Strings of every size, across chunk ends and past the largest chunk, come
// back as stored however many are stored after them.
TEST(Arena, StoredStringsNeverMove)
{
    Arena arena;
    std::vector<Kept> kept;
    std::size_t total = 0;
    const std::size_t sizes[] = {0, 1, 7, 100, Arena::kFirstChunk - 1, Arena::kFirstChunk + 1, 3u << 20,
                                 Arena::kLargestChunk + 5, 13};
    for (int round = 0; round < 40; ++round) {
        for (const std::size_t size : sizes) {
            if (size > (1u << 20) && round > 0)
                continue;  // the large ones once
            std::string s(size, static_cast<char>('a' + (round + kept.size()) % 26));
            if (!s.empty())
                s.front() = '<', s.back() = '>';
            kept.push_back({s, arena.Store(s)});
            total += size;
        }
    }
    ExpectUnchanged(kept);
    EXPECT_EQ(arena.BytesUsed(), total);
    EXPECT_GE(arena.BytesReserved(), total);
}

// A string built piece by piece moves to a new chunk when it outgrows the
// current one, leaving the strings finished before it in place.
TEST(Arena, BuildsStringsInPlaceAcrossChunkEnds)
{
    Arena arena;
    std::vector<Kept> kept;
    const std::string filler(Arena::kFirstChunk - 10, 'f');
    kept.push_back({filler, arena.Store(filler)});

    std::string expected;
    for (int i = 0; i < 3000; ++i) {  // far past the first chunk's end
        arena.Append("k");
        arena.Append(static_cast<char>('0' + i % 10));
        expected += 'k';
        expected += static_cast<char>('0' + i % 10);
    }
    // Writing into room of the largest size a piece may take, giving back what
    // it did not need, as a decoder does.
    char* room = arena.Extend(8);
    std::memcpy(room, "=abc", 4);
    arena.Unappend(4);
    expected += "=abc";
    EXPECT_EQ(arena.PendingSize(), expected.size());
    kept.push_back({expected, arena.Finish()});
    EXPECT_EQ(arena.PendingSize(), 0u);

    kept.push_back({"", arena.Finish()});
    kept.push_back({"next", arena.Store("next")});
    ExpectUnchanged(kept);
    EXPECT_EQ(arena.BytesUsed(), filler.size() + expected.size() + 4);
}

TEST(Arena, ReservedRoomTakesNoNewChunk)
{
    Arena arena;
    arena.Store("x");
    const std::size_t want = 5 * Arena::kFirstChunk;
    arena.Reserve(want);
    const std::size_t reserved = arena.BytesReserved();
    EXPECT_GE(reserved, want);
    arena.Store(std::string(want / 2, 'a'));
    arena.Store(std::string(want - want / 2, 'b'));
    EXPECT_EQ(arena.BytesReserved(), reserved);
}

TEST(Arena, MovingKeepsTheStringsAndLeavesAnEmptyArena)
{
    Arena a;
    std::vector<Kept> kept;
    kept.push_back({"one", a.Store("one")});
    a.Append("tw");
    Arena b(std::move(a));
    b.Append('o');
    kept.push_back({"two", b.Finish()});

    Arena c;
    kept.push_back({"gone", c.Store("gone")});
    c = std::move(b);
    kept.pop_back();  // freed with c's own chunks
    kept.push_back({"three", c.Store("three")});

    // The arenas moved from hold nothing and write nowhere near the strings.
    for (Arena* empty : {&a, &b}) {
        EXPECT_EQ(empty->BytesUsed(), 0u);
        EXPECT_EQ(empty->BytesReserved(), 0u);
        kept.push_back({"new", empty->Store("new")});
    }
    ExpectUnchanged(kept);
    EXPECT_EQ(c.BytesUsed(), 11u);
}

TEST(Arena, ClearForgetsEverything)
{
    Arena arena;
    arena.Store(std::string(3 * Arena::kFirstChunk, 'x'));
    arena.Append("pending");
    arena.Clear();
    EXPECT_EQ(arena.BytesUsed(), 0u);
    EXPECT_EQ(arena.BytesReserved(), 0u);
    EXPECT_EQ(arena.PendingSize(), 0u);
    EXPECT_EQ(arena.Store("again"), "again");
}

}  // namespace
}  // namespace glossator
