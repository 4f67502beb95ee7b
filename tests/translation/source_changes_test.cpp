// Source changes against a previous reference, accepted findings, and the
// review file that keeps both.
#include <gtest/gtest.h>

#include <filesystem>

#include "merge_fixture.h"
#include "platform/platform_error.h"
#include "translation/file_checks.h"
#include "translation/message_status.h"
#include "translation/recovery_journal.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::ReadBytes;

// Against kReference, Changed and Cased have another text, Same is equal, and Renamed and Removed
// no longer exist.
const char* kPrevious =
    "[Messages]\r\nChanged=Open the file\r\nRenamed=Close\r\nRemoved=Delete all\r\nCased=Save as\r\nSame=Exit\r\n";
// Closed has the text that Renamed had, but changes are matched by key and not by text, so it has
// no previous text. Added is new altogether.
const char* kReference =
    "[Messages]\r\nChanged=Open the selected file\r\nClosed=Close\r\nAdded=Print\r\nCased=Save As\r\nSame=Exit\r\n";
// Lacks Added, which therefore becomes New, and still has Removed, for which the reference has no
// message.
const char* kTranslation =
    "[Messages]\r\nChanged=Apri il file\r\nClosed=Chiudi\r\nCased=Salva come\r\nSame=Esci\r\nRemoved=Elimina tutto\r\n";

struct SourceChanges : ::testing::Test {
    SourceChanges() : f(fkIsl, idAlpha, kReference)
    {
        previousPath = f.dir.Write("previous.isl", kPrevious);
        f.Merge(kTranslation);
        // Comes after the merge: a change is marked on a message of the translation, and only
        // where that message is not New.
        f.t.LoadPrevious(previousPath);
    }
    // No section is given, which is enough here because each key stands in one section only.
    int At(const std::string& key) const { return f.t.PositionOfKey(key, std::nullopt); }
    // Marks is a set of bits that also holds the findings of other checks, so only the bit for a
    // changed source is tested.
    bool Changed(const std::string& key) const { return (f.t.Marks(At(key)) & MessageMarks::kChanged) != 0; }
    std::vector<std::string> ChangedKeys() const
    {
        std::vector<std::string> keys;
        // Goes through the filter the editor uses and not through the marks, so the filter is
        // tested too. Keys come out in table order.
        for (int i = 0; i < f.t.LST_MsgUtente().Count(); ++i)
            if (f.t.InFilter(i, kSourceChangedFilter))
                keys.emplace_back(f.t.LST_MsgUtente().Strings(i));
        return keys;
    }
    // The same files opened again, as after closing the editor.
    void Reopen()
    {
        // Everything is read from disk again, so edits that were not saved are lost, and a test
        // may rewrite a file before calling this.
        f.t.LoadReference(f.referencePath, fkIsl, idAlpha);
        f.MergePath(f.customPath);
        f.t.LoadPrevious(previousPath);
    }

    MergeFixture f;
    std::string previousPath;
};

TEST_F(SourceChanges, OnlyKeysBothReferencesHoldWithADifferentTextAreMarked)
{
    // Alphabetical, as the grids order alpha keys.
    EXPECT_EQ(ChangedKeys(), (std::vector<std::string>{"Cased", "Changed"}));
    EXPECT_EQ(f.t.ChangedCount(), 2);
    // Cased differs only in a capital letter, "Save as" against "Save As", and still counts, so
    // source texts are compared exactly.
    EXPECT_EQ(f.t.PreviousText(At("Changed")), std::optional<std::string_view>("Open the file"));
    EXPECT_FALSE(f.t.PreviousText(At("Closed")));  // renamed: the previous reference has no such key
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Added"))->Status, msNew);
    EXPECT_FALSE(Changed("Added"));
    EXPECT_FALSE(Changed("Same"));
    EXPECT_EQ(f.t.PreviousOnlyCount(), 2);
    // Sorted by key, not in file order: Renamed stands before Removed in the previous reference.
    EXPECT_EQ(f.t.PreviousOnlyKeys(), (std::vector<std::string>{"Removed", "Renamed"}));
    // Marks are worked out from the loaded texts and are not edits, so there is nothing to undo.
    EXPECT_EQ(f.t.History().Size(), 0u);
}

