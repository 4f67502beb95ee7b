/*
 * Gives the memory tests short ways to build a segment and to list the targets of a result.
 */
#pragma once

#include <string>
#include <vector>

#include "memory/memory_segment.h"

namespace glossator::testing {

inline MemorySegment Segment(std::string source, std::string target, std::string targetLanguage = "de-DE",
                             std::string key = "Key", std::string file = "German.isl", std::int64_t created = 0)
{
    // The fields are set by position, and file comes before key here although the parameters have
    // key first. Swapping either order would mix up the two without a compile error.
    return MemorySegment{std::move(source), std::move(target), "en-US", std::move(targetLanguage),
                         std::move(file),   std::move(key),    created};
}

template <typename Matches>
std::vector<std::string> TargetsOf(const Matches& matches)
{
    std::vector<std::string> targets;
    for (const auto& match : matches) {
        // Some results wrap the segment in a match and others carry the target directly. The test
        // is made at compile time, so one helper serves both kinds.
        if constexpr (requires { match.segment; })
            targets.push_back(match.segment.target);
        else
            targets.push_back(match.target);
    }
    return targets;
}

}  // namespace glossator::testing
