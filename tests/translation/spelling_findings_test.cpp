// Findings of a check outside the document (spelling), kept only where asked,
// checked again on edits, accepted, and the words ignored in a file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>

#include "merge_fixture.h"
#include "translation/message_status.h"
#include "translation/outside_check.h"
#include "translation/translation_session.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::ReadBytes;

// Words it rejects: those starting with "x"; it counts its calls.
class XWords : public OutsideCheck {
public:
    CheckId Check() const noexcept override { return CheckId::Spelling; }
    // Words are split at white space alone, so punctuation stays part of a word. Rejected words
    // are gathered in text order, repeats included, into one finding: "Esci xora xlo" gives "xora,
    // xlo". The ignored words come in through the context, which lets the same text pass later
    // without a change here.
    std::optional<Finding> Examine(TFileKind, std::string_view, std::string_view translation,
                                   const OutsideCheckContext& context) const override
    {
        // Counted before the text is looked at, so a message without a finding counts as an
        // examination too.
        ++calls;
        std::istringstream words{std::string(translation)};
        std::string listed;
        // Extraction with >> yields no empty word, which is why word[0] can be read without a
        // test.
        for (std::string word; words >> word;)
            if (word[0] == 'x' && !context.ignoredWords.contains(word))
                listed += (listed.empty() ? "" : ", ") + word;
        if (listed.empty())
            return std::nullopt;
        return MakeFinding(CheckId::Spelling, 0, {listed});
    }
    // Mutable because Examine is const, atomic so that examinations on several threads are all
    // counted.
    mutable std::atomic<int> calls{0};
};

// D is missing from the translation, so the merge inserts it. E has no reference text, which keeps
// it out of the check although its translation "xnote" would be rejected.
const char* kReference = "[Messages]\nA=Open the file\nB=Close it\nC=Print it\nD=Save\nE=\nF=Exit now\n";
// A: done with a misspelling; B: done; C: the reference's own text (to do);
// D: new; E: a blank reference; F: done with a misspelling.
const char* kTranslation = "[Messages]\nA=Apri xfile\nB=Chiudi\nC=Print it\nE=xnote\nF=Esci xora\n";

struct SpellingFindings : ::testing::Test {
    SpellingFindings() : f(fkIsl, idAlpha, kReference)
    {
        // Set before the merge: a call count of 0 afterwards then shows that the merge itself
        // examined nothing.
        f.t.SetSpellingCheck(check);
        f.Merge(kTranslation);
    }
    int At(const std::string& key) const { return f.t.PositionOfKey(key, std::nullopt); }
    // Reads the mark, not the examination: false can mean clean, accepted or not checked yet.
    // SpellingChecked tells the last case apart.
    bool Misspelt(const std::string& key) const { return (f.t.Marks(At(key)) & CheckBit(CheckId::Spelling)) != 0; }
    std::vector<int> All() const
    {
        std::vector<int> positions;
        for (int i = 0; i < f.t.LST_MsgUtente().Count(); ++i)
            positions.push_back(i);
        return positions;
    }
    // Reads both files from disk again, so only what was written before the call survives, in the
    // custom file or the review file. Marks do not, and a test has to ask for the check again.
    void Reopen()
    {
        f.t.LoadReference(f.referencePath, fkIsl, idAlpha);
        f.MergePath(f.customPath);
    }

    // The test shares the check with the session, so it can read the call count and hand the same
    // object over again.
    std::shared_ptr<XWords> check = std::make_shared<XWords>();
    MergeFixture f;
};

TEST_F(SpellingFindings, OnlyWhereAskedOnlyDoneAndModifiedWithAReferenceAndEachOnce)
{
    EXPECT_EQ(check->calls, 0) << "a merge checks no spelling";
    EXPECT_FALSE(Misspelt("A"));
    const int warningsBefore = f.t.WarningCount();

    f.t.CheckSpelling({At("A"), At("B")});
    EXPECT_EQ(check->calls, 2);
    EXPECT_TRUE(Misspelt("A"));
    EXPECT_FALSE(Misspelt("B"));
    EXPECT_FALSE(Misspelt("F")) << "not asked for";
    EXPECT_EQ(f.t.WarningCount(), warningsBefore + 1);
    EXPECT_TRUE(f.t.InFilter(At("A"), kWarningsFilter));
    const std::vector<Finding> findings = f.t.DescribeFindings(At("A"));
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(findings.empty());
    // Only the last finding is compared, which leaves room for findings of other checks before it.
    EXPECT_EQ(findings.back(), MakeFinding(CheckId::Spelling, 0, {"xfile"}));

    f.t.CheckSpellingEverywhere();
    EXPECT_EQ(check->calls, 3) << "A and B again, C to do, D new, E with a blank reference: only F is new";
    EXPECT_TRUE(Misspelt("F"));
    EXPECT_FALSE(Misspelt("E"));

    // The file is unchanged, so the lost mark comes from the merge and not from a new text.
    f.MergePath(f.customPath);
    EXPECT_FALSE(Misspelt("A")) << "a merge forgets what was checked";
    EXPECT_EQ(check->calls, 3);
}

