/*
 * Reads and writes glossary terms in two tables of the translation memory's database. Each public
 * call gets its connection from Tables, which makes the tables for writers and gives readers
 * nullptr when there is nothing to read. Writers open one transaction and do their work through
 * PutOne and RemoveOne, which open none themselves. Reading matches a language by TagCovers, while
 * writing and removing take the tag exactly as given.
 */
#include "memory/glossary_store.h"

#include <algorithm>
#include <unordered_set>

#include "language/icu_text.h"
#include "language/language_tag.h"
#include "memory/sqlite_connection.h"
#include "memory/translation_memory.h"

namespace glossator {

namespace {

// Beside the memory's tables, which know nothing of these: a file without
// them is a memory without a glossary. folded is the term in case-folded
// form, so that "Folder" and "folder" are one term.
constexpr const char* kGlossarySchema = R"sql(
CREATE TABLE IF NOT EXISTS glossary_terms(
  id INTEGER PRIMARY KEY,
  language TEXT NOT NULL,
  term TEXT NOT NULL,
  folded TEXT NOT NULL,
  note TEXT NOT NULL,
  do_not_translate INTEGER NOT NULL,
  UNIQUE(language, folded));
CREATE TABLE IF NOT EXISTS glossary_translations(
  term_id INTEGER NOT NULL,
  position INTEGER NOT NULL,
  text TEXT NOT NULL,
  PRIMARY KEY(term_id, position)) WITHOUT ROWID;
)sql";

bool HasGlossary(SqliteConnection& db)
{
    SqliteStatement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'glossary_terms'");
    return table.Step();
}

}  // namespace

// With write true the result is never nullptr, which Put and Replace rely on when they dereference
// it at once.
SqliteConnection* GlossaryStore::Tables(bool write)
{
    if (!write) {
        SqliteConnection* db = memory_.ConnectionToRead();
        return db && HasGlossary(*db) ? db : nullptr;
    }
    SqliteConnection& db = memory_.ConnectionToWrite();
    if (!HasGlossary(db)) {
        // Both tables are made in one transaction, because HasGlossary looks for the first alone
        // and takes the second for granted.
        SqliteTransaction transaction(db);
        db.Execute(kGlossarySchema);
        transaction.Commit();
    }
    return &db;
}

