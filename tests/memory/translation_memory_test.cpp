/*
 * Checks the translation memory on real database files: what counts as the same segment, which
 * languages a lookup takes in, how matches are ranked and cut off, and what a text search finds.
 * Each test fills a memory in its own temporary folder and then compares the order as well as the
 * content of the results. Exact and fuzzy lookups go by the source text and carry a score, while
 * the concordance looks into sources and targets alike and puts the newest first.
 */
#include "memory/translation_memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "memory/segment_similarity.h"
#include "memory_test_support.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::Segment;
using testing::TargetsOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TranslationMemory, SqliteHasTheFullTextIndex)
{
    // Asks the linked SQLite library itself, without the memory class, so that a build lacking
    // FTS5 shows up here under its own message.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE VIRTUAL TABLE t USING fts5(x)", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(TranslationMemory, AddingAgainUpdatesInsteadOfDuplicating)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    // Three of the five are counted: a segment with an empty source or an empty target is not
    // stored.
    EXPECT_EQ(memory.Add({Segment("Yes", "Ja", "de-DE", "Yes", "German.isl", 100),
                          Segment("Yes", "Ja", "de-DE", "Yes2", "German.isl", 100),
                          Segment("No", "Nein", "de-DE", "No", "German.isl", 100), Segment("", "leer"),
                          Segment("empty", "")}),
              3u);
    // The first differs from a stored segment only in its time, so it updates that one and is not
    // counted. The second has another target and becomes a new segment: 3 + 1 = 4 in all.
    EXPECT_EQ(memory.Add({Segment("Yes", "Ja", "de-DE", "Yes", "German.isl", 200),
                          Segment("Yes", "Jawohl", "de-DE", "Yes", "German.isl", 200)}),
              1u);
    EXPECT_EQ(memory.SegmentCount(), 4);
    // The two targets under key Yes and the one under Yes2 match; the third argument only ranks
    // them and filters nothing out.
    const auto exact = memory.Exact("Yes", "de", "Yes");
    ASSERT_EQ(exact.size(), 3u);
    // Same key first, and of those the newest.
    EXPECT_EQ(exact[0].segment.key, "Yes");
    EXPECT_EQ(exact[0].segment.created, 200);
    EXPECT_EQ(exact[2].segment.key, "Yes2");
    for (const auto& match : exact)
        EXPECT_EQ(match.score, 100);
}

TEST(TranslationMemory, SuggestionsComeOnlyInTheTranslationsLanguage)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    memory.Add({Segment("Cancel", "Abbrechen", "de-DE"), Segment("Cancel", "Abbrechen (AT)", "de-AT"),
                Segment("Cancel", "Annuler", "fr-FR"), Segment("Cancel", "Annulla", "it")});
    // A general tag takes in its regional forms, and letter case does not matter. The targets are
    // listed in sorted order to suit the comparison below.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"de", {"Abbrechen", "Abbrechen (AT)"}},
        {"de-AT", {"Abbrechen (AT)"}},
        {"DE-de", {"Abbrechen"}},
        {"fr", {"Annuler"}},
        {"it-IT", {}},  // a more specific tag does not take in the general one
        {"dsb", {}},
    };
    for (const auto& [language, targets] : cases) {
        auto found = TargetsOf(memory.Exact("Cancel", language));
        // The order among equal matches is not what is tested here.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, targets) << language;
    }
    // An empty language sets no limit, so all four translations come back.
    EXPECT_EQ(memory.Exact("Cancel", "").size(), 4u);
}

TEST(TranslationMemory, FuzzyMatchesBestFirstAtLeastSeventyPercent)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    // Program is added before Drive, so the order of adding cannot explain why Drive comes first
    // below.
    memory.Add({
        Segment("Select the destination folder for the files.", "Zielordner der Dateien wählen.", "de-DE", "Dir"),
        Segment("Select the program folder for the files.", "Programmordner der Dateien wählen.", "de-DE", "Program"),
        Segment("Select the destination drive for the files.", "Ziellaufwerk der Dateien wählen.", "de-DE", "Drive"),
        Segment("Select the start menu folder.", "Startmenü-Ordner wählen.", "de-DE", "Menu"),
        Segment("The installation is complete.", "Die Installation ist fertig.", "de-DE", "Done"),
        Segment("Select the destination folder for the fonts!", "Choisir le dossier des polices !", "fr-FR", "Fonts"),
    });
    // The query has eight words, counting the period. One change leaves 7/8 = 87.5, cut to 87, and
    // two leave 75. The menu text shares only four words with it, at most 50, and drops out. The
    // French text would reach 87 too, but it is in another language.
    const auto matches = memory.Suggestions("Select the destination folder for the fonts.", "de", "Drive");
    // 7 of 8 words, then 6 of 8 twice: the key asked for comes first among equals.
    EXPECT_THAT(TargetsOf(matches), ElementsAre("Zielordner der Dateien wählen.", "Ziellaufwerk der Dateien wählen.",
                                                "Programmordner der Dateien wählen."));
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].score, 87);
    EXPECT_EQ(matches[1].score, 75);
    EXPECT_EQ(matches[2].score, 75);

    // Now the first segment is identical, and the program and drive texts are each one word of
    // eight away, so both score 87. Only the first of these equals is checked.
    const auto exactFirst = memory.Suggestions("Select the destination folder for the files.", "de", "");
    ASSERT_EQ(exactFirst.size(), 3u);
    EXPECT_EQ(exactFirst[0].score, 100);
    EXPECT_EQ(exactFirst[0].segment.target, "Zielordner der Dateien wählen.");
    EXPECT_EQ(exactFirst[1].score, 87);

    EXPECT_THAT(memory.Suggestions("Restart the computer now?", "de", ""), IsEmpty());
    // A single word that occurs in several sources is not enough: the shortest of those has six
    // words, which gives 16 at most.
    EXPECT_THAT(memory.Suggestions("Select", "de", ""), IsEmpty());
}

