#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// A language pair of Apertium, as its Debian packages install its mode.
struct ApertiumPair {
    std::string name;       // "eng-spa", "eng-cat_valencia"
    std::string sourceTag;  // "en"
    std::string targetTag;  // "es", "ca-valencia"
    std::string modePath;
};

inline constexpr std::string_view kApertiumModeFolder = "/usr/share/apertium/modes";

// The pairs whose modes are in a folder, by name. Modes that are no pair of
// two languages (a tagger's, a debugging one) are left out.
std::vector<ApertiumPair> InstalledApertiumPairs(const std::string& folder = std::string(kApertiumModeFolder));

// The pair from one language into another: the target's own variety where
// the wanted tag names one (ca-ES-valencia), else the plain language.
std::optional<ApertiumPair> PairBetween(const std::vector<ApertiumPair>& pairs, std::string_view sourceTag,
                                        std::string_view targetTag);

}  // namespace glossator
