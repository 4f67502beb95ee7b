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
    StandaloneTranslation t;
    Fill(t.state, {"9", "10", "100"}, idNumeric, 3);
    t.state.PadKeys();
    const std::vector<std::string> padded = {"  9", " 10", "100"};
    EXPECT_EQ(Keys(t.state.LST_MsgOriginale), padded);
    EXPECT_EQ(Keys(t.state.LST_MsgUtente), padded);
    t.state.TrimKeys();
    const std::vector<std::string> trimmed = {"10", "100", "9"};
    EXPECT_EQ(Keys(t.state.LST_MsgOriginale), trimmed);
    EXPECT_EQ(Keys(t.state.LST_MsgUtente), trimmed);
    t.state.PadKeys();
    EXPECT_EQ(Keys(t.state.LST_MsgUtente), padded);
}

TEST(KeyAlignment, TrimsControlCharactersAndNeverCuts)
{
    StandaloneTranslation t;
    Fill(t.state, {"12 \t", "123456"}, idNumeric, 4);
    t.state.TrimKeys();
    EXPECT_EQ(Keys(t.state.LST_MsgOriginale), (std::vector<std::string>{"12", "123456"}));
    t.state.PadKeys();
    EXPECT_EQ(Keys(t.state.LST_MsgOriginale), (std::vector<std::string>{"  12", "123456"}));
}

TEST(KeyAlignment, AlphaKeysAreOnlySorted)
{
    StandaloneTranslation t;
    Fill(t.state, {"beta", "Alpha", " gamma"}, idAlpha, 6);
    t.state.TrimKeys();
    EXPECT_EQ(Keys(t.state.LST_MsgOriginale), (std::vector<std::string>{" gamma", "Alpha", "beta"}));
    EXPECT_EQ(t.state.LST_MsgOriginale.IndexOf("ALPHA"), 1);
}

TEST(KeyAlignment, FreeMessagesEmptiesAndKeepsSorted)
{
    StandaloneTranslation t;
    t.state.FreeMessages(t.state.LST_MsgUtente);  // empty: nothing happens
    Fill(t.state, {"b", "a"}, idAlpha, 1);
    t.state.TrimKeys();
    t.state.FreeMessages(t.state.LST_MsgUtente);
    EXPECT_EQ(t.state.LST_MsgUtente.Count(), 0);
    EXPECT_TRUE(t.state.LST_MsgUtente.Sorted());
}

}  // namespace
}  // namespace glossator
