// Undo and redo over the document's history, and the unsaved mark through them.
#include <gtest/gtest.h>

#include <functional>

#include "merge_fixture.h"
#include "translation/recovery_journal.h"

namespace glossator {
namespace {

using testing::MergeFixture;

// 1 Done, 2 To do, 3 New.
const char* kReference = "Language=\"en\"\r\n1=\"One\"\r\n2=\"Two\"\r\n3=\"Three\"\r\n";
const char* kCustom = "Language=\"it\"\r\n1=\"Uno\"\r\n2=\"Two\"\r\n3=\"Tre\"\r\n";

using Texts = std::vector<std::pair<std::string, TMsgStatus>>;

Texts TextsOf(const TranslationState& t)
{
    Texts texts;
    for (const auto& e : t.LST_MsgUtente().Entries())
        texts.emplace_back(std::string(e.message.Text), e.message.Status);
    return texts;
}

TEST(EditHistory, EachEditUndoesAndRedoesToTheSameState)
{
    const struct {
        const char* name;
        std::function<void(TranslationState&)> edit;
        std::string description;
    } cases[] = {
        {"memo commit", [](TranslationState& t) { t.Edit(TranslationEdit::MessageText(1, "Due")); }, "edit of 2"},
        {"replace all",
         [](TranslationState& t) { t.Edit(TranslationEdit::ReplaceAll({{0, "Uno!"}, {2, "Tre!"}})); },
         "Replace All (2 messages)"},
        {"header field",
         [](TranslationState& t) {
             t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "It", 4));
             t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italiano", 4));
         },
         "edit of Language Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, kReference);
        f.Merge(kCustom);
        const Texts before = TextsOf(f.t);
        const std::string nameBefore = f.t.LanguageName();
        c.edit(f.t);
        const Texts after = TextsOf(f.t);
        const std::string nameAfter = f.t.LanguageName();
        ASSERT_TRUE(f.t.History().CanUndo());
        EXPECT_EQ(f.t.DescribeEdit(*f.t.History().NextUndo()), c.description);
        EXPECT_TRUE(f.t.Unsaved());

        ASSERT_NE(f.t.Undo(), nullptr);
        EXPECT_EQ(TextsOf(f.t), before);
        EXPECT_EQ(f.t.LanguageName(), nameBefore);
        EXPECT_FALSE(f.t.Unsaved());  // back at the clean point
        EXPECT_EQ(f.t.Undo(), nullptr);

        ASSERT_NE(f.t.Redo(), nullptr);
        EXPECT_EQ(TextsOf(f.t), after);
        EXPECT_EQ(f.t.LanguageName(), nameAfter);
        EXPECT_TRUE(f.t.Unsaved());
        EXPECT_EQ(f.t.Redo(), nullptr);
    }
}

TEST(EditHistory, TheCleanPointFollowsSavesAndIsLostToANewBranch)
{
    MergeFixture f(fkLng, idNumeric, kReference);
    f.Merge(kCustom);
    f.t.Edit(TranslationEdit::MessageText(0, "A"));
    f.t.Edit(TranslationEdit::MessageText(0, "B"));
    f.t.SaveCustomFile();
    EXPECT_FALSE(f.t.Unsaved());
    f.t.Undo();
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(0)->Text, "A");
    EXPECT_TRUE(f.t.Unsaved());  // the file holds B
    f.t.Redo();
    EXPECT_FALSE(f.t.Unsaved());

    // Undone below the save, then a new edit: the saved state can no longer come back.
    f.t.Undo();
    f.t.Edit(TranslationEdit::MessageText(1, "C"));
    EXPECT_FALSE(f.t.History().CanRedo());
    f.t.Undo();
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(0)->Text, "A");

    // Undone to the load and edited again: what differs from the file is
    // still known, 1 (Uno, the file B) though no edit left shows it, and 3.
    f.t.Undo();
    f.t.Edit(TranslationEdit::MessageText(2, "D"));
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->messages.size(), 2u);
    EXPECT_EQ(journal->messages[0].key, "1");
    EXPECT_EQ(journal->messages[0].text, "Uno");
    EXPECT_EQ(journal->messages[1].key, "3");
    EXPECT_EQ(journal->messages[1].text, "D");
}