TEST_F(SourceChanges, ANewMessageIsNotMarkedEvenWhenItsTextChanged)
{
    // A New message holds a copy of the current reference text, so it cannot be a translation of
    // the older one. The previous reference stays loaded through this merge, which the check after
    // the edit depends on.
    f.Merge("[Messages]\r\nClosed=Chiudi\r\n");  // Changed and Cased are New now
    EXPECT_EQ(f.t.ChangedCount(), 0);
    f.t.Edit(TranslationEdit::MessageText(At("Changed"), "Apri il file scelto"));
    EXPECT_TRUE(Changed("Changed"));  // no longer New
}

TEST_F(SourceChanges, LoadingOrClearingThePreviousReferenceTouchesNoTranslation)
{
    // An edit made first gives the history and the unsaved state something to lose when the
    // previous reference is cleared and loaded.
    f.t.Edit(TranslationEdit::MessageText(At("Same"), "Uscita"));
    const std::size_t edits = f.t.History().Size();
    const bool unsaved = f.t.Unsaved();
    f.t.ClearPrevious();
    EXPECT_EQ(f.t.ChangedCount(), 0);
    EXPECT_EQ(f.t.PreviousOnlyCount(), 0);
    f.t.LoadPrevious(previousPath);
    EXPECT_EQ(f.t.ChangedCount(), 2);
    EXPECT_EQ(f.t.History().Size(), edits);
    EXPECT_EQ(f.t.Unsaved(), unsaved);
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Same"))->Text, "Uscita");
    // Loading fails before anything is replaced: path and marks still belong to the reference
    // loaded earlier.
    EXPECT_THROW(f.t.LoadPrevious(f.dir.File("missing.isl")), std::exception);
    EXPECT_EQ(f.t.PreviousPath(), previousPath);  // the old one stays
    EXPECT_EQ(f.t.ChangedCount(), 2);
}

TEST_F(SourceChanges, ReviewingUnchangedKeepsTextAndStatusAndIsOneUndoableEdit)
{
    const int at = At("Changed");
    // The text is the one already there, so the review is the only thing this edit changes.
    f.t.Edit(TranslationEdit::MessageText(at, "Apri il file", /*review=*/true));
    EXPECT_FALSE(Changed("Changed"));
    EXPECT_EQ(f.t.ChangedCount(), 1);
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(at)->Status, msDone);
    // A review counts as a change to be saved, even though no text differs.
    EXPECT_FALSE(f.t.History().AtClean());
    f.t.Undo();
    EXPECT_TRUE(Changed("Changed"));
    EXPECT_TRUE(f.t.History().AtClean());
    f.t.Redo();
    EXPECT_FALSE(Changed("Changed"));
    // A message without a change to review records nothing.
    f.t.Edit(TranslationEdit::Review(At("Same")));
    // Still the one step from above; an empty second step would make an undo that appears to do
    // nothing.
    EXPECT_EQ(f.t.History().Size(), 1u);
}

TEST_F(SourceChanges, AnEditWithReviewIsOneStep)
{
    const int at = At("Cased");
    // Text and review go into one edit, so a single undo brings back both the old text and the
    // mark.
    f.t.Edit(TranslationEdit::MessageText(at, "Salva con nome", /*review=*/true));
    EXPECT_EQ(f.t.History().Size(), 1u);
    EXPECT_FALSE(Changed("Cased"));
    f.t.Undo();
    EXPECT_TRUE(Changed("Cased"));
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(at)->Text, "Salva come");
    // Leaving a row commits without reviewing.
    f.t.Edit(TranslationEdit::MessageText(at, "Salva con nome"));
    // Changing the text alone is not a review: the mark stays until the message is reviewed.
    EXPECT_TRUE(Changed("Cased"));
}

