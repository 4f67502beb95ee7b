/*
 * Checks that segments survive the way from a memory into a TMX file and back, that TMX written
 * elsewhere is understood, and that unusable input is refused with a telling message. The writer
 * gets its segments through a visiting function, so a memory can be passed on one segment at a
 * time. The reader returns all segments at once, with a count of the units it could not use.
 */
#include "memory/tmx_file.h"

#include <gtest/gtest.h>

#include "memory/translation_memory.h"
#include "memory_test_support.h"
#include "platform/platform_error.h"
#include "test_support.h"

namespace glossator {
namespace {

using testing::Segment;

// Keeps the order of the visits, which the comparison with the added segments depends on.
std::vector<MemorySegment> AllOf(TranslationMemory& memory)
{
    std::vector<MemorySegment> all;
    memory.ForEachSegment([&](const MemorySegment& s) { all.push_back(s); });
    return all;
}

TEST(TmxFile, TheMemoryComesBackThroughTmx)
{
    testing::TempDir dir;
    TranslationMemory memory(dir.File("one.sqlite"));
    // Markup characters, outer blanks, line-break codes, a missing key and file and a time one
    // second after the epoch all have to come through the XML unchanged.
    const std::vector<MemorySegment> segments = {
        Segment("&Next >", "&Weiter >", "de-DE", "ButtonNext", "German.isl", 1700000000),
        Segment("Line one%nLine two", "Riga uno%nriga due", "it", "Lines", "Italian.isl", 1700000001),
        Segment("<b>Bold</b> & \"quoted\"", "<b>Fett</b> & \xE2\x80\x9E" "zitiert\xE2\x80\x9C", "de-AT", "", "", 1),
        Segment("  blanks around  ", " Leerzeichen ", "de-DE", "[Section] 002", "sub/German.lng", 1700000002),
    };
    memory.Add(segments);
    const std::string tmx = dir.File("out.tmx");
    WriteTmxFile(tmx, [&](const auto& visit) { memory.ForEachSegment(visit); });
    const std::string written = testing::ReadBytes(tmx);
    EXPECT_NE(written.find("<tmx version=\"1.4\">"), std::string::npos);
    EXPECT_NE(written.find("srclang=\"en-US\""), std::string::npos);
    // The first segment's 1700000000 seconds as UTC in TMX's compact form; local time would fail
    // here in other zones.
    EXPECT_NE(written.find("creationdate=\"20231114T221320Z\""), std::string::npos) << written;

    const TmxContent content = ReadTmxFile(tmx);
    EXPECT_EQ(content.segments, segments);
    EXPECT_EQ(content.skippedUnits, 0u);

    // Adding what was read to a second, empty database shows that it is complete enough to be
    // stored again.
    TranslationMemory other(dir.File("two.sqlite"));
    other.Add(content.segments);
    EXPECT_EQ(AllOf(other), segments);
}

TEST(TmxFile, ATmxOfAnotherTool)
{
    const TmxContent content = ReadTmxFile(std::string(GLOSSATOR_TEST_DATA) + "/data/from_another_tool.tmx");
    // Fatal on a wrong count, because the checks below index up to 3.
    ASSERT_EQ(content.segments.size(), 4u);
    const MemorySegment& next = content.segments[0];
    EXPECT_EQ(next.source, "&Next >");
    EXPECT_EQ(next.target, "&Weiter >");
    EXPECT_EQ(next.sourceLanguage, "en-US");
    EXPECT_EQ(next.targetLanguage, "de-DE");
    EXPECT_EQ(next.file, "German.isl");
    EXPECT_EQ(next.key, "ButtonNext");
    EXPECT_EQ(next.created, 1704164645);  // 2024-01-02 03:04:05 UTC
    EXPECT_EQ(content.segments[1].target, "&Suivant >");
    EXPECT_EQ(content.segments[1].targetLanguage, "fr-FR");

    const MemorySegment& copy = content.segments[2];
    EXPECT_EQ(copy.source, "Copy %1 to <b>%2</b>");
    EXPECT_EQ(copy.target, "Kopiere %1 nach <b>%2</b>");
    EXPECT_EQ(copy.created, 1706933106);  // the changedate, 2024-02-03 04:05:06 UTC

    // The unit's own srclang overrides the header's.
    EXPECT_EQ(content.segments[3].source, "Ordner");
    EXPECT_EQ(content.segments[3].target, "Cartella");
    EXPECT_EQ(content.segments[3].sourceLanguage, "de-DE");
    // A unit with nothing but its source, and one without the source language.
    EXPECT_EQ(content.skippedUnits, 2u);
}

TEST(TmxFile, WhatIsNoTmxIsRefusedWithItsReason)
{
    testing::TempDir dir;
    // The first path is only named, so opening it fails. The second file ends inside open elements
    // and is not well-formed; the third is well-formed XML with the wrong root.
    const std::pair<std::string, std::string> cases[] = {
        {dir.File("missing.tmx"), "Cannot open file"},
        {dir.Write("broken.tmx", "<tmx><body><tu>"), "is no TMX file"},
        {dir.Write("other.xml", "<html/>"), "no <tmx> element"},
    };
    for (const auto& [path, text] : cases) {
        try {
            ReadTmxFile(path);
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // paths are still tried.
            ADD_FAILURE() << path << " was read";
        } catch (const PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace glossator
