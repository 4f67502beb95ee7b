/*
 * Checks how unsaved translation changes survive as a journal, first as text and then as a file on
 * disk. ToJson and FromJson are taken round trip, CollectJournal draws a journal from an edited
 * document, and ApplyJournal lays one over a freshly merged document. The fixture tests near the
 * end join a document to a JournalWriter through a listener: an edit tells the writer which
 * positions changed, and the file is read back after a call to Write. Those tests take
 * CollectJournal's result as the truth to compare with, so the table that checks CollectJournal
 * itself is what they rest on.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "merge_fixture.h"
#include "platform/platform_error.h"
#include "translation/journal_writer.h"
#include "translation/recovery_journal.h"

namespace glossator {
namespace {

using testing::MergeFixture;
using testing::ReadBytes;

// The keys a journal holds texts for, with the texts.
std::map<std::string, std::string> Texts(const RecoveryJournal& journal)
{
    std::map<std::string, std::string> texts;
    // A message without a text is a change taken back, so it is skipped. The section is dropped,
    // so two messages with one key in different sections would fall together; the journals
    // compared this way use each key once.
    for (const RecoveryJournal::Message& message : journal.messages)
        if (message.text)
            texts[message.key] = *message.text;
    return texts;
}

// The document tells its view what edits changed; the journal hears it as the window passes it on.
class ForwardToWriter : public TranslationListener {
public:
    explicit ForwardToWriter(JournalWriter& writer) : writer_(writer) {}
    void MessagesChanged(const std::vector<int>& positions, const void*) override { writer_.MessagesChanged(positions); }

private:
    // Not owned. The fixture declares the writer before the forwarder, so the forwarder is
    // destroyed first and the reference stays valid.
    JournalWriter& writer_;
};

TEST(RecoveryJournal, ReadsBackWhatItWroteWithEveryByteOfThePaths)
{
    RecoveryJournal journal;
    journal.referencePath = "/tmp/english.lng";
    // Not UTF-8, a percent sign, and UTF-8 beside them.
    journal.customPath = std::string("/tmp/it\xE0li%41ano\xC3\xA9\xFF.lng");
    journal.fileKind = fkIsl;
    journal.identifierKind = idAlpha;
    journal.checkDup = true;
    // The three places are language code, language name and charset. An unset one means the field
    // was not changed, which is different from a field changed to an empty text.
    journal.headers = {std::nullopt, "Italiano\nsecond line", std::nullopt};
    journal.messages = {{"Caf\u00E9", std::nullopt, "Ciao \"mondo\"\n"}, {"Key", std::string("Messages"), ""}};
    journal.pending = RecoveryJournal::Message{"Typed", std::nullopt, "half a wo"};
    journal.savedAt = 1765800000;
    const std::string json = journal.ToJson();
    // The texts above hold line breaks of their own, which must come out escaped. The single real
    // one ends the line, so that changes can later be appended as further lines.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1) << "one line";
    const RecoveryJournal back = RecoveryJournal::FromJson(json);
    EXPECT_EQ(back.referencePath, journal.referencePath);
    // JSON text has to be UTF-8, so the lone bytes E0 and FF cannot stand in it as they are. The
    // %41 shows that a percent sign in a path is kept too: decoded by mistake it would come back
    // as A.
    EXPECT_EQ(back.customPath, journal.customPath);
    EXPECT_EQ(back.fileKind, fkIsl);
    EXPECT_EQ(back.identifierKind, idAlpha);
    EXPECT_TRUE(back.checkDup);
    EXPECT_EQ(back.headers, journal.headers);
    ASSERT_EQ(back.messages.size(), 2u);
    EXPECT_EQ(back.messages[0].key, "Caf\u00E9");
    EXPECT_EQ(back.messages[0].text, "Ciao \"mondo\"\n");
    EXPECT_EQ(back.messages[1].section, std::optional<std::string>("Messages"));
    ASSERT_TRUE(back.pending);
    EXPECT_EQ(back.pending->text, "half a wo");
    EXPECT_EQ(back.savedAt, journal.savedAt);
    EXPECT_EQ(back.ChangeCount(), 4u);  // two messages, a field, the pending text
}

TEST(RecoveryJournal, WhatIsNoJournalIsRefusedWithAReason)
{
    RecoveryJournal journal;
    journal.customPath = "/c";
    journal.fileKind = fkLng;
    // A valid first line, so that the last case below can fail only on what follows it.
    const std::string base = journal.ToJson();
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), std::string("{\"reference\":1}"),
          std::string("{\"reference\":\"a\",\"custom\":\"b\",\"fileKind\":9}"),
          // A complete line in the middle that is no change.
          base + "nonsense\n" + "{\"messages\":[],\"headers\":{},\"pending\":null,\"savedAt\":1}\n"}) {
        // In the last case a well-formed line follows the nonsense, so the nonsense cannot pass
        // for an append cut short. Only an unfinished last line gets that leniency, as the next
        // test shows.
        SCOPED_TRACE(text);
        EXPECT_THROW(RecoveryJournal::FromJson(text), PlatformError);
    }
}

TEST(RecoveryJournal, LinesAppendedOverrideTheBaseAndALineCutShortIsLeftOut)
{
    RecoveryJournal journal;
    journal.customPath = "/c.lng";
    journal.fileKind = fkLng;
    journal.headers = {"it", std::nullopt, std::nullopt};
    journal.messages = {{"1", std::nullopt, "one"}, {"2", std::nullopt, "two"}};
    // A message without a text withdraws what an earlier line said of its key, so the key goes
    // back to what the custom file holds.
    RecoveryJournalChanges undo;  // 1 undone back to the file's text, 3 edited
    undo.messages = {{"1", std::nullopt, std::nullopt}, {"3", std::nullopt, "three"}};
    undo.headers = {std::nullopt, "Italiano", std::nullopt};
    undo.savedAt = 7;
    RecoveryJournalChanges later;
    later.messages = {{"3", std::nullopt, "THREE"}};
    later.headers = {"de", "Italiano", std::nullopt};  // each line holds the fields as they stand
    later.savedAt = 8;
    // Traced through: the base gives 1=one and 2=two, the first change line drops 1 and adds
    // 3=three, the second turns 3 into THREE. What remains is 2=two and 3=THREE.
    const std::string file = journal.ToJson() + undo.ToJson() + later.ToJson();

    // The tail breaks off inside an entry for key 2 and has no line end, as when a write is
    // interrupted. It is left out as a whole, so 2 keeps "two" and the time comes from the last
    // complete line.
    const RecoveryJournal back = RecoveryJournal::FromJson(file + "{\"messages\":[{\"key\":\"2\",\"te");
    EXPECT_EQ(Texts(back), (std::map<std::string, std::string>{{"2", "two"}, {"3", "THREE"}}));
    // The header fields of a line replace the earlier ones as a set and are not merged. The middle
    // line leaves the language code unset, and the code is "de" here only because the last line
    // names it.
    EXPECT_EQ(back.headers, later.headers);
    EXPECT_EQ(back.savedAt, 8);
}

TEST(RecoveryJournal, AJournalOfAnOlderVersionIsStillRead)
{
    // dump(1) spreads the object over many lines, where ToJson writes one. A reader that took the
    // first line for the whole base would find nothing but an opening brace. There is no pending
    // entry here either, and its absence must not be an error.
    const std::string older = nlohmann::json{{"reference", "/r.lng"},
                                             {"custom", "/c.lng"},
                                             {"fileKind", 1},
                                             {"identifierKind", "numeric"},
                                             {"checkDup", false},
                                             {"headers", {{"language", "it"}, {"languageName", ""}, {"charset", ""}}},
                                             {"messages", {{{"key", "1"}, {"text", "Uno"}}}},
                                             {"savedAt", 5}}
                                  .dump(1);
    const RecoveryJournal back = RecoveryJournal::FromJson(older);
    EXPECT_EQ(back.customPath, "/c.lng");
    EXPECT_EQ(Texts(back), (std::map<std::string, std::string>{{"1", "Uno"}}));
    EXPECT_EQ(back.headers[0], "it");
}

// What the unsaved edits changed, and nothing else: fields never edited,
// edits undone and texts typed back are no changes; an undo past a save is one.
TEST(RecoveryJournal, HoldsOnlyWhatDiffersFromTheLastLoadOrSave)
{
    // The steps run on a freshly merged document; texts and headers are what the journal must hold
    // afterwards, by key and by field.
    struct Case {
        const char* name;
        std::function<void(MergeFixture&)> steps;
        std::map<std::string, std::string> texts;
        std::array<std::optional<std::string>, kHeaderFieldCount> headers;
    };
    // Positions count from 0 and the keys in these files from 1, so edit(0, ...) appears under key
    // 1 in the expected texts.
    const auto edit = [](int position, const char* text) {
        return TranslationEdit::MessageText(position, text);
    };
    const std::vector<Case> cases = {
        {"one edit", [&](MergeFixture& f) { f.t.Edit(edit(0, "Uno!")); }, {{"1", "Uno!"}}, {}},
        {"a field",
         [](MergeFixture& f) { f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italiano", 1)); },
         {},
         {std::nullopt, "Italiano", std::nullopt}},
        {"an edit undone beside one kept",
         [&](MergeFixture& f) {
             f.t.Edit(edit(0, "Uno!"));
             f.t.Edit(edit(1, "Due!"));
             f.t.Undo();
         },
         {{"1", "Uno!"}},
         {}},
        {"two edits of one message, both undone, then another",
         [&](MergeFixture& f) {
             f.t.Edit(edit(0, "a"));
             f.t.Edit(edit(0, "b"));
             // Both undos bring message 1 back to its loaded text. It was touched four times, yet
             // it must not appear, so having been edited is not enough to be journaled.
             f.t.Undo();
             f.t.Undo();
             f.t.Edit(edit(2, "Tre!"));
         },
         {{"3", "Tre!"}},
         {}},
        {"a field typed back",
         [&](MergeFixture& f) {
             f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "de", 1));
             // The code was "it" when loaded, so the two edits cancel out although both are still
             // in the history. The message edit after them gives the journal something to hold,
             // and the header can be seen to be unset in it.
             f.t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageCode, "it", 2));
             f.t.Edit(edit(0, "Uno!"));
         },
         {{"1", "Uno!"}},
         {}},
        {"undone past a save",
         [&](MergeFixture& f) {
             f.t.Edit(edit(0, "Uno!"));
             f.Save();
             // The saved file now says "Uno!" while the document is back at "Uno". The old text is
             // therefore the unsaved change and has to be journaled.
             f.t.Undo();
         },
         {{"1", "Uno"}},
         {}},
        {"undone past a save, then a new edit cuts the save off",
         [&](MergeFixture& f) {
             f.t.Edit(edit(0, "Uno!"));
             f.Save();
             f.t.Undo();
             // A new edit after an undo discards what could be redone, and the saved state goes
             // with it. The undo history no longer leads to that state, yet message 1 still
             // differs from the file and must be reported beside message 2.
             f.t.Edit(edit(1, "Due!"));
         },
         {{"1", "Uno"}, {"2", "Due!"}},
         {}},
        {"redone past a save and undone back to it",
         [&](MergeFixture& f) {
             f.t.Edit(edit(0, "Uno!"));
             f.t.Edit(edit(1, "Due!"));
             f.t.Undo();
             f.Save();
             f.t.Redo();
             // The save was made with "Uno!" and "Due", and this undo returns to just that state.
             // Neither message may be listed, which leaves only the charset edited next.
             f.t.Undo();
             f.t.Edit(TranslationEdit::HeaderField(THeaderField::Charset, "utf-8", 1));
         },
         {},
         {std::nullopt, std::nullopt, "utf-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, "Language=\"en\"\r\n1=\"One\"\r\n2=\"Two\"\r\n3=\"Three\"\r\n");
        f.Merge("Language=\"it\"\r\n1=\"Uno\"\r\n2=\"Due\"\r\n3=\"Tre\"\r\n");
        c.steps(f);
        const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
        if (c.texts.empty() && c.headers == decltype(c.headers){}) {
            EXPECT_FALSE(journal);
            continue;
        }
        ASSERT_TRUE(journal);
        EXPECT_EQ(Texts(*journal), c.texts);
        EXPECT_EQ(journal->headers, c.headers);
        // The table sets at most one header field in a case, so the fields add 0 or 1 to the
        // number of texts.
        EXPECT_EQ(journal->ChangeCount(), c.texts.size() + (c.headers == decltype(c.headers){} ? 0 : 1));
    }
}

TEST(RecoveryJournal, AppliesAsOneUndoableEditAndReturnsWhatHasNoPlace)
{
    // Key 1 occurs in both sections, 2 and 3 only in [B]. An entry for key 1 therefore needs its
    // section to be placed, while one for key 2 can be found by the key alone.
    const std::string reference = "[A]\r\n1=\"a\"\r\n[B]\r\n1=\"b\"\r\n2=\"Two\"\r\n3=\"Three\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge("Language=\"de\"\r\n[A]\r\n1=\"x\"\r\n[B]\r\n1=\"y\"\r\n2=\"Due\"\r\n3=\"Tre\"\r\n");
    RecoveryJournal journal;
    journal.customPath = f.t.CustomPath();
    journal.headers = {std::nullopt, "Italiano", std::nullopt};
    journal.messages = {{"1", std::string("B"), "y!"}, {"2", std::nullopt, "Due!"}, {"99", std::nullopt, "gone"}};
    // The pending text is for the same message as a stored one, to show which of the two wins.
    journal.pending = RecoveryJournal::Message{"2", std::nullopt, "Due!!"};
    const std::vector<RecoveryJournal::Message> unplaced = ApplyJournal(f.t, journal);
    ASSERT_EQ(unplaced.size(), 1u);
    // Key 99 is in neither section. The entry is handed back to the caller instead of being
    // dropped, and the others are applied all the same.
    EXPECT_EQ(unplaced.front().key, "99");
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(0)->Text, "x");  // [A] 1 untouched
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(1)->Text, "y!");
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(2)->Text, "Due!!") << "the pending text stands over the stored one";
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(2)->Status, msModified);
    // A message the journal does not name keeps the status the merge gave it, so recovery does not
    // mark the whole file as modified.
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(3)->Status, msDone);
    EXPECT_EQ(f.t.LanguageCode(), "de") << "a field the journal does not hold stays";
    EXPECT_EQ(f.t.LanguageName(), "Italiano");
    EXPECT_TRUE(f.t.Unsaved());
    // A single undo takes the recovery back. Message 2 goes straight to "Due" without stopping at
    // the stored "Due!", so the pending text is no separate step.
    ASSERT_NE(f.t.Undo(), nullptr);
    EXPECT_EQ(f.t.LST_MsgUtente().Objects(2)->Text, "Due");
}

TEST(RecoveryJournal, AnEditAboveTheFirstSectionComesBackToItsPlace)
{
    // Key 1 stands above the first section and in [A]: the first one has no
    // section name to go by, yet must be found again.
    const std::string reference = "1=\"top\"\r\n[A]\r\n1=\"a\"\r\n";
    MergeFixture f(fkLng, idNumeric, reference);
    f.Merge(reference);
    // Looked up instead of written as a number, because the merge settles the order of the
    // entries.
    const int above = f.t.PositionOfKey("1", std::string());
    ASSERT_GE(above, 0) << "the entry above the first section";
    f.t.Edit(TranslationEdit::MessageText(above, "oben"));
    const std::optional<RecoveryJournal> journal = CollectJournal(f.t);
    ASSERT_TRUE(journal);
    // A second document from the same contents stands for the program started again. The same
    // input gives the same order, so the position found in the first document can be used here as
    // well.
    MergeFixture again(fkLng, idNumeric, reference);
    again.Merge(reference);
    EXPECT_TRUE(ApplyJournal(again.t, *journal).empty());
    EXPECT_EQ(again.t.LST_MsgUtente().Objects(above)->Text, "oben");
}

TEST(RecoveryJournal, WhatHasNoPlaceIsKeptAsideInAFileOfItsOwn)
{
    testing::TempDir folder;
    RecoveryJournal journal;
    journal.customPath = "/somewhere/it.lng";
    journal.fileKind = fkLng;
    journal.messages = {{"99", std::nullopt, "gone"}};
    // The journal supplies the path and kind of the file the texts belong to; the last argument
    // says which messages are kept.
    const std::string first = SetUnplacedAside(folder.path(), journal, journal.messages);
    const std::string second = SetUnplacedAside(folder.path(), journal, {{"98", std::nullopt, "also gone"}});
    EXPECT_NE(first, second) << "a second one in the same second takes a name of its own";
    EXPECT_NE(first.find(".unplaced-"), std::string::npos) << first;
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    // The mask leaves only the permission bits: reading and writing for the owner, nothing for
    // group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::optional<RecoveryJournal> back = ReadJournal(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->customPath, journal.customPath);
    // Read after the second file was written, so this also shows that the first one was not
    // overwritten.
    EXPECT_EQ(Texts(*back), (std::map<std::string, std::string>{{"99", "gone"}}));
}

// Without $HOME and $XDG_STATE_HOME the user database names the home
// folder; a shared folder such as /tmp is never taken.
TEST(RecoveryJournal, TheFolderIsInTheUsersHomeEvenWithoutHome)
{
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"HOME", std::nullopt}, {"XDG_STATE_HOME", std::nullopt}};
    for (Saved& variable : saved) {
        // The value is copied into a string before the variable is unset, since the pointer from
        // getenv need not stay valid after that.
        if (const char* value = std::getenv(variable.name))
            variable.value = value;
        ::unsetenv(variable.name);
    }
    // Asked while both variables are unset. They are put back before the first assertion, because
    // a failing ASSERT leaves the test at once and later tests in the process would run without
    // them.
    const std::string folder = RecoveryFolder();
    for (const Saved& variable : saved)
        if (variable.value)
            ::setenv(variable.name, variable.value->c_str(), 1);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_TRUE(user && user->pw_dir);
    EXPECT_EQ(folder, std::string(user->pw_dir) + "/.local/state/glossator/recovery");
}

// Keeps a document of many messages together with a writer that hears of its edits. A test edits
// through f, calls Write, and then compares the file with the document.
class JournalWriting : public ::testing::Test {
public:
    // Large enough that a journal of all messages dwarfs the line for a single one, which the size
    // comparisons rely on.
    static constexpr int kMessages = 3000;

    void SetUp() override
    {
        std::string reference;
        std::string custom;
        for (int key = 1; key <= kMessages; ++key) {
            reference += std::to_string(key) + "=\"Message number " + std::to_string(key) + "\"\r\n";
            custom += std::to_string(key) + "=\"Messaggio numero " + std::to_string(key) + "\"\r\n";
        }
        f = std::make_unique<MergeFixture>(fkLng, idNumeric, reference);
        f->Merge(custom);
        writer = std::make_unique<JournalWriter>(folder.path(), f->t.CustomPath());
        forward = std::make_unique<ForwardToWriter>(*writer);
        // Registered after the merge, so that the writer hears only of the edits a test makes.
        f->t.AddListener(forward.get());
    }

    // The forwarder is destroyed before the document, so it has to be taken off the list first;
    // otherwise the document would keep a pointer to an object that is gone.
    void TearDown() override { f->t.RemoveListener(forward.get()); }

    void ReplaceAll()
    {
        std::vector<TranslationEdit::NewText> texts;
        for (int position = 0; position < kMessages; ++position)
            texts.push_back({position, "Messaggio " + std::to_string(position) + " sostituito"});
        // One edit for all messages, so a single Undo takes back the whole replacement.
        f->t.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
    }

    // What the file says is what the document would lose.
    void ExpectFileHoldsTheUnsavedState(const std::optional<PendingText>& pending = std::nullopt)
    {
        // Collected afresh from the document and not through the writer, so a change the writer
        // missed shows up as a difference.
        const std::optional<RecoveryJournal> expected = CollectJournal(f->t, pending);
        const std::optional<RecoveryJournal> read = ReadJournal(writer->Path());
        // A failing ASSERT leaves only this helper, and the calling test goes on. If neither side
        // has a journal, there is nothing more to compare.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (!expected)
            return;
        EXPECT_EQ(Texts(*read), Texts(*expected));
        EXPECT_EQ(read->headers, expected->headers);
        EXPECT_EQ(read->ignoredWords, expected->ignoredWords);
        EXPECT_EQ(read->pending.has_value(), expected->pending.has_value());
        if (expected->pending) {
            EXPECT_EQ(read->pending->text, expected->pending->text);
        }
    }

    // Members are destroyed in reverse order, so the folder goes last, after the writer and the
    // document that use paths in it.
    testing::TempDir folder;
    std::unique_ptr<MergeFixture> f;
    std::unique_ptr<JournalWriter> writer;
    std::unique_ptr<ForwardToWriter> forward;
};

// A Replace All writes the journal whole; a single edit after it, and its
// undo, append a line of their own size.
TEST_F(JournalWriting, AnEditAfterALargeOneCostsWhatItChanged)
{
    ReplaceAll();
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Whole);
    const std::uint64_t whole = writer->LastBytes();
    ExpectFileHoldsTheUnsavedState();

    f->t.Edit(TranslationEdit::MessageText(5, "Solo questo"));
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Appended);
    // A line must be smaller than a hundredth of the whole. Each replaced text has at least 22
    // characters, so 3000 of them make the whole at least 66,000 bytes.
    EXPECT_LT(writer->LastBytes() * 100, whole);
    ExpectFileHoldsTheUnsavedState();

    // Message 5 still differs from the loaded file after this undo. The new line has to carry
    // "Messaggio 5 sostituito" and must not withdraw the message.
    f->t.Undo();  // back to the Replace All's text
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Appended);
    EXPECT_LT(writer->LastBytes() * 100, whole);
    ExpectFileHoldsTheUnsavedState();

    f->t.Edit(TranslationEdit::HeaderField(THeaderField::LanguageName, "Italiano", 1));
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Appended);
    ExpectFileHoldsTheUnsavedState();

    // The first undo takes back the language name, the second the replacement of all texts. There
    // is no Write between them, so the writer has to cope with several changes at once.
    f->t.Undo();
    f->t.Undo();  // the Replace All: nothing is unsaved
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Removed);
    EXPECT_FALSE(ReadJournal(writer->Path()));

    // The journal file is gone at this point, so the redone replacement has to reach a new one
    // complete.
    f->t.Redo();
    writer->Write(f->t);
    ExpectFileHoldsTheUnsavedState();
}

TEST_F(JournalWriting, AppendedLinesThatOutgrowTheWholeAreWrittenWholeAgain)
{
    f->t.Edit(TranslationEdit::MessageText(0, "Uno"));
    writer->Write(f->t);
    bool wroteWhole = false;
    // Each edit appends a long line; together they soon outgrow the small whole.
    for (int round = 0; round < 200 && !wroteWhole; ++round) {
        // The positions run from 1 to 7 and start over, so at most eight messages ever differ. The
        // letter changes with each round: position 1 gets a's in round 0 and h's in round 7, so
        // each round is a real edit.
        f->t.Edit(TranslationEdit::MessageText(1 + round % 7, std::string(4000, static_cast<char>('a' + round % 26))));
        writer->Write(f->t);
        wroteWhole = writer->Last() == JournalWriter::LastWrite::Whole;
        ExpectFileHoldsTheUnsavedState();
    }
    EXPECT_TRUE(wroteWhole);
    // Eight messages of up to 4000 characters fit in 40,000 bytes with room for the JSON around
    // them. Lines that only piled up for 200 rounds would reach 800,000.
    EXPECT_LT(ReadBytes(writer->Path()).size(), 8u * 5000u);
}

TEST_F(JournalWriting, TheMemosPendingTextIsJournaledWithoutAnEdit)
{
    const PendingText typed{7, "Messaggio scritto a met"};
    // The result tells whether the pending text changed, so the same text given a second time
    // yields false.
    EXPECT_TRUE(writer->SetPending(typed));
    EXPECT_FALSE(writer->SetPending(typed));
    writer->Write(f->t);
    ExpectFileHoldsTheUnsavedState(typed);
    const std::optional<RecoveryJournal> journal = ReadJournal(writer->Path());
    ASSERT_TRUE(journal && journal->pending);
    // Position 7 is key 8. The journal names messages by key, so that they can be found in a
    // document loaded later.
    EXPECT_EQ(journal->pending->key, "8");
    EXPECT_EQ(journal->ChangeCount(), 1u);

    // Stored with Enter: an edit, and nothing pending.
    f->t.Edit(TranslationEdit::MessageText(7, typed.text));
    // The pending text must be cleared once it is stored. ApplyJournal lets a pending text win
    // over a stored one, so a stale one left here would hide later edits of that message.
    writer->SetPending(std::nullopt);
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Appended);
    ExpectFileHoldsTheUnsavedState();

    f->t.Undo();
    // The only edit is undone and nothing is pending any more, so the file has to go.
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Removed);
}

// "Ignore in this file" is an edit like any: a crash after it loses nothing.
TEST_F(JournalWriting, WordsIgnoredSinceTheSaveAreJournaledAndComeBack)
{
    f->t.Edit(TranslationEdit::MessageText(3, "Messaggio con Glossatore"));
    // Written before the word is ignored, so that the next Write has nothing but the word to add.
    writer->Write(f->t);
    f->t.Edit(TranslationEdit::IgnoreWord("Glossatore"));
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Appended) << "the word alone is a change";
    ExpectFileHoldsTheUnsavedState();
    const std::optional<RecoveryJournal> journal = ReadJournal(writer->Path());
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->ignoredWords, std::vector<std::string>({"Glossatore"}));
    EXPECT_EQ(journal->ChangeCount(), 2u);

    // Recovered into the file as it was saved: the text and the word.
    MergeFixture again(fkLng, idNumeric, std::string(f->t.LST_FileOriginale().Content()));
    // Builds the custom text as SetUp did. Nothing was saved in between, so this is the state a
    // recovery would start from.
    std::string custom;
    for (int key = 1; key <= kMessages; ++key)
        custom += std::to_string(key) + "=\"Messaggio numero " + std::to_string(key) + "\"\r\n";
    again.Merge(custom);
    EXPECT_TRUE(ApplyJournal(again.t, *journal).empty());
    EXPECT_TRUE(again.t.IgnoredWords().contains("Glossatore"));
    EXPECT_EQ(again.t.LST_MsgUtente().Objects(3)->Text, "Messaggio con Glossatore");

    // Taken back: the journal says no word any more; all undone, no journal.
    f->t.Undo();
    writer->Write(f->t);
    ExpectFileHoldsTheUnsavedState();
    // An earlier line names the word, so taking it back must reach the file too. If lines could
    // only add words, Glossatore would return at the next recovery.
    EXPECT_TRUE(ReadJournal(writer->Path())->ignoredWords.empty());
    f->t.Undo();
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Removed);
}

TEST_F(JournalWriting, TheFileIsTheUsersOwnAndARemovedOneIsWrittenWholeAgain)
{
    // With an empty mask the file gets exactly the mode it was created with. A strict mask could
    // hide a mode that is too wide. The old mask is restored before any assertion can leave the
    // test.
    const mode_t mask = ::umask(0);
    f->t.Edit(TranslationEdit::MessageText(0, "Uno"));
    writer->Write(f->t);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(writer->Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The file disappears without the writer being told. A change line alone would have no base to
    // apply to, so the next write must be whole and hold "Uno" as well as "Due".
    std::remove(writer->Path().c_str());
    f->t.Edit(TranslationEdit::MessageText(1, "Due"));
    writer->Write(f->t);
    EXPECT_EQ(writer->Last(), JournalWriter::LastWrite::Whole);
    ExpectFileHoldsTheUnsavedState();
}

}  // namespace
}  // namespace glossator
