#pragma once

#include <string>
#include <vector>

#include "exchange/imported_unit.h"
#include "translation/translation_edit.h"

namespace glossator {

class TranslationState;

enum class ExchangeFormat { Po, Xliff };

// The format a file name says: .po and .pot PO, .xlf and .xliff XLIFF
// (any letter case); otherwise what the content begins with.
ExchangeFormat FormatOfFile(const std::string& path);

// The units of a PO or XLIFF file (see ReadPo, ReadXliff).
std::vector<ImportedUnit> ReadExchangeFile(const std::string& path);

// What importing units into a translation changes, and what it leaves.
struct ImportPlan {
    TranslationEdit edit = TranslationEdit::Import({});  // the texts that differ from the translation's
    std::vector<std::string> unknownKeys;                 // units whose key the reference lacks: skipped
    std::vector<std::string> changedSources;              // units whose source is not the reference text: imported
    int untranslated = 0;                                 // units without a translation: left as they are
};

// Matches units to t's messages by their exchange keys (ExchangeKey). An
// empty or missing translation leaves the message; a later unit of the same
// key replaces an earlier one.
ImportPlan PlanImport(const TranslationState& t, const std::vector<ImportedUnit>& units);

}  // namespace glossator
