#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "translation/line_format.h"

namespace glossator {
namespace {

TEST(LineFormat, EachKindReadsItsLines)
{
    const struct {
        TFileKind kind;
        TIdentifierKind id;
        std::string_view line;
        LineKind expected;
        HeaderKind header = HeaderKind::None;
    } cases[] = {
        {fkLng, idNumeric, "", LineKind::Blank},
        {fkLng, idNumeric, "; Language=\"en\"", LineKind::Comment},
        {fkLng, idNumeric, "12=\"x\"", LineKind::Message},
        {fkLng, idNumeric, "1Language=\"x\"", LineKind::Message},  // a digit first: a message, not a header
        {fkLng, idNumeric, "Language=\"en\"", LineKind::Header, HeaderKind::LanguageCode},
        {fkLng, idNumeric, "LanguageName=\"English\"", LineKind::Header, HeaderKind::LanguageName},
        {fkLng, idNumeric, "  Charset=\"utf-8\"", LineKind::Header, HeaderKind::Charset},
        // Reading, merging and saving all take it for a header now.
        {fkLng, idNumeric, "[Language=x]", LineKind::Header, HeaderKind::LanguageCode},
        {fkLng, idNumeric, "[Info]", LineKind::Section},
        {fkLng, idNumeric, "Key=\"x\"", LineKind::Other},
        {fkIsl, idAlpha, "LanguageName=English", LineKind::Message},  // isl has no header lines
        {fkIsl, idAlpha, " [Messages] ", LineKind::Section},
        {fkIsl, idAlpha, "12=x", LineKind::Other},
        {fkIsl, idAlpha, "\xC3\xA9t\xC3\xA9=x", LineKind::Other},  // only ASCII letters begin a key
        {fkAny, idNumeric, "12=x", LineKind::Message},
        {fkAny, idNumeric, " 12=x", LineKind::Other},
        {fkAny, idAlpha, "Key=x", LineKind::Message},
        {fkAny, idAlpha, "_Key=x", LineKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        const ClassifiedLine classified = LineFormat(c.kind, c.id).Classify(c.line);
        EXPECT_EQ(classified.kind, c.expected);
        EXPECT_EQ(classified.header, c.header);
    }
}

// The save rewrites exactly the lines the reading took for messages: an
// indented key line, which no reading counts, keeps its text.
TEST(LineFormat, TheSaveRewritesOnlyMessageLines)
{
    testing::MergeFixture f(fkAny, idNumeric, "12=a\r\n 12=b\r\n[S]\r\n");
    f.Merge("12=x\r\n");
    EXPECT_EQ(f.Save(), "12=x\r\n 12=b\r\n[S]\r\n");
}

}  // namespace
}  // namespace glossator