TEST_F(SourceChanges, AReviewIsKeptByTheReviewFileUntilTheReferenceTextChangesAgain)
{
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    f.Save();
    // Saving the translation and writing the review file are separate calls; a review outlives the
    // session only if the second one is made.
    f.t.WriteReviewFile();
    ASSERT_TRUE(std::filesystem::exists(f.t.ReviewFilePath()));
    EXPECT_EQ(f.t.ReviewFilePath(), f.customPath + ".glossator.json");

    Reopen();
    EXPECT_TRUE(f.t.ReviewFileProblem().empty());
    // Changed still differs from the previous reference, but its current text is the one that was
    // reviewed, so only Cased is left.
    EXPECT_EQ(ChangedKeys(), std::vector<std::string>{"Cased"});

    // A newer reference changes the text again: the change is back.
    f.dir.Write("ref.isl", "[Messages]\r\nChanged=Open the chosen file\r\nCased=Save As\r\n");
    // The review was given for "Open the selected file". The reference now says "Open the chosen
    // file", so that review no longer applies and the mark returns.
    Reopen();
    EXPECT_EQ(ChangedKeys(), (std::vector<std::string>{"Cased", "Changed"}));
}

TEST_F(SourceChanges, TheReviewFileGoesWhenItWouldBeEmpty)
{
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    f.t.WriteReviewFile();
    ASSERT_TRUE(std::filesystem::exists(f.t.ReviewFilePath()));
    // With its only review undone there is nothing left to keep, so the next write removes the
    // file and does not leave an empty one behind.
    f.t.Undo();
    f.t.WriteReviewFile();
    EXPECT_FALSE(std::filesystem::exists(f.t.ReviewFilePath()));
}

TEST_F(SourceChanges, AnUnreadableReviewFileIsReportedWithoutItsBytesAndChangesNothingElse)
{
    // What it holds may be anything (a key file, a token): none of it is quoted.
    const struct {
        // The cases are text that is not JSON, an object without the format name, an array in
        // place of an object, and two files with the right format name but an unusable value in an
        // entry.
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"ssh-ed25519 AAAAC3secret", "not a review file"},
        {"{\"AAAAC3secret\":[1,2]}", "not a review file"},
        {"[\"glossator-review\"]", "not a review file"},
        {"{\"format\":\"glossator-review\",\"messages\":[{\"key\":\"Changed\",\"reviewed\":\"AAAAC3secret\"}]}",
         "an entry of it is damaged"},
        {"{\"format\":\"glossator-review\",\"messages\":[{\"key\":[\"AAAAC3secret\"]}]}", "an entry of it is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        f.dir.Write("custom.glossator.json", c.bytes);
        Reopen();
        // Comparing the whole message, not searching within it, is what proves that no byte of the
        // file is quoted.
        EXPECT_EQ(f.t.ReviewFileProblem(), "Cannot read review file " + f.t.ReviewFilePath() + ": " + c.problem);
        // The damaged entries name Changed, yet it stays marked: nothing is taken from a file that
        // cannot be read in full.
        EXPECT_EQ(f.t.ChangedCount(), 2);
        EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Closed"))->Text, "Chiudi");
    }
}

