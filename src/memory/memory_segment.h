#pragma once

#include <cstdint>
#include <string>

namespace glossator {

// One translated message in the memory: its source and target texts (UTF-8),
// their languages (BCP 47 tags), the file and key it came from, and when it
// was last added (seconds since 1970).
struct MemorySegment {
    std::string source;
    std::string target;
    std::string sourceLanguage;
    std::string targetLanguage;
    std::string file;
    std::string key;
    std::int64_t created = 0;

    bool operator==(const MemorySegment&) const = default;
};

// A segment offered for a source text, with how alike the sources are (100: identical).
struct MemoryMatch {
    MemorySegment segment;
    int score = 0;
};

}  // namespace glossator