// B is never asked for by position, so its mark can only come from the edit. The two undos run
// backwards: the first restores "Chiudi", the second "Apri xfile" with its mark.
TEST_F(SpellingFindings, AnEditChecksItsMessageAgainAndUndoBringsTheFindingBack)
{
    f.t.CheckSpelling({At("A")});
    f.t.Edit(TranslationEdit::MessageText(At("A"), "Apri il file"));
    EXPECT_FALSE(Misspelt("A"));
    f.t.Edit(TranslationEdit::MessageText(At("B"), "Chiudi xlo"));
    EXPECT_TRUE(Misspelt("B")) << "an edit checks even a message not asked for";
    f.t.Undo();
    f.t.Undo();
    EXPECT_TRUE(Misspelt("A"));
    EXPECT_FALSE(Misspelt("B"));

    // Without a check an edit leaves no finding of the old text behind.
    f.t.SetSpellingCheck(nullptr);
    // Taking the check away drops the marks at once, before any edit.
    EXPECT_FALSE(Misspelt("A"));
    // XWords would reject "xx", so a missing mark shows that nothing was examined.
    f.t.Edit(TranslationEdit::MessageText(At("A"), "Apri xx"));
    EXPECT_FALSE(Misspelt("A"));
}

TEST_F(SpellingFindings, AcceptedUntilTheTextChanges)
{
    f.t.CheckSpelling({At("A")});
    f.t.Edit(TranslationEdit::Accept(At("A")));
    EXPECT_FALSE(Misspelt("A"));
    EXPECT_FALSE(f.t.InFilter(At("A"), kWarningsFilter));
    // The new word is rejected as well: the acceptance given to "Apri xfile" must not carry over
    // to "Apri xfiles".
    f.t.Edit(TranslationEdit::MessageText(At("A"), "Apri xfiles"));
    EXPECT_TRUE(Misspelt("A"));
}

TEST_F(SpellingFindings, AnIgnoredWordIsAnUndoableEditKeptByTheReviewFile)
{
    f.t.CheckSpellingEverywhere();
    ASSERT_TRUE(Misspelt("A"));
    // Without this save the document would be unsaved already, and the later test of Unsaved()
    // would prove nothing about the ignored word.
    f.t.SaveCustomFile();  // the merge inserted D
    ASSERT_FALSE(f.t.Unsaved());
    f.t.Edit(TranslationEdit::IgnoreWord("xfile"));
    EXPECT_FALSE(Misspelt("A"));
    // Ignoring covers the exact word only, so "xora" is still found.
    EXPECT_TRUE(Misspelt("F"));
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.DescribeEdit(*f.t.History().NextUndo()), "ignoring \"xfile\" in this file");
    f.t.Undo();
    EXPECT_TRUE(Misspelt("A"));
    // Undoing the ignored word leads back to the saved state, so it counts towards the clean point
    // like a text edit.
    EXPECT_FALSE(f.t.Unsaved());
    f.t.Redo();
    EXPECT_FALSE(Misspelt("A"));

    // A word taken back is found again where it stood in a message checked clean.
    f.t.Edit(TranslationEdit::MessageText(At("B"), "Chiudi xfile"));
    EXPECT_FALSE(Misspelt("B"));
    // The first undo takes back B's text, the second the ignored word. The redos bring the word
    // back before the text, so "Chiudi xfile" is clean again at the end.
    f.t.Undo();
    f.t.Undo();
    f.t.Redo();
    f.t.Redo();
    EXPECT_FALSE(Misspelt("B"));

    // Both files are needed: the custom file holds B's new text, the review file the ignored word
    // that keeps it clean.
    f.t.SaveCustomFile();
    f.t.WriteReviewFile();
    EXPECT_NE(ReadBytes(f.t.ReviewFilePath()).find("\"ignoredWords\""), std::string::npos);
    Reopen();
    EXPECT_EQ(f.t.IgnoredWords(), std::set<std::string>{"xfile"});
    f.t.CheckSpellingEverywhere();
    EXPECT_FALSE(Misspelt("A"));
    EXPECT_FALSE(Misspelt("B"));
    EXPECT_TRUE(Misspelt("F"));
}