TEST_F(SourceChanges, AReviewFileThatIsALinkIsNeitherReadNorWrittenAndSaidSoOnce)
{
    // A review of Changed, as the file would hold it: the link is not read.
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    // Writes a real review file, which is then moved away and linked back, so the link leads to
    // content that would be valid if it were read.
    f.t.WriteReviewFile();
    const std::string elsewhere = f.dir.File("authorized_keys");
    std::filesystem::rename(f.t.ReviewFilePath(), elsewhere);
    const std::string content = ReadBytes(elsewhere);
    std::filesystem::create_symlink(elsewhere, f.t.ReviewFilePath());
    Reopen();
    const std::string said =
        "The review file " + f.t.ReviewFilePath() + " is a symbolic link, which is never followed: it is left alone";
    EXPECT_EQ(f.t.ReviewFileProblem(), said);
    // Following the link would have applied the review of Changed and left a count of 1.
    EXPECT_EQ(f.t.ChangedCount(), 2);

    // Said at the reading: each save leaves it alone without a word, written or removed.
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    EXPECT_NO_THROW(f.t.WriteReviewFile());
    // With the review undone, the next call would normally delete the file. This covers removal,
    // as the call before covers writing, and neither may touch the link.
    f.t.Undo();
    EXPECT_NO_THROW(f.t.WriteReviewFile());
    EXPECT_TRUE(std::filesystem::is_symlink(f.t.ReviewFilePath()));
    EXPECT_EQ(ReadBytes(elsewhere), content);

    // One that comes after the reading is said at the first save only.
    std::filesystem::remove(f.t.ReviewFilePath());
    Reopen();
    EXPECT_TRUE(f.t.ReviewFileProblem().empty());
    // This link points to the translation itself, so a write that followed it would replace the
    // user's work with review data.
    std::filesystem::create_symlink(f.customPath, f.t.ReviewFilePath());
    const std::string translation = ReadBytes(f.customPath);
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    try {
        f.t.WriteReviewFile();
        ADD_FAILURE() << "written through a link";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.what(), said);
    }
    // The error was raised once already. A second save stays silent, or each save would stop on
    // the same message.
    EXPECT_NO_THROW(f.t.WriteReviewFile());
    EXPECT_TRUE(std::filesystem::is_symlink(f.t.ReviewFilePath()));
    EXPECT_EQ(ReadBytes(f.customPath), translation);

    // A file in its place is written again.
    std::filesystem::remove(f.t.ReviewFilePath());
    // The refusal lasts only as long as the link: once it is gone, the same call creates an
    // ordinary file again.
    f.t.WriteReviewFile();
    EXPECT_FALSE(std::filesystem::is_symlink(f.t.ReviewFilePath()));
    EXPECT_NE(ReadBytes(f.t.ReviewFilePath()).find("glossator-review"), std::string::npos);
}

TEST_F(SourceChanges, APreviousReferenceWithoutAMessageOfTheKindIsRefusedAndTheOldOneKept)
{
    // The cases are an empty file, binary data and a file with a numeric key only. The binary one
    // contains a line that looks like A=B and must still be refused. Its length of 10 is passed
    // because the string has a zero byte inside, and the literal is split because "\x7f" followed
    // by E would be read as one longer escape.
    for (const std::string& bytes : {std::string(), std::string("\x7f" "ELF\x02\0A=B\n", 10),
                                    std::string("[Messages]\r\n1=Open\r\n")}) {
        SCOPED_TRACE(bytes);
        const std::string path = f.dir.Write("other.isl", bytes);
        try {
            f.t.LoadPrevious(path);
            ADD_FAILURE() << "accepted";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.what(), "The previous reference " + path +
                                        " holds no message of the reference's kind (Inno Setup language file, .isl)");
        }
        // The refused file must not replace any part of the earlier state: path, marks and the
        // keys found only there are all checked.
        EXPECT_EQ(f.t.PreviousPath(), previousPath);
        EXPECT_EQ(ChangedKeys(), (std::vector<std::string>{"Cased", "Changed"}));
        EXPECT_EQ(f.t.PreviousOnlyCount(), 2);
    }
}

TEST_F(SourceChanges, TheRecoveryJournalBringsAReviewBack)
{
    f.t.Edit(TranslationEdit::Review(At("Changed")));
    f.t.Edit(TranslationEdit::MessageText(At("Same"), "Uscita"));
    // Nothing is saved in this test, so the journal is the only place where the review and the new
    // text survive the reopening.
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    // Sent through JSON and back, as when it is written by one run of the editor and read by the
    // next.
    const RecoveryJournal back = RecoveryJournal::FromJson(journal->ToJson());

    Reopen();
    EXPECT_TRUE(ApplyJournal(f.t, back).empty());
    EXPECT_EQ(ChangedKeys(), std::vector<std::string>{"Cased"});
    // Only the review was recorded for this message, so applying the journal must not treat it as
    // a changed text.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Changed"))->Status, msDone);  // only reviewed
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(At("Same"))->Text, "Uscita");
    EXPECT_TRUE(f.t.Unsaved());
    // Review and text come back together, so one undo takes both away and the count returns from 1
    // to 2.
    f.t.Undo();  // the recovery is one step
    EXPECT_EQ(f.t.ChangedCount(), 2);
}

