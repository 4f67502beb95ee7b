/*
 * Builds an XLIFF 2.0 document as a tree and prints it. Each message becomes a unit with an id
 * unique in the file, optional notes and one segment. A UnitCodes object made per unit numbers the
 * inline codes and gathers their original texts; the source must go through it before the target,
 * and originalData comes last, once both have been seen. The set of used ids is shared by all
 * units.
 */
#include "exchange/xliff_writer.h"

#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "exchange/inline_codes.h"
#include "exchange/unit_ids.h"

namespace glossator {

namespace {

constexpr const char* kNamespace = "urn:oasis:names:tc:xliff:document:2.0";

// Notes and names are plain text: a control character XML cannot hold becomes a space.
std::string XmlSafe(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
            c = ' ';
    return text;
}

const char* StateOf(const ExchangeMessage& message)
{
    // Tested before reviewed: a changed source outweighs an earlier review.
    if (message.isNew || message.sourceChanged)
        return "initial";
    return message.reviewed ? "reviewed" : "translated";
}

// The codes of one unit: each code's id in its content, and one <data> per
// distinct original text. A target's code takes the id of an equal code of
// the source not taken yet, so platforms see the same code on both sides.
class UnitCodes {
public:
    explicit UnitCodes(TFileKind kind) : kind_(kind) {}

    void AppendSource(pugi::xml_node into, std::string_view text)
    {
        for (const TextRun& run : SplitInlineCodes(kind_, text)) {
            if (run.kind != TextRun::Kind::Code) {
                AppendRun(into, run, "");
                continue;
            }
            // Ids start at 1 and run on through the target: in an isl text, source "%1 of %2" gets
            // 1 and 2, and target "%2 von %1" then carries 2 and 1.
            const std::string id = std::to_string(++lastId_);
            sourceIds_.emplace_back(run.text, id);
            AppendRun(into, run, id);
        }
    }

    void AppendTarget(pugi::xml_node into, std::string_view text)
    {
        // Each source code is handed out once: with "%s %s" on both sides of an lng text, the
        // target's two codes take ids 1 and 2, not 1 twice.
        std::vector<bool> taken(sourceIds_.size(), false);
        for (const TextRun& run : SplitInlineCodes(kind_, text)) {
            if (run.kind != TextRun::Kind::Code) {
                AppendRun(into, run, "");
                continue;
            }
            std::string id;
            for (std::size_t i = 0; i < sourceIds_.size() && id.empty(); ++i)
                if (!taken[i] && sourceIds_[i].first == run.text) {
                    taken[i] = true;
                    id = sourceIds_[i].second;
                }
            // A code the source lacks, or one repeated more often than there, gets a fresh id
            // after the source's.
            if (id.empty())
                id = std::to_string(++lastId_);
            AppendRun(into, run, id);
        }
    }

    // <originalData> before the segment, when any code needs it.
    void AppendOriginalData(pugi::xml_node unit, pugi::xml_node before) const
    {
        if (data_.empty())
            return;
        // XLIFF puts this element ahead of the segments, though its content is known only after
        // they are filled; hence the insertion.
        pugi::xml_node original = unit.insert_child_before("originalData", before);
        // The map is sorted by text, while this list follows the numbers: "d10" goes to index 9.
        // The numbers run from d1 to the map's size without gaps, so every slot gets filled.
        std::vector<const std::pair<const std::string, std::string>*> byId(data_.size());
        for (const auto& entry : data_)
            byId[std::stoul(entry.second.substr(1)) - 1] = &entry;
        for (const auto* entry : byId) {
            pugi::xml_node data = original.append_child("data");
            data.append_attribute("id") = entry->second.c_str();
            data.append_child(pugi::node_pcdata).set_value(entry->first.c_str());
        }
    }

private:
    void AppendRun(pugi::xml_node into, const TextRun& run, const std::string& id)
    {
        // An empty text on either side of a code keeps the indented output
        // from putting blanks into the text.
        if (run.kind != TextRun::Kind::Text)
            into.append_child(pugi::node_pcdata);
        AppendNode(into, run, id);
        if (run.kind != TextRun::Kind::Text)
            into.append_child(pugi::node_pcdata);
    }

