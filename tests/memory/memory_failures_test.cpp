/*
 * Checks what the translation memory does when its file is missing, locked, damaged, foreign or
 * read-only. FailureOf runs a call and turns a MemoryError into its reason, so each test can state
 * which reason it expects, or that there is none. The locked and foreign cases use SQLite directly
 * to play the other program. Throughout, reading goes on where the file allows it, and a refused
 * write leaves the stored data as it was.
 */
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "memory/memory_error.h"
#include "memory/translation_memory.h"
#include "memory_test_support.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::Segment;

// The reason a call fails for, or nothing when it does not.
template <typename Call>
std::optional<MemoryError::Reason> FailureOf(Call call)
{
    // Only MemoryError is caught. Any other exception goes on to GoogleTest and fails the test
    // there. Each caught message must also mention the translation memory, whatever the reason.
    try {
        call();
    } catch (const MemoryError& error) {
        EXPECT_NE(std::string(error.what()).find("translation memory"), std::string::npos) << error.what();
        return error.Why();
    }
    return std::nullopt;
}

TEST(MemoryFailures, AMissingFileIsAnEmptyMemoryCreatedOnFirstWrite)
{
    testing::TempDir dir;
    const std::string path = dir.File("deep/er/memory.sqlite");
    TranslationMemory memory(path);
    // Check has to accept a missing file, since that is the normal state before the first write.
    memory.Check();
    EXPECT_TRUE(memory.Exact("Yes", "de").empty());
    EXPECT_TRUE(memory.Suggestions("Yes", "de").empty());
    EXPECT_TRUE(memory.Concordance("Yes", "de").empty());
    EXPECT_EQ(memory.SegmentCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading created the file";

    memory.Add({Segment("Yes", "Ja")});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(TranslationMemory(path).Exact("Yes", "de").size(), 1u);
}

TEST(MemoryFailures, ALockedMemoryStillReadsAndRefusesToWrite)
{
    testing::TempDir dir;
    const std::string path = dir.File("memory.sqlite");
    TranslationMemory(path).Add({Segment("Yes", "Ja")});

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the transaction stays open until the
    // rollback below. The insert names a table and column of the memory's own schema, so a change
    // there makes this step fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO sources(text) VALUES('x')", nullptr, nullptr, nullptr),
              SQLITE_OK);

    TranslationMemory memory(path, 50);
    EXPECT_EQ(memory.Exact("Yes", "de").size(), 1u) << "a writer blocked a reader";
    EXPECT_EQ(FailureOf([&] { memory.Add({Segment("No", "Nein")}); }), MemoryError::Reason::Locked);

    // The rollback drops the inserted row and frees the lock. The same memory object must then be
    // able to write without being opened again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(memory.Add({Segment("No", "Nein")}), 1u) << "the memory stays usable once free";
}

TEST(MemoryFailures, ADamagedFileIsReportedAndKept)
{
    testing::TempDir dir;
    // The file starts with plain text instead of the SQLite header, so it cannot be opened as a
    // database.
    const std::string garbage(5000, '\x5a');
    const std::string path = dir.Write("memory.sqlite", "not a database " + garbage);
    // Each call opens its own memory, so checking, reading and writing each have to find the
    // damage for themselves.
    EXPECT_EQ(FailureOf([&] { TranslationMemory(path).Check(); }), MemoryError::Reason::Damaged);
    EXPECT_EQ(FailureOf([&] { TranslationMemory(path).Exact("Yes", "de"); }), MemoryError::Reason::Damaged);
    EXPECT_EQ(FailureOf([&] { TranslationMemory(path).Add({Segment("Yes", "Ja")}); }),
              MemoryError::Reason::Damaged);
    EXPECT_EQ(testing::ReadBytes(path), "not a database " + garbage) << "the damaged file was changed";

    // A database of another program is not taken over either.
    const std::string foreign = dir.File("other.sqlite");
    // This is a sound SQLite file with a table the memory does not know. The reason is therefore
    // Other and not Damaged.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(FailureOf([&] { TranslationMemory(foreign).Add({Segment("Yes", "Ja")}); }),
              MemoryError::Reason::Other);
}

TEST(MemoryFailures, AReadOnlyMemoryReadsAndRefusesToWrite)
{
    testing::TempDir dir;
    const std::string path = dir.File("memory.sqlite");
    TranslationMemory(path).Add({Segment("Yes", "Ja")});
    ::chmod(path.c_str(), 0444);
    // The mode bits do not stop root, for whom the write below would succeed and fail the test.
    if (::access(path.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes read-only files anyway (root)";
    TranslationMemory memory(path);
    EXPECT_EQ(memory.Exact("Yes", "de").size(), 1u);
    EXPECT_EQ(FailureOf([&] { memory.Add({Segment("No", "Nein")}); }), MemoryError::Reason::ReadOnly);
}

}  // namespace
}  // namespace glossator