TEST(SourceChangesBySection, KeysInSeveralSectionsPairBySectionName)
{
    MergeFixture f(fkIsl, idAlpha, "[A]\r\nK=one\r\n[B]\r\nK=two\r\n");
    // The sections are in reverse order and in lower case. Pairing by position would compare "one"
    // with "TWO" and "two" with "one" and mark both; pairing by name leaves only [B].
    const std::string previous = f.dir.Write("previous.isl", "[b]\r\nK=TWO\r\n[a]\r\nK=one\r\n");
    f.Merge("[A]\r\nK=uno\r\n[B]\r\nK=due\r\n");
    f.t.LoadPrevious(previous);
    EXPECT_EQ(f.t.ChangedCount(), 1);
    // K stands in two sections, so its position can be asked for only with the section named.
    EXPECT_EQ(f.t.PreviousText(f.t.PositionOfKey("K", std::string("B"))), std::optional<std::string_view>("TWO"));
}

TEST(SourceChangesBySection, AReferenceIsItsOwnPreviousWithAKeyAboveTheFirstSection)
{
    // Keys 1 and 2 stand above the first section and in [Menu]; "[Language=de]" is a header, no section.
    const std::string reference =
        "Language=\"en\"\r\nLanguageName=\"English\"\r\nCharset=\"utf-8\"\r\n1=\"One\"\r\n[Language=de]\r\n"
        "2=\"Two\"\r\n[Menu]\r\n1=\"Uno menu\"\r\n2=\"Two menu\"\r\n";
    // The same text is read as both kinds, because each recognises messages and quotes in its own
    // way.
    for (const auto& [kind, id] : {std::pair{fkLng, idNumeric}, std::pair{fkAny, idNumeric}}) {
        MergeFixture f(kind, id, reference);
        // Both messages with key 1 are translated, so they are not New and would be marked if they
        // were paired with the wrong section.
        f.Merge("1=\"Uno\"\r\n[Menu]\r\n1=\"Uno del menu\"\r\n");
        // A file compared with itself must show no change and no key of its own; a key above the
        // first section that found no partner would break both counts.
        f.t.LoadPrevious(f.referencePath);
        EXPECT_EQ(f.t.ChangedCount(), 0) << kind;
        EXPECT_EQ(f.t.PreviousOnlyCount(), 0) << kind;
        // A text changed above the first section is that entry's change.
        std::string older = reference;
        // Replaces five characters, the word and its two quotes, in the line above the first
        // section; key 1 in [Menu] stays as it was.
        older.replace(older.find("\"One\""), 5, "\"Un\"");
        f.t.LoadPrevious(f.dir.Write("previous", older));
        EXPECT_EQ(f.t.ChangedCount(), 1) << kind;
        // Without a section, key 1 could mean either message, so no previous text is found for it.
        EXPECT_EQ(f.t.PreviousText(f.t.PositionOfKey("1", std::nullopt)), std::nullopt) << kind;
        // Asked for with the section above the first header, the entry is found. The Opera kind
        // strips the quotes, while the any-kind reading keeps them as part of the text.
        EXPECT_EQ(f.t.PreviousText(f.t.LST_MsgUtente().IndexOf("1", KeySections::kAboveFirst)),
                  std::optional<std::string_view>(kind == fkLng ? "Un" : "\"Un\""))
            << kind;
    }
}

// ---------------------------------------------------------------- accepting

