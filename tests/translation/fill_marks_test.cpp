// Texts the memory or the machine filled in carry a mark until the
// translator reviews them; the review file and the recovery journal keep it.
#include <gtest/gtest.h>

#include <filesystem>

#include "merge_fixture.h"
#include "platform/text_lines.h"
#include "translation/recovery_journal.h"

namespace glossator {
namespace {

using testing::MergeFixture;

const char* kReference = "[Messages]\r\nOpen=Open\r\nClose=Close\r\nPrint=Print\r\nExit=Exit\r\n";
// Only Exit is translated, which leaves Open, Close and Print to be filled.
const char* kTranslation = "[Messages]\r\nExit=Esci\r\n";

constexpr CheckMask kMemory = CheckBit(CheckId::FromMemory);
constexpr CheckMask kMachine = CheckBit(CheckId::MachineTranslated);

// Every test starts from a fresh merge of kTranslation into kReference. Messages are looked up by
// key because the table is sorted by key, so a position does not follow the order in the file.
struct FillMarks : ::testing::Test {
    FillMarks() : f(fkIsl, idAlpha, kReference) { f.Merge(kTranslation); }
    int At(const std::string& key) const { return f.t.PositionOfKey(key, std::nullopt); }
    // Masks out the findings of the ordinary checks, so a comparison with kMemory, kMachine or 0
    // concerns the fill marks alone.
    CheckMask Filled(const std::string& key) const { return f.t.Marks(At(key)) & MessageMarks::kFilled; }
    // The view does not own the text, so use it at once and do not hold it across an edit.
    std::string_view Text(const std::string& key) const { return f.t.LST_MsgUtente().Objects(At(key))->Text; }
    // Two edits and so two undo steps: first Open and Close from the memory, then Print from the
    // machine. The tests rely on that order when they undo.
    void FillOpenAndClose()
    {
        f.t.Edit(TranslationEdit::Fill({{At("Open"), "Apri"}, {At("Close"), "Chiudi"}}, CheckId::FromMemory));
        f.t.Edit(TranslationEdit::Fill({{At("Print"), "Stampa"}}, CheckId::MachineTranslated));
    }
    // Loads the reference and merges the translation from disk again, so edits that were never
    // saved are gone, and a mark can return only from the review file.
    void Reopen()
    {
        f.t.LoadReference(f.referencePath, fkIsl, idAlpha);
        f.MergePath(f.customPath);
    }

