/*
 * Joins repeated glossary terms, keeping the order in which they first appear. A map leads from
 * the case-folded term to its place in the result, so "Folder" and "folder" become one entry,
 * spelled like the first.
 */
#include "glossary/glossary_term.h"

#include <algorithm>
#include <unordered_map>

#include "language/icu_text.h"

namespace glossator {

std::vector<GlossaryTerm> MergedTerms(std::vector<GlossaryTerm> terms)
{
    std::vector<GlossaryTerm> merged;
    std::unordered_map<std::string, std::size_t> byTerm;  // folded term -> index in merged
    for (GlossaryTerm& term : terms) {
        if (term.term.empty())
            continue;
        // merged.size() is the index a new term is about to get; for a known term emplace changes
        // nothing and found holds the earlier index.
        const auto [found, added] = byTerm.emplace(FoldedCase(term.term), merged.size());
        if (added) {
            merged.push_back(GlossaryTerm{term.term, {}, term.note, false});
        }
        GlossaryTerm& into = merged[found->second];
        if (into.note.empty())
            into.note = term.note;
        into.doNotTranslate = into.doNotTranslate || term.doNotTranslate;
        for (std::string& translation : term.translations)
            if (!translation.empty() &&
                std::find(into.translations.begin(), into.translations.end(), translation) == into.translations.end())
                into.translations.push_back(std::move(translation));
    }
    // Waits until all rows are merged, as the mark may come with a later row than the
    // translations.
    for (GlossaryTerm& term : merged)
        if (term.doNotTranslate &&
            std::find(term.translations.begin(), term.translations.end(), term.term) == term.translations.end())
            term.translations.insert(term.translations.begin(), term.term);
    return merged;
}

}  // namespace glossator
