#include "state_access.h"
#include "translation/translation_state.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace glossator {
namespace {

// Keys as the grids show them, in table order.
std::vector<std::string> Keys(const TranslationState& state, const TMsgList& list)
{
    std::vector<std::string> keys;
    for (const auto& e : list.Entries())
        keys.push_back(state.RestingKey(e.key));
    return keys;
}

// The tables hold views: the keys live as long as the test.
void Fill(TranslationState& state, const std::vector<std::string>& keys, TIdentifierKind id, int maxKeyLength)
{
    TranslationStateAccess::Fill(state, keys, id, maxKeyLength);
}

TEST(KeyAlignment, NumericKeysSortAndShowRightAlignedInBothTables)
{
    TranslationState t;
    const std::vector<std::string> keys = {"9", "10", "100"};
    Fill(t, keys, idNumeric, 3);
    t.PadKeys();
    const std::vector<std::string> padded = {"  9", " 10", "100"};
    EXPECT_EQ(Keys(t, t.LST_MsgOriginale()), padded);
    EXPECT_EQ(Keys(t, t.LST_MsgUtente()), padded);
    // Matching goes by the key without its blanks, whichever form is asked for.
    EXPECT_EQ(t.LST_MsgUtente().IndexOf("9"), 0);
    EXPECT_EQ(t.LST_MsgUtente().IndexOf("  9"), 0);
    EXPECT_EQ(t.LST_MsgUtente().IndexOf(" 100 "), 2);
    t.TrimKeys();
    EXPECT_EQ(Keys(t, t.LST_MsgUtente()), padded);
}

TEST(KeyAlignment, TrimsControlCharactersAndNeverCuts)
{
    TranslationState t;
    const std::vector<std::string> keys = {"12 \t", "123456"};
    Fill(t, keys, idNumeric, 4);
    t.TrimKeys();
    EXPECT_EQ(Keys(t, t.LST_MsgOriginale()), (std::vector<std::string>{"  12", "123456"}));
    EXPECT_EQ(t.LST_MsgOriginale().Strings(0), "12 \t");  // the line's own bytes stay
}

// Right alignment is a way of ordering and showing keys: one very long key
// makes no other key that wide in memory.
TEST(KeyAlignment, AVeryLongKeyPadsNoOtherKeyInMemory)
{
    testing::TempDir dir;
    std::string reference;
    for (int key = 1; key <= 1000; ++key)
        reference += std::to_string(key) + "=\"x\"\r\n";
    reference += std::string(100000, '7') + "=\"long\"\r\n";
    TranslationState t;
    t.LoadReference(dir.Write("ref.lng", reference), fkLng, idNumeric);
    t.SetCustomPath(dir.File("new.lng"));
    t.MergeCustomFile(t.CustomPath());
    EXPECT_EQ(t.MaxKeyLength(), 100000);
    EXPECT_EQ(t.ArenaBytes(), 0u);
    EXPECT_EQ(t.LST_MsgOriginale().Strings(0), "1");
    EXPECT_EQ(t.RestingKey(t.LST_MsgOriginale().Strings(0)).size(), 100000u);
    EXPECT_EQ(t.LST_MsgOriginale().Strings(1000).size(), 100000u);  // the longest sorts last
    EXPECT_EQ(t.LST_MsgUtente().Strings(999), "1000");
}

TEST(KeyAlignment, AlphaKeysAreOnlySorted)
{
    TranslationState t;
    const std::vector<std::string> keys = {"beta", "Alpha", " gamma"};
    Fill(t, keys, idAlpha, 6);
    t.TrimKeys();
    EXPECT_EQ(Keys(t, t.LST_MsgOriginale()), (std::vector<std::string>{" gamma", "Alpha", "beta"}));
    EXPECT_EQ(t.LST_MsgOriginale().IndexOf("ALPHA"), 1);
}

// The order is the identifier kind's: tables sorted under numeric keys are
// in no order under alpha keys until sorted again, and then match as alpha keys.
TEST(KeyAlignment, AnotherIdentifierKindSortsTheTablesAgain)
{
    TranslationState t;
    const std::vector<std::string> keys = {"100", " 9", "10"};
    Fill(t, keys, idNumeric, 3);
    t.TrimKeys();
    ASSERT_EQ(t.LST_MsgOriginale().Strings(0), " 9");
    t.SetKinds(fkNone, idAlpha);
    EXPECT_FALSE(t.LST_MsgOriginale().Sorted());
    EXPECT_FALSE(t.LST_MsgUtente().Sorted());
    t.TrimKeys();
    const std::vector<std::string> alpha = {" 9", "10", "100"};  // the blank sorts first
    EXPECT_EQ(Keys(t, t.LST_MsgOriginale()), alpha);
    EXPECT_EQ(Keys(t, t.LST_MsgUtente()), alpha);
    EXPECT_EQ(t.LST_MsgUtente().IndexOf("9"), -1);
    EXPECT_EQ(t.LST_MsgUtente().IndexOf(" 9"), 0);
}

TEST(KeyAlignment, FreeMessagesEmptiesAndKeepsSorted)
{
    TranslationState t;
    TranslationStateAccess::FreeCustomMessages(t);  // empty: nothing happens
    const std::vector<std::string> keys = {"b", "a"};
    Fill(t, keys, idAlpha, 1);
    t.TrimKeys();
    TranslationStateAccess::FreeCustomMessages(t);
    EXPECT_EQ(t.LST_MsgUtente().Count(), 0);
    EXPECT_TRUE(t.LST_MsgUtente().Sorted());
}

}  // namespace
}  // namespace glossator
