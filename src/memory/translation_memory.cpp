/*
 * Keeps translations in a SQLite file and finds them by equal source, by similar source or by a
 * piece of text. Calls open the file when first needed: OpenToRead does not create it and reports
 * whether the schema is there, while OpenToWrite creates what is missing. Both share db_ and
 * hasSchema_. Add fills the tables and their three indexes in one transaction, and the searches
 * depend on those indexes matching the tables. PairsOf serves both storing and searching, so a
 * change to its rules would no longer fit the pairs already stored.
 */
#include "memory/translation_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "memory/memory_error.h"
#include "memory/segment_similarity.h"
#include "memory/sqlite_connection.h"

namespace glossator {

namespace {

// Must equal the user_version set at the end of kSchema. OpenExisting refuses a file with a higher
// number and takes the schema as present only when the two are equal.
constexpr int kSchemaVersion = 1;

// Sources are stored once and indexed twice: by trigrams for the concordance,
// which so finds a word inside compounds too ("Ordner" in "Zielordner"), and
// by pairs of neighbouring words for fuzzy candidates. Pairs find similar
// sentences even when every single word is common, as in installer messages.
constexpr const char* kSchema = R"sql(
CREATE TABLE sources(id INTEGER PRIMARY KEY, text TEXT NOT NULL UNIQUE);
CREATE TABLE segments(
  id INTEGER PRIMARY KEY,
  source_id INTEGER NOT NULL REFERENCES sources(id),
  target TEXT NOT NULL,
  source_lang TEXT NOT NULL,
  target_lang TEXT NOT NULL,
  file TEXT NOT NULL,
  key TEXT NOT NULL,
  created INTEGER NOT NULL,
  UNIQUE(source_id, target, source_lang, target_lang, file, key));
CREATE TABLE source_pairs(pair INTEGER NOT NULL, source_id INTEGER NOT NULL,
  PRIMARY KEY(pair, source_id)) WITHOUT ROWID;
CREATE VIRTUAL TABLE source_words USING fts5(text, content='sources', content_rowid='id', tokenize='trigram');
CREATE VIRTUAL TABLE target_words USING fts5(target, content='segments', content_rowid='id', tokenize='trigram');
PRAGMA user_version = 1;
)sql";

// SegmentOfRow reads these by position, so both must change together. A query that uses them has
// to name sources s and segments g.
constexpr const char* kSegmentColumns =
    "s.text, g.target, g.source_lang, g.target_lang, g.file, g.key, g.created";

// A target language tag, or any when ?1 is empty; ?2 is the tag followed by "-%".
constexpr const char* kLanguageFilter =
    "(?1 = '' OR g.target_lang = ?1 COLLATE NOCASE OR g.target_lang LIKE ?2)";

// The strings are copied out of the row, so the segment outlives the next Step. A query with extra
// columns in front passes their number as first.
MemorySegment SegmentOfRow(const SqliteStatement& row, int first = 0)
{
    MemorySegment segment;
    segment.source = row.Text(first);
    segment.target = row.Text(first + 1);
    segment.sourceLanguage = row.Text(first + 2);
    segment.targetLanguage = row.Text(first + 3);
    segment.file = row.Text(first + 4);
    segment.key = row.Text(first + 5);
    segment.created = row.Integer(first + 6);
    return segment;
}

// For "de" the second parameter is "de-%", so the filter accepts "de" and "de-AT" but not "den".
// Asking for "de-AT" does not find plain "de". Queries that use the filter keep ?1 and ?2 for it
// and number their own from ?3.
void BindLanguage(SqliteStatement& statement, std::string_view language)
{
    std::string below(language);
    below += "-%";
    statement.Bind(1, language).Bind(2, below);
}

// FNV-1a: stable across builds, since the hashes are stored.
std::int64_t PairHash(std::string_view first, std::string_view second)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    };
    add(first);
    // Mixes in a separator between the words; without it "ab", "c" and "a", "bc" would give the
    // same hash.
    hash ^= 0x1f;
    hash *= 1099511628211ull;
    add(second);
    // SQLite integers are signed, so the hash is stored as the signed number with the same 64
    // bits.
    return static_cast<std::int64_t>(hash);
}

