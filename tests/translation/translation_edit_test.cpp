// The document's one edit path: what it changes, records and reports.
#include <gtest/gtest.h>

#include "merge_fixture.h"

namespace glossator {
namespace {

using testing::MergeFixture;

// Three messages: 1 Done, 2 To do, 3 New.
const char* kReference = "Language=\"en\"\r\n1=\"One\"\r\n2=\"Two\"\r\n3=\"Three\"\r\n";
// Key 2 repeats the reference's text, which makes it to do. The keys are the same three as in the
// reference, so a merge leaves nothing unsaved. Positions count from 0: key 2 is At(1).
const char* kCustom = "Language=\"it\"\r\n1=\"Uno\"\r\n2=\"Two\"\r\n3=\"Tre\"\r\n";

// Keeps each report in order of arrival, so a test can compare both what was reported and how
// often. The sender pointer is ignored.
class RecordingListener : public TranslationListener {
public:
    void MessagesChanged(const std::vector<int>& positions, const void*) override { messages.push_back(positions); }
    void HeaderFieldChanged(THeaderField field, const void*) override { fields.push_back(field); }
    void FileChanged() override { ++files; }
    void UnsavedChanged(bool unsaved) override { unsavedReports.push_back(unsaved); }

    std::vector<std::vector<int>> messages;
    std::vector<THeaderField> fields;
    int files = 0;
    std::vector<bool> unsavedReports;
};

// The listener is added after the merge, so it starts empty and holds only what the test's own
// edits and saves report.
struct Merged : ::testing::Test {
    Merged() : f(fkLng, idNumeric, kReference)
    {
        f.Merge(kCustom);
        f.t.AddListener(&heard);
    }
    const TMsgElement& At(int position) { return *f.t.LST_MsgUtente().Objects(position); }

    MergeFixture f;
    RecordingListener heard;
};

TEST_F(Merged, AMessageEditSetsTextAndStatusAndRecordsWhatItReplaced)
{
    // Guards the later test: the edit alone must make the document unsaved.
    ASSERT_FALSE(f.t.Unsaved());
    f.t.Edit(TranslationEdit::MessageText(1, "Due\r\nrighe"));
    EXPECT_EQ(At(1).Text, "Due righe");  // one line, as the file holds it
    EXPECT_EQ(At(1).Status, msModified);
    ASSERT_EQ(f.t.History().Size(), 1u);
    const TEditRecord& record = f.t.History().Records().back();
    ASSERT_EQ(record.messages.size(), 1u);
    // Old text and old status are both recorded, since the text alone would not tell an undo that
    // the message was to do.
    EXPECT_EQ(record.messages[0].oldText, "Two");
    EXPECT_EQ(record.messages[0].oldStatus, msToDo);
    EXPECT_EQ(record.messages[0].newText, "Due righe");
    EXPECT_TRUE(f.t.Unsaved());
    // One edit gives one report, holding the one position it changed.
    EXPECT_EQ(heard.messages, (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(heard.unsavedReports, std::vector<bool>{true});
}

// The same call is made twice. The first moves the status from Done to Modified and is recorded;
// the second finds text and status as they are and leaves no record, no report and nothing
// unsaved.
TEST_F(Merged, TheSameTextAgainIsAChangeOnlyWhenItMakesTheStatusModified)
{
    f.t.Edit(TranslationEdit::MessageText(0, "Uno"));  // Done -> Modified
    EXPECT_EQ(f.t.History().Size(), 1u);
    // Moves the clean point but leaves the message Modified, which is why the next edit has
    // nothing to change.
    f.t.SaveCustomFile();
    EXPECT_FALSE(f.t.Unsaved());
    f.t.Edit(TranslationEdit::MessageText(0, "Uno"));  // already Modified: nothing
    EXPECT_EQ(f.t.History().Size(), 1u);
    EXPECT_FALSE(f.t.Unsaved());
    EXPECT_EQ(heard.messages.size(), 1u);
}

TEST_F(Merged, ReplaceAllIsOneEditOverEveryMessageItChanges)
{
    // Given as 2, 0, 1 but reported as 0, 1, 2: listeners get the positions sorted, in a single
    // report.
    f.t.Edit(TranslationEdit::ReplaceAll({{2, "Tre!"}, {0, "Uno!"}, {1, "Two"}}));
    ASSERT_EQ(f.t.History().Size(), 1u);
    // "Two" on a To-do message still changes its status.
    EXPECT_EQ(f.t.History().Records().back().messages.size(), 3u);
    EXPECT_EQ(f.t.History().Records().back().kind, TranslationEdit::Kind::ReplaceAll);
    EXPECT_EQ(heard.messages, (std::vector<std::vector<int>>{{0, 1, 2}}));
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(At(position).Status, msModified);
}

TEST_F(Merged, HeaderKeystrokesOfOneVisitAreOneEditAndTypingBackLeavesNone)
{
    // The last argument tells visits apart. Edits of the same field with the same number are
    // folded into one record, so an undo does not go back key by key.
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italiano", 7));
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italian", 7));
    ASSERT_EQ(f.t.History().Size(), 1u);
    // The old value is the one before the first keystroke, not the "Italiano" in between.
    EXPECT_EQ(f.t.History().Records().back().oldValue, "");
    EXPECT_EQ(f.t.History().Records().back().newValue, "Italian");
    EXPECT_TRUE(f.t.Unsaved());
    // Back at the old value, the record would change nothing. It is removed, and the document is
    // clean again without a save or an undo.
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "", 7));
    EXPECT_TRUE((f.t.History().Size() == 0));
    EXPECT_FALSE(f.t.Unsaved());

    // Another visit is another edit.
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "IT-ch", 8));
    // A different number keeps this apart from the edit before, though the field is the same.
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "it", 9));
    EXPECT_EQ(f.t.History().Size(), 2u);
    EXPECT_EQ(f.t.History().Records().front().newValue, "it-ch");  // held in lower case
    EXPECT_TRUE(f.t.Unsaved());
}

