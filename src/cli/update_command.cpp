/*
 * Carries out the update command: each translation is merged, filled from the translation memory
 * if asked, checked for a loss the user did not ask for, saved and reported. RunUpdate rejects
 * wrong targets before anything is opened for merging, then leaves the loop to ForEachTranslation.
 * WriteUpdated does the check and the save. A refusal is thrown as an exception, so it ends a
 * single update but costs a folder run only that one translation.
 */
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/translation_run.h"
#include "cli/translation_stats.h"
#include "memory/memory_feed.h"
#include "memory/memory_fill.h"
#include "memory/translation_memory.h"
#include "translation/reference_as_translation.h"

namespace glossator::cli {

namespace {

constexpr const char* kNothingWritten = " Nothing was written; --force writes it all the same.";

// Whether the update replaces CUSTOM itself: no --output, or one that leads
// to the same file (another name for it, a link to it).
bool WritesOntoCustom(const CliOptions& options)
{
    if (options.output.empty() || options.output == options.custom)
        return true;
    // stat follows links, and device and inode together identify a file whatever its name. If
    // either file does not exist the answer is no: an output still to be created replaces nothing.
    struct stat custom {};
    struct stat output {};
    return ::stat(options.custom.c_str(), &custom) == 0 && ::stat(options.output.c_str(), &output) == 0 &&
           custom.st_dev == output.st_dev && custom.st_ino == output.st_ino;
}

// The kind options the reference was read under, and what else to try.
std::string KindAndOthers(const TranslationState& t)
{
    switch (t.FileKind()) {
    case fkLng:
        return "--kind lng (try --kind isl or --kind any)";
    case fkIsl:
        return "--kind isl (try --kind lng or --kind any)";
    default:
        return t.IdentifierKind() == idNumeric ? "--kind any --keys numeric (try --keys alpha, or --kind lng or isl)"
                                             : "--kind any --keys alpha (try --keys numeric, or --kind lng or isl)";
    }
}

std::string MessageLines(int count)
{
    return std::to_string(count) + (count == 1 ? " message line" : " message lines");
}

// Why writing the merged translation would lose translations the user did
// not ask to lose, or empty when it would not.
std::string RefusalReason(const CliOptions& options, const TranslationState& t)
{
    // The first two reasons hold for every target, since the file written would be incomplete
    // wherever it goes. Shrinking matters only when CUSTOM itself is replaced, so --output to
    // another file passes that check.
    if (!t.ReferenceHoldsMessages())
        return options.reference + " holds no message under " + KindAndOthers(t) +
               ": the update would write a copy of it without any translation." + kNothingWritten;
    if (t.CustomHeldNul()) {
        // With 0 lines after the NUL only its presence is told; with 1 the message says "would
        // drop the 1 line after it", with 3 "the 3 lines".
        const int after = t.CustomLinesAfterNul();
        return options.custom + " holds a NUL byte, where its reading stopped" +
               (after == 0 ? std::string()
                           : ": the update would drop the " + std::to_string(after) +
                                 (after == 1 ? " line" : " lines") + " after it") +
               "." + kNothingWritten;
    }
    if (t.SaveWouldShrink() && WritesOntoCustom(options))
        return "The update would replace " + options.custom + ", which holds " + MessageLines(t.MessagesInFile()) +
               " now, with a file of " + MessageLines(t.MessagesToWrite()) +
               ": the reference may not be the one it translates. Nothing was written; --output FILE writes "
               "elsewhere, --force writes it all the same.";
    return {};
}

}  // namespace

CommandResult RunUpdate(const CliOptions& options, std::ostream& out, std::ostream& err)
{
    // The reference is never the target, --force or not.
    if (!options.output.empty() && IsReferenceFile(options.reference, options.output))
        throw std::runtime_error(options.output + " is the reference file: the update would overwrite the reference. "
                                                  "Nothing was written.");
    // All translations of a folder would be written to the one output, each over the last.
    if (!options.output.empty() && CustomIsFolder(options))
        throw UsageError("--output names one file, and CUSTOM is a folder");
    const bool allDone = ForEachTranslation(options, err, [&](const Translation& translation, TranslationState& t) {
        std::size_t filled = 0;
        if (options.fillFromMemory) {
            const std::string language = TargetLanguageOf(t, options.language);
            if (language.empty())
                throw std::runtime_error(translation.path + ": its language cannot be told; --language TAG names it");
            TranslationMemory memory(MemoryPathOf(options));
            // The fill comes before WriteUpdated, so the filled texts are in the saved file and in
            // the printed stats. The count is taken before the texts are moved into the edit.
            auto texts = TextsFromMemory(t, memory, language);
            filled = texts.size();
            if (!texts.empty())
                t.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
        }
        WriteUpdated(options, translation.path, translation.name, t, out);
        if (options.fillFromMemory && !options.quiet)
            out << "from-memory: " << filled << '\n';
    });
    // False when a folder run had to pass over a translation; a single CUSTOM that fails has
    // thrown before this.
    return {allDone, false};
}

void WriteUpdated(const CliOptions& options, const std::string& translationPath, const std::string& name,
                  TranslationState& t, std::ostream& out)
{
    // For a folder, options.custom is the folder itself. The copy names the one translation
    // instead, so that RefusalReason compares and reports the right file.
    CliOptions one = options;
    one.custom = translationPath;
    if (!options.force)
        if (const std::string reason = RefusalReason(one, t); !reason.empty())
            throw std::runtime_error(reason);
    // Written even when nothing changed: a script asks for the file.
    t.SetCustomPath(options.output.empty() ? translationPath : options.output);
    t.SaveCustomFile();
    // Quiet drops the report only; the file is saved by now, and refusals are still thrown.
    if (options.quiet)
        return;
    if (!name.empty())
        WriteFileHeader(out, name);
    WriteStatsLines(out, CollectStats(t));
}

}  // namespace glossator::cli