struct Accepting : ::testing::Test {
    Accepting() : f(fkIsl, idAlpha, "[Messages]\r\nNext=&Next\r\nBack=< &Back\r\n")
    {
        // The translation of Next has two & marks where the reference has one, which raises the
        // accelerator finding. Back has one on each side and raises none.
        f.Merge("[Messages]\r\nNext=&Avanti &Oltre\r\nBack=< &Indietro\r\n");
    }
    int Next() const { return f.t.PositionOfKey("Next", std::nullopt); }

    MergeFixture f;
};

TEST_F(Accepting, AnAcceptedFindingIsSilentUntilATextChanges)
{
    // Equality with this single bit shows that no other check reports the message, so the counts
    // below depend on one finding only.
    ASSERT_EQ(f.t.Marks(Next()), CheckBit(CheckId::Accelerator));
    ASSERT_EQ(f.t.WarningCount(), 1);
    f.t.Edit(TranslationEdit::Accept(Next()));
    EXPECT_EQ(f.t.Marks(Next()), 0);
    EXPECT_EQ(f.t.WarningCount(), 0);
    EXPECT_TRUE(f.t.Unsaved());
    EXPECT_EQ(f.t.DescribeEdit(*f.t.History().NextUndo()), "accepting the findings of Next");
    f.t.Undo();
    EXPECT_EQ(f.t.WarningCount(), 1);
    // Restores the acceptance, which the rest of the test builds on.
    f.t.Redo();

    // The new text still has two & marks. The acceptance was for the earlier wording, so the same
    // finding is reported again.
    f.t.Edit(TranslationEdit::MessageText(Next(), "&Avanti &Oltre!"));
    EXPECT_NE(f.t.Marks(Next()), 0);  // another text: the finding is back
    f.t.Undo();
    EXPECT_EQ(f.t.Marks(Next()), 0);  // the accepted text again
}

TEST_F(Accepting, AcceptedFindingsSurviveASaveAndReopen)
{
    f.t.Edit(TranslationEdit::Accept(Next()));
    f.Save();
    f.t.WriteReviewFile();
    const std::string written = ReadBytes(f.t.ReviewFilePath());
    // The check is stored by name, so the name is part of the file format and changing it would
    // lose earlier acceptances.
    EXPECT_NE(written.find("\"accelerator\""), std::string::npos);
    // No previous reference is loaded here, since accepted findings do not depend on one.
    f.t.LoadReference(f.referencePath, fkIsl, idAlpha);
    f.MergePath(f.customPath);
    EXPECT_EQ(f.t.WarningCount(), 0);
    // Nothing accepted there is nothing to accept.
    f.t.Edit(TranslationEdit::Accept(f.t.PositionOfKey("Back", std::nullopt)));
    // Back has no finding, so accepting it adds no step, just as reviewing an unchanged message
    // adds none.
    EXPECT_EQ(f.t.History().Size(), 0u);
}

// ---------------------------------------------------------------- file checks

