// What XLIFF 2.0 core requires of a document, checked on
// what the export writes from real files (no schema file is packaged here).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>

#include "exchange/exchange_file.h"
#include "exchange/xliff_writer.h"
#include "exchange_fixture.h"

namespace glossator {
namespace {

using glossator::testing::ExchangeFixture;
using glossator::testing::MergeFiles;
using glossator::testing::TempDir;

// Keeps elements only. The documents are parsed with their white space kept, so text nodes stand
// among the children and would otherwise upset the checks of order and count.
std::vector<std::string> ChildNames(pugi::xml_node node)
{
    std::vector<std::string> names;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            names.emplace_back(child.name());
    return names;
}

// The ids of inline codes within one content element, and the dataRefs they use.
void CollectCodes(pugi::xml_node content, std::vector<std::string>& ids, std::set<std::string>& refs)
{
    // A missing target comes in as a null node, which has no children in pugixml, so it adds no
    // ids or refs.
    for (pugi::xml_node code : content.children("ph")) {
        ASSERT_TRUE(code.attribute("id")) << "ph without id";
        ids.emplace_back(code.attribute("id").value());
        if (code.attribute("dataRef"))
            refs.insert(code.attribute("dataRef").value());
    }
    // A second pass over all element children, because the loop above sees nothing but ph. Within
    // a source or target of this export, ph and cp are the only elements accepted.
    for (pugi::xml_node child : content.children()) {
        if (child.type() == pugi::node_element) {
            const std::string name = child.name();
            EXPECT_TRUE(name == "ph" || name == "cp") << name;
        }
    }
}

// XML's name characters of ASCII; ids beyond ASCII are escaped.
bool IsAsciiNmtoken(const std::string& id)
{
    // An NMTOKEN has at least one character. A missing id attribute also arrives here as an empty
    // string and fails.
    if (id.empty())
        return false;
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == ':' || c == '-'))
            return false;
    return true;
}

// notes?, originalData?, segment+ in this order.
bool InUnitOrder(const std::vector<std::string>& names)
{
    // i moves past each optional part once, so a part out of place is met by the last loop. With
    // originalData, notes, segment it stops at notes and the result is false.
    std::size_t i = 0;
    if (i < names.size() && names[i] == "notes")
        ++i;
    if (i < names.size() && names[i] == "originalData")
        ++i;
    // Nothing is left after the optional parts, so the unit has no segment.
    if (i == names.size())
        return false;
    for (; i < names.size(); ++i)
        if (names[i] != "segment")
            return false;
    return true;
}

// unitIds is shared by all units of a document: it finds an id used twice, and CheckDocument takes
// its size as the number of units.
void CheckUnit(pugi::xml_node unit, std::set<std::string>& unitIds)
{
    const std::string id = unit.attribute("id").value();
    ASSERT_TRUE(IsAsciiNmtoken(id)) << "unit id is no NMTOKEN: " << id;
    EXPECT_TRUE(unitIds.insert(id).second) << "unit id twice: " << id;

    EXPECT_TRUE(InUnitOrder(ChildNames(unit))) << id;

    // Data ids need to be unique within their unit only, so the set starts empty for each one. A
    // unit without originalData gives a null node and the loop does not run.
    std::set<std::string> dataIds;
    for (pugi::xml_node data : unit.child("originalData").children("data"))
        EXPECT_TRUE(dataIds.insert(data.attribute("id").value()).second) << id << ": data id twice";
    for (const std::string& name : ChildNames(unit.child("notes")))
        EXPECT_EQ(name, "note") << id;

    for (pugi::xml_node segment : unit.children("segment")) {
        const std::string state = segment.attribute("state").value();
        EXPECT_TRUE(state == "initial" || state == "translated" || state == "reviewed" || state == "final")
            << id << ": state " << state;
        const std::vector<std::string> parts = ChildNames(segment);
        // Asserted rather than expected, because front() on an empty vector is undefined.
        ASSERT_FALSE(parts.empty()) << id;
        EXPECT_EQ(parts.front(), "source") << id;
        EXPECT_LE(parts.size(), 2u) << id;
        const pugi::xml_node target = segment.child("target");
        if (!target) {
            EXPECT_EQ(state, "initial") << id << ": only an initial segment may lack its target";
        }

        // Source and target ids are kept apart: a code and its counterpart in the translation may
        // share an id, but neither side may use one twice. The data references go into one set,
        // since both sides draw on the same originalData.
        std::vector<std::string> sourceIds;
        std::vector<std::string> targetIds;
        std::set<std::string> refs;
        CollectCodes(segment.child("source"), sourceIds, refs);
        CollectCodes(target, targetIds, refs);
        // A set drops repeats, so the sizes differ when an id occurs twice: the ids 1, 2, 1 give 2
        // against 3.
        EXPECT_EQ(std::set<std::string>(sourceIds.begin(), sourceIds.end()).size(), sourceIds.size())
            << id << ": code id twice in the source";
        EXPECT_EQ(std::set<std::string>(targetIds.begin(), targetIds.end()).size(), targetIds.size())
            << id << ": code id twice in the target";
        for (const std::string& ref : refs)
            EXPECT_EQ(dataIds.count(ref), 1u) << id << ": dataRef " << ref << " names no data";
    }
}