TEST(EditHistory, AMergeThatChangedTheMessagesStaysUnsavedWhateverIsUndone)
{
    MergeFixture f(fkLng, idNumeric, kReference);
    f.Merge("1=\"Uno\"\r\n");  // 2 and 3 inserted
    f.t.Edit(TranslationEdit::MessageText(0, "A"));
    f.t.Undo();
    EXPECT_TRUE(f.t.Unsaved());
    // Loading clears the history.
    f.Merge(kCustom);
    EXPECT_FALSE(f.t.History().CanUndo());
    EXPECT_FALSE(f.t.Unsaved());
}

TEST(EditHistory, UndoingAnEditOverTheSameMessageTwiceRestoresTheFirstText)
{
    MergeFixture f(fkLng, idNumeric, kReference);
    f.Merge(kCustom);
    f.t.Edit(TranslationEdit::ReplaceAll({{0, "X"}}));
    f.t.Edit(TranslationEdit::ReplaceAll({{0, "Y"}, {1, "Z"}}));
    f.t.Undo();
    f.t.Undo();
    EXPECT_EQ(TextsOf(f.t), (Texts{{"Uno", msDone}, {"Two", msToDo}, {"Tre", msDone}}));
}

// The history under a budget: edits of message 1 to texts of one length,
// each costing the same; the budget holds three.
class HistoryBudget : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.Merge(kCustom);
        Step(0);
        oneStep = f.t.History().Bytes();
        f.t.Undo();
        f.Merge(kCustom);
        f.t.SetHistoryBudget(3 * oneStep + oneStep / 2);
    }

    static std::string TextOf(int step) { return "Text of step " + std::to_string(100 + step); }
    void Step(int step) { f.t.Edit(TranslationEdit::MessageText(0, TextOf(step))); }
    std::string Text(int position) const { return std::string(f.t.LST_MsgUtente().Objects(position)->Text); }

    MergeFixture f{fkLng, idNumeric, kReference};
    std::size_t oneStep = 0;
};

TEST_F(HistoryBudget, TheOldestStepsGoFirstAndUndoStopsAtTheOldestKept)
{
    for (int step = 1; step <= 10; ++step) {
        Step(step);
        EXPECT_LE(f.t.History().Bytes(), f.t.History().Budget()) << step;
    }
    EXPECT_EQ(f.t.History().Size(), 3u);
    for (const int step : {9, 8, 7}) {
        ASSERT_NE(f.t.Undo(), nullptr);
        EXPECT_EQ(Text(0), TextOf(step));
    }
    EXPECT_EQ(f.t.Undo(), nullptr);
    EXPECT_EQ(Text(0), TextOf(7));
    // The file (Uno) is out of reach: unsaved at the oldest step, and the
    // journal still holds the message.
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_TRUE(f.t.History().CleanLost());
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->messages.size(), 1u);
    EXPECT_EQ(journal->messages[0].text, TextOf(7));
    while (f.t.Redo()) {
    }
    EXPECT_EQ(Text(0), TextOf(10));
    // A save makes a clean point again.
    f.Save();
    EXPECT_FALSE(f.t.Unsaved());
    EXPECT_FALSE(CollectJournal(f.t));
}

TEST_F(HistoryBudget, ACleanPointAmongTheKeptStepsStaysReachable)
{
    for (int step = 1; step <= 5; ++step)
        Step(step);
    f.Save();
    Step(6);
    Step(7);  // steps 1 to 4 gone, the save after 5 kept
    EXPECT_EQ(f.t.History().Size(), 3u);
    f.t.Undo();
    f.t.Undo();
    EXPECT_EQ(Text(0), TextOf(5));
    EXPECT_FALSE(f.t.Unsaved());
    EXPECT_FALSE(f.t.History().CleanLost());
    f.t.Undo();
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.Undo(), nullptr);
}

