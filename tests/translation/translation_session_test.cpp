// The session's whole commands: open a pair (with the .lng decision and the
// rollback of a failed open), and save (translation, review file, journal,
// and the questions that may stop it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/platform_error.h"
#include "test_support.h"
#include "translation/translation_session.h"

namespace glossator {
namespace {

using testing::ReadBytes;

// Answers as scripted and remembers what was asked.
class ScriptedQuestions : public SessionQuestions {
public:
    // The question is logged with its path and key kind before the scripted answer goes back, so a
    // test can check both that it was asked and how it was put.
    bool ReadAsAnyKind(const std::string& path, TIdentifierKind keys) override
    {
        asked.push_back("any kind " + path + (keys == idNumeric ? " numeric" : " alpha"));
        return readAsAnyKind;
    }
    SaveAnswer AskSave(bool closing) override
    {
        asked.push_back(closing ? "save closing" : "save");
        return saveAnswer;
    }
    bool SaveOverChangedFile(const std::string& path) override
    {
        asked.push_back("changed on disk " + path);
        return saveOverChanged;
    }
    // This question and the shrinking one are answered yes, so neither stops a save. Being logged,
    // they still fail a test that compares the whole list and did not expect them.
    bool SaveDroppingAfterNul(const std::string&, int) override
    {
        asked.push_back("nul");
        return true;
    }
    bool SaveShrinking(const std::string&, int, int) override
    {
        asked.push_back("shrinking");
        return true;
    }
    void ReviewFileNotWritten(const std::string& path, const std::string&) override
    {
        asked.push_back("review file " + path);
    }
    // The three journal calls leave no entry in the list, so an empty list says nothing about
    // them.
    bool RecoverChanges(const std::string&, std::size_t, std::int64_t) override { return false; }
    void JournalUnreadable(const std::string&, const std::string&, const std::string&) override {}
    void UnplacedChanges(std::size_t, const std::string&, const std::string&) override {}

    // By default a .lng question is answered yes and a save goes ahead, but a file changed on disk
    // is not overwritten. A test that wants that overwrite must say so.
    bool readAsAnyKind = true;
    SaveAnswer saveAnswer = SaveAnswer::Yes;
    bool saveOverChanged = false;
    // In the order asked. Tests compare the whole vector, so one question too many fails as surely
    // as a missing one.
    std::vector<std::string> asked;
};

// Deletes nothing: it only notes the translation path of each removal, so the tests can count
// them.
class RecordingKeeper : public JournalKeeper {
public:
    void RemoveJournal(const std::string& customPath) override { removed.push_back(customPath); }
    std::vector<std::string> removed;
};

// A message whose translation drops the reference's full stop: a finding to accept.
const std::string kReference = "Language=\"en\"\r\n1=\"One.\"\r\n2=\"Two\"\r\n";
const std::string kCustom = "Language=\"it\"\r\n1=\"Uno\"\r\n2=\"Due\"\r\n";
// Not Opera's: no quotation marks, keys that begin with digits.
const std::string kPlainLng = "1=One\n2=Two\n3=Three\n";

// The session works on the state, questions and keeper declared above it, so it must stay the last
// member: members are built in order of declaration and destroyed in reverse.
struct Session : ::testing::Test {
    Session() : session(state, questions) { session.SetJournalKeeper(&keeper); }

    // The file names are fixed, so a second call in one test writes both files afresh.
    // TheSaveQuestionsAnswers relies on this to start each case from kCustom again after an
    // earlier case has saved.
    PairChoice Pair(const std::string& reference, const std::string& custom)
    {
        PairChoice choice;
        choice.reference.path = dir.Write("english.lng", reference);
        choice.reference.fileKind = fkLng;
        choice.reference.identifierKind = idNumeric;
        choice.customPath = dir.Write("italiano.lng", custom);
        return choice;
    }

    // Takes the place in the list, counted from 0, not the key: key 2 of kCustom is position 1.
    std::string Text(int position) const { return std::string(state.LST_MsgUtente().Objects(position)->Text); }

