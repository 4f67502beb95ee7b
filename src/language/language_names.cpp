/*
 * Finds a language tag from a language's written name or from a file name. Both lookups reduce
 * their input to a key of folded, sorted words and look it up in one index, whose keys the same
 * function makes from ICU's display names, so that query and index agree. A file name may first be
 * read as a tag itself, and its words are also split at capitals, which is not done for the index.
 * The index is built by the first lookup that has a key and is constant afterwards.
 */
#include "language/language_names.h"

#include <unicode/uchar.h>
#include <unicode/uldnames.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "language/icu_text.h"
#include "language/language_tag.h"

namespace glossator {

namespace {

bool InWord(UChar32 c) noexcept
{
    // Marks count besides letters, so that a combining accent or vowel sign stays in its word;
    // digits, blanks and brackets end one.
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

// A name's words, case folded and sorted, one blank between them:
// "Chinese (Simplified)" and "SimplifiedChinese" both read "chinese simplified"
// when capitals split words.
std::string NameKey(std::u16string_view name, bool capitalsSplit)
{
    std::vector<std::u16string> words;
    std::u16string word;
    bool lastLower = false;
    for (std::size_t i = 0; i < name.size();) {
        UChar32 c = 0;
        // Moves i on by one or two units. A lone surrogate is neither letter nor mark, so it parts
        // words as a blank does.
        U16_NEXT(name.data(), i, name.size(), c);
        if (!InWord(c)) {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is emptied before the next word
            // grows in it.
            word.clear();
            lastLower = false;
            continue;
        }
        // A split needs a lower-case letter right before the capital: "BrazilianPortuguese" gives
        // "brazilian" and "portuguese", while a run of capitals such as "UK" stays one word.
        if (capitalsSplit && lastLower && u_isupper(c) && !word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        lastLower = u_islower(c);
        const UChar32 folded = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U_IS_BMP(folded)) {
            word += static_cast<char16_t>(folded);
        } else {
            word += static_cast<char16_t>(U16_LEAD(folded));
            word += static_cast<char16_t>(U16_TRAIL(folded));
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    std::sort(words.begin(), words.end());
    std::u16string key;
    for (const auto& each : words) {
        if (!key.empty())
            key += u' ';
        key += each;
    }
    return Utf8Of(key);
}

struct DisplayNamesCloser {
    void operator()(ULocaleDisplayNames* names) const noexcept { uldn_close(names); }
};
using DisplayNames = std::unique_ptr<ULocaleDisplayNames, DisplayNamesCloser>;

DisplayNames OpenDisplayNames(const char* locale, UDialectHandling dialects)
{
    UErrorCode status = U_ZERO_ERROR;
    DisplayNames names(uldn_open(locale, dialects, &status));
    // Null on failure, which DisplayName turns into an empty name and Add then skips, so a locale
    // that cannot be opened costs just that one name.
    return U_SUCCESS(status) ? std::move(names) : nullptr;
}

std::u16string DisplayName(const ULocaleDisplayNames* names, const char* locale)
{
    if (names == nullptr)
        return {};
    std::array<UChar, 256> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uldn_localeDisplayName(names, locale, name.data(), static_cast<int32_t>(name.size()), &status);
    // A name of exactly 256 units fits without its terminator and is dropped, as is a longer one,
    // which fails with an overflow.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return std::u16string(reinterpret_cast<const char16_t*>(name.data()), static_cast<std::size_t>(length));
}

// Every name ICU gives a language or a regional form of it, in English and
// in the language itself, with its tag. The bare languages come first, so
// that "Portuguese" is pt, not pt-PT.
class NameIndex {
public:
    NameIndex()
    {
        std::vector<const char*> locales;
        for (const char* const* language = uloc_getISOLanguages(); *language != nullptr; ++language)
            locales.push_back(*language);
        for (int32_t i = 0; i < uloc_countAvailable(); ++i)
            locales.push_back(uloc_getAvailable(i));
        const DisplayNames english = OpenDisplayNames("en", ULDN_STANDARD_NAMES);
        const DisplayNames englishDialects = OpenDisplayNames("en", ULDN_DIALECT_NAMES);
        for (const char* locale : locales) {
            // The ids come with underscores, which CanonicalTag accepts; a locale it gives no tag
            // stays out of the index.
            const std::string tag = CanonicalTag(locale);
            if (tag.empty())
                continue;
            Add(DisplayName(english.get(), locale), tag);
            Add(DisplayName(englishDialects.get(), locale), tag);
            const DisplayNames own = OpenDisplayNames(locale, ULDN_STANDARD_NAMES);
            Add(DisplayName(own.get(), locale), tag);
        }
    }

    std::string Find(const std::string& key) const
    {
        const auto found = tags_.find(key);
        return found == tags_.end() ? std::string() : found->second;
    }

private:
    void Add(const std::u16string& name, const std::string& tag)
    {
        // emplace keeps the tag already stored under a key, which is why the order of the locales
        // decides: a later regional form with the same name changes nothing.
        if (!name.empty())
            tags_.emplace(NameKey(name, false), tag);
    }

    std::unordered_map<std::string, std::string> tags_;
};

const NameIndex& Names()
{
    // A local static is initialized once even when several threads make the first call together.
    static const NameIndex names;
    return names;
}

}  // namespace

std::string TagForLanguageName(std::string_view name)
{
    const std::string key = NameKey(Utf16Of(name), false);
    // A name without letters has an empty key and is answered without building the index.
    return key.empty() ? std::string() : Names().Find(key);
}

std::string TagForFileName(std::string_view fileName)
{
    if (const std::size_t slash = fileName.find_last_of('/'); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // Just the last extension goes, and a name without a dot is its own stem. A stem that fails as
    // a tag below still gets its try as a name.
    const std::string_view stem = fileName.substr(0, fileName.find_last_of('.'));
    // A tag as a name is short or has its parts marked: "de", "pt_BR", "zh-Hant".
    if (stem.size() <= 3 || stem.find_first_of("-_") != std::string_view::npos)
        if (std::string tag = CanonicalTag(stem); !tag.empty())
            return tag;
    const std::string key = NameKey(Utf16Of(stem), true);
    return key.empty() ? std::string() : Names().Find(key);
}

}  // namespace glossator
