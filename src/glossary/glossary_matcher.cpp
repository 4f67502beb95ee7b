/*
 * Finds terms by comparing case-folded code points rather than bytes. The constructor folds the
 * terms and translations once, into lists that share their indexes with terms_, and groups the
 * terms by first code point. TermsIn folds a text, tries the candidates at each word start and
 * maps a hit back to byte offsets. Missed runs it over the reference and then searches the folded
 * translation for the wordings decided for each hit.
 */
#include "glossary/glossary_matcher.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace glossator {

namespace {

bool IsBlankByte(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A text case folded, one code point a character, with the byte each came
// from; an access key's '&' left out, "&&" read as one '&'.
struct FoldedText {
    std::u32string points;
    std::vector<std::size_t> bytes;  // where each point starts, and the end
};

// Both lists grow together, so bytes[n] is where points[n] began, and one closing entry serves
// spans that reach the end. In "Open &Folder" the f is point 5 and starts at byte 6.
FoldedText Folded(std::string_view text)
{
    FoldedText folded;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (text[i] == '&' && i + 1 < text.size()) {
            if (text[i + 1] == '&') {
                folded.points += U'&';
                folded.bytes.push_back(start);
                i += 2;
                continue;
            }
            // An '&' before a blank marks no access key and stays as text, as in "Drag & Drop".
            if (!IsBlankByte(text[i + 1])) {
                ++i;
                continue;
            }
        }
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, text.size(), c);
        // Simple folding maps one code point to one, which keeps points and offsets in step; ß
        // therefore does not become ss. Malformed bytes become U+FFFD.
        folded.points += static_cast<char32_t>(c < 0 ? 0xFFFD : u_foldCase(c, U_FOLD_CASE_DEFAULT));
        folded.bytes.push_back(start);
    }
    folded.bytes.push_back(text.size());
    return folded;
}

// Combining marks belong to the word, so a match cannot end between a letter and its accent. An
// underscore does not: "folder" is found in "folder_name".
bool InWord(char32_t c) noexcept
{
    return u_isalnum(static_cast<UChar32>(c)) || (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

}  // namespace

GlossaryMatcher::GlossaryMatcher(std::vector<GlossaryTerm> terms) : terms_(std::move(terms))
{
    for (std::size_t i = 0; i < terms_.size(); ++i) {
        foldedTerms_.push_back(Folded(terms_[i].term).points);
        std::vector<std::u32string> translations;
        // An empty wording is left out, since a search for it would succeed in every translation
        // and hide a miss.
        for (const std::string& translation : terms_[i].translations)
            if (std::u32string folded = Folded(translation).points; !folded.empty())
                translations.push_back(std::move(folded));
        if (terms_[i].doNotTranslate && translations.empty())
            translations.push_back(foldedTerms_.back());
        // Added even when empty, to keep the indexes aligned with terms_. An empty term keeps its
        // place too, but is not entered in termsByFirst_ and so cannot match.
        foldedTranslations_.push_back(std::move(translations));
        if (!foldedTerms_.back().empty())
            termsByFirst_[foldedTerms_.back().front()].push_back(i);
    }
}

std::vector<TermSpan> GlossaryMatcher::TermsIn(std::string_view text) const
{
    std::vector<TermSpan> spans;
    if (terms_.empty())
        return spans;
    const FoldedText folded = Folded(text);
    const std::u32string& points = folded.points;
    for (std::size_t at = 0; at < points.size();) {
        std::size_t longest = 0;
        std::size_t found = 0;
        if (at == 0 || !InWord(points[at - 1])) {
            const auto candidates = termsByFirst_.find(points[at]);
            if (candidates != termsByFirst_.end())
                for (const std::size_t term : candidates->second) {
                    const std::u32string& wanted = foldedTerms_[term];
                    const std::size_t end = at + wanted.size();
                    // Only a strictly longer term replaces the one found, so among equals the
                    // first in the glossary stays. The comparison fails where the text is too
                    // short, which keeps points[end] in range.
                    if (wanted.size() > longest && points.compare(at, wanted.size(), wanted) == 0 &&
                        (end == points.size() || !InWord(points[end]))) {
                        longest = wanted.size();
                        found = term;
                    }
                }
        }
        if (longest == 0) {
            ++at;
            continue;
        }
        spans.push_back({folded.bytes[at], folded.bytes[at + longest], found});
        // Continues behind the match, so terms inside it are not reported: "file manager" hides
        // "file" and "manager".
        at += longest;
    }
    return spans;
}

std::vector<std::size_t> GlossaryMatcher::Missed(std::string_view reference, std::string_view translation) const
{
    std::vector<std::size_t> missed;
    const std::vector<TermSpan> spans = TermsIn(reference);
    if (spans.empty())
        return missed;
    const std::u32string translated = Folded(translation).points;
    for (const TermSpan& span : spans) {
        const auto& decided = foldedTranslations_[span.term];
        if (decided.empty() || std::find(missed.begin(), missed.end(), span.term) != missed.end())
            continue;
        const bool held = std::any_of(decided.begin(), decided.end(), [&](const std::u32string& wanted) {
            return translated.find(wanted) != std::u32string::npos;
        });
        if (!held)
            missed.push_back(span.term);
    }
    return missed;
}

}  // namespace glossator
