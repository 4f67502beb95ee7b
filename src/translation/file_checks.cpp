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
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool AllZero(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::vector<Finding> CheckLangOptions(const IslLangOptions& options)
{
    std::vector<Finding> findings;
    const auto report = [&findings](std::string message) {
        findings.push_back(Finding{CheckId::LangOptions, std::move(message)});
    };
    if (options.languageId) {
        const std::string_view id = Trimmed(*options.languageId);
        // 0 is how a language without an identifier of its own says so.
        if (!(id.size() >= 2 && id.front() == '$' && IsHexDigits(id.substr(1))) && !(!id.empty() && AllZero(id)))
            report("LanguageID \"" + std::string(id) + "\" is not $ and hexadecimal digits, or 0");
    }
    if (!options.ansiBeyondAscii)
        return findings;
    if (!options.languageCodePage) {
        report("LanguageCodePage is missing in a file of characters beyond ASCII");
        return findings;
    }
    const std::string_view text = Trimmed(*options.languageCodePage);
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        report("LanguageCodePage \"" + std::string(text) + "\" is no number");
    } else if (page == 0) {
        report("LanguageCodePage is 0 in a file of characters beyond ASCII");
    } else if (IsWindowsCodePage(page) && options.textsConvertTo && !options.textsConvertTo(page)) {
        // A page we do not know is left alone: we cannot tell.
        report("the texts do not convert into code page " + std::to_string(page));
    }
    return findings;
}

std::vector<Finding> CheckCharset(const LngCharsetFacts& facts)
{
    if (!facts.declared || !facts.beyondAscii)
        return {};
    const bool saysUtf8 = facts.charset.substr(0, 3) == "utf";
    if (saysUtf8 && !facts.wellFormedUtf8)
        return {Finding{CheckId::Charset, "the Charset header says " + std::string(facts.charset) +
                                              " but the texts are not UTF-8"}};
    if (!saysUtf8 && facts.wellFormedUtf8)
        return {Finding{CheckId::Charset, "the Charset header says " + std::string(facts.charset) +
                                              " but the texts are UTF-8"}};
    return {};
}

}  // namespace glossator
