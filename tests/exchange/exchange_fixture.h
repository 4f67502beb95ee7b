#pragma once

#include <string>

#include "test_support.h"
#include "translation/translation_state.h"

namespace glossator::testing {

// Real Inno Setup files: the English reference and translations of it.
inline std::string ExchangeFixture(const std::string& name)
{
    return std::string(GLOSSATOR_TEST_DATA) + "/fixtures/" + name;
}

// A reference and a translation merged as the editor merges them.
inline void MergeFiles(TranslationState& t, const std::string& reference, const std::string& custom,
                       TFileKind kind = fkIsl, TIdentifierKind keys = idAlpha)
{
    t.LoadReference(reference, kind, keys);
    t.SetCustomPath(custom);
    t.MergeCustomFile(custom);
}

}  // namespace glossator::testing
