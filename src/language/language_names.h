#pragma once

#include <string>
#include <string_view>

namespace glossator {

// The tag of a language named in English or in that language itself, as ICU
// names languages and their regional forms ("German", "Deutsch",
// "Brazilian Portuguese", "Português (Brasil)", "中文(简体)"): letter case,
// punctuation and the order of the words aside. Empty when ICU names no
// language so. The names are gathered once, on first use.
std::string TagForLanguageName(std::string_view name);

// The tag a file's name gives: its stem as a tag ("pt_BR.po", "de.lng") or
// a language name written in one word with capitals between its parts
// ("BrazilianPortuguese.isl", "ChineseSimplified.isl"). Empty when it names none.
std::string TagForFileName(std::string_view fileName);

}  // namespace glossator
