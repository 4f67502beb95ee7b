/*
 * Fills, imports, exports and searches the translation memory from the command line. Adding merges
 * each given path through ForEachTranslation, gathers the segments in one vector and stores them
 * with a single Add at the end. Import and export carry segments between the memory and a TMX
 * file, and search prints what Concordance returns. The four commands take the memory's path from
 * MemoryPathOf, so they agree on which memory they work with.
 */
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

#include "cli/commands.h"
#include "cli/memory_output.h"
#include "cli/translation_run.h"
#include "memory/memory_error.h"
#include "memory/memory_feed.h"
#include "memory/memory_path.h"
#include "memory/tmx_file.h"
#include "memory/translation_memory.h"
#include "platform/platform_error.h"

namespace glossator::cli {

namespace {

std::string FileNameOf(const std::string& path)
{
    // Takes the last path component, so "lang/de.lng" gives "de.lng"; it stands in as the name
    // where a translation has none of its own.
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string MemoryPathOf(const CliOptions& options)
{
    return options.memory.empty() ? DefaultMemoryPath() : options.memory;
}

CommandResult RunMemoryAdd(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    const std::string userTag = options.language;
    std::vector<MemorySegment> segments;
    std::size_t translations = 0;
    for (const std::string& path : options.paths) {
        // The overload with an error code does not throw: a path whose state cannot be queried
        // gives false and is treated as missing, and the loop goes on to the next one.
        std::error_code error;
        // Here a missing file is a mistyped name, not a new translation.
        if (!std::filesystem::exists(path, error)) {
            err << "glossator-cli: Cannot open file " << path << '\n';
            continue;
        }
        // A copy with custom set to this path lets ForEachTranslation work on one argument at a
        // time, with the other options unchanged.
        CliOptions one = options;
        one.custom = path;
        try {
            ForEachTranslation(one, err, [&](const Translation& translation, TranslationState& t) {
                const std::string name = translation.name.empty() ? FileNameOf(translation.path) : translation.name;
                MemoryFeed feed = FeedOf(t, name, userTag);
                if (feed.targetLanguage.empty()) {
                    err << "glossator-cli: " << translation.path
                        << ": its language cannot be told; skipped (--language TAG names it)\n";
                    // Leaves only the callback, so this translation is not counted and adds no
                    // segments.
                    return;
                }
                // Printed before the segments are moved out of the feed below.
                out << name << ": " << feed.segments.size() << " segments, " << feed.targetLanguage << '\n';
                ++translations;
                for (MemorySegment& segment : feed.segments)
                    segments.push_back(std::move(segment));
            });
        } catch (const std::bad_alloc&) {
            // bad_alloc derives from std::exception, so it needs its own handler ahead of the next
            // one; otherwise running out of memory would be reported as one bad path and the loop
            // would go on.
            throw;
        } catch (const std::exception& e) {
            // Other failures cost only the rest of this path: segments gathered before the throw
            // stay in the vector, and later paths are still read.
            err << "glossator-cli: " << e.what() << '\n';
        }
    }
    // Tests translations, not segments: a translation that was read but gave no segments still
    // counts. With none at all, the function returns before the memory is opened.
    if (translations == 0) {
        err << "glossator-cli: nothing was added to " << MemoryPathOf(options) << '\n';
        return {false, false};
    }
    TranslationMemory memory(MemoryPathOf(options));
    const std::size_t added = memory.Add(segments);
    out << "added: " << segments.size() << " segments from " << translations
        << (translations == 1 ? " translation" : " translations") << ", " << added << " new\n";
    return {};
}

CommandResult RunMemoryImport(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    const TmxContent content = ReadTmxFile(options.file);
    if (content.skippedUnits != 0)
        err << "glossator-cli: " << options.file << ": " << content.skippedUnits
            << (content.skippedUnits == 1 ? " unit" : " units")
            << " without a source text or a translation skipped\n";
    TranslationMemory memory(MemoryPathOf(options));
    const std::size_t added = memory.Add(content.segments);
    out << "imported: " << content.segments.size() << " segments, " << added << " new\n";
    return {};
}

CommandResult RunMemoryExport(const CliOptions& options, std::ostream& out, std::ostream&)
{
    TranslationMemory memory(MemoryPathOf(options));
    std::size_t count = 0;
    // WriteTmxFile drives the export and passes in visit; the memory then pushes its segments
    // through it one by one, so they need not be gathered here, and count is known only after the
    // call.
    WriteTmxFile(options.file, [&](const std::function<void(const MemorySegment&)>& visit) {
        memory.ForEachSegment([&](const MemorySegment& segment) {
            visit(segment);
            ++count;
        });
    });
    out << "exported: " << count << " segments\n";
    return {};
}

CommandResult RunMemorySearch(const CliOptions& options, std::ostream& out, std::ostream&)
{
    TranslationMemory memory(MemoryPathOf(options));
    for (const MemorySegment& segment : memory.Concordance(options.text, options.language))
        WriteFoundSegment(out, segment, options.json);
    return {};
}

}  // namespace glossator::cli
