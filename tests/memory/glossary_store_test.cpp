/*
 * Checks the glossary kept in the same SQLite file as the translation memory. A GlossaryStore
 * works through a TranslationMemory, so each test opens a memory on a temporary path, puts a store
 * on it and reads back what was written, in places through a second memory on the same file. The
 * tests fix when the file comes into being, how terms of broader and narrower languages combine,
 * how one term is changed, and what a read-only file still allows.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "memory/glossary_store.h"
#include "memory/memory_error.h"
#include "memory/translation_memory.h"
#include "memory_test_support.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::Segment;

std::vector<std::string> TermNames(const std::vector<GlossaryTerm>& terms)
{
    std::vector<std::string> names;
    for (const GlossaryTerm& term : terms)
        names.push_back(term.term);
    return names;
}

TEST(GlossaryStore, AMissingMemoryHasNoGlossaryUntilATermIsStored)
{
    testing::TempDir dir;
    // The folder "sub" does not exist yet either, so the first write has to create it along with
    // the file.
    const std::string path = dir.File("sub/memory.sqlite");
    TranslationMemory memory(path);
    GlossaryStore store(memory);
    EXPECT_TRUE(store.Terms("de").empty());
    // Removing from a missing memory reports that nothing was removed. It must neither fail nor
    // create the file.
    EXPECT_FALSE(store.Remove("de", "folder"));
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading created the file";

    const std::vector<GlossaryTerm> terms = {
        {"folder", {"Ordner", "Ordners", "Ordnern"}, "the place files are in", false},
        {"[name]", {"[name]"}, "", true},
    };
    // Put returns how many terms are new: two here, and zero further down where it only replaces
    // one.
    EXPECT_EQ(store.Put("de", terms), 2u);

    // Another connection sees it; the memory in the same file still works.
    TranslationMemory again(path);
    EXPECT_EQ(GlossaryStore(again).Terms("de"), terms);
    EXPECT_EQ(again.Add({Segment("Yes", "Ja")}), 1u);
    EXPECT_EQ(again.Exact("Yes", "de").size(), 1u);
}

TEST(GlossaryStore, AGlossaryBesideSegmentsKeepsThem)
{
    testing::TempDir dir;
    const std::string path = dir.File("memory.sqlite");
    // This memory is a temporary that ends with the statement, so the glossary is then added to an
    // existing file through a fresh one.
    TranslationMemory(path).Add({Segment("Select the folder.", "Ordner w\xC3\xA4hlen.")});
    TranslationMemory memory(path);
    GlossaryStore(memory).Put("de-DE", {{"folder", {"Ordner"}, "", false}});
    EXPECT_EQ(memory.SegmentCount(), 1);
    EXPECT_EQ(TranslationMemory(path).Exact("Select the folder.", "de").size(), 1u);
    EXPECT_EQ(GlossaryStore(memory).Terms("de-DE").size(), 1u);
}

// The glossary for "de" serves German of Germany and Austria; one decided for
// de-AT overrides it there; a term is one term whatever its letter case.
TEST(GlossaryStore, TermsApplyToMoreSpecificLanguagesMostSpecificFirst)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    GlossaryStore store(memory);
    store.Put("de", {{"folder", {"Ordner"}, "", false}, {"file", {"Datei"}, "", false}});
    // "Folder" and "folder" are the same term, so for de-AT this entry hides the one stored under
    // "de".
    store.Put("de-AT", {{"Folder", {"Verzeichnis"}, "", false}});
    store.Put("fr", {{"folder", {"dossier"}, "", false}});

    // Of the three German entries two remain: "Folder" from de-AT comes first, then "file" from
    // "de". Entries also tells which language each term was stored under, which Terms does not.
    const std::vector<StoredTerm> austrian = store.Entries("de-AT");
    ASSERT_EQ(austrian.size(), 2u);
    EXPECT_EQ(austrian[0].language, "de-AT");
    EXPECT_EQ(austrian[0].term.translations, std::vector<std::string>{"Verzeichnis"});
    EXPECT_EQ(austrian[1].language, "de");
    EXPECT_EQ(austrian[1].term.term, "file");

    // Nothing is stored under de-DE itself, so both terms come from "de", and the Austrian
    // decision does not reach it.
    EXPECT_EQ(TermNames(store.Terms("de-DE")), (std::vector<std::string>{"folder", "file"}));
    EXPECT_EQ(store.Terms("de-DE")[0].translations, std::vector<std::string>{"Ordner"});
    EXPECT_EQ(TermNames(store.Terms("de")), (std::vector<std::string>{"folder", "file"}))
        << "a broader language takes nothing of a narrower one";
    EXPECT_TRUE(store.Terms("it").empty());
    // An empty tag matches no glossary, not every one.
    EXPECT_TRUE(store.Terms("").empty());
}

TEST(GlossaryStore, PutReplaceAndRemoveChangeOneTerm)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    GlossaryStore store(memory);
    store.Put("de", {{"folder", {"Ordner"}, "", false}, {"file", {"Datei"}, "", false}});

    // Stored again: the new decision replaces the old, in its place.
    EXPECT_EQ(store.Put("de", {{"Folder", {"Verzeichnis", "Verzeichnisse"}, "older term", false}}), 0u);
    std::vector<GlossaryTerm> terms = store.Terms("de");
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0], (GlossaryTerm{"Folder", {"Verzeichnis", "Verzeichnisse"}, "older term", false}));

    // The editor renames a term.
    store.Replace("de", "file", {"files", {"Dateien"}, "", false});
    terms = store.Terms("de");
    EXPECT_EQ(TermNames(terms), (std::vector<std::string>{"Folder", "files"}));
    EXPECT_EQ(terms[1].translations, std::vector<std::string>{"Dateien"});

    // Removal ignores letter case as well. The second call finds nothing left and says so by
    // returning false.
    EXPECT_TRUE(store.Remove("de", "FOLDER"));
    EXPECT_FALSE(store.Remove("de", "folder"));
    EXPECT_EQ(TermNames(store.Terms("de")), std::vector<std::string>{"files"});
}

TEST(GlossaryStore, AReadOnlyMemoryReadsItsGlossaryAndRefusesToWrite)
{
    testing::TempDir dir;
    const std::string path = dir.File("memory.sqlite");
    {
        // The inner block ends the writing memory before the file is made read-only, so the
        // refusal below comes from a memory opened afterwards.
        TranslationMemory memory(path);
        GlossaryStore(memory).Put("de", {{"folder", {"Ordner"}, "", false}});
    }
    ::chmod(path.c_str(), 0444);
    // Root can write whatever the mode bits say. Put would then succeed, and the test would fail
    // for no fault of the store.
    if (::access(path.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes read-only files anyway (root)";
    TranslationMemory memory(path);
    GlossaryStore store(memory);
    EXPECT_EQ(store.Terms("de").size(), 1u);
    try {
        store.Put("de", {{"file", {"Datei"}, "", false}});
        FAIL() << "a read-only memory took a term";
    } catch (const MemoryError& error) {
        EXPECT_EQ(error.Why(), MemoryError::Reason::ReadOnly) << error.what();
    }
    // Removing is a write too, so it throws rather than returning false as it does for an unknown
    // term.
    EXPECT_THROW(store.Remove("de", "folder"), MemoryError);
    EXPECT_EQ(store.Terms("de").size(), 1u);
}

}  // namespace
}  // namespace glossator
