/*
 * Turns the term indexes that the matcher reports as missed into one finding. The matcher alone
 * decides what counts as missed; here each index is resolved to its term and becomes one clause,
 * in the order the matcher gave. A translation with nothing missed yields no finding at all rather
 * than one without clauses.
 */
#include "glossary/glossary_check.h"

namespace glossator {

namespace {

// The wordings of the check, by index (message_checks.cpp).
constexpr std::uint8_t kOneTranslation = 0;
constexpr std::uint8_t kTranslations = 1;
constexpr std::uint8_t kKept = 2;

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

Finding GlossaryFinding(const std::vector<const GlossaryTerm*>& terms)
{
    Finding finding{CheckId::Glossary, {}};
    for (const GlossaryTerm* term : terms) {
        if (term->doNotTranslate) {
            finding.clauses.push_back({kKept, {Quoted(term->term)}});
            continue;
        }
        // Joins the quoted translations with commas; their number then picks the wording for one
        // or for several.
        std::string listed;
        for (const std::string& translation : term->translations) {
            if (!listed.empty())
                listed += ", ";
            listed += Quoted(translation);
        }
        finding.clauses.push_back(
            {term->translations.size() == 1 ? kOneTranslation : kTranslations, {Quoted(term->term), listed}});
    }
    return finding;
}

std::optional<Finding> GlossaryCheck::Examine(TFileKind, std::string_view reference, std::string_view translation,
                                              const OutsideCheckContext&) const
{
    const std::vector<std::size_t> missed = matcher_->Missed(reference, translation);
    if (missed.empty())
        return std::nullopt;
    // Pointers into the matcher's own list, which GlossaryFinding reads at once and does not keep.
    std::vector<const GlossaryTerm*> terms;
    for (const std::size_t index : missed)
        terms.push_back(&matcher_->Terms()[index]);
    return GlossaryFinding(terms);
}

}  // namespace glossator
