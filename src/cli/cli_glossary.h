#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "glossary/glossary_check.h"
#include "translation/translation_state.h"

namespace glossator {
class TranslationMemory;
}

namespace glossator::cli {

// The glossary check of the translations `check` works on: the glossary of
// each one's language in --memory's file, else in the default memory, each
// read once. A memory without one adds nothing; a memory that cannot be read
// is named once on err and the files are checked without it.
class CliGlossary {
public:
    CliGlossary(const CliOptions& options, std::ostream& err);
    ~CliGlossary();

    void Check(TranslationState& t);

private:
    std::shared_ptr<const GlossaryCheck> CheckFor(const std::string& tag);

    std::string path_;
    std::ostream& err_;
    std::unique_ptr<TranslationMemory> memory_;
    bool failed_ = false;
    std::map<std::string, std::shared_ptr<const GlossaryCheck>> checks_;  // by language tag
};

}  // namespace glossator::cli
