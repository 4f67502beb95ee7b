/*
 * Scores how alike two source texts are by comparing words instead of characters. SimilarityWords
 * splits each text, WordsSimilarity counts the word edits between the lists, and SourceSimilarity
 * joins the two and keeps 100 for identical texts.
 */
#include "memory/segment_similarity.h"

#include <algorithm>

namespace glossator {

namespace {

bool IsWordByte(unsigned char c) noexcept
{
    // Bytes of characters beyond ASCII count as letters: scripts without
    // blanks then compare as one word, which only lowers their scores.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || c == '_';
}

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of a placeholder at text[i] ('%' or '{'), 0 when none stands there.
std::size_t PlaceholderLength(std::string_view text, std::size_t i) noexcept
{
    // Digits and "$" are passed over first, then a letter closes the placeholder: "%1$s" gives 4
    // and "%1" before a blank gives 2. A lone "%", as at the end of "50%", gives 0 and counts as
    // punctuation.
    if (text[i] == '%') {
        std::size_t j = i + 1;
        while (j < text.size() && (IsDigit(text[j]) || text[j] == '$'))
            ++j;
        if (j > i + 1 && (j == text.size() || !IsLetter(text[j])))
            return j - i;  // %1
        if (j < text.size() && IsLetter(text[j]))
            return j + 1 - i;  // %n, %s, %1$s
        return 0;
    }
    std::size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j]))
        ++j;
    // At least one digit and the closing brace are needed: "{0}" gives 3, while "{}" and "{name}"
    // give 0.
    return j > i + 1 && j < text.size() && text[j] == '}' ? j + 1 - i : 0;
}

}  // namespace

std::vector<std::string> SimilarityWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(std::move(word));
        // A moved-from string has no promised content, so it is cleared before the next word is
        // gathered.
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // A doubled "&" stands for the character itself and must be tested before the access key
        // case.
        if (c == '&' && i + 1 < text.size() && text[i + 1] == '&') {
            endWord();
            words.emplace_back("&");
            i += 2;
        } else if (c == '&' && i + 1 < text.size() && IsWordByte(static_cast<unsigned char>(text[i + 1]))) {
            // The access key is a word of its own, before the word it marks, which keeps its letter.
            std::string key = "&";
            key += Lower(text[i + 1]);
            words.push_back(std::move(key));
            // Steps over the "&" alone and leaves the current word open, so "E&xit" yields "&x"
            // and then "Exit" in one piece.
            ++i;
        } else if (IsWordByte(static_cast<unsigned char>(c))) {
            word += c;
            ++i;
        } else if (const std::size_t length = (c == '%' || c == '{') ? PlaceholderLength(text, i) : 0) {
            endWord();
            words.emplace_back(text.substr(i, length));
            i += length;
        } else {
            endWord();
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                words.emplace_back(1, c);
            ++i;
        }
    }
    endWord();
    return words;
}

// Two empty lists count as identical, which also avoids a division by zero.
int WordsSimilarity(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    const std::size_t longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 100;
    // Levenshtein distance over words, one row at a time.
    std::vector<std::size_t> row(b.size() + 1);
    // Turning no words into the first j words of b takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    const std::size_t distance = row[b.size()];
    // The distance is at most longer, so the unsigned subtraction cannot wrap. "Open file" against
    // "Open the file" has distance 1 of 3 words and scores 66, rounded down and below
    // kFuzzyThreshold.
    return static_cast<int>((longer - distance) * 100 / longer);
}

int SourceSimilarity(std::string_view a, std::string_view b)
{
    if (a == b)
        return 100;
    // Words carry no blanks, so "Save  as" and "Save as" have equal lists and would score 100
    // without the cap.
    return std::min(99, WordsSimilarity(SimilarityWords(a), SimilarityWords(b)));
}

}  // namespace glossator
