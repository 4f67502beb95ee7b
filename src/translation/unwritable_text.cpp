/*
 * Finds what a codec cannot write by encoding the text one character at a time, and turns the
 * result into a readable list.
 */
#include "translation/unwritable_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/text_codec.h"
#include "platform/text_encoding.h"

namespace glossator {

UnwritableCharacters FindUnwritableCharacters(std::string_view utf8, const TextCodec& codec)
{
    UnwritableCharacters found;
    std::string bytes;
    std::string character;
    for (std::size_t at = 0; at < utf8.size() && found.characters.size() < UnwritableCharacters::kNamed;) {
        const std::size_t start = at;
        const char32_t c = NextCodePoint(utf8, at);
        // Only failures are remembered, so a repeated writable character is encoded again, while a
        // repeated failure is passed over and takes no second place among the kNamed.
        if (std::find(found.characters.begin(), found.characters.end(), c) != found.characters.end())
            continue;
        character.assign(utf8.substr(start, at - start));
        bytes.clear();
        if (codec.Append(bytes, character))
            continue;
        // Must run before the push below, while the empty list still marks the first failure.
        if (found.characters.empty())
            found.firstOffset = start;
        found.characters.push_back(c);
    }
    return found;
}

std::string NameCharacters(const std::vector<char32_t>& characters)
{
    std::string names;
    for (const char32_t c : characters) {
        if (!names.empty())
            names.append(", ");
        char code[16];
        // Pads to four digits but never cuts: 0x411 gives U+0411, 0x1F600 gives U+1F600.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        names.append(code);
        names.append(" \"");
        AppendUtf8(names, c);
        names.push_back('"');
    }
    return names;
}

}  // namespace glossator