TEST_F(SpellingFindings, AReviewFileWithoutIgnoredWordsOrWithMembersOfALaterVersionIsRead)
{
    // Written by hand in place of a saved file: the unknown member "later", an object, must be
    // passed over without losing "ignoredWords" after it.
    f.dir.Write("custom.glossator.json",
                R"({"format":"glossator-review","messages":[],"later":{"x":1},"ignoredWords":["xora"]})");
    Reopen();
    EXPECT_TRUE(f.t.ReviewFileProblem().empty()) << f.t.ReviewFileProblem();
    f.t.CheckSpellingEverywhere();
    EXPECT_TRUE(Misspelt("A"));
    EXPECT_FALSE(Misspelt("F"));

    f.dir.Write("custom.glossator.json", R"({"format":"glossator-review","messages":[]})");
    Reopen();
    EXPECT_TRUE(f.t.ReviewFileProblem().empty());
    // "xora" from the review file read before must be gone: reopening replaces the set and does
    // not add to it.
    EXPECT_TRUE(f.t.IgnoredWords().empty());
    // Nothing ignored and nothing reviewed: the file goes.
    f.t.WriteReviewFile();
    EXPECT_FALSE(std::filesystem::exists(f.t.ReviewFilePath()));
}

TEST_F(SpellingFindings, ResultsFromAnotherThreadHoldOnlyForTextsUnchangedSince)
{
    // A is checked up front so that the batch has something to leave out.
    f.t.CheckSpelling({At("A")});
    OutsideCheckBatch batch = f.t.SpellingBatch();
    std::vector<int> positions;
    for (const auto& task : batch.tasks)
        positions.push_back(task.position);
    EXPECT_EQ(positions, (std::vector<int>{At("B"), At("F")})) << "only what is not checked yet";
    // The run gets only the check and the batch, not the session, so edits made meanwhile cannot
    // reach it. Here it runs on the test's own thread.
    const std::vector<OutsideCheckResult> results = RunOutsideCheck(*check, batch);

    // The results in hand still describe "Esci xora", so F's entry is out of date from here on.
    f.t.Edit(TranslationEdit::MessageText(At("F"), "Esci xadesso"));
    // Read after the edit, which examines F itself. An equal count later shows that taking results
    // examines nothing.
    const int callsAfterEdit = check->calls;
    f.t.TakeSpellingResults(batch.generation, results);
    EXPECT_EQ(check->calls, callsAfterEdit);
    ASSERT_EQ(f.t.DescribeFindings(At("F")).size(), 1u);
    EXPECT_EQ(f.t.DescribeFindings(At("F"))[0], MakeFinding(CheckId::Spelling, 0, {"xadesso"}))
        << "the edit's own check stands";
    // B has no finding, yet its result is taken: a clean message is recorded as checked.
    EXPECT_TRUE(f.t.SpellingChecked(At("B")));

    // After new ignored words, or another check, a batch taken before says nothing.
    f.t.SetSpellingCheck(check);
    // The first pass ignores a word that stands in no message, the second sets the very same check
    // again. Either is enough to make the earlier batch stale.
    for (const bool ignore : {true, false}) {
        const OutsideCheckBatch stale = f.t.SpellingBatch();
        if (ignore)
            f.t.Edit(TranslationEdit::IgnoreWord("xyz"));
        else
            f.t.SetSpellingCheck(check);
        f.t.TakeSpellingResults(stale.generation, RunOutsideCheck(*check, stale));
        // No text changed since the batch was taken, so only its generation can be the reason its
        // results are refused.
        EXPECT_FALSE(f.t.SpellingChecked(At("B")));
        EXPECT_FALSE(f.t.SpellingChecked(At("A")));
    }
}

}  // namespace
}  // namespace glossator
