/*
 * Converts between TMX, an XML exchange format for translations, and memory segments. ReadTmxFile
 * parses the whole file, takes the header's source language and hands each unit to ReadUnit, which
 * appends its usable translations to the shared TmxContent or counts the unit as skipped.
 * WriteTmxFile builds the document in memory while produce feeds it segments, then passes the
 * finished bytes to the atomic writer. The language views used while reading point into the parsed
 * document, so they hold only as long as it lives.
 */
#include "memory/tmx_file.h"

#include <cstring>
#include <ctime>
#include <sstream>
#include <string_view>

#include <pugixml.hpp>

#include "glossator_version.h"
#include "language/language_tag.h"
#include "platform/atomic_file_writer.h"
#include "platform/platform_error.h"

namespace glossator {

namespace {

constexpr const char* kAllLanguages = "*all*";

// Compares whole tags with letter case aside: "EN-us" equals "en-US", but "en" does not, so a unit
// whose srclang is "en" finds no source in an "en-US" variant.
bool SameLanguage(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A tag as the memory keeps it: ICU's form where ICU knows it, else as written.
std::string TagOf(std::string_view written)
{
    std::string tag = CanonicalTag(written);
    return tag.empty() ? std::string(written) : tag;
}

// A variant with neither attribute gives an empty view, since pugixml returns an empty string for
// a missing attribute.
std::string_view LanguageOf(const pugi::xml_node& tuv)
{
    if (const pugi::xml_attribute lang = tuv.attribute("xml:lang"))
        return lang.value();
    return tuv.attribute("lang").value();  // TMX 1.1
}

// The text of a seg: its own characters and the native codes of its inline
// elements; a sub (a sub-flow, such as a tooltip inside a code) is left out.
void AppendSegText(const pugi::xml_node& node, std::string& text)
{
    // Elements other than sub are entered recursively, so "Press <ph>{b}</ph>now" gives "Press
    // {b}now": the markup goes and the text inside it stays.
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element && std::strcmp(child.name(), "sub") != 0)
            AppendSegText(child, text);
    }
}

// "20261218T045000Z", the form TMX gives times in; 0 when it is not that.
std::int64_t TimeOf(std::string_view text)
{
    std::tm parts{};
    // Eight date digits put the T at index 8, and six time digits put the Z at index 15, which
    // makes 16 characters. This check also keeps the fixed offsets below within the text.
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z')
        return 0;
    // Gives -1 on the first character that is no digit. The subtractions below only push that
    // further down, so one test for negative parts catches it in each field.
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The tm structure counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11.
    // A year before 1900 or a month 00 turns negative and is refused too.
    parts.tm_year = number(0, 4) - 1900;
    parts.tm_mon = number(4, 2) - 1;
    parts.tm_mday = number(6, 2);
    parts.tm_hour = number(9, 2);
    parts.tm_min = number(11, 2);
    parts.tm_sec = number(13, 2);
    if (parts.tm_year < 0 || parts.tm_mon < 0 || parts.tm_mday < 0 || parts.tm_hour < 0 || parts.tm_min < 0 ||
        parts.tm_sec < 0)
        return 0;
    // timegm reads the parts as UTC, which the Z stands for; mktime would apply the local time
    // zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

std::string TmxTime(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// The order of types is the priority: every prop is tried for the first type before the second is
// looked at, so an "x-file" wins over a "file" that stands earlier in the unit. Without a match
// the result is empty.
std::string PropOf(const pugi::xml_node& tu, std::initializer_list<const char*> types)
{
    for (const char* type : types)
        for (const pugi::xml_node prop : tu.children("prop"))
            if (std::strcmp(prop.attribute("type").value(), type) == 0)
                return prop.text().get();
    return {};
}

void ReadUnit(const pugi::xml_node& tu, std::string_view headerSource, TmxContent& content)
{
    std::string_view sourceLanguage = headerSource;
    if (const pugi::xml_attribute own = tu.attribute("srclang"))
        sourceLanguage = own.value();
    std::vector<pugi::xml_node> variants;
    for (const pugi::xml_node tuv : tu.children("tuv"))
        variants.push_back(tuv);
    pugi::xml_node source;
    // An empty language, from a missing or blank srclang, is treated like "*all*": the first
    // variant becomes the source.
    if (sourceLanguage.empty() || sourceLanguage == kAllLanguages) {
        if (!variants.empty())
            source = variants.front();
    } else {
        for (const pugi::xml_node& tuv : variants)
            if (SameLanguage(LanguageOf(tuv), sourceLanguage)) {
                source = tuv;
                break;
            }
    }
    if (!source) {
        ++content.skippedUnits;
        return;
    }
    // Holds what the unit's translations have in common. Each one below starts as a copy of it,
    // then gets its own target, language and perhaps time.
    MemorySegment segment;
    AppendSegText(source.child("seg"), segment.source);
    segment.sourceLanguage = TagOf(LanguageOf(source));
    segment.file = PropOf(tu, {"x-file", "file"});
    segment.key = PropOf(tu, {"x-key", "key"});
    segment.created = TimeOf(tu.attribute("changedate").value());
    if (segment.created == 0)
        segment.created = TimeOf(tu.attribute("creationdate").value());
    bool translated = false;
    for (const pugi::xml_node& tuv : variants) {
        // Skips the source itself and further variants in its language, which are no translations.
        // A unit in en, en, de and fr therefore yields two segments, de and fr.
        if (tuv == source || SameLanguage(LanguageOf(tuv), LanguageOf(source)))
            continue;
        MemorySegment translation = segment;
        AppendSegText(tuv.child("seg"), translation.target);
        translation.targetLanguage = TagOf(LanguageOf(tuv));
        // A variant's own change date is closer to the translation than the unit's, so it replaces
        // the copied time, but only when it can be read.
        if (const std::int64_t own = TimeOf(tuv.attribute("changedate").value()); own != 0)
            translation.created = own;
        // A segment needs text on both sides. If this drops every variant, translated stays false
        // and the unit counts as skipped.
        if (translation.source.empty() || translation.target.empty())
            continue;
        content.segments.push_back(std::move(translation));
        translated = true;
    }
    if (!translated)
        ++content.skippedUnits;
}

}  // namespace

TmxContent ReadTmxFile(const std::string& path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.c_str(), pugi::parse_default, pugi::encoding_auto);
    // A file that cannot be read gets its own exception type, so callers can tell it from one that
    // was read but does not parse.
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error)
        throw FileOpenError(Wording{GLOSSATOR_TRANSLATE_NOOP("Errors", "Cannot open file %1"), {path}});
    if (!result) {
        std::string text = path;
        text += " is no TMX file: ";
        text += result.description();
        text += " at byte ";
        text += std::to_string(result.offset);
        throw PlatformError(text);
    }
    const pugi::xml_node tmx = document.child("tmx");
    if (!tmx) {
        std::string text = path;
        text += " is no TMX file: it has no <tmx> element";
        throw PlatformError(text);
    }
    TmxContent content;
    // pugixml's missing nodes can be queried without harm: no header gives an empty language, and
    // no body gives no units.
    const std::string_view headerSource = tmx.child("header").attribute("srclang").value();
    for (const pugi::xml_node tu : tmx.child("body").children("tu"))
        ReadUnit(tu, headerSource, content);
    return content;
}