TEST_F(Merged, ACharsetEditDecidesUtf8AtOnce)
{
    EXPECT_FALSE(f.t.IsUtf8());
    // Counted first because only the increase caused by the edit matters, not how many reports
    // came before.
    const int filesBefore = heard.files;
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::Charset, "UTF-8", 1));
    EXPECT_TRUE(f.t.IsUtf8());
    // The charset is held in lower case, whatever was typed.
    EXPECT_EQ(f.t.Charset(), "utf-8");
    EXPECT_EQ(heard.fields, std::vector<THeaderField>{THeaderField::Charset});
    EXPECT_GT(heard.files, filesBefore);  // the encoding a save writes follows it
}

// No merge is done here, so there is no translation open: the value is kept, but without a record
// and without making the document unsaved.
TEST(TranslationEdit, HeaderValuesBeforeATranslationIsOpenedAreNothingToLose)
{
    MergeFixture f(fkLng, idNumeric, kReference);
    f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "it", 1));
    EXPECT_EQ(f.t.LanguageCode(), "it");
    EXPECT_TRUE((f.t.History().Size() == 0));
    EXPECT_FALSE(f.t.Unsaved());
}

TEST(TranslationEdit, TheCleanPointIsTheLastLoadOrSave)
{
    struct Case {
        const char* name;
        std::string custom;  // empty: no file, a new translation
        bool unsavedAfterMerge;
    };
    // Unsaved after a merge means that a save would write other messages than the file holds. Key
    // 9 is not in the reference and is dropped, key 3 is missing and is inserted, and a new
    // translation has no file yet.
    const Case cases[] = {
        {"every key matched", kCustom, false},
        {"a key deleted", std::string(kCustom) + "9=\"Extra\"\r\n", true},
        {"a key inserted", "1=\"Uno\"\r\n2=\"Due\"\r\n", true},
        {"a new translation", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, kReference);
        f.MergeOrStartNew(c.custom);
        EXPECT_EQ(f.t.Unsaved(), c.unsavedAfterMerge);
        f.t.SaveCustomFile();
        EXPECT_FALSE(f.t.Unsaved());
        // Text not yet committed counts as unsaved without any record in the history. It is
        // switched off again so that the next expectation rests on the edit alone.
        f.t.SetUncommittedText(true);
        EXPECT_TRUE(f.t.Unsaved());
        f.t.SetUncommittedText(false);
        f.t.Edit(TranslationEdit::MessageText(0, "Altro"));
        EXPECT_TRUE(f.t.Unsaved());
        // Reading the reference again starts over.
        f.t.LoadReference(f.referencePath, fkLng, idNumeric);
        // The edit to "Altro" was never saved, yet it goes with the history: nothing of the old
        // translation is left to save.
        EXPECT_TRUE((f.t.History().Size() == 0));
        EXPECT_FALSE(f.t.Unsaved());
    }
}

