#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/glossary_term.h"

namespace glossator {

enum class GlossaryFormat { Csv, Tbx };

// The format a file's extension names: .csv or .tbx, any letter case.
std::optional<GlossaryFormat> GlossaryFormatOfPath(std::string_view path);

// A glossary file's terms from sourceLanguage into targetLanguage (CSV
// names no languages). Throws FileOpenError when the file cannot be read,
// PlatformError naming the file and what is wrong in it.
std::vector<GlossaryTerm> ReadGlossaryFile(const std::string& path, GlossaryFormat format,
                                           std::string_view sourceLanguage, std::string_view targetLanguage);

// Writes the terms, replacing the file only once all is written.
void WriteGlossaryFile(const std::string& path, GlossaryFormat format, const std::vector<GlossaryTerm>& terms,
                       std::string_view sourceLanguage, std::string_view targetLanguage);

}  // namespace glossator
