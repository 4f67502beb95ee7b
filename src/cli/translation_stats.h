#pragma once

#include <optional>
#include <string>

#include "translation/translation_state.h"

namespace glossator::cli {

// The counters and header fields that `stats` and `update` report.
struct TranslationStats {
    int total = 0;
    int deleted = 0;
    int inserted = 0;
    int newCount = 0;
    int done = 0;
    int todo = 0;
    int modified = 0;
    std::string language;
    std::string languageName;
    std::string charset;
    std::string encoding;  // what update writes
    int warnings = 0;
    // With a previous reference only.
    std::optional<int> changed;
    std::optional<int> previousOnly;
};

TranslationStats CollectStats(const TranslationState& t);

}  // namespace glossator::cli