// Collects the kept tags that cover language, then reads their terms tag by tag. An empty language
// gives no entries.
std::vector<StoredTerm> GlossaryStore::Entries(std::string_view language)
{
    std::vector<StoredTerm> entries;
    SqliteConnection* db = language.empty() ? nullptr : Tables(false);
    if (!db)
        return entries;
    std::vector<std::string> languages;
    SqliteStatement kept(*db, "SELECT DISTINCT language FROM glossary_terms");
    while (kept.Step())
        if (TagCovers(kept.Text(0), language))
            languages.emplace_back(kept.Text(0));
    // The most specific tag first: its decisions stand over the broader ones.
    std::sort(languages.begin(), languages.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    // The left join keeps a term that has no translations, as one row with NULL for r.text.
    // Ordering by id puts a term's rows next to each other, which the loop below needs to tell
    // where a new term starts.
    SqliteStatement terms(*db,
                          "SELECT t.id, t.term, t.folded, t.note, t.do_not_translate, r.text FROM glossary_terms t "
                          "LEFT JOIN glossary_translations r ON r.term_id = t.id WHERE t.language = ?1 "
                          "ORDER BY t.id, r.position");
    // Shared by all the languages: if "de-AT" holds "Folder" and "de" holds "folder", the second
    // is skipped along with its translations.
    std::unordered_set<std::string> seen;
    for (const std::string& kept_language : languages) {
        terms.Bind(1, kept_language);
        // SQLite numbers these rows from 1, so -1 makes the first row start a new term.
        std::int64_t current = -1;
        bool skip = false;
        while (terms.Step()) {
            if (terms.Integer(0) != current) {
                current = terms.Integer(0);
                skip = !seen.emplace(terms.Text(2)).second;
                if (!skip)
                    entries.push_back(StoredTerm{kept_language,
                                                 GlossaryTerm{std::string(terms.Text(1)), {},
                                                              std::string(terms.Text(3)), terms.Integer(4) != 0}});
            }
            // Without the skip test, the translations of a passed-over term would be added to the
            // entry before it.
            if (!skip && !terms.Text(5).empty())
                entries.back().term.translations.emplace_back(terms.Text(5));
        }
        // The statement is used again for the next language, so it must be reset before its
        // parameter is bound anew.
        terms.Reset();
    }
    return entries;
}

std::vector<GlossaryTerm> GlossaryStore::Terms(std::string_view language)
{
    std::vector<GlossaryTerm> terms;
    for (StoredTerm& entry : Entries(language))
        terms.push_back(std::move(entry.term));
    return terms;
}

// Updates the row with the same folded term, or inserts one. An updated term keeps its id and so
// its place in Entries, though its spelling may change. The caller holds the transaction, as a
// term takes several statements.
void GlossaryStore::PutOne(SqliteConnection& db, std::string_view language, const GlossaryTerm& term, bool& added)
{
    const std::string folded = FoldedCase(term.term);
    SqliteStatement find(db, "SELECT id FROM glossary_terms WHERE language = ?1 AND folded = ?2");
    find.Bind(1, language).Bind(2, folded);
    std::int64_t id = 0;
    added = !find.Step();
    if (!added) {
        id = find.Integer(0);
        SqliteStatement update(db, "UPDATE glossary_terms SET term = ?2, note = ?3, do_not_translate = ?4 WHERE id = ?1");
        update.Bind(1, id).Bind(2, term.term).Bind(3, term.note).Bind(4, std::int64_t{term.doNotTranslate});
        update.Run();
        // The old translations go first: the new ones are numbered from 0 again and would clash
        // with them on the primary key (term_id, position).
        SqliteStatement clear(db, "DELETE FROM glossary_translations WHERE term_id = ?1");
        clear.Bind(1, id);
        clear.Run();
    } else {
        SqliteStatement insert(db, "INSERT INTO glossary_terms(language, term, folded, note, do_not_translate) "
                                   "VALUES(?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, language)
            .Bind(2, term.term)
            .Bind(3, folded)
            .Bind(4, term.note)
            .Bind(5, std::int64_t{term.doNotTranslate});
        insert.Run();
        id = db.LastInsertId();
    }
    SqliteStatement translation(db, "INSERT INTO glossary_translations(term_id, position, text) VALUES(?1, ?2, ?3)");
    std::int64_t position = 0;
    for (const std::string& text : term.translations) {
        if (text.empty())
            continue;
        // The position advances only for texts that are stored, so {"a", "", "b"} gets positions 0
        // and 1 without a gap.
        translation.Bind(1, id).Bind(2, position++).Bind(3, text);
        translation.Run();
    }
}

// Matches the tag exactly: removing a term for "de-DE" leaves the one kept for "de", which then
// applies again.
bool GlossaryStore::RemoveOne(SqliteConnection& db, std::string_view language, std::string_view term)
{
    SqliteStatement find(db, "SELECT id FROM glossary_terms WHERE language = ?1 AND folded = ?2");
    find.Bind(1, language).Bind(2, FoldedCase(term));
    if (!find.Step())
        return false;
    const std::int64_t id = find.Integer(0);
    // Ends the lookup before the deletes, so no read is still open on the row about to go.
    find.Reset();
    // The schema has no foreign key to cascade, so the translations are deleted by hand. Left
    // behind, they would belong to whatever term later got the same id.
    SqliteStatement translations(db, "DELETE FROM glossary_translations WHERE term_id = ?1");
    translations.Bind(1, id);
    translations.Run();
    SqliteStatement entry(db, "DELETE FROM glossary_terms WHERE id = ?1");
    entry.Bind(1, id);
    entry.Run();
    return true;
}

std::size_t GlossaryStore::Put(std::string_view language, const std::vector<GlossaryTerm>& terms)
{
    SqliteConnection& db = *Tables(true);
    SqliteTransaction transaction(db);
    std::size_t added = 0;
    // Terms without a name are passed over. If "Folder" and "folder" are both in the list, the
    // second updates the first and one is counted as new.
    for (const GlossaryTerm& term : terms) {
        if (term.term.empty())
            continue;
        bool isNew = false;
        PutOne(db, language, term, isNew);
        added += isNew ? 1 : 0;
    }
    transaction.Commit();
    return added;
}

// An empty formerly makes this a plain store, and an empty term.term with a formerly given removes
// the old row. If the new name is already kept, that row is overwritten.
void GlossaryStore::Replace(std::string_view language, std::string_view formerly, const GlossaryTerm& term)
{
    SqliteConnection& db = *Tables(true);
    SqliteTransaction transaction(db);
    // A renamed term keeps no row under its old name.
    if (!formerly.empty() && FoldedCase(formerly) != FoldedCase(term.term))
        RemoveOne(db, language, formerly);
    // PutOne needs somewhere to report this, but nothing here uses it.
    bool isNew = false;
    if (!term.term.empty())
        PutOne(db, language, term, isNew);
    transaction.Commit();
}

bool GlossaryStore::Remove(std::string_view language, std::string_view term)
{
    // Reads first, so that removing from a memory without a glossary returns false and makes no
    // tables.
    SqliteConnection* db = Tables(false);
    if (!db)
        return false;
    // Removing from a read-only memory must say so, as any write.
    db = Tables(true);
    SqliteTransaction transaction(*db);
    const bool removed = RemoveOne(*db, language, term);
    transaction.Commit();
    return removed;
}

}  // namespace glossator
