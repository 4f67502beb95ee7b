#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "memory/memory_segment.h"

namespace glossator {

// What a TMX file holds: one segment per translation of a unit (tu) into a
// language other than its source's. Units without a source variant or
// without any translation are counted as skipped.
struct TmxContent {
    std::vector<MemorySegment> segments;
    std::size_t skippedUnits = 0;
};

// Reads a TMX 1.4b file (1.1 to 1.4 read alike). A unit's source language is
// its srclang, else the header's; with "*all*" its first variant is the
// source. A segment's inline codes (bpt, ept, ph, it) keep their native text.
// The file and key come from props "x-file" and "x-key" (also "file", "key"),
// the time from changedate, else creationdate. Throws FileOpenError "Cannot
// open file PATH" when it cannot be read, PlatformError when it is no TMX.
TmxContent ReadTmxFile(const std::string& path);

// Writes segments (given one by one by produce, which calls its argument for
// each) as a TMX 1.4b file, atomically: one unit per segment, the header's
// srclang the source language they share, else "*all*". Throws as the
// atomic writer does.
void WriteTmxFile(const std::string& path,
                  const std::function<void(const std::function<void(const MemorySegment&)>&)>& produce);

}  // namespace glossator
