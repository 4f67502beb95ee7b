/*
 * Moves glossary terms between a CSV or TBX file and the translation memory, and prints the stored
 * ones. Each command opens the memory chosen by MemoryPathOf and works through a GlossaryStore for
 * the language in the options, which the command line requires.
 */
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/memory_output.h"
#include "glossary/glossary_file.h"
#include "memory/glossary_store.h"
#include "memory/translation_memory.h"

namespace glossator::cli {

namespace {

// The glossary's terms stand for a reference in English.
constexpr std::string_view kSourceLanguage = "en";

// The Csv fallback is only formal, as TakeGlossaryArguments has already refused names without a
// known format.
GlossaryFormat FormatOf(const CliOptions& options)
{
    // The command line was refused before unless the name tells the format.
    return GlossaryFormatOfPath(options.file).value_or(GlossaryFormat::Csv);
}

}  // namespace

CommandResult RunGlossaryImport(const CliOptions& options, std::ostream& out, std::ostream&)
{
    // The file is read before the memory is opened, so a read that throws leaves the memory alone.
    const std::vector<GlossaryTerm> terms =
        ReadGlossaryFile(options.file, FormatOf(options), kSourceLanguage, options.language);
    TranslationMemory memory(MemoryPathOf(options));
    const std::size_t added = GlossaryStore(memory).Put(options.language, terms);
    out << "imported: " << terms.size() << (terms.size() == 1 ? " term, " : " terms, ") << added << " new\n";
    return {};
}

CommandResult RunGlossaryExport(const CliOptions& options, std::ostream& out, std::ostream&)
{
    TranslationMemory memory(MemoryPathOf(options));
    const std::vector<GlossaryTerm> terms = GlossaryStore(memory).Terms(options.language);
    WriteGlossaryFile(options.file, FormatOf(options), terms, kSourceLanguage, options.language);
    out << "exported: " << terms.size() << (terms.size() == 1 ? " term\n" : " terms\n");
    return {};
}

CommandResult RunGlossaryList(const CliOptions& options, std::ostream& out, std::ostream&)
{
    TranslationMemory memory(MemoryPathOf(options));
    for (const StoredTerm& entry : GlossaryStore(memory).Entries(options.language)) {
        const GlossaryTerm& term = entry.term;
        if (options.json) {
            nlohmann::ordered_json row;
            row["term"] = term.term;
            row["translations"] = term.translations;
            row["note"] = term.note;
            row["doNotTranslate"] = term.doNotTranslate;
            row["language"] = entry.language;
            // One compact object per line. Invalid UTF-8 is replaced, where the default handler
            // would throw in the middle of the list.
            out << row.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
            continue;
        }
        // A full line reads "term = first; second (do not translate) -- note". Without
        // translations, nothing follows the equals sign but the optional parts.
        out << OneLine(term.term) << " =";
        for (std::size_t i = 0; i < term.translations.size(); ++i)
            out << (i == 0 ? " " : "; ") << OneLine(term.translations[i]);
        if (term.doNotTranslate)
            out << " (do not translate)";
        if (!term.note.empty())
            out << " -- " << OneLine(term.note);
        out << '\n';
    }
    return {};
}

}  // namespace glossator::cli
