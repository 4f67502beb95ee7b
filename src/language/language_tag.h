#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glossator {

// BCP 47 language tags ("de-DE", "pt-BR", "zh-Hans"), as ICU writes them.

// The tag in ICU's canonical form ("pt_br" and "PT-BR" are "pt-BR"), or empty
// when it names no language ICU knows.
std::string CanonicalTag(std::string_view tag);

// The tag of an ISO 639 language code of two or three letters ("spa" and
// "es" are es), as tools such as Apertium name their languages; empty for none.
std::string TagForLanguageCode(std::string_view code);

// The language of a Windows language identifier ($0407 is de-DE), or empty
// for 0 and identifiers Windows gives no language.
std::string TagForLcid(std::uint32_t lcid);

// "$0407" as an .isl file writes it; empty when it is no identifier or names none.
std::string TagForLanguageId(std::string_view languageId);

// Whether a wanted tag takes in a tag: "de" takes in "de-DE" and "de-AT",
// "de-DE" takes in "de-DE-1996" but not "de" (letter case aside).
bool TagCovers(std::string_view wanted, std::string_view tag) noexcept;

// The language subtag ("pt" of "pt-BR"), in lower case.
std::string PrimaryLanguage(std::string_view tag);

}  // namespace glossator
