#include "translation/word_diff.h"

namespace glossator {

std::optional<std::vector<DiffSegment>> WordDiff(std::string_view oldText, std::string_view newText, std::size_t)
{
    std::vector<DiffSegment> segments;
    if (oldText == newText) {
        if (!oldText.empty())
            segments.push_back({DiffSegment::Kind::Same, std::string(oldText)});
        return segments;
    }
    return std::nullopt;
}

}  // namespace glossator
