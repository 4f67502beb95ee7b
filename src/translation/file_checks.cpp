/*
 * Compares what a language file declares about itself with facts the caller has gathered about its
 * texts, and returns the mismatches as findings. The two checks share no state and can run in any
 * order. The one for language options judges the identifier first and then the code page, adding
 * at most one finding for each; the one for the charset returns one finding or none.
 */
#include "translation/file_checks.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/text_encoding.h"

namespace glossator {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsHexDigits(std::string_view text)
{
    // A lone "$" leaves no digits after its sign, so empty text has to fail here.
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Empty text passes too, so the caller tests for that first.
bool AllZero(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::vector<Finding> CheckLangOptions(const IslLangOptions& options)
{
    std::vector<Finding> findings;
    const auto report = [&findings](LangOptionsWording wording, std::vector<std::string> arguments = {}) {
        findings.push_back(MakeFinding(CheckId::LangOptions, wording, std::move(arguments)));
    };
    if (options.languageId) {
        const std::string_view id = Trimmed(*options.languageId);
        // 0 is how a language without an identifier of its own says so.
        if (!(id.size() >= 2 && id.front() == '$' && IsHexDigits(id.substr(1))) && !(!id.empty() && AllZero(id)))
            report(kLanguageIdMalformed, {std::string(id)});
    }
    // ASCII bytes read the same in the Windows code pages, so without others the declared page
    // does not matter.
    if (!options.ansiBeyondAscii)
        return findings;
    if (!options.languageCodePage) {
        report(kCodePageMissing);
        return findings;
    }
    const std::string_view text = Trimmed(*options.languageCodePage);
    int page = 0;
    // Parsing stops at the first character that is no digit: "1252x" gives 1252 with end at the
    // "x", so end is compared as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        report(kCodePageNoNumber, {std::string(text)});
    } else if (page == 0) {
        report(kCodePageZero);
    } else if (IsWindowsCodePage(page) && options.textsConvertTo && !options.textsConvertTo(page)) {
        // A page we do not know is left alone: we cannot tell.
        report(kTextsDoNotConvert, {std::to_string(page)});
    }
    return findings;
}

std::vector<Finding> CheckCharset(const LngCharsetFacts& facts)
{
    // Text all in ASCII is well-formed UTF-8 whatever its charset, and would be reported below for
    // a charset such as "windows-1252".
    if (!facts.declared || !facts.beyondAscii)
        return {};
    const bool saysUtf8 = facts.charset.substr(0, 3) == "utf";
    if (saysUtf8 && !facts.wellFormedUtf8)
        return {MakeFinding(CheckId::Charset, kSaysUtf8ButIsNot, {std::string(facts.charset)})};
    if (!saysUtf8 && facts.wellFormedUtf8)
        return {MakeFinding(CheckId::Charset, kSaysOtherButIsUtf8, {std::string(facts.charset)})};
    return {};
}

}  // namespace glossator
