#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glossary/glossary_term.h"

namespace glossator {

// A glossary as TBX-Basic (TBX 3, DCA style): one conceptEntry per term,
// the term in the source language's langSec, each decided translation a
// termSec of the target's, the note a <note>. A term never to be translated
// is written as its own translation with the note "do not translate", and
// read back as such from either.
std::string WriteGlossaryTbx(const std::vector<GlossaryTerm>& terms, std::string_view sourceLanguage,
                             std::string_view targetLanguage);

// The terms between two languages of a TBX file (TBX 3 with or without its
// namespace, or the older <martif> layout of TBX 2): language tags compared
// as tags ("de" takes in "de-DE"). Throws PlatformError when it is no XML.
std::vector<GlossaryTerm> ReadGlossaryTbx(std::string_view bytes, std::string_view sourceLanguage,
                                          std::string_view targetLanguage);

}  // namespace glossator
