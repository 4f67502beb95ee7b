/*
 * Finds comment lines by scanning up from a given line or down from the first; a ';' counts only
 * as the very first character, so an indented one ends either scan.
 */
#include "translation/reference_comments.h"

#include <algorithm>

#include "translation/line_grammar.h"

namespace glossator {

std::vector<std::string_view> CommentsAbove(const TextLines& lines, int line, int maxLines)
{
    std::vector<std::string_view> comments;
    // A line past the end is clamped, so the scan then starts at the last line.
    for (int above = std::min(line, lines.Count()) - 1; above >= 0 && static_cast<int>(comments.size()) < maxLines;
         --above) {
        const std::string_view text = lines[static_cast<std::size_t>(above)];
        if (text.empty() || text.front() != ';')
            break;
        comments.push_back(TrimBlanks(text.substr(1)));
    }
    // Collected nearest first, so reversed into file order.
    std::reverse(comments.begin(), comments.end());
    return comments;
}

LeadingComments LeadingCommentBlock(const TextLines& lines)
{
    LeadingComments block;
    for (; block.lines < lines.Count(); ++block.lines) {
        const std::string_view text = lines[static_cast<std::size_t>(block.lines)];
        if (!text.empty() && text.front() != ';')
            break;
        // Empty lines lengthen the block without setting this.
        block.anyComment = block.anyComment || !text.empty();
    }
    return block;
}

}  // namespace glossator