TEST(FileChecks, LangOptions)
{
    struct Case {
        const char* name;
        // No value means the file lacks the message, which is fine; an empty string means it is
        // there without a value, which is reported.
        std::optional<std::string_view> id;
        std::optional<std::string_view> codePage;
        // The code page matters only for an ANSI file with bytes beyond ASCII; without them even
        // page 0 passes.
        bool ansiBeyondAscii;
        // The answer given to the check when it asks whether the text can be read in the named
        // page, so no real conversion is needed.
        bool converts;
        bool reported;
    };
    // A language id needs the $ and hex digits, except for a plain 0. In the last two cases the
    // conversion fails alike, but only 1252 is reported: nothing is said about a page that is not
    // known here.
    const Case cases[] = {
        {"id fine", "$0410", "1252", true, true, false},
        {"id lower-case hex", "$040a", std::nullopt, false, true, false},
        {"id without $", "0410", std::nullopt, false, true, true},
        {"id not hex", "$04G0", std::nullopt, false, true, true},
        {"id zero, a language without one", "0", std::nullopt, false, true, false},
        {"id $0000", "$0000", std::nullopt, false, true, false},
        {"id empty", "", std::nullopt, false, true, true},
        {"no id message", std::nullopt, std::nullopt, false, true, false},
        {"utf-8 file names any page", "$0419", "0", false, false, false},
        {"ansi without page", "$0419", std::nullopt, true, true, true},
        {"ansi page 0", "$0419", "0", true, true, true},
        {"ansi page not a number", "$0419", "cp1251", true, true, true},
        {"ansi page that does not hold the text", "$0419", "1252", true, false, true},
        {"ansi page unknown here", "$0419", "65000", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda keeps a reference to c, which is sound because options is used up within the
        // same round of the loop.
        IslLangOptions options{c.id, c.codePage, c.ansiBeyondAscii, [&c](int) { return c.converts; }};
        const std::vector<Finding> findings = CheckLangOptions(options);
        EXPECT_EQ(!findings.empty(), c.reported);
        for (const Finding& finding : findings)
            EXPECT_EQ(finding.check, CheckId::LangOptions);
    }
}

TEST(FileChecks, Charset)
{
    struct Case {
        const char* name;
        // In order: the Charset value, whether the line exists, whether there are bytes beyond
        // ASCII, and whether the bytes read as UTF-8.
        LngCharsetFacts facts;
        bool reported;
    };
    // A mismatch is reported in either direction. Pure ASCII reads the same in both encodings, and
    // without a Charset line there is no claim to contradict.
    const Case cases[] = {
        {"utf-8 said and read", {"utf-8", true, true, true}, false},
        {"utf-8 said, bytes are not", {"utf-8", true, true, false}, true},
        {"ansi said, bytes are utf-8", {"iso-8859-1", true, true, true}, true},
        {"ansi said and read", {"iso-8859-1", true, true, false}, false},
        {"ascii only", {"utf-8", true, false, false}, false},
        {"no Charset line", {"", false, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!CheckCharset(c.facts).empty(), c.reported);
    }
}

TEST(FileChecks, AnIslTranslationWithAMalformedLanguageIdIsOneWarning)
{
    MergeFixture f(fkIsl, idAlpha, "[LangOptions]\r\nLanguageID=$0409\r\n[Messages]\r\nA=a\r\n");
    f.Merge("[LangOptions]\r\nLanguageID=0410\r\n[Messages]\r\nA=a\r\n");
    ASSERT_EQ(f.t.FileFindings().size(), 1u);
    // Findings about the file as a whole are added to the warning count, although none of the
    // messages is marked for them here.
    EXPECT_EQ(f.t.WarningCount(), 1);
    // LanguageID is edited like any other message, and the file checks must follow the edit
    // without a reload.
    f.t.Edit(TranslationEdit::MessageText(f.t.PositionOfKey("LanguageID", std::nullopt), "$0410"));
    EXPECT_TRUE(f.t.FileFindings().empty());
    EXPECT_EQ(f.t.WarningCount(), 0);
}

TEST(FileChecks, AnLngFileWhoseCharsetDisagreesWithItsBytes)
{
    MergeFixture f(fkLng, idNumeric, "Charset=\"iso-8859-1\"\r\n1=\"Cafe\"\r\n");
    // The two bytes C3 A9 form one valid UTF-8 letter, so the text is read as UTF-8 although the
    // header names an ANSI charset.
    f.Merge("Charset=\"iso-8859-1\"\r\n1=\"Caf\xC3\xA9\"\r\n");  // UTF-8 bytes under an ANSI header
    ASSERT_EQ(f.t.FileFindings().size(), 1u);
    EXPECT_EQ(f.t.FileFindings()[0].check, CheckId::Charset);
    // The letter goes out as one ANSI byte, so header and bytes agree, and the finding must
    // disappear without opening the file again.
    f.Save();  // written as the header says
    EXPECT_TRUE(f.t.FileFindings().empty());
}

}  // namespace
}  // namespace glossator
