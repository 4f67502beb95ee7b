#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/key_compare.h"
#include "test_support.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator::fuzz {

// A broken invariant is a finding: say which and abort, so libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* file, int line, const char* check, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n%s\n", file, line, check, detail.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                        \
    do {                                                                     \
        if (!(condition))                                                    \
            ::glossator::fuzz::Fail(__FILE__, __LINE__, #condition, detail); \
    } while (0)

// Bytes shown with escapes, for the messages of a finding.
inline std::string Show(std::string_view bytes)
{
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '"') {
            out.push_back(ch);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "\"";
}

// The numeric key form that the tables hold at rest.
inline std::string RightAligned(std::string_view key, int width)
{
    const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
    return key.size() >= w ? std::string(key) : std::string(w - key.size(), ' ') + std::string(key);
}

// Both message tables as the grids need them: same length, sorted, one entry
// per key, entry i of both under keys that compare equal, keys at rest.
inline void CheckTablesAtRest(const TranslationState& state, bool merged)
{
    const auto& reference = state.LST_MsgOriginale.Entries();
    const auto& custom = state.LST_MsgUtente.Entries();
    FUZZ_CHECK(state.TotalCount == static_cast<int>(reference.size()), std::to_string(state.TotalCount));
    FUZZ_CHECK(state.LST_MsgOriginale.Sorted() && state.LST_MsgUtente.Sorted(), "");
    if (merged)
        FUZZ_CHECK(reference.size() == custom.size(),
                   std::to_string(reference.size()) + " vs " + std::to_string(custom.size()));
    for (const auto* table : {&reference, &custom}) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const std::string& key = (*table)[i].key;
            FUZZ_CHECK((*table)[i].object != nullptr, key);
            if (i > 0)
                FUZZ_CHECK(CompareKeys((*table)[i - 1].key, key) < 0, Show((*table)[i - 1].key) + " " + Show(key));
            if (state.IdentifierKind == idNumeric)
                FUZZ_CHECK(key == RightAligned(TrimKey(key), state.MaxKeyLength),
                           Show(key) + " width " + std::to_string(state.MaxKeyLength));
        }
    }
    if (merged)
        for (std::size_t i = 0; i < reference.size(); ++i)
            FUZZ_CHECK(KeysEqual(reference[i].key, custom[i].key), Show(reference[i].key) + " " + Show(custom[i].key));
}

// One scratch folder for the whole run.
inline const testing::TempDir& Folder()
{
    static const testing::TempDir folder;
    return folder;
}

}  // namespace glossator::fuzz
