/*
 * Connects the CSV and TBX code to files on disk, choosing between them by the given format. A
 * read loads the whole file, parses it from memory and puts the path in front of what the parser
 * reports. A write builds the complete text first and only then hands it to the atomic writer.
 */
#include "glossary/glossary_file.h"

#include "glossary/glossary_csv.h"
#include "glossary/glossary_tbx.h"
#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"
#include "platform/text_lines.h"

namespace glossator {

namespace {

// Folds only the ASCII letters of text, so ending has to be given in lower case.
bool EndsWithFolded(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    text.remove_prefix(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i])
            return false;
    }
    return true;
}

}  // namespace

std::optional<GlossaryFormat> GlossaryFormatOfPath(std::string_view path)
{
    if (EndsWithFolded(path, ".csv"))
        return GlossaryFormat::Csv;
    if (EndsWithFolded(path, ".tbx"))
        return GlossaryFormat::Tbx;
    return std::nullopt;
}

std::vector<GlossaryTerm> ReadGlossaryFile(const std::string& path, GlossaryFormat format,
                                           std::string_view sourceLanguage, std::string_view targetLanguage)
{
    // Stands outside the try block, so an error from reading the file leaves unchanged; only
    // errors from parsing get the path added.
    const std::string bytes = ReadFileContent(path);
    try {
        if (format == GlossaryFormat::Csv)
            return ReadGlossaryCsv(bytes);
        return ReadGlossaryTbx(bytes, sourceLanguage, targetLanguage);
    } catch (const FileOpenError&) {
        throw;
    } catch (const PlatformError& error) {
        std::string text = path;
        text += ": ";
        text += error.what();
        throw PlatformError(text);
    }
}

void WriteGlossaryFile(const std::string& path, GlossaryFormat format, const std::vector<GlossaryTerm>& terms,
                       std::string_view sourceLanguage, std::string_view targetLanguage)
{
    WriteFileAtomically(path, format == GlossaryFormat::Csv ? WriteGlossaryCsv(terms)
                                                            : WriteGlossaryTbx(terms, sourceLanguage, targetLanguage));
}

}  // namespace glossator
