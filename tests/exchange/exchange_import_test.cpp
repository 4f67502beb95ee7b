// Matching what a platform gives back to the translation's messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exchange/exchange_file.h"
#include "exchange/exchange_import.h"
#include "exchange_fixture.h"

namespace glossator {
namespace {

using glossator::testing::MergeFiles;
using glossator::testing::TempDir;
using ::testing::ElementsAre;

// The merge leaves a message in each state the import meets: Msg1 of General is translated, Msg2
// has the reference's own text, and Title and the Msg1 of Error are missing from the custom file,
// so they are new.
class PlanImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Msg1 stands in two sections, so its exchange key carries the section name, while Msg2
        // and Title go by the bare key.
        const std::string reference = dir.Write("ref.isl",
                                                "[General]\r\nMsg1=Open\r\nMsg2=Close\r\nTitle=Setup\r\n"
                                                "[Error]\r\nMsg1=Failed\r\n");
        const std::string custom = dir.Write("it.isl", "[General]\r\nMsg1=Apri\r\nMsg2=Close\r\n");
        MergeFiles(t, reference, custom);
    }

    int Position(const std::string& key) const
    {
        // Positions are counted in the reference table and also used on the custom one, as a merge
        // keeps both in the same order.
        for (int i = 0; i < t.LST_MsgOriginale().Count(); ++i)
            if (ExchangeKey(t, i) == key)
                return i;
        return -1;
    }

    // The key must be one that ExchangeKey gives for this reference, since the position is used as
    // an index without a check.
    std::string Text(const std::string& key) const
    {
        return std::string(t.LST_MsgUtente().Entries()[static_cast<std::size_t>(Position(key))].message.Text);
    }

    TempDir dir;
    TranslationState t;
};

TEST_F(PlanImportTest, TakesChangedTextsBySectionKeysAndReportsTheRest)
{
    const std::vector<ImportedUnit> units = {
        {"[General] Msg1", "Open", "Apri", false},           // unchanged: no edit
        {"Msg2", "Close", "Chiudi", false},         // todo -> translated
        {"[Error] Msg1", "Failed!", "Fallito", false},        // source differs: imported, reported
        {"Title", "Setup", std::nullopt, false},             // no translation: left
        {"Gone", "Old", "Vecchio", false},                   // unknown: skipped
        {"Msg2", "Close", "Chiudi ora", false},     // the later one wins
    };
    const ImportPlan plan = PlanImport(t, units);
    EXPECT_THAT(plan.unknownKeys, ElementsAre("Gone"));
    EXPECT_THAT(plan.changedSources, ElementsAre("[Error] Msg1"));
    EXPECT_EQ(plan.untranslated, 1);
    // Two edits remain of six units: one text is unchanged, one has no target, one key is unknown,
    // and the two units for Msg2 give a single edit.
    ASSERT_EQ(plan.edit.texts.size(), 2u);
    // In the grids' order: by key, then by the section's place.
    EXPECT_EQ(plan.edit.texts[0].position, Position("[Error] Msg1"));
    EXPECT_EQ(plan.edit.texts[0].text, "Fallito");
    EXPECT_EQ(plan.edit.texts[1].position, Position("Msg2"));
    EXPECT_EQ(plan.edit.texts[1].text, "Chiudi ora");
}

TEST_F(PlanImportTest, AnImportIsOneEditThatOneUndoTakesBack)
{
    ImportPlan plan = PlanImport(t, {{"Msg2", "Close", "Chiudi", false}, {"Title", "Setup", "Installa", false}});
    t.Edit(std::move(plan.edit));
    EXPECT_EQ(Text("Msg2"), "Chiudi");
    EXPECT_EQ(Text("Title"), "Installa");
    EXPECT_TRUE(t.Unsaved());
    const TEditRecord* undone = t.Undo();
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(t.DescribeEdit(*undone), "import (2 messages)");
    // Nothing is left to undo after one step, which shows that both texts went into a single
    // record.
    EXPECT_FALSE(t.History().CanUndo());
    EXPECT_EQ(Text("Msg2"), "Close");
    // Undo brings back the status along with the text: Title had no translation before the import
    // and is new again.
    EXPECT_EQ(t.LST_MsgUtente().Entries()[static_cast<std::size_t>(Position("Title"))].message.Status, msNew);
}

TEST(ExchangeFormat, FollowsTheExtensionElseTheContent)
{
    TempDir dir;
    // The extension is compared without regard to case.
    EXPECT_EQ(FormatOfFile(dir.File("a.PO")), ExchangeFormat::Po);
    EXPECT_EQ(FormatOfFile(dir.File("a.xliff")), ExchangeFormat::Xliff);
    // The extension .txt decides nothing, so the content does; a byte order mark and blanks ahead
    // of the XML declaration must not hide it.
    EXPECT_EQ(FormatOfFile(dir.Write("a.txt", "\xEF\xBB\xBF  \n<?xml version=\"1.0\"?><xliff/>")),
              ExchangeFormat::Xliff);
    EXPECT_EQ(FormatOfFile(dir.Write("b.txt", "# comment\nmsgid \"\"\n")), ExchangeFormat::Po);
}

}  // namespace
}  // namespace glossator
