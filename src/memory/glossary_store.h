#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/glossary_term.h"

namespace glossator {

class SqliteConnection;
class TranslationMemory;

// A term as kept: the language it was decided for.
struct StoredTerm {
    std::string language;
    GlossaryTerm term;
};

// The glossaries kept in the translation memory's file, one per target
// language, in tables of their own made on the first write. A memory that
// does not exist holds no glossary. A glossary kept for a language applies
// to its more specific tags too: the one for "de" to a translation into
// "de-DE". Terms are one per language, letter case aside. Errors throw
// MemoryError, as the memory's own.
class GlossaryStore {
public:
    explicit GlossaryStore(TranslationMemory& memory) : memory_(memory) {}

    // The terms that apply to a translation into language: those kept for
    // it, then those kept for its less specific tags, a term once (the most
    // specific wins), each group in the order added.
    std::vector<StoredTerm> Entries(std::string_view language);
    std::vector<GlossaryTerm> Terms(std::string_view language);

    // Stores the terms for language, one transaction: a term kept already
    // (letter case aside) takes the new translations, note and flag.
    // Returns how many were new.
    std::size_t Put(std::string_view language, const std::vector<GlossaryTerm>& terms);

    // Stores one term for language in place of the term formerly (when
    // given, letter case aside): the editor's change of a row.
    void Replace(std::string_view language, std::string_view formerly, const GlossaryTerm& term);

    // Removes a term of language; false when it was not there.
    bool Remove(std::string_view language, std::string_view term);

private:
    // The connection with the glossary's tables, made when write; nullptr
    // when reading a memory without them.
    SqliteConnection* Tables(bool write);
    void PutOne(SqliteConnection& db, std::string_view language, const GlossaryTerm& term, bool& added);
    bool RemoveOne(SqliteConnection& db, std::string_view language, std::string_view term);

    TranslationMemory& memory_;
};

}  // namespace glossator
