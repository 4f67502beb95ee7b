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
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;

    const std::size_t n = a.size() - prefix - suffix;
    const std::size_t m = b.size() - prefix - suffix;
    if (n != 0 && m > maxCells / n)
        return std::nullopt;

    std::vector<DiffSegment> segments;
    Append(segments, DiffSegment::Kind::Same, Span(a, 0, prefix));

    std::size_t i = 0;
    std::size_t j = 0;
    if (n != 0 && m != 0) {
        // Tokens as small numbers, so the table compares integers instead of strings.
        std::unordered_map<std::string_view, std::uint32_t> ids;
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
                if (x[r] == y[c]) {
                    row[c] = below[c + 1] + 1;
                } else {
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
    Append(segments, DiffSegment::Kind::Removed, Span(a, prefix + i, prefix + n));
    Append(segments, DiffSegment::Kind::Added, Span(b, prefix + j, prefix + m));

    Append(segments, DiffSegment::Kind::Same, Span(a, a.size() - suffix, a.size()));
    return segments;
}

}  // namespace glossator
