/*
 * Works out which end punctuation a language allows from the facts a translation states about it.
 * EndingRulesOf asks four readers in a fixed order and takes the first answer; an empty optional
 * from a reader means the fact is missing, unreadable or undecided, and passes the question on.
 * Plain is an answer like the others when the language identifier gives it, and the fallback when
 * no reader answers. The readers share no state, so only their order sets which fact wins.
 */
#include "translation/text_language.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>

namespace glossator {

namespace {

// The result is a view into the caller's text, so it lives only as long as that text; a text of
// blanks only becomes empty.
std::string_view Trimmed(std::string_view text) noexcept
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The whole text must be one number: from_chars skips no blanks and takes no "0x" or sign, so
// callers trim and cut off any prefix first. Empty or overflowing text gives nullopt.
std::optional<unsigned> Number(std::string_view text, int base) noexcept
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars reports success on "932x" and stops at the x, so the end has to be compared as
    // well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The primary language of a Windows language identifier.
std::optional<EndingRules> ByLanguageId(std::string_view id) noexcept
{
    id = Trimmed(id);
    if (id.size() < 2 || id.front() != '$')
        return std::nullopt;
    const auto value = Number(id.substr(1), 16);
    if (!value)
        return std::nullopt;
    // The low ten bits hold the primary language and the bits above them the regional variant:
    // 0x0411 & 0x3FF is 0x11, so every variant of a language shares one case.
    switch (*value & 0x3FF) {
    case 0x11:  // Japanese
    case 0x04:  // Chinese
        return EndingRules::OwnFullStop;
    case 0x1E:  // Thai
    case 0x54:  // Lao
        return EndingRules::NoFinalStop;
    case 0x2B:  // Armenian
        return EndingRules::Armenian;
    case 0x20:  // Urdu
    case 0x39:  // Hindi
    case 0x4E:  // Marathi
    case 0x61:  // Nepali
    case 0x45:  // Bengali
    case 0x5E:  // Amharic
    case 0x55:  // Burmese
    case 0x53:  // Khmer
    case 0x51:  // Tibetan
        return EndingRules::ScriptFullStop;
    case 0x00:  // none said
        return std::nullopt;
    // An identifier not listed above still settles the matter: "$0409" gives 0x09 and Plain, and
    // the code page, code and name are not asked.
    default:
        return EndingRules::Plain;
    }
}

std::optional<EndingRules> ByCodePage(std::string_view page) noexcept
{
    // A page that is empty or no number becomes 0 and so ends in the default case.
    switch (Number(Trimmed(page), 10).value_or(0)) {
    case 932:
    case 936:
    case 950:
        return EndingRules::OwnFullStop;
    case 874:
        return EndingRules::NoFinalStop;
    default:  // 0, or a page that several languages share
        return std::nullopt;
    }
}

// Goes byte by byte; the unsigned char parameter matters because tolower is undefined for negative
// values, which UTF-8 bytes are where char is signed.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<EndingRules> ByCode(std::string_view code)
{
    const std::string lower = Lower(Trimmed(code));
    // Keeps what precedes the first separator, so "zh-TW" is compared as "zh"; without one, npos
    // keeps the whole code. The view points into lower, which must stay alive beside it.
    const std::string_view primary = std::string_view(lower).substr(0, lower.find_first_of("-_"));
    if (primary == "ja" || primary == "zh")
        return EndingRules::OwnFullStop;
    if (primary == "th" || primary == "lo")
        return EndingRules::NoFinalStop;
    if (primary == "hy")
        return EndingRules::Armenian;
    for (const std::string_view own : {"ur", "hi", "mr", "ne", "bn", "am", "my", "km", "bo"})
        if (primary == own)
            return EndingRules::ScriptFullStop;
    return std::nullopt;
}

// An .isl name writes a character as <XXXX>, its code in hexadecimal.
std::string DecodedName(std::string_view name)
{
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The '>' must stand exactly five bytes after the '<' with four hex digits between; any
        // other '<' is copied as ordinary text.
        const auto code = name[i] == '<' && i + 5 < name.size() && name[i + 5] == '>'
                              ? Number(name.substr(i + 1, 4), 16)
                              : std::nullopt;
        if (!code) {
            text += name[i];
            continue;
        }
        // Written out as UTF-8 to match the bytes in kNames. Four digits reach 0xFFFF at most, so
        // three bytes are enough: 65E5 becomes E6 97 A5.
        const unsigned c = *code;
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
        // Together with the loop's own step this passes all six bytes of the escape.
        i += 5;
    }
    return text;
}

struct NamedRules {
    std::string_view part;  // lower case
    EndingRules rules;
};
constexpr NamedRules kNames[] = {
    {"japanese", EndingRules::OwnFullStop},
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", EndingRules::OwnFullStop},  // 日本語
    {"chinese", EndingRules::OwnFullStop},
    {"\xE4\xB8\xAD\xE6\x96\x87", EndingRules::OwnFullStop},  // 中文
    {"thai", EndingRules::NoFinalStop},
    {"\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2", EndingRules::NoFinalStop},  // ไทย
    {"lao", EndingRules::NoFinalStop},
    {"\xE0\xBA\xA5\xE0\xBA\xB2\xE0\xBA\xA7", EndingRules::NoFinalStop},  // ລາວ
    {"armenian", EndingRules::Armenian},
    {"\xD5\x80\xD5\xA1\xD5\xB5", EndingRules::Armenian},  // Հայ
    {"urdu", EndingRules::ScriptFullStop},
    {"\xD8\xA7\xD8\xB1\xD8\xAF\xD9\x88", EndingRules::ScriptFullStop},  // اردو
    {"hindi", EndingRules::ScriptFullStop},
    {"marathi", EndingRules::ScriptFullStop},
    {"nepali", EndingRules::ScriptFullStop},
    {"bengali", EndingRules::ScriptFullStop},
    {"amharic", EndingRules::ScriptFullStop},
    {"burmese", EndingRules::ScriptFullStop},
    {"khmer", EndingRules::ScriptFullStop},
    {"tibetan", EndingRules::ScriptFullStop},
};

std::optional<EndingRules> ByName(std::string_view name)
{
    // Decoding comes before lowering, so a capital written as an escape is lowered too: "<004C>ao"
    // ends as "lao".
    const std::string lower = Lower(DecodedName(Trimmed(name)));
    for (const NamedRules& named : kNames) {
        const std::size_t at = lower.find(named.part);
        if (at == std::string::npos)
            continue;
        // "lao" and "thai" as words, not inside another name.
        const std::size_t end = at + named.part.size();
        const auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(lower[i])) != 0; };
        // The bounds are tested before letter() reads a neighbour. "Chinese (Simplified)" passes
        // because a blank follows the part, while "Thailand" is refused for its "l".
        if ((at > 0 && letter(at - 1)) || (end < lower.size() && letter(end)))
            continue;
        return named.rules;
    }
    return std::nullopt;
}

}  // namespace

EndingRules EndingRulesOf(const LanguageFacts& facts)
{
    if (const auto rules = ByLanguageId(facts.languageId))
        return *rules;
    if (const auto rules = ByCodePage(facts.codePage))
        return *rules;
    if (const auto rules = ByCode(facts.code))
        return *rules;
    return ByName(facts.name).value_or(EndingRules::Plain);
}

}  // namespace glossator
