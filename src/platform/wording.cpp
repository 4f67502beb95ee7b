/*
 * Builds a message by copying its pattern byte by byte and putting in an argument wherever a
 * marker has one.
 */
#include "platform/wording.h"

namespace glossator {

std::string FillWording(std::string_view wording, std::span<const std::string> arguments)
{
    std::string text;
    text.reserve(wording.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        // One digit is read, so "%12" is marker 1 followed by a "2"; "%0" and a final "%" are
        // copied.
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(wording[i + 1] - '0');
            if (number <= arguments.size()) {
                text += arguments[number - 1];
                ++i;
                continue;
            }
        }
        text += wording[i];
    }
    return text;
}

std::string Wording::English() const
{
    return FillWording(pattern, arguments);
}

}  // namespace glossator
