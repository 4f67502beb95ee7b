#include "translation/translation_state.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace glossator {
namespace {

std::vector<std::string> Keys(const TMsgList& list)
{
    std::vector<std::string> keys;
    for (const auto& e : list.Entries())
        keys.push_back(e.key);
    return keys;
}

void Fill(TranslationState& state, const std::vector<std::string>& keys, TIdentifierKind id, int maxKeyLength)
{
    state.IdentifierKind = id;
    state.MaxKeyLength = maxKeyLength;
    for (const auto& key : keys) {
        state.LST_MsgOriginale.AddObject(key, new TMsgElement());
        state.LST_MsgUtente.AddObject(key, new TMsgElement());
    }
}

TEST(KeyAlignment, NumericKeysPadAndTrimInBothTables)
{
    TranslationState t;
    Fill(t, {"9", "10", "100"}, idNumeric, 3);
    t.PadKeys();
    const std::vector<std::string> padded = {"  9", " 10", "100"};
    EXPECT_EQ(Keys(t.LST_MsgOriginale), padded);
    EXPECT_EQ(Keys(t.LST_MsgUtente), padded);
    t.TrimKeys();
    const std::vector<std::string> trimmed = {"10", "100", "9"};
    EXPECT_EQ(Keys(t.LST_MsgOriginale), trimmed);
    EXPECT_EQ(Keys(t.LST_MsgUtente), trimmed);
    t.PadKeys();
    EXPECT_EQ(Keys(t.LST_MsgUtente), padded);
}

TEST(KeyAlignment, TrimsControlCharactersAndNeverCuts)
{
    TranslationState t;
    Fill(t, {"12 \t", "123456"}, idNumeric, 4);
    t.TrimKeys();
    EXPECT_EQ(Keys(t.LST_MsgOriginale), (std::vector<std::string>{"12", "123456"}));
    t.PadKeys();
    EXPECT_EQ(Keys(t.LST_MsgOriginale), (std::vector<std::string>{"  12", "123456"}));
}

TEST(KeyAlignment, AlphaKeysAreOnlySorted)
{
    TranslationState t;
    Fill(t, {"beta", "Alpha", " gamma"}, idAlpha, 6);
    t.TrimKeys();
    EXPECT_EQ(Keys(t.LST_MsgOriginale), (std::vector<std::string>{" gamma", "Alpha", "beta"}));
    EXPECT_EQ(t.LST_MsgOriginale.IndexOf("ALPHA"), 1);
}

TEST(KeyAlignment, FreeMessagesEmptiesAndKeepsSorted)
{
    TranslationState t;
    t.FreeMessages(t.LST_MsgUtente);  // empty: nothing happens
    Fill(t, {"b", "a"}, idAlpha, 1);
    t.TrimKeys();
    t.FreeMessages(t.LST_MsgUtente);
    EXPECT_EQ(t.LST_MsgUtente.Count(), 0);
    EXPECT_TRUE(t.LST_MsgUtente.Sorted());
}

}  // namespace
}  // namespace glossator
