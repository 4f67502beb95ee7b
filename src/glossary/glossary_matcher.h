#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "glossary/glossary_term.h"

namespace glossator {

// Where a glossary term stands in a text: its bytes there.
struct TermSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t term = 0;  // index into the glossary's terms
};

// Finds a glossary's terms in reference texts and tells which a translation
// lacks. A term matches whole words, letter case aside, with access keys set
// aside ("&Folder" is "Folder"); a translation holds a decided translation
// anywhere in it, letter case and access keys aside, so that German
// compounds count ("Zielordner" holds "Ordner").
class GlossaryMatcher {
public:
    explicit GlossaryMatcher(std::vector<GlossaryTerm> terms);

    const std::vector<GlossaryTerm>& Terms() const noexcept { return terms_; }
    bool Empty() const noexcept { return terms_.empty(); }

    // The terms a text holds, in order; where two overlap, the longer.
    std::vector<TermSpan> TermsIn(std::string_view text) const;

    // The terms of a reference text whose decided translations the
    // translation holds none of (for a term never to be translated: the
    // term itself), each once, in order. Terms without a decided
    // translation ask nothing.
    std::vector<std::size_t> Missed(std::string_view reference, std::string_view translation) const;

private:
    std::vector<GlossaryTerm> terms_;
    std::vector<std::u32string> foldedTerms_;
    std::vector<std::vector<std::u32string>> foldedTranslations_;
    std::unordered_map<char32_t, std::vector<std::size_t>> termsByFirst_;
};

}  // namespace glossator
