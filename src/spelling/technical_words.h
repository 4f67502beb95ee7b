#pragma once

#include <span>
#include <string_view>

namespace glossator {

// A word of software texts that a language's general dictionary lacks,
// inflected like a model word the dictionary has (empty: only as written).
struct TechnicalWord {
    std::string_view word;
    std::string_view model;
};

// The words a speller for that language (primary subtag: "ru") adds to its
// dictionary before the user's own; none for most languages.
std::span<const TechnicalWord> TechnicalWordsFor(std::string_view language) noexcept;

}  // namespace glossator
