#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "memory/memory_segment.h"

namespace glossator {

class TranslationState;

// What a merged translation gives the memory.
struct MemoryFeed {
    std::string sourceLanguage;  // the reference's tag, "en" when it names none
    std::string targetLanguage;  // empty when the translation's language cannot be told
    std::vector<MemorySegment> segments;
};

// The Done and Modified messages of t as segments (source: the reference
// text, target: the translation), from file (the translation's name), in
// the languages the files tell, the translation's else userTag. No segments
// when the translation's language cannot be told.
MemoryFeed FeedOf(const TranslationState& t, std::string_view file, std::string_view userTag = {});

// The key of a message as the memory keeps it: as the grid shows it, with
// its section where it stands in several, without blanks before it.
std::string MemoryKeyOf(const TranslationState& t, int position);

// The translation's language as the memory matches it, or empty.
std::string TargetLanguageOf(const TranslationState& t, std::string_view userTag = {});

}  // namespace glossator
