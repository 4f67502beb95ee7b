#pragma once

#include <string>
#include <string_view>

namespace glossator {

class TranslationState;

// What the files say of a translation's language, each beside what the
// reference says in the same place: a translation that copied the
// reference's value (a new one, or Asturian with English's $0409) says nothing.
struct LanguageClues {
    std::string languageId;  // .isl [LangOptions] LanguageID: "$0407"
    std::string referenceLanguageId;
    std::string languageName;  // .isl LanguageName (escapes decoded), .lng LanguageName
    std::string referenceLanguageName;
    std::string code;  // .lng Language: "de"
    std::string referenceCode;
    std::string fileName;  // the translation's file name: "German.isl"
};

// The clues of the translation merged into t.
LanguageClues CluesOf(const TranslationState& t);

// The translation's language as a BCP 47 tag: from its language identifier,
// else its language name, else its language code, else its file name, else
// the tag the user gives; empty when none of them names a language.
std::string TranslationLanguageTag(const LanguageClues& clues, std::string_view userTag = {});

// The reference's own language by the same clues (Inno Setup's Default.isl
// is en-US); empty when it names none.
std::string ReferenceLanguageTag(const LanguageClues& clues);

}  // namespace glossator
