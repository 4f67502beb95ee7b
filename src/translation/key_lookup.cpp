// Finding a message by the key a user types.
#include "platform/text_codec.h"
#include "platform/text_encoding.h"
#include "translation/line_grammar.h"
#include "translation/translation_state.h"

namespace glossator {

int TranslationState::FindKey(std::string_view typed) const
{
    std::string_view key = TrimBlanks(typed);
    // "[Name] key", as the grids show a key of several sections.
    std::uint32_t section = KeySections::kUnqualified;
    if (!key.empty() && key.front() == '[') {
        const std::size_t close = key.find(']');
        if (close == std::string_view::npos)
            return -1;
        section = sections_.Find(TrimBlanks(key.substr(1, close - 1)));
        key = TrimBlanks(key.substr(close + 1));
    }
    if (key.empty())
        return -1;
    // Keys are the reference's bytes; what is typed is text.
    std::string bytes(key);
    if (HasByteAbove127(key)) {
        std::string encoded;
        if (TextCodec(referenceEncoding_.encoding).Append(encoded, key))
            bytes = std::move(encoded);
    }
    // A key of several sections has one entry per section: the one of the
    // section asked for, else the first.
    if (section != KeySections::kUnqualified)
        if (const int at = referenceMessages_.IndexOf(bytes, section); at >= 0)
            return at;
    return referenceMessages_.FirstIndexOf(bytes);
}

}  // namespace glossator