TEST(TranslationEdit, AReferenceWithoutMessagesLeavesAnyMergeClean)
{
    // The explicit length 10 keeps the two zero bytes at the end of the last reference; built from
    // the literal alone, the string would stop before them.
    for (const std::string& reference : {std::string(), std::string("; Opera\r\nLanguage=\"en\"\r\n"),
                                        std::string("\x89PNG\r\n\x1a\n\0\0", 10)}) {
        for (const bool newTranslation : {false, true}) {
            SCOPED_TRACE(::testing::PrintToString(reference) + (newTranslation ? " new" : ""));
            MergeFixture f(fkLng, idNumeric, reference);
            EXPECT_FALSE(f.t.ReferenceHoldsMessages());
            f.MergeOrStartNew(newTranslation ? std::string() : std::string(kCustom));
            // None of the three keys finds a match, so all three count as deleted. Unlike a single
            // dropped key, this does not make the document unsaved.
            EXPECT_EQ(f.t.DeletedCount(), newTranslation ? 0 : 3);
            EXPECT_FALSE(f.t.Unsaved());
            // A save would write no message over a file that holds three. A new translation has
            // none to lose.
            EXPECT_EQ(f.t.SaveWouldShrink(), !newTranslation);
        }
    }
}

// Three messages are written in every case. With 6 in the file that is exactly half and does not
// shrink it; with 7, half is 3.5 and 3 falls below.
TEST(TranslationEdit, ASaveShrinksTheFileWhenItWouldWriteFewerThanHalfOfItsMessages)
{
    struct Case {
        const char* name;
        std::string custom;  // empty: no file
        // Counts message lines, not different keys: the repeated key 1 gives 3 + 4 = 7, although
        // only three keys occur.
        int inFile;
        bool shrinks;
    };
    // The reference has three message lines.
    const Case cases[] = {
        {"the same messages", kCustom, 3, false},
        {"twice as many", std::string(kCustom) + "4=\"a\"\r\n5=\"b\"\r\n6=\"c\"\r\n", 6, false},
        {"more than twice",
         std::string(kCustom) + "4=\"a\"\r\n5=\"b\"\r\n6=\"c\"\r\n7=\"d\"\r\n", 7, true},
        {"a repeated key counts each line", std::string(kCustom) + "1=\"a\"\r\n1=\"b\"\r\n1=\"c\"\r\n1=\"d\"\r\n", 7,
         true},
        {"a new translation", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, kReference);
        f.MergeOrStartNew(c.custom);
        EXPECT_EQ(f.t.MessagesInFile(), c.inFile);
        // Extra and repeated lines are not written, and a new translation gets every message of
        // the reference, so the number follows the reference alone.
        EXPECT_EQ(f.t.MessagesToWrite(), 3);
        EXPECT_EQ(f.t.SaveWouldShrink(), c.shrinks);
        // The file holds then what the save wrote.
        f.t.SaveCustomFile();
        // The count is renewed by the save. If it kept the 7 read before, every later save would
        // still seem to shrink the file.
        EXPECT_EQ(f.t.MessagesInFile(), 3);
        EXPECT_FALSE(f.t.SaveWouldShrink());
    }
}

}  // namespace
}  // namespace glossator
