#pragma once

#include <string>
#include <vector>

namespace glossator {

// A term of a target language's glossary: the translations decided for it
// (inflected forms each on their own: "Ordner", "Ordners", "Ordnern"), a note,
// or that it is never to be translated (a product's name, [name]), which
// makes the term itself its one decided translation.
struct GlossaryTerm {
    std::string term;
    std::vector<std::string> translations;
    std::string note;
    bool doNotTranslate = false;

    bool operator==(const GlossaryTerm&) const = default;
};

// Terms given more than once (a file writes one translation a row) as one,
// their translations gathered in order, the first note kept; a term never to
// be translated gets itself as its translation.
std::vector<GlossaryTerm> MergedTerms(std::vector<GlossaryTerm> terms);

}  // namespace glossator