void WriteTmxFile(const std::string& path,
                  const std::function<void(const std::function<void(const MemorySegment&)>&)>& produce)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value("tmx SYSTEM \"tmx14.dtd\"");
    pugi::xml_node tmx = document.append_child("tmx");
    tmx.append_attribute("version") = "1.4";
    pugi::xml_node header = tmx.append_child("header");
    header.append_attribute("creationtool") = "Glossator";
    header.append_attribute("creationtoolversion") = GLOSSATOR_VERSION;
    header.append_attribute("segtype") = "sentence";
    header.append_attribute("o-tmf") = "Glossator";
    header.append_attribute("adminlang") = "en";
    // The attribute is added now to fix its place in the header, but its value is known only after
    // produce has passed the last segment.
    pugi::xml_attribute headerSource = header.append_attribute("srclang");
    header.append_attribute("datatype") = "plaintext";
    pugi::xml_node body = tmx.append_child("body");

    std::string shared;
    bool mixed = false;
    produce([&](const MemorySegment& segment) {
        // The first language that is not empty becomes the shared one; a later one that differs by
        // more than letter case sets mixed for good.
        if (shared.empty())
            shared = segment.sourceLanguage;
        else if (!SameLanguage(shared, segment.sourceLanguage))
            mixed = true;
        pugi::xml_node tu = body.append_child("tu");
        tu.append_attribute("srclang") = segment.sourceLanguage.c_str();
        if (segment.created != 0)
            tu.append_attribute("creationdate") = TmxTime(segment.created).c_str();
        if (!segment.file.empty()) {
            pugi::xml_node prop = tu.append_child("prop");
            prop.append_attribute("type") = "x-file";
            prop.text().set(segment.file.c_str());
        }
        if (!segment.key.empty()) {
            pugi::xml_node prop = tu.append_child("prop");
            prop.append_attribute("type") = "x-key";
            prop.text().set(segment.key.c_str());
        }
        // The source variant is written first, so a reader that falls back to the first variant
        // still picks the right one.
        for (const auto& [language, text] : {std::pair{&segment.sourceLanguage, &segment.source},
                                              std::pair{&segment.targetLanguage, &segment.target}}) {
            pugi::xml_node tuv = tu.append_child("tuv");
            tuv.append_attribute("xml:lang") = language->c_str();
            tuv.append_child("seg").text().set(text->c_str());
        }
    });
    // With segments in "en" and "EN" the header says "en"; with "en" and "fr", or with no
    // segments, it says "*all*".
    headerSource = mixed || shared.empty() ? kAllLanguages : shared.c_str();

    // Nothing touches the path until the document is complete, so an exception from produce leaves
    // an existing file as it was.
    std::ostringstream bytes;
    document.save(bytes, "  ", pugi::format_default, pugi::encoding_utf8);
    WriteFileAtomically(path, bytes.str());
}

}  // namespace glossator
