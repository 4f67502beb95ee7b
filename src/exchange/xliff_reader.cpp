/*
 * Reads an XLIFF 2 document into import units. The file is parsed whole, its root checked, and the
 * tree walked through files and groups down to the units. For each unit the original texts of its
 * codes are gathered first, because the content of source and target is put together by looking
 * codes up in them. The UTF-8 check runs last, before anything is returned.
 */
#include "exchange/xliff_reader.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/text_lines.h"
#include "platform/platform_error.h"
#include "platform/text_codec.h"

namespace glossator {

namespace {

// The element's name without a namespace prefix.
std::string_view LocalName(const pugi::xml_node& node)
{
    // "x:unit" gives "unit", so a document may bind the namespace to a prefix of its own.
    std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

class UnitReader {
public:
    // Data is read through Content as well, so cp elements in it are decoded; a repeated id keeps
    // its last text.
    explicit UnitReader(pugi::xml_node unit)
    {
        for (pugi::xml_node original : unit.children())
            if (LocalName(original) == "originalData")
                for (pugi::xml_node data : original.children())
                    if (LocalName(data) == "data")
                        data_[data.attribute("id").value()] = Content(data);
    }

    // The text of source or target content, codes given back.
    std::string Content(pugi::xml_node node) const
    {
        std::string text;
        AppendContent(text, node);
        return text;
    }

private:
    void AppendContent(std::string& text, pugi::xml_node node) const
    {
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                text.append(child.value());
                continue;
            }
            if (child.type() != pugi::node_element)
                continue;
            // A cp with hex 001B adds the byte 0x1B. An element not named here adds nothing, its
            // content included.
            const std::string_view name = LocalName(child);
            if (name == "ph" || name == "sc" || name == "ec")
                text.append(CodeText(child, "dataRef"));
            else if (name == "cp")
                AppendUtf8(text, static_cast<char32_t>(std::strtoul(child.attribute("hex").value(), nullptr, 16)));
            else if (name == "pc") {
                // A pair's opening code, inner content and closing code go in this order; the
                // content may hold further codes, hence the recursion.
                text.append(CodeText(child, "dataRefStart"));
                AppendContent(text, child);
                text.append(CodeText(child, "dataRefEnd"));
            } else if (name == "mrk")
                AppendContent(text, child);
        }
    }

    std::string CodeText(pugi::xml_node code, const char* refAttribute) const
    {
        if (const pugi::xml_attribute ref = code.attribute(refAttribute)) {
            const auto found = data_.find(ref.value());
            if (found != data_.end())
                return found->second;
        }
        // disp goes before equiv because WriteXliff gives an access key mark an empty equiv: the
        // other way round, the & would be lost whenever its data is not found. With neither
        // attribute the code is an empty text.
        if (const pugi::xml_attribute disp = code.attribute("disp"))
            return disp.value();
        return code.attribute("equiv").value();
    }

    std::map<std::string, std::string, std::less<>> data_;
};

ImportedUnit ReadUnit(pugi::xml_node unit)
{
    ImportedUnit imported;
    const pugi::xml_attribute name = unit.attribute("name");
    // The writer gives a name only where the id is not the key itself, so the name goes first.
    imported.key = name ? name.value() : unit.attribute("id").value();
    const UnitReader reader(unit);
    std::string target;
    // Kept apart from the text, as an empty target element is a translation given as empty, not a
    // missing one.
    bool anyTarget = false;
    for (pugi::xml_node part : unit.children()) {
        const std::string_view kind = LocalName(part);
        if (kind != "segment" && kind != "ignorable")
            continue;
        pugi::xml_node source;
        pugi::xml_node translation;
        for (pugi::xml_node child : part.children()) {
            if (LocalName(child) == "source")
                source = child;
            else if (LocalName(child) == "target")
                translation = child;
        }
        const std::string sourceText = reader.Content(source);
        imported.source.append(sourceText);
        // A segment left untranslated among translated ones keeps its source.
        if (translation) {
            anyTarget = true;
            target.append(reader.Content(translation));
        } else {
            // Parts "A." with target "B." and " " without one give "B. ".
            target.append(sourceText);
        }
    }
    if (anyTarget)
        imported.target = std::move(target);
    return imported;
}

void ReadUnits(pugi::xml_node parent, std::vector<ImportedUnit>& units)
{
    // Groups nest, so the walk recurses; other elements, notes among them, are passed over.
    for (pugi::xml_node child : parent.children()) {
        const std::string_view name = LocalName(child);
        if (name == "unit")
            units.push_back(ReadUnit(child));
        else if (name == "group" || name == "file")
            ReadUnits(child, units);
    }
}

}  // namespace

std::vector<ImportedUnit> ReadXliff(const std::string& path)
{
    const std::string bytes = ReadFileContent(path);
    pugi::xml_document document;
    // Texts of blanks only are a translation too.
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
        throw ExchangeFormatError(path + " is not well-formed XML: " + parsed.description() + " at byte " +
                                  std::to_string(parsed.offset));
    const pugi::xml_node root = document.document_element();
    // Compares only the first two characters, so 2.0 and 2.1 both pass; a missing version reads as
    // empty and fails.
    if (LocalName(root) != "xliff" || std::strncmp(root.attribute("version").value(), "2.", 2) != 0)
        throw ExchangeFormatError(path + " is not an XLIFF 2 document");
    std::vector<ImportedUnit> units;
    ReadUnits(root, units);
    for (const ImportedUnit& unit : units)
        if (!IsWellFormedUtf8(unit.key) || !IsWellFormedUtf8(unit.source) ||
            (unit.target && !IsWellFormedUtf8(*unit.target)))
            throw ExchangeFormatError(path + " holds a text that is not UTF-8: " + unit.key);
    return units;
}

}  // namespace glossator