    void AppendNode(pugi::xml_node into, const TextRun& run, const std::string& id)
    {
        switch (run.kind) {
        case TextRun::Kind::Text:
            into.append_child(pugi::node_pcdata).set_value(run.text.c_str());
            break;
        case TextRun::Kind::Control: {
            char hex[8];
            // A control run is one byte; 0x1B gives "001B", which ReadXliff decodes again.
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(static_cast<unsigned char>(run.text[0])));
            into.append_child("cp").append_attribute("hex") = hex;
            break;
        }
        case TextRun::Kind::Code: {
            pugi::xml_node ph = into.append_child("ph");
            ph.append_attribute("id") = id.c_str();
            ph.append_attribute("dataRef") = DataId(run.text).c_str();
            ph.append_attribute("disp") = run.text.c_str();
            // The access key mark has an empty equiv, so that "&Open" reads as "Open" where a tool
            // uses plain text; disp and the data still hold the &.
            const bool accessKey = run.text == "&";
            ph.append_attribute("equiv") = accessKey ? "" : run.text.c_str();
            ph.append_attribute("type") = accessKey ? "ui" : "fmt";
            break;
        }
        }
    }

    const std::string& DataId(const std::string& original)
    {
        // Equal texts share one entry. A new entry already counts in size(), so the first is d1;
        // references into the map stay valid as more are added.
        auto [at, added] = data_.emplace(original, std::string());
        if (added)
            at->second = std::string("d").append(std::to_string(data_.size()));
        return at->second;
    }

    TFileKind kind_;
    int lastId_ = 0;
    std::vector<std::pair<std::string, std::string>> sourceIds_;
    std::map<std::string, std::string> data_;
};

void AppendNote(pugi::xml_node notes, const char* category, const std::string& text)
{
    pugi::xml_node note = notes.append_child("note");
    note.append_attribute("category") = category;
    note.append_child(pugi::node_pcdata).set_value(XmlSafe(text).c_str());
}

void AppendUnit(pugi::xml_node file, const ExchangeMessage& message, TFileKind kind, std::set<std::string>& ids)
{
    pugi::xml_node unit = file.append_child("unit");
    // Keys "a b" and "a_20b" both give "a_20b"; the second then becomes "a_20b.2". Each try starts
    // again from the unnumbered id, so suffixes do not pile up.
    std::string id = UnitIdOf(message.key);
    // Escaped ids could meet a key spelled like one: the later gets a number.
    for (int n = 2; !ids.insert(id).second; ++n)
        id = UnitIdOf(message.key) + "." + std::to_string(n);
    unit.append_attribute("id") = id.c_str();
    // ReadXliff takes the name as the key and falls back on the id, so a name is needed only where
    // the two differ.
    if (id != message.key)
        unit.append_attribute("name") = XmlSafe(message.key).c_str();

    if (!message.comment.empty() || message.previous) {
        pugi::xml_node notes = unit.append_child("notes");
        if (!message.comment.empty())
            AppendNote(notes, "comment", message.comment);
        if (message.sourceChanged && message.previous)
            AppendNote(notes, "previous-source", *message.previous);
    }

    UnitCodes codes(kind);
    pugi::xml_node segment = unit.append_child("segment");
    segment.append_attribute("state") = StateOf(message);
    codes.AppendSource(segment.append_child("source"), message.source);
    // A new message gets no target element, which ReadXliff reports as no translation, unlike an
    // empty one.
    if (!message.isNew)
        codes.AppendTarget(segment.append_child("target"), message.target);
    codes.AppendOriginalData(unit, segment);
}

std::string TagOrUndetermined(const std::string& tag)
{
    // "und" is the BCP 47 tag for an undetermined language; the language attributes are thus never
    // empty.
    return tag.empty() ? "und" : tag;
}

}  // namespace

std::string WriteXliff(const ExchangeFile& file)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node xliff = document.append_child("xliff");
    xliff.append_attribute("xmlns") = kNamespace;
    xliff.append_attribute("version") = "2.0";
    // pugixml copies attribute values, so the temporary string may end with the statement.
    xliff.append_attribute("srcLang") = TagOrUndetermined(file.sourceLanguage).c_str();
    xliff.append_attribute("trgLang") = TagOrUndetermined(file.targetLanguage).c_str();
    pugi::xml_node body = xliff.append_child("file");
    body.append_attribute("id") = "f1";
    body.append_attribute("original") = XmlSafe(file.referenceName).c_str();
    // Blanks at the ends of a text are the translation's own.
    body.append_attribute("xml:space") = "preserve";
    std::set<std::string> ids;
    for (const ExchangeMessage& message : file.messages)
        AppendUnit(body, message, file.kind, ids);

    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

}  // namespace glossator
