#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "spelling/spelling_check.h"
#include "translation/translation_state.h"

namespace glossator::cli {

// The spelling check of the translations a command works on, as the options
// ask: the dictionary of each one's language (or --dictionary's), each read once.
class CliSpelling {
public:
    CliSpelling(const CliOptions& options, std::ostream& err);

    // Checks every message of t that spelling is checked in. Without a
    // dictionary for its language, one line on err names the package that
    // has it (the translation's name first, over a folder) and nothing is
    // checked; nor is a translation that names no language.
    void Check(TranslationState& t, std::string_view name);

private:
    std::shared_ptr<const SpellingCheck> CheckFor(const std::string& tag);

    const CliOptions& options_;
    std::ostream& err_;
    std::vector<SpellingDictionary> installed_;
    bool listed_ = false;
    std::map<std::string, std::shared_ptr<const SpellingCheck>> checks_;  // by dictionary name
};

}  // namespace glossator::cli
