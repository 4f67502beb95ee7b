/*
 * Compares two texts token by token and then reshapes the result for reading. WordDiff strips the
 * tokens shared at both ends, runs a longest common subsequence over the middle, and emits the
 * runs in text order through Append, which merges neighbours of one kind. WithBlanksBetweenChanges
 * is a separate pass over such runs that moves blanks from shared text into the changes beside
 * them. Tokens are views into the caller's texts until Append copies them into segments.
 */
#include "translation/word_diff.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace glossator {

namespace {

enum class CharClass { Word, Blank, Punctuation };

CharClass Classify(unsigned char c)
{
    // Every byte of a non-ASCII character joins words, so no UTF-8 sequence
    // (nor a stray invalid byte) is ever cut in two.
    if (c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return CharClass::Word;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return CharClass::Blank;
    return CharClass::Punctuation;
}

std::vector<std::string_view> Tokenize(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < text.size()) {
        const CharClass kind = Classify(static_cast<unsigned char>(text[start]));
        std::size_t end = start + 1;
        // Words and blanks run on while the class holds, but each punctuation mark stands alone:
        // "a, b" gives "a", ",", " ", "b", and "..." gives three tokens. A change to one mark thus
        // leaves its neighbours shared.
        if (kind != CharClass::Punctuation) {
            while (end < text.size() && Classify(static_cast<unsigned char>(text[end])) == kind)
                ++end;
        }
        tokens.push_back(text.substr(start, end - start));
        start = end;
    }
    return tokens;
}

void Append(std::vector<DiffSegment>& segments, DiffSegment::Kind kind, std::string_view text)
{
    if (text.empty())
        return;
    if (!segments.empty() && segments.back().kind == kind)
        segments.back().text += text;
    else
        segments.push_back({kind, std::string(text)});
}

// The text a run of tokens covers; tokens of one text are contiguous views into it.
std::string_view Span(const std::vector<std::string_view>& tokens, std::size_t from, std::size_t to)
{
    // An empty range may start at the end of the list or end at 0, where neither tokens[from] nor
    // tokens[to - 1] exists.
    if (from >= to)
        return {};
    const char* begin = tokens[from].data();
    const char* end = tokens[to - 1].data() + tokens[to - 1].size();
    return {begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace

std::optional<std::vector<DiffSegment>> WordDiff(std::string_view oldText, std::string_view newText,
                                                 std::size_t maxCells)
{
    const std::vector<std::string_view> a = Tokenize(oldText);
    const std::vector<std::string_view> b = Tokenize(newText);

    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The bounds leave out the prefix, so no token counts twice. For "a a" against "a" the prefix
    // takes the only new token, the suffix stays 0, and " a" is removed.
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;

    const std::size_t n = a.size() - prefix - suffix;
    const std::size_t m = b.size() - prefix - suffix;
    // Dividing instead of multiplying keeps n * m from overflowing. Only the differing middle
    // counts towards the limit: with the default, 2048 by 2048 tokens pass and 2049 by 2049 do
    // not.
    if (n != 0 && m > maxCells / n)
        return std::nullopt;

    std::vector<DiffSegment> segments;
    Append(segments, DiffSegment::Kind::Same, Span(a, 0, prefix));

    std::size_t i = 0;
    std::size_t j = 0;
    if (n != 0 && m != 0) {
        // Tokens as small numbers, so the table compares integers instead of strings.
        std::unordered_map<std::string_view, std::uint32_t> ids;
        // Both sides number their tokens through the same map, so equal numbers mean equal text.
        // try_emplace leaves a known token its first number.
        std::vector<std::uint32_t> x(n), y(m);
        for (std::size_t k = 0; k < n; ++k)
            x[k] = ids.try_emplace(a[prefix + k], static_cast<std::uint32_t>(ids.size())).first->second;
        for (std::size_t k = 0; k < m; ++k)
            y[k] = ids.try_emplace(b[prefix + k], static_cast<std::uint32_t>(ids.size())).first->second;

        // Longest common subsequence of the suffixes x[i..], y[j..], two rows at a time;
        // one bit per cell keeps the way back: drop x[i] rather than take y[j]. Ties
        // drop first, so in every gap the removed tokens come before the added ones.
        std::vector<std::uint32_t> below(m + 1, 0), row(m + 1, 0);
        std::vector<bool> dropOld(n * m);
        for (std::size_t r = n; r-- > 0;) {
            row[m] = 0;
            for (std::size_t c = m; c-- > 0;) {
                // On a match the bit stays false and is not read, since the walk below tests
                // equality first. It must keep that order, or a shared token would come out as
                // added.
                if (x[r] == y[c]) {
                    row[c] = below[c + 1] + 1;
                } else {
                    // below[c] is the best length without x[r], row[c + 1] the best without y[c].
                    // For "red cat" against "blue cat" only "red" and "blue" remain; both lengths
                    // are 0, so the tie drops "red" before "blue" is added.
                    const bool drop = below[c] >= row[c + 1];
                    dropOld[r * m + c] = drop;
                    row[c] = drop ? below[c] : row[c + 1];
                }
            }
            std::swap(below, row);
        }

        while (i < n && j < m) {
            if (x[i] == y[j]) {
                Append(segments, DiffSegment::Kind::Same, a[prefix + i]);
                ++i;
                ++j;
            } else if (dropOld[i * m + j]) {
                Append(segments, DiffSegment::Kind::Removed, a[prefix + i]);
                ++i;
            } else {
                Append(segments, DiffSegment::Kind::Added, b[prefix + j]);
                ++j;
            }
        }
    }
    // The walk stops once either side runs out, so at most one of these two has text left. When
    // the table was skipped, i and j are still 0 and the whole middle goes out here.
    Append(segments, DiffSegment::Kind::Removed, Span(a, prefix + i, prefix + n));
    Append(segments, DiffSegment::Kind::Added, Span(b, prefix + j, prefix + m));

    Append(segments, DiffSegment::Kind::Same, Span(a, a.size() - suffix, a.size()));
    return segments;
}

namespace {

bool IsLineBlank(char c)
{
    // Narrower than the Blank class: line breaks are not moved into a change.
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<DiffSegment> WithBlanksBetweenChanges(std::vector<DiffSegment> segments)
{
    using Kind = DiffSegment::Kind;
    std::vector<DiffSegment> out;
    std::size_t k = 0;
    while (k < segments.size()) {
        if (segments[k].kind == Kind::Same) {
            if (!segments[k].text.empty())
                out.push_back(std::move(segments[k]));
            // A shared run emptied by the change before it is passed over here, which leaves that
            // change last in out for the next one to join.
            ++k;
            continue;
        }
        // A change: every removed and added run up to the next shared text,
        // also the change before when the blanks between went to it.
        std::string removed;
        std::string added;
        // Takes the earlier runs from the back, hence the insertion at the front. "one two."
        // against "six ten.": the first change took the blank, so "one " and "six " are fetched
        // back and become "one two" and "six ten".
        while (!out.empty() && out.back().kind != Kind::Same) {
            (out.back().kind == Kind::Removed ? removed : added).insert(0, out.back().text);
            out.pop_back();
        }
        for (; k < segments.size() && segments[k].kind != Kind::Same; ++k)
            (segments[k].kind == Kind::Removed ? removed : added) += segments[k].text;
        // Blanks move only where both runs exist and no blank already parts them; a pure removal
        // or addition stays as it is.
        const bool meet = !removed.empty() && !added.empty() && !IsLineBlank(removed.back()) &&
                          !IsLineBlank(added.front());
        if (meet && k < segments.size() && IsLineBlank(segments[k].text.front())) {
            std::string& after = segments[k].text;
            std::size_t blanks = 0;
            while (blanks < after.size() && IsLineBlank(after[blanks]))
                ++blanks;
            // Adding the same blanks to both sides and erasing them from the shared run keeps both
            // texts whole: "file", "document", " now" become "file ", "document ", "now".
            removed += after.substr(0, blanks);
            added += after.substr(0, blanks);
            after.erase(0, blanks);
        } else if (meet && !out.empty() && IsLineBlank(out.back().text.back())) {
            std::string& before = out.back().text;
            std::size_t start = before.size();
            while (start > 0 && IsLineBlank(before[start - 1]))
                --start;
            // The mirror case, when no blank follows: "the ", "file", "document", "." become
            // "the", " file", " document", ".".
            removed.insert(0, before, start);
            added.insert(0, before, start);
            before.erase(start);
            if (before.empty())
                out.pop_back();
            // With the blanks gone, a change before them joins this one.
            while (!out.empty() && out.back().kind != Kind::Same) {
                (out.back().kind == Kind::Removed ? removed : added).insert(0, out.back().text);
                out.pop_back();
            }
        }
        // Removed goes out before added, whatever order the runs came in, and an empty side gives
        // no segment.
        if (!removed.empty())
            out.push_back({Kind::Removed, std::move(removed)});
        if (!added.empty())
            out.push_back({Kind::Added, std::move(added)});
    }
    return out;
}

}  // namespace glossator
