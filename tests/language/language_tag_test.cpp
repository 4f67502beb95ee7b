/*
 * Checks how a language tag is worked out from the different ways a language can be written: a
 * Windows identifier, a tag, a language code, a name, or a file name. The first tests take each
 * reading alone, and in all of them an empty result means that no language was recognised. The
 * later tests combine the readings through LanguageClues, first built by hand and then gathered by
 * CluesOf from merged files, to fix which clue wins when several are present.
 */
#include "language/language_names.h"
#include "language/language_tag.h"
#include "language/translation_language.h"

#include <gtest/gtest.h>

#include "merge_fixture.h"

namespace glossator {
namespace {

TEST(LanguageTag, WindowsIdentifiersAndTagsReadThroughIcu)
{
    // An identifier is a dollar sign and hex digits. In $0407 the low ten bits are 7, German, and
    // the bits above them 1, Germany. Spaces around it are ignored, while a missing dollar sign, a
    // zero or a non-hex digit gives no tag.
    const std::pair<std::string, std::string> ids[] = {
        {"$0407", "de-DE"}, {"$0416", "pt-BR"}, {"$0411", "ja-JP"}, {"$0419", "ru-RU"}, {"$0C0A", "es-ES"},
        {" $0410 ", "it-IT"}, {"$0", ""},          {"0407", ""},       {"$zz", ""},        {"", ""},
    };
    for (const auto& [id, tag] : ids)
        EXPECT_EQ(TagForLanguageId(id), tag) << id;

    // Underscores become hyphens and letter case is put right. "german" has the shape of a
    // language subtag but names no known language, so it gives nothing.
    const std::pair<std::string, std::string> tags[] = {
        {"de", "de"}, {"pt_br", "pt-BR"}, {"ZH-hant", "zh-Hant"}, {"german", ""}, {"x", ""}, {"", ""},
    };
    for (const auto& [written, tag] : tags)
        EXPECT_EQ(CanonicalTag(written), tag) << written;

    // A three-letter code is shortened to its two-letter form where there is one. "ast" has none
    // and stays as it is.
    const std::pair<std::string, std::string> codes[] = {
        {"spa", "es"}, {"eng", "en"}, {"nob", "nb"}, {"nno", "nn"}, {"cat", "ca"}, {"eo", "eo"}, {"ast", "ast"},
        {"xyz", ""},   {"e", ""},
    };
    for (const auto& [code, tag] : codes)
        EXPECT_EQ(TagForLanguageCode(code), tag) << code;
}

TEST(LanguageTag, AWantedTagTakesInItsMoreSpecificTags)
{
    struct Case {
        std::string wanted, tag;
        bool covers;
    };
    // Covering goes one way only: "de" takes in "de-AT", but "de-DE" does not take in "de". Whole
    // subtags are compared, without regard to case or to hyphen against underscore, and an empty
    // wanted tag covers nothing.
    const Case cases[] = {
        {"de", "de-DE", true}, {"de", "de-AT", true},     {"DE", "de_de", true},  {"de", "de", true},
        {"de-DE", "de", false}, {"de", "dsb", false},     {"pt-BR", "pt-PT", false}, {"", "de", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagCovers(c.wanted, c.tag), c.covers) << c.wanted << " / " << c.tag;
}

TEST(LanguageTag, NamesInEnglishOrTheLanguageItself)
{
    const std::pair<std::string, std::string> names[] = {
        {"German", "de"},
        {"Deutsch", "de"},
        {"deutsch", "de"},
        {"Brazilian Portuguese", "pt-BR"},
        {"Nederlands", "nl"},
        {"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "ru"},  // Русский
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "ja"},                      // 日本語
        {"Norwegian Nynorsk", "nn"},
        {"Klingonese", ""},
        {"", ""},
    };
    for (const auto& [name, tag] : names)
        EXPECT_EQ(TagForLanguageName(name), tag) << name;

    // Folder and extension do not count, and words run together are told apart, so
    // "BrazilianPortuguese" reads like "Brazilian Portuguese". A tag or the language's own name
    // also works as a file name. "Default" and "lang" name no language and must not be forced into
    // one.
    const std::pair<std::string, std::string> files[] = {
        {"German.isl", "de"},
        {"Languages/BrazilianPortuguese.isl", "pt-BR"},
        {"ChineseSimplified.isl", "zh-Hans"},
        {"NorwegianNynorsk.isl", "nn"},
        {"SerbianCyrillic.isl", "sr-Cyrl"},
        {"pt_BR.lng", "pt-BR"},
        {"it.lng", "it"},
        {"italiano.lng", "it"},
        {"Default.isl", ""},
        {"lang.lng", ""},
    };
    for (const auto& [file, tag] : files)
        EXPECT_EQ(TagForFileName(file), tag) << file;
}

// Each clue is taken only where it says more than the reference's own value.
TEST(LanguageTag, ATranslationsCluesInTheirOrder)
{
    struct Case {
        const char* what;
        LanguageClues clues;
        std::string userTag;
        std::string tag;
    };
    // The fields are filled by position: identifier, name and code, each followed by the
    // reference's own value, then the file name. An .isl file has no code, so both code fields
    // stay empty.
    const auto isl = [](std::string id, std::string name, std::string file) {
        return LanguageClues{std::move(id), "$0409", std::move(name), "English", "", "", std::move(file)};
    };
    // In the case of the copied name, $0409 and "English" both equal the reference's values and
    // are passed over, so "Spanish.isl" decides and gives "es". The user's tag comes last: "es"
    // loses to $0407 in the first case, and "ca" is used only when nothing else speaks.
    const Case cases[] = {
        {"identifier first", isl("$0407", "Francais", "Italian.isl"), "es", "de-DE"},
        {"the reference's identifier copied", isl("$0409", "Deutsch", "x.isl"), "", "de"},
        {"no identifier said", isl("$0000", "Deutsch", "x.isl"), "", "de"},
        {"the reference's name copied", isl("$0409", "English", "Spanish.isl"), "", "es"},
        {"a name nobody knows", isl("", "Asturianu?", "Asturian.isl"), "", "ast"},
        {"nothing but the user", isl("$0409", "English", "custom.isl"), "ca", "ca"},
        {"nothing at all", isl("$0409", "English", "custom.isl"), "", ""},
        {"lng code", LanguageClues{"", "", "", "English", "it", "en", "lang.lng"}, "", "it"},
        {"lng code copied", LanguageClues{"", "", "English", "English", "en", "en", "french.lng"}, "", "fr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslationLanguageTag(c.clues, c.userTag), c.tag) << c.what;
    // The reference is judged by its own identifier $0409, even though the translation's clues say
    // German.
    EXPECT_EQ(ReferenceLanguageTag(isl("$0407", "Deutsch", "")), "en-US");
}

TEST(LanguageTag, CluesComeFromTheMergedFiles)
{
    const std::string reference =
        "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\nA=Yes\r\n";
    struct Case {
        std::string custom;
        std::string tag;
    };
    // In the Greek case the identifier is still the reference's $0409, so it is skipped and the
    // unescaped name decides.
    const Case cases[] = {
        // Greek written as Inno Setup escapes it: <0395><03BB><03BB><03B7><03BD><03B9><03BA><03AC>.
        {"[LangOptions]\r\nLanguageName=<0395><03BB><03BB><03B7><03BD><03B9><03BA><03AC>\r\nLanguageID=$0409\r\n"
         "[Messages]\r\nA=Nai\r\n",
         "el"},
        {"[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\nA=Ja\r\n", "de-DE"},
        // Lacking both lines, only the file name ("custom") is left, which names nothing.
        {"[Messages]\r\nA=Si\r\n", ""},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the clues of one merge out of the next.
        testing::MergeFixture f(fkIsl, idAlpha, reference);
        f.Merge(c.custom);
        EXPECT_EQ(TranslationLanguageTag(CluesOf(f.t)), c.tag) << c.custom;
        EXPECT_EQ(ReferenceLanguageTag(CluesOf(f.t)), "en-US");
    }
}

}  // namespace
}  // namespace glossator
