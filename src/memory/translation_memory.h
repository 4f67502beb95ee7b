#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "memory/memory_segment.h"

namespace glossator {

class SqliteConnection;

// Segments stored in an SQLite file, found by their exact source, by a
// similar source, or by a word of either text. A file that does not exist is
// an empty memory, created on the first write; readers never wait for a
// writer (write-ahead log), and one writer at a time. Languages are matched
// as tags: "de" finds "de-DE" and "de-AT"; an empty language finds all.
// Errors throw MemoryError (damaged, locked, read-only). Not for use by
// two threads at once: each thread opens its own.
class TranslationMemory {
public:
    explicit TranslationMemory(std::string path, int busyTimeoutMs = 5000);
    ~TranslationMemory();
    TranslationMemory(const TranslationMemory&) = delete;
    TranslationMemory& operator=(const TranslationMemory&) = delete;

    const std::string& Path() const noexcept { return path_; }

    // Opens the file now when it exists, to learn early whether it can be
    // read; a missing file is no error.
    void Check();

    // Stores the segments, one transaction; a segment stored already (same
    // texts, languages, file and key) only takes the new time. Segments with
    // an empty source or target are left out. Returns how many were new.
    std::size_t Add(const std::vector<MemorySegment>& segments);

    // Segments whose source is exactly source, score 100, same key first.
    std::vector<MemoryMatch> Exact(std::string_view source, std::string_view targetLanguage,
                                   std::string_view key = {});

    // The best matches for a source: exact ones, then those at least 70%
    // alike, best first, among equal scores the same key first, at most most.
    std::vector<MemoryMatch> Suggestions(std::string_view source, std::string_view targetLanguage,
                                         std::string_view key = {}, std::size_t most = 5);

    // Segments whose source or target holds text anywhere, also inside a
    // word ("Ordner" in "Zielordner"), letter case aside, newest first: those
    // found in targets, then those found in sources.
    std::vector<MemorySegment> Concordance(std::string_view text, std::string_view targetLanguage,
                                           std::size_t most = 200);

    // Every segment, oldest first.
    void ForEachSegment(const std::function<void(const MemorySegment&)>& visit);
    std::int64_t SegmentCount();

    // The file's connection, for what is kept beside the segments (the
    // glossary): nullptr while the file does not exist; to write, the file
    // and the memory's tables are made first.
    SqliteConnection* ConnectionToRead();
    SqliteConnection& ConnectionToWrite();

private:
    bool OpenToRead();
    void OpenToWrite();
    void OpenExisting();
    void Tune();
    void CreateSchema();

    std::string path_;
    int busyTimeoutMs_;
    std::unique_ptr<SqliteConnection> db_;
    bool hasSchema_ = false;
};

}  // namespace glossator
