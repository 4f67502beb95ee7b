#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_error.h"
#include "translation/translation_edit.h"

namespace glossator {

class TextCodec;

// The characters of a text that an encoding cannot hold: each once, in the
// order they first stand, at most a few; and where the first stands.
struct UnwritableCharacters {
    static constexpr std::size_t kNamed = 5;
    std::vector<char32_t> characters;
    // Bytes of the text (UTF-8) before the first of them.
    std::size_t firstOffset = 0;
};

UnwritableCharacters FindUnwritableCharacters(std::string_view utf8, const TextCodec& codec);

// U+0411 "Б", U+0416 "Ж"
std::string NameCharacters(const std::vector<char32_t>& characters);

// A save refused because the written encoding cannot hold some characters of
// a message or a header field. It says where they stand, so a view can go
// there, and which they are.
class UnwritableTextError : public EncodingError {
public:
    // position: the translation table's position of the message (-1 for a header field).
    UnwritableTextError(Wording message, int position, std::optional<THeaderField> field, UnwritableCharacters found)
        : EncodingError(std::move(message)), position_(position), field_(field), found_(std::move(found))
    {
    }

    int Position() const noexcept { return position_; }
    const std::optional<THeaderField>& Field() const noexcept { return field_; }
    const std::vector<char32_t>& Characters() const noexcept { return found_.characters; }
    std::size_t FirstOffset() const noexcept { return found_.firstOffset; }

private:
    int position_;
    std::optional<THeaderField> field_;
    UnwritableCharacters found_;
};

}  // namespace glossator