    testing::TempDir dir;
    TranslationState state;
    ScriptedQuestions questions;
    RecordingKeeper keeper;
    TranslationSession session;
};

TEST_F(Session, AFailedOpenLeavesTheTranslationOpenBefore)
{
    session.OpenPair(Pair(kReference, kCustom));
    // An unsaved edit shows that the rollback brings back the state in memory. Reading the old
    // file again would give "Due" instead of "Due!".
    session.Edit(TranslationEdit::MessageText(1, "Due!"));
    const std::string openPath = state.CustomPath();
    const std::string folder = dir.File("folder.isl");
    // The path exists but is a folder, so the open fails while reading and not because nothing is
    // there.
    std::filesystem::create_directory(folder);

    EXPECT_THROW(session.OpenTranslation(folder, fkIsl), PlatformError);
    EXPECT_EQ(state.CustomPath(), openPath);
    EXPECT_EQ(state.FileKind(), fkLng);
    EXPECT_EQ(Text(0), "Uno");
    EXPECT_EQ(Text(1), "Due!");
    EXPECT_EQ(state.LanguageCode(), "it");
    EXPECT_TRUE(state.Unsaved());
    // The review path is the translation path plus a suffix, so it must come back together with
    // the translation.
    EXPECT_EQ(state.ReviewFilePath(), openPath + ".glossator.json");
}

TEST_F(Session, ATranslationThatIsTheReferenceIsRefusedBeforeAnythingIsRead)
{
    PairChoice choice = Pair(kReference, kCustom);
    choice.customPath = choice.reference.path;
    // The reference is valid by itself, so an empty reference path and list afterwards show that
    // the check comes before the first read.
    EXPECT_THROW(session.OpenPair(choice), PlatformError);
    EXPECT_TRUE(state.ReferencePath().empty());
    EXPECT_TRUE(state.LST_MsgOriginale().Empty());
}

TEST_F(Session, TheLngDecision)
{
    const struct {
        const char* name;
        std::string reference;
        LngCheck check;
        bool answer;
        // Keys given by the caller, if any. Each case also passes idNumeric as the chosen kind, so
        // the idAlpha of the last case can only have come from here.
        std::optional<TIdentifierKind> keys;
        bool asked;
        ReferenceOpened expected;
    } cases[] = {
        {"an Opera file asks nothing", kReference, LngCheck::Ask, true, std::nullopt, false, {fkLng, idNumeric, false}},
        {"yes reads it under All files", kPlainLng, LngCheck::Ask, true, std::nullopt, true, {fkAny, idNumeric, true}},
        {"no reads it as chosen", kPlainLng, LngCheck::Ask, false, std::nullopt, true, {fkLng, idNumeric, false}},
        {"a kind given asks nothing", kPlainLng, LngCheck::Off, true, std::nullopt, false, {fkLng, idNumeric, false}},
        {"keys given stand", kPlainLng, LngCheck::Ask, true, idAlpha, true, {fkAny, idAlpha, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A state and a session of its own for each case, so that no file opened before can
        // influence the decision.
        TranslationState fresh;
        ScriptedQuestions asked;
        asked.readAsAnyKind = c.answer;
        TranslationSession open(fresh, asked);
        ReferenceChoice choice{dir.Write("ref.lng", c.reference), fkLng, idNumeric, c.check, c.keys};
        const ReferenceOpened opened = open.OpenReference(choice);
        EXPECT_EQ(opened.fileKind, c.expected.fileKind);
        EXPECT_EQ(opened.identifierKind, c.expected.identifierKind);
        EXPECT_EQ(opened.readAsAnyKind, c.expected.readAsAnyKind);
        EXPECT_EQ(fresh.FileKind(), c.expected.fileKind);
        EXPECT_EQ(fresh.IdentifierKind(), c.expected.identifierKind);
        EXPECT_EQ(asked.asked.size(), c.asked ? 1u : 0u);
        // Read as one, the values would have lost their first and last characters.
        if (c.expected.readAsAnyKind && !c.keys) {
            // With a character cut from each end, "One" would be "n".
            EXPECT_EQ(std::string(fresh.LST_MsgOriginale().Objects(0)->Text), "One");
        }
    }
}

TEST_F(Session, APairOpenedUnderAllFilesTakesItsTranslationThere)
{
    // The scripted default answers yes. The translation has no quotation marks either, so reading
    // it as fkLng would spoil "Uno".
    PairChoice choice = Pair(kPlainLng, "1=Uno\n");
    const ReferenceOpened opened = session.OpenPair(choice);
    EXPECT_TRUE(opened.readAsAnyKind);
    EXPECT_EQ(state.FileKind(), fkAny);
    EXPECT_EQ(Text(0), "Uno");
}

TEST_F(Session, SaveWritesTheTranslationAndTheReviewFileAndRemovesTheJournal)
{
    session.OpenPair(Pair(kReference, kCustom));
    // Without a finding on message 0 there would be nothing to accept, and the review file
    // expected below would have no reason to exist.
    ASSERT_TRUE(state.Marks(0) & MessageMarks::kFindings);
    session.Edit(TranslationEdit::Accept(0));
    session.Edit(TranslationEdit::MessageText(1, "Due!"));

    // The result tells the caller whether to go on, not whether anything was written: No also
    // gives true.
    EXPECT_TRUE(session.ConfirmSave(true));
    EXPECT_EQ(questions.asked, std::vector<std::string>{"save closing"});
    EXPECT_NE(ReadBytes(state.CustomPath()).find("2=\"Due!\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(state.ReviewFilePath()));
    EXPECT_EQ(keeper.removed, std::vector<std::string>{state.CustomPath()});
    EXPECT_FALSE(state.Unsaved());

    // With nothing accepted any more the review file goes.
    session.Undo();
    // The edits come back newest first: the first undo takes back "Due!", this one the acceptance.
    // Both work after a save, so saving must not empty the undo history.
    session.Undo();
    EXPECT_TRUE(session.Save());
    EXPECT_FALSE(std::filesystem::exists(state.ReviewFilePath()));
}

TEST_F(Session, TheSaveQuestionsAnswers)
{
    const struct {
        SaveAnswer answer;
        bool closing;
        bool goesOn;
        bool saved;
    } cases[] = {
        {SaveAnswer::Yes, true, true, true},
        {SaveAnswer::No, true, true, false},
        {SaveAnswer::Cancel, true, false, false},
        {SaveAnswer::No, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TranslationState fresh;
        ScriptedQuestions asked;
        asked.saveAnswer = c.answer;
        RecordingKeeper journal;
        TranslationSession open(fresh, asked);
        open.SetJournalKeeper(&journal);
        open.OpenPair(Pair(kReference, kCustom));
        // Nothing unsaved: nothing asked.
        EXPECT_TRUE(open.ConfirmSave(c.closing));
        EXPECT_TRUE(asked.asked.empty());
        open.Edit(TranslationEdit::MessageText(1, "Due!"));
        EXPECT_EQ(open.ConfirmSave(c.closing), c.goesOn);
        // The bytes on disk decide: they differ from kCustom only if the save really wrote the
        // edit.
        EXPECT_EQ(ReadBytes(fresh.CustomPath()) != kCustom, c.saved);
        EXPECT_EQ(fresh.Unsaved(), !c.saved);
        // The edits and their journal stay until a command replaces them.
        EXPECT_EQ(journal.removed.size(), c.saved ? 1u : 0u);
        // After Yes the save has already removed the journal and the count stays 1. After No or
        // Cancel this call takes it from 0 to 1.
        open.DiscardJournal();
        EXPECT_EQ(journal.removed.size(), 1u);
    }
}

TEST_F(Session, ASaveOverAFileChangedOnDiskIsAskedFirst)
{
    session.OpenPair(Pair(kReference, kCustom));
    session.Edit(TranslationEdit::MessageText(1, "Due!"));
    const std::string theirs = kCustom + "; another program was here\r\n";
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before Save looks. Binary mode keeps the line ends as written.
    std::ofstream(state.CustomPath(), std::ios::binary | std::ios::trunc) << theirs;

    EXPECT_FALSE(session.Save());
    EXPECT_EQ(questions.asked, std::vector<std::string>{"changed on disk " + state.CustomPath()});
    // Refusing must cost nothing: the other program's text, the unsaved edit and its journal are
    // all still there, so the second Save can succeed without editing again.
    EXPECT_EQ(ReadBytes(state.CustomPath()), theirs);
    EXPECT_TRUE(state.Unsaved());
    EXPECT_TRUE(keeper.removed.empty());

    questions.saveOverChanged = true;
    EXPECT_TRUE(session.Save());
    EXPECT_NE(ReadBytes(state.CustomPath()).find("2=\"Due!\""), std::string::npos);
    EXPECT_FALSE(state.Unsaved());
    EXPECT_EQ(keeper.removed.size(), 1u);
}

TEST_F(Session, AReviewFileThatCannotBeWrittenIsReportedAfterTheSave)
{
    session.OpenPair(Pair(kReference, kCustom));
    session.Edit(TranslationEdit::Accept(0));
    // A folder where the review file belongs.
    std::filesystem::create_directory(state.ReviewFilePath());
    // The translation decides the result. A failed review file is reported but neither turns the
    // save into a failure nor leaves the state unsaved.
    EXPECT_TRUE(session.Save());
    EXPECT_EQ(questions.asked, std::vector<std::string>{"review file " + state.ReviewFilePath()});
    EXPECT_FALSE(state.Unsaved());
}

}  // namespace
}  // namespace glossator
