/*
 * Builds a glossary as an XML tree and reads one back from either TBX layout. Reading looks for
 * entries by local name at any depth, sorts their language sections into source and target, and
 * takes the first source term as the term and the target's terms as its translations. Both
 * directions rely on the same note prefix to carry the mark of a term that is not to be
 * translated. The entries read end in MergedTerms, which joins repeated terms.
 */
#include "glossary/glossary_tbx.h"

#include <pugixml.hpp>

#include <sstream>

#include "language/icu_text.h"
#include "language/language_tag.h"
#include "platform/platform_error.h"

namespace glossator {

namespace {

constexpr std::string_view kDoNotTranslateNote = "do not translate";

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node)
{
    // The view points into the document and must not outlive it. A name such as "tbx:term" gives
    // "term".
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Prefers xml:lang to a plain lang, and gives empty text when the element has neither.
std::string_view LanguageOf(const pugi::xml_node& node)
{
    const pugi::xml_attribute lang = node.attribute("xml:lang");
    return lang ? std::string_view(lang.value()) : std::string_view(node.attribute("lang").value());
}

// Every descendant named so (TBX 3 has termSec, TBX 2 tig or ntig around a term).
template <typename Visit>
void ForEachNamed(const pugi::xml_node& node, std::string_view name, Visit&& visit)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // A match is handed over and not searched further. Other elements are descended into, so
        // the layers around a term need not be known here.
        if (LocalName(child) == name)
            visit(child);
        else
            ForEachNamed(child, name, visit);
    }
}

std::vector<std::string> TermsOf(const pugi::xml_node& langSec)
{
    std::vector<std::string> terms;
    ForEachNamed(langSec, "term", [&](const pugi::xml_node& term) {
        if (std::string text = term.text().get(); !text.empty())
            terms.push_back(std::move(text));
    });
    return terms;
}

}  // namespace

std::string WriteGlossaryTbx(const std::vector<GlossaryTerm>& terms, std::string_view sourceLanguage,
                             std::string_view targetLanguage)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // Has to agree with the encoding passed to save below.
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node tbx = document.append_child("tbx");
    tbx.append_attribute("style") = "dca";
    tbx.append_attribute("type") = "TBX-Basic";
    // pugixml wants a null-terminated string and copies it, so a temporary is enough.
    tbx.append_attribute("xml:lang") = std::string(sourceLanguage).c_str();
    tbx.append_attribute("xmlns") = "urn:iso:std:iso:30042:ed-2";
    pugi::xml_node header = tbx.append_child("tbxHeader");
    header.append_child("fileDesc").append_child("sourceDesc").append_child("p").text() = "Glossator glossary";
    pugi::xml_node body = tbx.append_child("text").append_child("body");
    int count = 0;
    for (const GlossaryTerm& term : terms) {
        pugi::xml_node entry = body.append_child("conceptEntry");
        std::string id = "c";
        id += std::to_string(++count);
        entry.append_attribute("id") = id.c_str();
        std::string note;
        // The mark goes in front of the term's own note, as in "do not translate; product name".
        // ReadGlossaryTbx looks for it at the start, so the order and the two-character separator
        // must stay as they are.
        if (term.doNotTranslate) {
            note = kDoNotTranslateNote;
            if (!term.note.empty())
                note += "; ";
        }
        note += term.note;
        if (!note.empty())
            entry.append_child("note").text() = note.c_str();
        pugi::xml_node source = entry.append_child("langSec");
        source.append_attribute("xml:lang") = std::string(sourceLanguage).c_str();
        source.append_child("termSec").append_child("term").text() = term.term.c_str();
        pugi::xml_node target = entry.append_child("langSec");
        target.append_attribute("xml:lang") = std::string(targetLanguage).c_str();
        for (const std::string& translation : term.translations)
            target.append_child("termSec").append_child("term").text() = translation.c_str();
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::vector<GlossaryTerm> ReadGlossaryTbx(std::string_view bytes, std::string_view sourceLanguage,
                                          std::string_view targetLanguage)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        std::string problem = "Not a TBX file: ";
        problem += parsed.description();
        problem += " at byte ";
        problem += std::to_string(parsed.offset);
        throw PlatformError(problem);
    }
    std::vector<GlossaryTerm> terms;
    // TBX 3 calls an entry conceptEntry and a language langSec; TBX 2 termEntry and langSet.
    const auto readEntry = [&](const pugi::xml_node& entry) {
        std::vector<std::string> sources;
        std::vector<std::string> targets;
        std::string note;
        for (pugi::xml_node child : entry.children()) {
            const std::string_view name = LocalName(child);
            // The first text that is not empty wins, whether it comes from a note or a descrip.
            // Only direct children of the entry are looked at, so a note inside a language section
            // is not taken.
            if (name == "note" || (name == "descrip" && note.empty())) {
                if (note.empty())
                    note = child.text().get();
            } else if (name == "langSec" || name == "langSet") {
                const std::string_view lang = LanguageOf(child);
                // Compared in both directions, so a "de-DE" section serves a "de" glossary and the
                // reverse. The source is tried first: a section that fits both languages counts as
                // source.
                if (TagCovers(sourceLanguage, lang) || TagCovers(lang, sourceLanguage))
                    sources = TermsOf(child);
                else if (TagCovers(targetLanguage, lang) || TagCovers(lang, targetLanguage))
                    targets = TermsOf(child);
            }
        }
        // An entry without a term in the source language has nothing to be found by and is left
        // out.
        if (sources.empty())
            return;
        // Further source terms of the entry, such as synonyms, are not taken over.
        GlossaryTerm term{sources.front(), targets, note, false};
        if (note.rfind(kDoNotTranslateNote, 0) == 0) {
            term.doNotTranslate = true;
            // Cuts off the 16 characters of the prefix and the 2 of "; ", so "do not translate;
            // product name" leaves "product name". For the bare prefix min gives 16 instead of 18,
            // because substr throws when its start lies past the end.
            term.note = note.substr(std::min(note.size(), kDoNotTranslateNote.size() + 2));
        }
        terms.push_back(std::move(term));
    };
    // The file's version is not examined: both entry names are searched for, and entries of the
    // newer name come first in the result.
    ForEachNamed(document, "conceptEntry", readEntry);
    ForEachNamed(document, "termEntry", readEntry);
    return MergedTerms(std::move(terms));
}

}  // namespace glossator
