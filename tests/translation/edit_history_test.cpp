// Undo and redo over the document's history, and the unsaved mark through them.
#include <gtest/gtest.h>

#include <functional>

#include "merge_fixture.h"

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
    for (const auto& e : t.LST_MsgUtente.Entries())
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
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(0)->Text, "A");
    EXPECT_TRUE(f.t.Unsaved());  // the file holds B
    f.t.Redo();
    EXPECT_FALSE(f.t.Unsaved());

    // Undone below the save, then a new edit: the saved state can no longer come back.
    f.t.Undo();
    f.t.Edit(TranslationEdit::MessageText(1, "C"));
    EXPECT_FALSE(f.t.History().CanRedo());
    f.t.Undo();
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.LST_MsgUtente.Objects(0)->Text, "A");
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

}  // namespace
}  // namespace glossator