    MergeFixture f;
};

TEST_F(FillMarks, EachFillIsOneUndoStepThatTakesItsMarksAlong)
{
    FillOpenAndClose();
    EXPECT_EQ(Filled("Open"), kMemory);
    EXPECT_EQ(Filled("Close"), kMemory);
    EXPECT_EQ(Filled("Print"), kMachine);
    EXPECT_EQ(Filled("Exit"), 0);
    // Open, Close and Print. Exit came with the file and carries no mark.
    EXPECT_EQ(f.t.FilledCount(), 3);
    EXPECT_EQ(f.t.WarningCount(), 0) << "a fill's mark is no finding";
    // The next step to undo is the second fill, which held Print alone; the first would count two
    // messages.
    EXPECT_EQ(f.t.DescribeEdit(*f.t.History().NextUndo()), "fill (1 message)");

    f.t.Undo();
    EXPECT_EQ(Filled("Print"), 0);
    // Undo takes back the status together with the text and the mark, so the message is new again.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Print"))->Status, msNew);
    EXPECT_EQ(Filled("Open"), kMemory);
    f.t.Undo();
    EXPECT_EQ(f.t.FilledCount(), 0);
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Open"))->Status, msNew);
    // Redoes the first fill only; the fill of Print stays undone.
    f.t.Redo();
    EXPECT_EQ(Filled("Close"), kMemory);
    EXPECT_EQ(Text("Close"), "Chiudi");
}

TEST_F(FillMarks, EnterReviewsTheMarkAndAnyOtherChangeOfTheTextHidesIt)
{
    FillOpenAndClose();
    // Review takes the mark away and leaves the text as it is, yet it is an edit of its own and
    // needs its own undo.
    f.t.Edit(TranslationEdit::Review(At("Open")));  // Enter on the text as filled
    EXPECT_EQ(Filled("Open"), 0);
    EXPECT_EQ(Text("Open"), "Apri");
    f.t.Edit(TranslationEdit::MessageText(At("Print"), "Stampare", true));  // edited, then Enter
    EXPECT_EQ(Filled("Print"), 0);
    // Replaces the text without a review. The mark goes because the text differs from the one
    // filled in, which is why a single undo shows it again.
    f.t.Edit(TranslationEdit::ReplaceAll({{At("Close"), "Chiudere"}}));
    EXPECT_EQ(Filled("Close"), 0) << "no longer the text that was filled in";
    EXPECT_EQ(f.t.FilledCount(), 0);

    f.t.Undo();  // the text as filled again: its mark with it
    EXPECT_EQ(Filled("Close"), kMemory);
    // These two undo the edit of Print and then the review of Open, in the reverse of the order
    // they were made.
    f.t.Undo();
    f.t.Undo();
    EXPECT_EQ(Filled("Print"), kMachine);
    EXPECT_EQ(Filled("Open"), kMemory);
}

TEST_F(FillMarks, TheReviewFileKeepsTheMarksWhileTheTextsStay)
{
    FillOpenAndClose();
    // Reviewed before saving, so the file must bring back two marks and not a third.
    f.t.Edit(TranslationEdit::Review(At("Close")));
    f.Save();
    f.t.WriteReviewFile();
    const std::string written = ReadFileContent(f.t.ReviewFilePath());
    EXPECT_NE(written.find("\"machine-translated\""), std::string::npos) << written;

    Reopen();
    EXPECT_TRUE(f.t.ReviewFileProblem().empty()) << f.t.ReviewFileProblem();
    EXPECT_EQ(Filled("Open"), kMemory);
    EXPECT_EQ(Filled("Close"), 0);
    EXPECT_EQ(Filled("Print"), kMachine);

    // Changed by another program since: that text was not filled in.
    f.dir.Write("custom", "[Messages]\r\nOpen=Apri il file\r\nClose=Chiudi\r\nPrint=Stampa\r\nExit=Esci\r\n");
    // The review file is still the one written before. Open now reads differently and loses its
    // mark, while Print has the same text and keeps it: the marks are judged message by message.
    Reopen();
    EXPECT_EQ(Filled("Open"), 0);
    EXPECT_EQ(Filled("Print"), kMachine);
}

TEST_F(FillMarks, AReviewFileWithoutMarksOrWithUnknownOnesStillLoads)
{
    const std::string custom = "[Messages]\r\nOpen=Apri\r\nExit=Esci\r\n";
    f.dir.Write("custom", custom);
    const std::string hash = [&] {
        // Sixteen hexadecimal digits, padded with zeros, and the terminating NUL.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx",
                      static_cast<unsigned long long>(TextsHash("Open", "Apri")));
        return std::string(text);
    }();
    // Every hash matches the text on disk, so the result depends only on which names an entry
    // lists, not on a changed text.
    const struct {
        const char* name;
        std::string entry;
        CheckMask expected;
    } cases[] = {
        {"older file", R"({"key":"Open","accepted":["whitespace"],"acceptedHash":")" + hash + R"("})", 0},
        {"mark", R"({"key":"Open","filled":["from-memory"],"filledHash":")" + hash + R"("})", kMemory},
        {"unknown mark", R"({"key":"Open","filled":["from-elsewhere"],"filledHash":")" + hash + R"("})", 0},
        {"a check is no fill", R"({"key":"Open","filled":["empty"],"filledHash":")" + hash + R"("})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.dir.Write("custom.glossator.json", std::string(R"({"format":"glossator-review","messages":[)") + c.entry + "]}");
        Reopen();
        // A name that is not known as a fill is passed over without being reported as a problem.
        EXPECT_TRUE(f.t.ReviewFileProblem().empty()) << f.t.ReviewFileProblem();
        EXPECT_EQ(Filled("Open"), c.expected);
    }
}

TEST_F(FillMarks, TheRecoveryJournalBringsTheMarksBack)
{
    FillOpenAndClose();
    f.t.Edit(TranslationEdit::Review(At("Open")));
    // Nothing is saved in this test, so the journal is the only carrier of the fills. The
    // assertion guards the dereference below.
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    // The round trip through JSON makes sure the marks are in the written form and not just in the
    // object.
    const RecoveryJournal back = RecoveryJournal::FromJson(journal->ToJson());

    Reopen();
    EXPECT_EQ(f.t.FilledCount(), 0);
    EXPECT_TRUE(ApplyJournal(f.t, back).empty());
    // Open was reviewed before the journal was collected, so its text comes back without a mark.
    EXPECT_EQ(Filled("Open"), 0);
    EXPECT_EQ(Filled("Close"), kMemory);
    EXPECT_EQ(Filled("Print"), kMachine);
}

}  // namespace
}  // namespace glossator
