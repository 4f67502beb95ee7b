#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// A run of a word diff: text both versions share, or text only the old
// (Removed) or only the new (Added) one has. Texts are UTF-8.
struct DiffSegment {
    enum class Kind : unsigned char { Same, Removed, Added };
    Kind kind;
    std::string text;
    bool operator==(const DiffSegment&) const = default;
};

// How an old text became a new one, word by word (words and the blanks or
// punctuation between them are the tokens); concatenating Same and Removed
// gives the old text, Same and Added the new. None when the texts hold more
// tokens than maxCells allows to compare (the product of the two counts):
// show the old text whole instead.
std::optional<std::vector<DiffSegment>> WordDiff(std::string_view oldText, std::string_view newText,
                                                 std::size_t maxCells = std::size_t{1} << 22);

// The runs as they read best side by side: where a removed run meets an
// added one, the blanks that follow them (else those before them) join both,
// so that each reads as words of its own ("the [-file -]{+document +}now"
// rather than "the filedocument now"); consecutive changes with nothing
// between them become one removed and one added run. Both texts still come
// back whole.
std::vector<DiffSegment> WithBlanksBetweenChanges(std::vector<DiffSegment> segments);

}  // namespace glossator