void CheckDocument(const std::string& xliff, std::size_t messages)
{
    pugi::xml_document document;
    // pugixml drops text nodes of white space alone by default; parse_ws_pcdata keeps them.
    ASSERT_TRUE(document.load_string(xliff.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "xliff");
    EXPECT_STREQ(root.attribute("xmlns").value(), "urn:oasis:names:tc:xliff:document:2.0");
    EXPECT_STREQ(root.attribute("version").value(), "2.0");
    // A missing attribute has an empty value in pugixml, so this checks that it is there as well
    // as that it is filled.
    EXPECT_STRNE(root.attribute("srcLang").value(), "");
    EXPECT_STRNE(root.attribute("trgLang").value(), "");
    EXPECT_EQ(ChildNames(root), std::vector<std::string>{"file"});
    const pugi::xml_node file = root.child("file");
    EXPECT_STRNE(file.attribute("id").value(), "");
    std::set<std::string> unitIds;
    for (pugi::xml_node unit : file.children("unit"))
        CheckUnit(unit, unitIds);
    // Fails when a message was left out and also when two units share an id, as the set counts
    // that id once.
    EXPECT_EQ(unitIds.size(), messages);
}

TEST(XliffStructure, RealTranslationsMakeValidDocuments)
{
    for (const char* name : {"German.isl", "Russian.isl", "Japanese.isl", "Macedonian.isl"}) {
        // Adds the file's name to each failure below, which the unit ids alone would not tell.
        SCOPED_TRACE(name);
        TranslationState t;
        MergeFiles(t, ExchangeFixture("Default.isl"), ExchangeFixture(name));
        const ExchangeFile file = ExchangeFileOf(t);
        CheckDocument(WriteXliff(file), file.messages.size());
    }
}

TEST(XliffStructure, SectionKeysNewMessagesAndSourceChangesStayValid)
{
    TempDir dir;
    // The lone byte E9 is not valid UTF-8, so this reference is read in a code page, while the
    // custom file below is UTF-8. The export must bring both to UTF-8.
    const std::string reference = dir.Write("ref.isl",
                                            "[General]\r\nMsg1=Open &file\r\nMsg2=Close %1\r\n; about the error\r\n"
                                            "[Error]\r\nMsg1=Failed: %1\r\nCaf\xE9=Caf\xE9 [name]\r\n");
    // Only the Msg1 of General differs from the new reference, "Open" against "Open &file", so its
    // old text is what the note must hold.
    const std::string previous = dir.Write("old.isl", "[General]\r\nMsg1=Open\r\nMsg2=Close %1\r\n");
    // The literals are split after \xB6 and \x9F because the next letters, f and e, are hex digits
    // and would be read into the escape.
    const std::string custom = dir.Write("de.isl", "[General]\r\nMsg1=Datei &\xC3\xB6" "ffnen\r\nMsg2=%1 schlie\xC3\x9F"
                                                   "en\r\n[Error]\r\nMsg1=Fehlgeschlagen: %1\r\n");
    TranslationState t;
    MergeFiles(t, reference, custom);
    t.LoadPrevious(previous);
    const ExchangeFile file = ExchangeFileOf(t);
    const std::string xliff = WriteXliff(file);
    // Two messages in General and two in Error, one of which the custom file lacks: a new message
    // still gets its unit.
    CheckDocument(xliff, 4);
    EXPECT_NE(xliff.find("name=\"[General] Msg1\""), std::string::npos) << xliff;
    EXPECT_NE(xliff.find("name=\"[Error] Msg1\""), std::string::npos) << xliff;
    // The id is built from the UTF-8 bytes C3 A9 of the converted key, not from the single byte E9
    // in the file.
    EXPECT_NE(xliff.find("<unit id=\"Caf_C3_A9\" name=\"Caf\xC3\xA9\">"), std::string::npos) << xliff;
    EXPECT_NE(xliff.find("<note category=\"previous-source\">Open</note>"), std::string::npos) << xliff;
}

}  // namespace
}  // namespace glossator
