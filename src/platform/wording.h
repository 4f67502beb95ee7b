#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glossator {

// Fills the markers %1..%9 of a wording with its arguments in one pass, as
// QString::arg does with several arguments: a marker that an argument brings
// along stays as written, and so does a marker without an argument.
std::string FillWording(std::string_view wording, std::span<const std::string> arguments);

// A text for the user kept as its English pattern and what fills its
// markers, so the window can say it in the user's language.
struct Wording {
    std::string pattern;
    std::vector<std::string> arguments;

    // The text in English.
    std::string English() const;
};

}  // namespace glossator