TEST(TranslationMemory, AtMostFiveSuggestions)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    std::vector<MemorySegment> segments;
    // Each source differs from the query in one word of nine, the number, and scores 88. All
    // twelve would qualify, so only the limit can cut the list.
    for (int i = 0; i < 12; ++i)
        segments.push_back(Segment("Please wait while Setup copies file " + std::to_string(i) + " now.",
                                   "Bitte warten " + std::to_string(i)));
    memory.Add(segments);
    const auto matches = memory.Suggestions("Please wait while Setup copies file 99 now.", "de", "");
    EXPECT_EQ(matches.size(), 5u);
    EXPECT_EQ(memory.Suggestions("Please wait while Setup copies file 99 now.", "de", "", 2).size(), 2u);
}

TEST(TranslationMemory, ConcordanceFindsWordsInSourcesAndTargets)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("memory.sqlite"));
    memory.Add({
        Segment("Select the destination folder.", "Wählen Sie den Ordner aus.", "de-DE", "A", "German.isl", 1),
        Segment("The folder already exists.", "Der Ordner existiert bereits.", "de-DE", "B", "German.isl", 2),
        Segment("Folders of the program", "Ordners des Programms", "de-DE", "C", "German.isl", 3),
        Segment("Browse for a folder", "Sélectionner un dossier", "fr-FR", "D", "French.isl", 4),
        Segment("Install now", "Jetzt installieren", "de-DE", "E", "German.isl", 5),
        Segment("Select the destination directory.", "Zielordner wählen", "de-DE", "F", "German.isl", 6),
        Segment("File", "\xE6\x96\x87\xE4\xBB\xB6", "zh-CN", "G", "Chinese.isl", 7),  // 文件
        Segment("100% done", "100 % fertig", "de-DE", "H", "German.isl", 8),
    });
    // The search ignores letter case and finds the text inside longer words such as Zielordner.
    // The results run from time 6 down to 1.
    EXPECT_THAT(TargetsOf(memory.Concordance("ordner", "de")),
                ElementsAre("Zielordner wählen", "Ordners des Programms", "Der Ordner existiert bereits.",
                            "Wählen Sie den Ordner aus."));
    // The French segment matches through its source alone. The newest Zielordner segment is
    // missing because its source says directory.
    EXPECT_THAT(TargetsOf(memory.Concordance("folder", "")),
                ElementsAre("Sélectionner un dossier", "Ordners des Programms", "Der Ordner existiert bereits.",
                            "Wählen Sie den Ordner aus."));
    EXPECT_THAT(TargetsOf(memory.Concordance("already exists", "de")), ElementsAre("Der Ordner existiert bereits."));
    // Several words are searched for as one phrase, so their order counts.
    EXPECT_THAT(TargetsOf(memory.Concordance("exists already", "de")), IsEmpty());
    EXPECT_THAT(TargetsOf(memory.Concordance("Wählen", "de-DE")),
                ElementsAre("Zielordner wählen", "Wählen Sie den Ordner aus."));
    // Quotes, OR and the star have a meaning in FTS5 queries; here they have to be looked for as
    // plain text.
    EXPECT_THAT(TargetsOf(memory.Concordance("\"quoted\" OR *", "de")), IsEmpty());
    EXPECT_THAT(TargetsOf(memory.Concordance("...", "de")), IsEmpty());
    // Shorter than the index's trigrams.
    EXPECT_THAT(TargetsOf(memory.Concordance("\xE6\x96\x87\xE4\xBB\xB6", "zh")), ElementsAre("\xE6\x96\x87\xE4\xBB\xB6"));
    // Also two characters long, and found through the source 100% done, since the target has a
    // blank before the percent sign.
    EXPECT_THAT(TargetsOf(memory.Concordance("0%", "")), ElementsAre("100 % fertig"));
    // A search for blanks alone gives nothing, although nearly every stored text contains one.
    EXPECT_THAT(TargetsOf(memory.Concordance(" ", "")), IsEmpty());
    EXPECT_EQ(memory.Concordance("folder", "", 2).size(), 2u);
}

TEST(TranslationMemory, EveryTextComesBackAsStored)
{
    testing::TempDir dir;
    const std::string path = dir.File("memory.sqlite");
    const std::vector<MemorySegment> segments = {
        Segment("Line one%nLine two", "Zeile eins%nZeile zwei", "de-DE", "Lines", "German.isl", 1700000000),
        Segment("\xE2\x80\x9CQuoted\xE2\x80\x9D & <tagged>", "\xC2\xAB" "Zitiert\xC2\xBB & <markiert>", "de-DE",
                "[Section] 001", "sub/German.lng", 1700000001),
    };
    // The temporary object is gone at the end of the statement, so the next one has to read
    // everything from the file and not from memory.
    TranslationMemory(path).Add(segments);
    std::vector<MemorySegment> read;
    TranslationMemory(path).ForEachSegment([&](const MemorySegment& s) { read.push_back(s); });
    EXPECT_EQ(read, segments);
}

}  // namespace
}  // namespace glossator
