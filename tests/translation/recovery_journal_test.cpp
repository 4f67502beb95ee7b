#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "platform/platform_error.h"
#include "translation/recovery_journal.h"

namespace glossator {
namespace {

using testing::MergeFixture;

TEST(RecoveryJournal, ReadsBackWhatItWroteWithEveryByteOfThePaths)
{
    RecoveryJournal journal;
    journal.referencePath = "/tmp/english.lng";
    // Not UTF-8, a percent sign, and UTF-8 beside them.
    journal.customPath = std::string("/tmp/it\xE0li%41ano\xC3\xA9\xFF.lng");
    journal.fileKind = fkIsl;
    journal.identifierKind = idAlpha;
    journal.checkDup = true;
    journal.headers = {"it", "Italiano", "utf-8"};
    journal.messages = {{"Caf\u00E9", std::nullopt, "Ciao \"mondo\""}, {"Key", std::string("Messages"), ""}};
    journal.savedAt = 1765800000;
    const RecoveryJournal back = RecoveryJournal::FromJson(journal.ToJson());
    EXPECT_EQ(back.referencePath, journal.referencePath);
    EXPECT_EQ(back.customPath, journal.customPath);
    EXPECT_EQ(back.fileKind, fkIsl);
    EXPECT_EQ(back.identifierKind, idAlpha);
    EXPECT_TRUE(back.checkDup);
    EXPECT_EQ(back.headers, journal.headers);
    ASSERT_EQ(back.messages.size(), 2u);
    EXPECT_EQ(back.messages[0].key, "Caf\u00E9");
    EXPECT_EQ(back.messages[0].text, "Ciao \"mondo\"");
    EXPECT_EQ(back.messages[1].section, std::optional<std::string>("Messages"));
    EXPECT_EQ(back.savedAt, journal.savedAt);
}

TEST(RecoveryJournal, WhatIsNoJournalIsRefusedWithAReason)
{
    for (const char* text : {"", "{", "[]", "{\"reference\":1}", "{\"reference\":\"a\",\"custom\":\"b\",\"fileKind\":9}"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(RecoveryJournal::FromJson(text), PlatformError);
    }
}

TEST(RecoveryJournal, HoldsTheMessagesOfUnsavedEditsAndGoesWhenNoneIsLeft)
{
    testing::TempDir folder;
    MergeFixture f(fkLng, idNumeric, "1=\"One\"\r\n2=\"Two\"\r\n3=\"Three\"\r\n");
    f.Merge("1=\"Uno\"\r\n2=\"Due\"\r\n3=\"Tre\"\r\n");
    EXPECT_FALSE(CollectJournal(f.t));
    f.t.Edit(TranslationEdit::MessageText(0, "Uno!"));
    f.t.Edit(TranslationEdit::MessageText(2, "Tre!"));
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "it", 1));
    WriteJournal(f.t, folder.path());
    const std::string path = JournalPath(folder.path(), f.t.CustomPath());
    const std::optional<RecoveryJournal> journal = ReadJournal(path);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->messages.size(), 2u);
    EXPECT_EQ(journal->messages[0].key, "1");
    EXPECT_EQ(journal->messages[0].text, "Uno!");
    EXPECT_EQ(journal->messages[1].text, "Tre!");
    EXPECT_EQ(journal->headers[0], "it");
    EXPECT_EQ(journal->customPath, f.t.CustomPath());

    // Undone back to the clean point: nothing to recover.
    f.t.Undo();
    f.t.Undo();
    f.t.Undo();
    WriteJournal(f.t, folder.path());
    EXPECT_FALSE(ReadJournal(path));
}

TEST(RecoveryJournal, AppliesAsOneUndoableEditAndCountsWhatHasNoPlace)
{
    const std::string reference = "[A]\r\n1=\"a\"\r\n[B]\r\n1=\"b\"\r\n2=\"Two\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge("[A]\r\n1=\"x\"\r\n[B]\r\n1=\"y\"\r\n2=\"Due\"\r\n");
    RecoveryJournal journal;
    journal.customPath = f.t.CustomPath();
    journal.headers = {"it", "", ""};
    journal.messages = {{"1", std::string("B"), "y!"}, {"2", std::nullopt, "Due!"}, {"99", std::nullopt, "gone"}};
    EXPECT_EQ(ApplyJournal(f.t, journal), 1);
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(0)->Text, "x");  // [A] 1 untouched
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(1)->Text, "y!");
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(2)->Text, "Due!");
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(2)->Status, msModified);
    EXPECT_EQ(f.t.LanguageCode(), "it");
    EXPECT_TRUE(f.t.Unsaved());
    ASSERT_NE(f.t.Undo(), nullptr);
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(2)->Text, "Due");
}

}  // namespace
}  // namespace glossator