// Words that pair: letter case aside, without punctuation and access keys,
// which the score weighs but which say little about what a sentence is.
std::vector<std::int64_t> PairsOf(std::string_view source)
{
    std::vector<std::string> words;
    for (std::string& word : SimilarityWords(source)) {
        if (word[0] == '&')
            continue;
        // Drops single punctuation characters but keeps single letters and digits, and any byte
        // from 0x80 up.
        if (word.size() == 1 && !(std::isalnum(static_cast<unsigned char>(word[0])) ||
                                  static_cast<unsigned char>(word[0]) >= 0x80))
            continue;
        // Only ASCII letters are folded, independent of the locale, so stored hashes stay
        // comparable between machines.
        for (char& c : word)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        words.push_back(std::move(word));
    }
    std::vector<std::int64_t> pairs;
    // A single word has no neighbour, so it is paired with an empty one to stay findable. The
    // words "copy", "the", "files" give two pairs, copy-the and the-files; no words give no pairs.
    if (words.size() == 1)
        pairs.push_back(PairHash(words[0], {}));
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        pairs.push_back(PairHash(words[i], words[i + 1]));
    // Each pair is kept once, so a repeated phrase does not count twice when Suggestions counts
    // shared pairs.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

// A trigram query for text anywhere in a text, letter case aside.
std::string SubstringQuery(std::string_view text)
{
    // Inside quotes FTS5 takes operators such as AND or * as plain text. A quote in the text is
    // doubled: 5" disk becomes "5"" disk".
    std::string query = "\"";
    for (const char c : text) {
        if (c == '"')
            query += "\"\"";
        else
            query += c;
    }
    query += '"';
    return query;
}

// A LIKE pattern for text anywhere, for what is too short for trigrams.
std::string LikePattern(std::string_view text)
{
    // Wildcards in the text are escaped so they match themselves: 50% becomes %50\%%. The query
    // must declare the backslash with ESCAPE, as the scan in Concordance does.
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

std::size_t Characters(std::string_view text)
{
    // Counts UTF-8 characters by leaving out continuation bytes, which have the form 10xxxxxx:
    // "für" has 4 bytes and gives 3. Concordance needs characters, not bytes, to know whether the
    // trigram index can answer.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Best first; among equal scores the same key, then the newest, then by text for a stable order.
void Rank(std::vector<MemoryMatch>& matches, std::string_view key)
{
    // An empty key favours nobody. Matches equal in every respect compared here keep the order in
    // which the query gave them.
    std::stable_sort(matches.begin(), matches.end(), [&](const MemoryMatch& a, const MemoryMatch& b) {
        if (a.score != b.score)
            return a.score > b.score;
        const bool aSameKey = !key.empty() && a.segment.key == key;
        const bool bSameKey = !key.empty() && b.segment.key == key;
        if (aSameKey != bSameKey)
            return aSameKey;
        if (a.segment.created != b.segment.created)
            return a.segment.created > b.segment.created;
        return a.segment.target < b.segment.target;
    });
}

}  // namespace

// Does not touch the file; errors in opening it come from the first call that needs it.
TranslationMemory::TranslationMemory(std::string path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs)
{
}

TranslationMemory::~TranslationMemory() = default;

// Opens the file just for the errors this may throw. A file that does not exist yet passes.
void TranslationMemory::Check()
{
    OpenToRead();
}

// Both settings belong to the connection and are not stored in the file, so they are set after
// each open. The negative cache size counts in KiB: 32768 KiB are 32 MiB.
void TranslationMemory::Tune()
{
    // Under a write-ahead log NORMAL cannot corrupt the file; a crash may
    // only lose the last additions, which the next save adds again.
    db_->Execute("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32768");
}

void TranslationMemory::OpenExisting()
{
    db_ = std::make_unique<SqliteConnection>(path_, SqliteConnection::Mode::ReadWrite, busyTimeoutMs_);
    Tune();
    // The first read learns whether this is a database at all.
    SqliteStatement version(*db_, "PRAGMA user_version");
    version.Step();
    const std::int64_t number = version.Integer(0);
    if (number > kSchemaVersion)
        throw MemoryError(MemoryError::Reason::Other,
                          "The translation memory " + path_ + " was written by a newer version of Glossator.");
    // Zero is what SQLite reports for a file whose version was not set. If it has no tables
    // either, it is an empty database and is accepted, with hasSchema_ false until something is
    // written.
    if (number == 0) {
        SqliteStatement tables(*db_, "SELECT count(*) FROM sqlite_master");
        tables.Step();
        if (tables.Integer(0) != 0)
            throw MemoryError(MemoryError::Reason::Other,
                              "The file " + path_ + " is a database, but no translation memory.");
    }
    hasSchema_ = number == kSchemaVersion;
}

bool TranslationMemory::OpenToRead()
{
    if (db_)
        return hasSchema_;
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return false;
    try {
        OpenExisting();
    } catch (...) {
        // A connection left here after a failed check would make the next call return early at the
        // test of db_ and skip the checks.
        db_.reset();
        throw;
    }
    return hasSchema_;
}

void TranslationMemory::OpenToWrite()
{
    if (!db_) {
        std::error_code error;
        // The overload with an error code does not throw. A failure to create the folder is
        // ignored as well, because opening the file then fails with an error that names the path.
        if (std::filesystem::exists(path_, error)) {
            OpenToRead();
        } else {
            const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
            if (!folder.empty())
                std::filesystem::create_directories(folder, error);
            db_ = std::make_unique<SqliteConnection>(path_, SqliteConnection::Mode::Create, busyTimeoutMs_);
            Tune();
        }
    }
    // SQLite opens a write-protected file for reading even when asked for both, so this is tested
    // here, before the first write.
    if (db_->ReadOnly())
        throw MemoryErrorOf(SQLITE_READONLY, path_, {});
    if (!hasSchema_)
        CreateSchema();
}

void TranslationMemory::CreateSchema()
{
    // The journal mode cannot be changed to WAL inside a transaction, so this comes before BEGIN.
    db_->Execute("PRAGMA journal_mode = WAL");
    SqliteTransaction transaction(*db_);
    // Another writer may have made it while we waited for the lock.
    SqliteStatement version(*db_, "PRAGMA user_version");
    version.Step();
    if (version.Integer(0) == 0)
        db_->Execute(kSchema);
    transaction.Commit();
    hasSchema_ = true;
}

// Stores a batch as a whole: an exception on the way rolls back every segment of it. The result
// counts new rows; segments already stored are only given a new time.
std::size_t TranslationMemory::Add(const std::vector<MemorySegment>& segments)
{
    OpenToWrite();
    // Declared before the statements so that it is destroyed after them: on an exception they are
    // finalized first, then the rollback runs.
    SqliteTransaction transaction(*db_);
    SqliteStatement findSource(*db_, "SELECT id FROM sources WHERE text = ?1");
    SqliteStatement addSource(*db_, "INSERT INTO sources(text) VALUES(?1)");
    SqliteStatement indexSource(*db_, "INSERT INTO source_words(rowid, text) VALUES(?1, ?2)");
    SqliteStatement addPair(*db_, "INSERT OR IGNORE INTO source_pairs(pair, source_id) VALUES(?1, ?2)");
    SqliteStatement addSegment(*db_,
                               "INSERT INTO segments(source_id, target, source_lang, target_lang, file, key, created) "
                               "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT DO NOTHING");
    SqliteStatement touchSegment(*db_,
                                 "UPDATE segments SET created = ?7 WHERE source_id = ?1 AND target = ?2 AND "
                                 "source_lang = ?3 AND target_lang = ?4 AND file = ?5 AND key = ?6");
    SqliteStatement indexTarget(*db_, "INSERT INTO target_words(rowid, target) VALUES(?1, ?2)");

    // One time for the batch, so segments that bring none of their own tie in age.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // Spares a lookup when a source comes again, for example with several target languages. The
    // keys are views into segments, which must not change during the loop.
    std::unordered_map<std::string_view, std::int64_t> sourceIds;
    std::size_t added = 0;
    for (const MemorySegment& segment : segments) {
        if (segment.source.empty() || segment.target.empty())
            continue;
        std::int64_t sourceId = 0;
        if (const auto known = sourceIds.find(segment.source); known != sourceIds.end()) {
            sourceId = known->second;
        } else {
            findSource.Bind(1, segment.source);
            if (findSource.Step()) {
                sourceId = findSource.Integer(0);
            } else {
                addSource.Bind(1, segment.source);
                addSource.Run();
                // The new id has to be read before the next insert replaces it. The word index
                // keeps no text of its own but refers to sources by rowid, so it must be given
                // this same id.
                sourceId = db_->LastInsertId();
                indexSource.Bind(1, sourceId).Bind(2, segment.source);
                indexSource.Run();
                for (const std::int64_t pair : PairsOf(segment.source)) {
                    addPair.Bind(1, pair).Bind(2, sourceId);
                    addPair.Run();
                }
            }
            // Comes after both branches because the id is read from the current row, and the
            // statement must be reset before it can be bound again.
            findSource.Reset();
            sourceIds.emplace(segment.source, sourceId);
        }
        const std::int64_t created = segment.created != 0 ? segment.created : now;
        // The parameters ?1 to ?7 mean the same in both statements, so one chain of calls binds
        // them. The one that is not run is reset below.
        for (SqliteStatement* statement : {&addSegment, &touchSegment})
            statement->Bind(1, sourceId)
                .Bind(2, segment.target)
                .Bind(3, segment.sourceLanguage)
                .Bind(4, segment.targetLanguage)
                .Bind(5, segment.file)
                .Bind(6, segment.key)
                .Bind(7, created);
        addSegment.Run();
        // One change means a new row. Zero means the UNIQUE constraint found the same translation
        // with the same languages, file and key; then its target is already indexed and only the
        // time is updated.
        if (db_->Changes() == 1) {
            ++added;
            indexTarget.Bind(1, db_->LastInsertId()).Bind(2, segment.target);
            indexTarget.Run();
            touchSegment.Reset();
        } else {
            touchSegment.Run();
        }
    }
    transaction.Commit();
    return added;
}

// Finds translations whose source equals the given text exactly, each with score 100. Without a
// file or schema the result is empty.
std::vector<MemoryMatch> TranslationMemory::Exact(std::string_view source, std::string_view targetLanguage,
                                                  std::string_view key)
{
    std::vector<MemoryMatch> matches;
    if (!OpenToRead())
        return matches;
    SqliteStatement query(*db_, std::string("SELECT ") + kSegmentColumns +
                                    " FROM sources s JOIN segments g ON g.source_id = s.id WHERE s.text = ?3 AND " +
                                    kLanguageFilter);
    BindLanguage(query, targetLanguage);
    query.Bind(3, source);
    while (query.Step())
        matches.push_back(MemoryMatch{SegmentOfRow(query), 100});
    Rank(matches, key);
    return matches;
}

// Returns exact matches first and fills up with fuzzy ones in three steps: the pair index proposes
// sources, the word similarity scores them, and the translations of those that reach the threshold
// are fetched.
std::vector<MemoryMatch> TranslationMemory::Suggestions(std::string_view source, std::string_view targetLanguage,
                                                        std::string_view key, std::size_t most)
{
    std::vector<MemoryMatch> matches = Exact(source, targetLanguage, key);
    if (matches.size() >= most || !hasSchema_)
        return std::vector<MemoryMatch>(matches.begin(), matches.begin() + std::min(most, matches.size()));

    // Candidates: the sources sharing most pairs of words with this one.
    const std::vector<std::int64_t> pairs = PairsOf(source);
    if (!pairs.empty()) {
        constexpr std::size_t kMostPairs = 64;
        constexpr int kCandidates = 60;
        // Limits the number of query parameters. The pairs are sorted by hash, so a long text uses
        // its 64 lowest hashes, not its first words.
        const std::size_t count = std::min(pairs.size(), kMostPairs);
        std::string sql = "SELECT p.source_id, s.text FROM (SELECT source_id, count(*) AS shared FROM source_pairs "
                          "WHERE pair IN (";
        // Writes one placeholder per pair, so three pairs give "?,?,?", bound as 1 to 3 below.
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                sql += ',';
            sql += '?';
        }
        sql += ") GROUP BY source_id ORDER BY shared DESC LIMIT ";
        sql += std::to_string(kCandidates);
        sql += ") p JOIN sources s ON s.id = p.source_id";
        SqliteStatement candidates(*db_, sql);
        for (std::size_t i = 0; i < count; ++i)
            candidates.Bind(static_cast<int>(i + 1), pairs[i]);

        const std::vector<std::string> words = SimilarityWords(source);
        std::vector<std::pair<std::int64_t, int>> similar;
        while (candidates.Step()) {
            const std::string_view text = candidates.Text(1);
            // The same text was already handled by Exact and would otherwise appear twice.
            if (text == source)
                continue;
            // Capped at 99 so that 100 stays reserved for equal sources, even if the word
            // comparison sees no difference.
            const int score = std::min(99, WordsSimilarity(words, SimilarityWords(text)));
            if (score >= kFuzzyThreshold)
                similar.emplace_back(candidates.Integer(0), score);
        }
        // Best first, which lets the loop below stop early without missing a better source.
        std::sort(similar.begin(), similar.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });

        SqliteStatement segments(*db_, std::string("SELECT ") + kSegmentColumns +
                                           " FROM segments g JOIN sources s ON s.id = g.source_id WHERE "
                                           "g.source_id = ?3 AND " +
                                           kLanguageFilter);
        // Collects more than asked for, so that Rank can choose by key and age among equal scores:
        // with most at 5 it stops after the source that brings the total to 20 or more.
        for (const auto& [sourceId, score] : similar) {
            BindLanguage(segments, targetLanguage);
            segments.Bind(3, sourceId);
            while (segments.Step())
                matches.push_back(MemoryMatch{SegmentOfRow(segments), score});
            segments.Reset();
            // Enough of them, and every later source scores less.
            if (matches.size() >= most * 4)
                break;
        }
    }
    Rank(matches, key);
    if (matches.size() > most)
        matches.resize(most);
    return matches;
}