TEST_F(HistoryBudget, EditsThatLeftPastTheCleanPointStayUnsaved)
{
    // A header field and message 2 edited after the save, then pushed out by
    // edits of message 1 and undone as far as the history goes.
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italiano"));
    f.t.Edit(TranslationEdit::MessageText(1, "Due"));
    for (int step = 1; step <= 3; ++step)
        Step(step);
    EXPECT_EQ(f.t.History().Size(), 3u);
    while (f.t.Undo()) {
    }
    EXPECT_EQ(Text(0), "Uno");
    EXPECT_EQ(Text(1), "Due");
    EXPECT_EQ(f.t.LanguageName(), "Italiano");
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_TRUE(f.t.CleanValues().Header(THeaderField::LanguageName).has_value());
    // Message 1 is back to what the file holds.
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    ASSERT_EQ(journal->messages.size(), 1u);
    EXPECT_EQ(journal->messages[0].key, "2");
    EXPECT_EQ(journal->messages[0].text, "Due");
    EXPECT_EQ(journal->headers[static_cast<int>(THeaderField::LanguageName)], "Italiano");
}

TEST_F(HistoryBudget, TheNewestStepStaysWhateverItHolds)
{
    f.t.SetHistoryBudget(1);
    Step(1);
    Step(2);
    EXPECT_EQ(f.t.History().Size(), 1u);
    EXPECT_GT(f.t.History().Bytes(), f.t.History().Budget());
    ASSERT_NE(f.t.Undo(), nullptr);
    EXPECT_EQ(Text(0), TextOf(1));
    EXPECT_EQ(f.t.Undo(), nullptr);
}

TEST(EditHistory, ManyReplaceAllsKeepTheTextsWithinTheBudgetAndUndoRight)
{
    // 200 messages; each Replace All gives all of them a new 100-byte text.
    std::string reference;
    for (int i = 1; i <= 200; ++i)
        reference += std::to_string(i) + "=\"Text " + std::to_string(i) + "\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge(reference);
    constexpr std::size_t kBudget = std::size_t{128} << 10;
    f.t.SetHistoryBudget(kBudget);
    const std::size_t before = f.t.ArenaBytes();
    const auto textOf = [](int round, int position) {
        std::string text = std::to_string(round) + "/" + std::to_string(position) + " ";
        return text + std::string(100 - text.size(), 'x');
    };
    constexpr int kRounds = 100;  // 2 MB of texts in all
    for (int round = 1; round <= kRounds; ++round) {
        std::vector<TranslationEdit::NewText> texts;
        for (int position = 0; position < 200; ++position)
            texts.push_back({position, textOf(round, position)});
        f.t.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
        EXPECT_LE(f.t.History().Bytes(), kBudget);
    }
    EXPECT_LT(f.t.ArenaBytes() - before, 3 * kBudget);
    // Every step kept undoes to the texts it replaced.
    int round = kRounds;
    for (; f.t.Undo(); --round) {
        for (const int position : {0, 199})
            ASSERT_EQ(f.t.LST_MsgUtente().Objects(position)->Text, textOf(round - 1, position)) << round;
    }
    EXPECT_LT(round, kRounds - 1);
    EXPECT_GT(round, 1);
}

TEST(EditHistory, TextsKeptForTheCleanPointSurviveTheirCompaction)
{
    // A saved edit's text lives among the document's own texts; an edit after
    // the save keeps it as what the file holds, and so must a compaction.
    std::string reference;
    for (int i = 1; i <= 200; ++i)
        reference += std::to_string(i) + "=\"Text " + std::to_string(i) + "\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge(reference);
    f.t.SetHistoryBudget(std::size_t{64} << 10);
    const std::string saved = "saved " + std::string(90, 's');
    f.t.Edit(TranslationEdit::MessageText(0, saved));
    f.Save();
    for (int round = 1; round <= 60; ++round) {
        std::vector<TranslationEdit::NewText> texts;
        for (int position = 0; position < 200; ++position)
            texts.push_back({position, std::to_string(round) + "/" + std::to_string(position) + std::string(90, 'x')});
        f.t.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
    }
    const CleanPoint::Message* clean = f.t.CleanValues().Find(0);
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean->text, saved);
}

}  // namespace
}  // namespace glossator
