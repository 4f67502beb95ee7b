/*
 * Exercises a case-insensitive list of strings paired with object pointers, in both of its modes.
 * Unsorted, it appends and scans from the start; sorted, it bisects to find keys, inserts new ones
 * in place and ignores repeats. SetSorted switches between the two: turning it on reorders the
 * pairs by key and then by an optional rank, and turning it off leaves the order alone. Each test
 * builds its own list and items, so no state is shared.
 */
#include "platform/string_list.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

struct Item {
    int id;
};

using List = StringList<Item>;

TEST(StringList, UnsortedAppendsAndScansFromTheStart)
{
    List list;
    Item a{1}, b{2}, c{3};
    EXPECT_EQ(list.AddObject("beta", &a), 0);
    EXPECT_EQ(list.AddObject("alpha", &b), 1);
    EXPECT_EQ(list.AddObject("BETA", &c), 2);  // unsorted: duplicates are appended
    EXPECT_EQ(list.IndexOf("Beta"), 0);         // the first equal entry
    EXPECT_EQ(list.IndexOf("gamma"), -1);
}

TEST(StringList, SortingOnOrdersAndOffKeepsPlaces)
{
    List list;
    Item items[3] = {{1}, {2}, {3}};
    list.AddObject("gamma", &items[0]);
    list.AddObject("Alpha", &items[1]);
    list.AddObject("beta", &items[2]);
    list.SetSorted(true);
    EXPECT_EQ(list.Strings(0), "Alpha");
    EXPECT_EQ(list.Strings(1), "beta");
    EXPECT_EQ(list.Strings(2), "gamma");
    // The object travels with its key: "gamma" went in at 0 with item 1, and both now stand at 2.
    EXPECT_EQ(list.Objects(2)->id, 1);
    EXPECT_EQ(list.IndexOf("ALPHA"), 0);

    list.SetSorted(false);
    Item d{4};
    EXPECT_EQ(list.AddObject("aardvark", &d), 3);  // appended, not inserted
    EXPECT_EQ(list.Strings(0), "Alpha");
}

TEST(StringList, SortedAddInsertsInOrderAndIgnoresDuplicates)
{
    List list;
    list.SetSorted(true);
    Item a{1}, b{2}, c{3}, dup{4};
    list.AddObject(" 10", &a);
    list.AddObject("100", &b);
    list.AddObject("  9", &c);
    bool added = true;
    // A space sorts before a digit, so "  9" < " 10" < "100" and the repeated " 10" is met at 1.
    // The call returns the index of the existing entry and clears the flag, which starts as true
    // so that the change shows.
    EXPECT_EQ(list.AddObject(" 10", &dup, &added), 1);
    EXPECT_FALSE(added);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), "  9");
    EXPECT_EQ(list.Objects(1), &a);  // unchanged
}

TEST(StringList, BisectionStopsAtTheFirstEqualMiddle)
{
    // Equal keys can only come from an unsorted fill; the bisection finds the
    // one it meets first: middle of 0..4 is 2.
    List list;
    Item items[5] = {{0}, {1}, {2}, {3}, {4}};
    const char* keys[] = {"a", "k", "K", "k", "z"};
    for (int i = 0; i < 5; ++i)
        list.AddObject(keys[i], &items[i]);
    list.SetSorted(true);  // already in order: nothing moves
    EXPECT_EQ(list.IndexOf("k"), 2);
    int at = -1;
    // For "m" the middles are 2, 3 and 4: "K" and "k" are smaller and "z" is larger, so the place
    // is 4.
    EXPECT_FALSE(list.Find("m", &at));
    EXPECT_EQ(at, 4);  // where it would be inserted
}

TEST(StringList, EqualKeysSortByRankThenKeepTheirOrder)
{
    struct Ranked {
        std::uint32_t rank;
        int id;
    };
    struct ByRank {
        std::uint32_t operator()(const Ranked* item) const { return item->rank; }
    };
    StringList<Ranked, ByRank> list;
    Ranked items[] = {{3, 0}, {1, 1}, {0, 2}, {2, 3}, {1, 4}, {0, 5}};
    const char* keys[] = {"k", "K", "b", "k", "k", "a"};
    for (int i = 0; i < 6; ++i)
        list.AddObject(keys[i], &items[i]);
    // Keys "a" and "b" come first (ids 5 and 2). The four equal k keys follow by rank 1, 1, 2, 3,
    // which gives ids 1, 4, 3, 0; ids 1 and 4 tie on rank and stay in the order they were added.
    list.SetSorted(true);
    std::vector<int> ids;
    for (int i = 0; i < list.Count(); ++i)
        ids.push_back(list.Objects(i)->id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 1, 4, 3, 0}));

    // Already in order by key and rank: switching sorting on again moves nothing.
    list.SetSorted(false);
    list.SetSorted(true);
    EXPECT_EQ(list.Objects(2)->id, 1);
    EXPECT_EQ(list.Objects(3)->id, 4);
}

TEST(StringList, RefusesKeyChangesWhileSortedAndBadIndexes)
{
    List list;
    Item a{1};
    list.AddObject("x", &a);
    list.SetSorted(true);
    EXPECT_THROW(
        {
            try {
                list.SetString(0, "y");
            } catch (const ListError& e) {
                EXPECT_STREQ(e.what(), "Operation not allowed on sorted list");
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been compared.
                throw;
            }
        },
        ListError);
    list.SetSorted(false);
    list.SetString(0, "y");
    EXPECT_EQ(list.Strings(0), "y");

    for (int bad : {-1, 1, 7}) {
        try {
            list.Strings(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const ListError& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
}

TEST(StringList, ClearKeepsObjectsAndSortedSetting)
{
    List list;
    list.SetSorted(true);
    Item a{1};
    list.AddObject("x", &a);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(a.id, 1);  // not destroyed: it lives on the stack and is still readable
}

}  // namespace
}  // namespace glossator