std::vector<MemorySegment> TranslationMemory::Concordance(std::string_view text, std::string_view targetLanguage,
                                                          std::size_t most)
{
    std::vector<MemorySegment> found;
    // Trims spaces and tabs: "  ab " has first 2 and last 3, which leaves the two characters "ab".
    // Blank text finds nothing.
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos || !OpenToRead())
        return found;
    text = text.substr(first, last + 1 - first);
    // The alias f is the index table of either query. Its rowid is the segment's id for targets
    // but the source's id for sources, so there the newest source comes first.
    const std::string limit = " ORDER BY f.rowid DESC LIMIT ?4";
    if (Characters(text) < 3) {
        // Too short for the index: a scan, newest first, that stops at most.
        SqliteStatement scan(*db_, std::string("SELECT ") + kSegmentColumns +
                                       " FROM segments g JOIN sources s ON s.id = g.source_id WHERE (s.text LIKE ?3 "
                                       "ESCAPE '\\' OR g.target LIKE ?3 ESCAPE '\\') AND " +
                                       kLanguageFilter + " ORDER BY g.id DESC LIMIT ?4");
        BindLanguage(scan, targetLanguage);
        scan.Bind(3, LikePattern(text)).Bind(4, static_cast<std::int64_t>(most));
        while (scan.Step())
            found.push_back(SegmentOfRow(scan));
        return found;
    }
    const std::string query = SubstringQuery(text);
    // Newest first, in targets, then in sources: each side walks its index from the end.
    SqliteStatement inTargets(*db_, std::string("SELECT g.id, ") + kSegmentColumns +
                                        " FROM target_words f JOIN segments g ON g.id = f.rowid JOIN sources s ON "
                                        "s.id = g.source_id WHERE target_words MATCH ?3 AND " +
                                        kLanguageFilter + limit);
    SqliteStatement inSources(*db_, std::string("SELECT g.id, ") + kSegmentColumns +
                                        " FROM source_words f JOIN segments g ON g.source_id = f.rowid JOIN sources s "
                                        "ON s.id = g.source_id WHERE source_words MATCH ?3 AND " +
                                        kLanguageFilter + limit);
    // A segment can contain the text in both its target and its source; its id, in column 0, lets
    // it in once.
    std::unordered_set<std::int64_t> seen;
    for (SqliteStatement* statement : {&inTargets, &inSources}) {
        BindLanguage(*statement, targetLanguage);
        statement->Bind(3, query).Bind(4, static_cast<std::int64_t>(most));
        // The size is tested before Step, so when the targets fill the list the source query is
        // not run at all.
        while (found.size() < most && statement->Step())
            if (seen.insert(statement->Integer(0)).second)
                found.push_back(SegmentOfRow(*statement, 1));
    }
    return found;
}

// Visits segments one at a time in order of id, without loading them all. The segment passed to
// visit is a temporary, so a visitor that wants to keep it must copy it.
void TranslationMemory::ForEachSegment(const std::function<void(const MemorySegment&)>& visit)
{
    if (!OpenToRead())
        return;
    SqliteStatement all(*db_, std::string("SELECT ") + kSegmentColumns +
                                  " FROM segments g JOIN sources s ON s.id = g.source_id ORDER BY g.id");
    while (all.Step())
        visit(SegmentOfRow(all));
}

std::int64_t TranslationMemory::SegmentCount()
{
    if (!OpenToRead())
        return 0;
    SqliteStatement count(*db_, "SELECT count(*) FROM segments");
    count.Step();
    return count.Integer(0);
}

// Null when the file does not exist. A connection alone does not mean the schema is there, since
// an empty database gives one too.
SqliteConnection* TranslationMemory::ConnectionToRead()
{
    OpenToRead();
    return db_.get();
}

SqliteConnection& TranslationMemory::ConnectionToWrite()
{
    // Either leaves db_ open with the schema in place or throws, so the reference below is valid.
    OpenToWrite();
    return *db_;
}

}  // namespace glossator
