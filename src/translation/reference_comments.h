#pragma once

#include <string_view>
#include <vector>

#include "platform/text_lines.h"

namespace glossator {

// The comment lines (";" first) directly above a line, which in a reference
// are the translator's instructions for the message it holds: the nearest
// maxLines of them, top to bottom, each without its ";" and the blanks
// around the rest. A blank line or any other line ends them.
std::vector<std::string_view> CommentsAbove(const TextLines& lines, int line, int maxLines);

// A file's leading comment block: its lines from the first (behind a
// byte-order mark) up to the first that is neither empty nor a comment.
struct LeadingComments {
    int lines = 0;
    bool anyComment = false;  // an empty block, or one of empty lines, has none
};
LeadingComments LeadingCommentBlock(const TextLines& lines);

}  // namespace glossator
