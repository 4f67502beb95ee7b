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

}  // namespace glossator
