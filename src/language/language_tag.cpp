/*
 * Turns several ways of writing a language into a canonical tag: tags themselves, codes of two or
 * three letters, Windows identifiers and their "$" notation. Each route obtains an ICU locale id
 * and ends in the same conversion to a tag. An empty string means that no language was found, so
 * callers can go on to their next source. Comparing tags and cutting out the language part work on
 * the text alone, without ICU.
 */
#include "language/language_tag.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "translation/line_grammar.h"

namespace glossator {

namespace {

// ICU's locale id ("pt_BR") as a tag ("pt-BR"); empty for the root or an unknown language.
std::string TagOfLocale(const char* locale)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> language{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(locale, language.data(), static_cast<int32_t>(language.size()), &status);
    // The root locale has an empty language, and "und" is the tag for an undetermined one.
    if (U_FAILURE(status) || language[0] == '\0' || std::string_view(language.data()) == "und")
        return {};
    std::array<char, ULOC_FULLNAME_CAPACITY> tag{};
    status = U_ZERO_ERROR;
    // The true asks for strict conversion: an ill-formed id fails here instead of losing the parts
    // that do not fit.
    const int32_t length = uloc_toLanguageTag(locale, tag.data(), static_cast<int32_t>(tag.size()), true, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return std::string(tag.data(), static_cast<std::size_t>(length));
}

bool IsKnownLanguage(std::string_view language)
{
    // ICU ends the list with a null pointer. The comparison is exact, so the language must come in
    // lower case, as PrimaryLanguage gives it.
    for (const char* const* known = uloc_getISOLanguages(); *known != nullptr; ++known)
        if (language == *known)
            return true;
    return false;
}

}  // namespace

std::string CanonicalTag(std::string_view tag)
{
    tag = TrimBlanks(tag);
    if (tag.empty() || tag.size() >= ULOC_FULLNAME_CAPACITY)
        return {};
    std::string written(tag);
    // ICU's parser takes hyphens between subtags, so "pt_br" is read as "pt-br" and comes out as
    // "pt-BR".
    std::replace(written.begin(), written.end(), '_', '-');
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(written.c_str(), locale.data(), static_cast<int32_t>(locale.size()), &parsed, &status);
    // A tag ICU reads only in part ("german") is not one.
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(written.size()))
        return {};
    // Parsing checks the form alone; a well-formed tag with an invented language gets this far and
    // is stopped here.
    if (!IsKnownLanguage(PrimaryLanguage(written)))
        return {};
    return TagOfLocale(locale.data());
}

std::string TagForLanguageCode(std::string_view code)
{
    code = TrimBlanks(code);
    if (code.size() == 2)
        return CanonicalTag(code);
    if (code.size() != 3)
        return {};
    const std::string lower = PrimaryLanguage(code);
    // Looks for the language whose three-letter code this is: "spa" meets the entry "es" and gives
    // its shorter tag.
    for (const char* const* known = uloc_getISOLanguages(); *known != nullptr; ++known)
        if (lower == uloc_getISO3Language(*known))
            return CanonicalTag(*known);
    // A code that matched no entry is still tried as a tag of its own.
    return CanonicalTag(lower);
}

std::string TagForLcid(std::uint32_t lcid)
{
    if (lcid == 0)
        return {};
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(lcid, locale.data(), static_cast<int32_t>(locale.size()), &status);
    if (U_FAILURE(status) || locale[0] == '\0')
        return {};
    return TagOfLocale(locale.data());
}

std::string TagForLanguageId(std::string_view languageId)
{
    languageId = TrimBlanks(languageId);
    if (languageId.size() < 2 || languageId.front() != '$')
        return {};
    std::uint32_t lcid = 0;
    const char* const end = languageId.data() + languageId.size();
    // Reads the digits after the '$' as hexadecimal, "$0407" as 1031. Stopping before the end or
    // exceeding 32 bits makes the whole text no identifier.
    const auto [stop, error] = std::from_chars(languageId.data() + 1, end, lcid, 16);
    if (error != std::errc() || stop != end)
        return {};
    return TagForLcid(lcid);
}

bool TagCovers(std::string_view wanted, std::string_view tag) noexcept
{
    if (wanted.empty() || tag.size() < wanted.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // The cast matters: tolower is undefined for a negative char, which a byte above 127 may
        // be.
        const auto normal = [](char c) {
            return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        };
        if (normal(wanted[i]) != normal(tag[i]))
            return false;
    }
    // The match must end at a subtag's border: "de" covers "de-AT" but not "deu", where a 'u'
    // follows.
    return tag.size() == wanted.size() || tag[wanted.size()] == '-' || tag[wanted.size()] == '_';
}

std::string PrimaryLanguage(std::string_view tag)
{
    std::string language(tag.substr(0, tag.find_first_of("-_")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

}  // namespace glossator
