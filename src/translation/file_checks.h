#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "translation/message_checks.h"
#include "platform/translate_noop.h"

namespace glossator {

// What the isl file checks look at: the [LangOptions] values (none when the
// translation has no such message), whether the file is saved in an ANSI
// code page with characters beyond ASCII, and whether its texts convert
// into a code page.
struct IslLangOptions {
    std::optional<std::string_view> languageId;
    std::optional<std::string_view> languageCodePage;
    bool ansiBeyondAscii = false;
    std::function<bool(int codePage)> textsConvertTo;
};

// lang-options: LanguageID neither "$" and hexadecimal digits nor 0; an ANSI
// file beyond ASCII whose LanguageCodePage is missing, 0, or names a code
// page its texts do not convert into. A UTF-8 file may name any page.
std::vector<Finding> CheckLangOptions(const IslLangOptions& options);

enum LangOptionsWording : std::uint8_t {
    kLanguageIdMalformed,
    kCodePageMissing,
    kCodePageNoNumber,
    kCodePageZero,
    kTextsDoNotConvert,
};
inline constexpr const char* kLangOptionsWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "LanguageID \"%1\" is not $ and hexadecimal digits, or 0"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "LanguageCodePage is missing in a file of characters beyond ASCII"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "LanguageCodePage \"%1\" is no number"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "LanguageCodePage is 0 in a file of characters beyond ASCII"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the texts do not convert into code page %1"),
};

// What the lng charset check looks at: the Charset header, and how the
// file's bytes read.
struct LngCharsetFacts {
    std::string_view charset;
    bool declared = false;     // the file has a Charset line
    bool beyondAscii = false;  // a byte above 127
    bool wellFormedUtf8 = false;
};

// charset: the Charset header says UTF-8 and the bytes are not, or names
// another charset and the bytes beyond ASCII are well-formed UTF-8.
std::vector<Finding> CheckCharset(const LngCharsetFacts& facts);

enum CharsetWording : std::uint8_t { kSaysUtf8ButIsNot, kSaysOtherButIsUtf8 };
inline constexpr const char* kCharsetWordings[] = {
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the Charset header says %1 but the texts are not UTF-8"),
    GLOSSATOR_TRANSLATE_NOOP("Checks", "the Charset header says %1 but the texts are UTF-8"),
};

}  // namespace glossator
