// The reference's comments above a message: the translator's instructions.
#include <gtest/gtest.h>

#include "merge_fixture.h"

namespace glossator {
namespace {

using testing::MergeFixture;

TEST(ReferenceComments, TheCommentLinesDirectlyAboveAMessageGoWithIt)
{
    struct Case {
        const char* name;
        TFileKind kind;
        std::string reference;
        std::string key;  // as the grid shows it
        std::string comment;
    };
    // An empty comment line stays as an empty line inside the text, whereas a truly blank line
    // ends the block. Of seven comment lines the topmost is dropped, so the text runs from 2 to 7.
    const Case cases[] = {
        {"one line", fkLng, "; Opera\r\n[Info]\r\n; %s is the file name\r\n1=\"Open %s\"\r\n", "1",
         "%s is the file name"},
        {"several lines, blanks trimmed", fkIsl, "[Messages]\r\n;  Keep it short  \r\n;\r\n;max 20\r\nTitle=Setup\r\n",
         "Title", "Keep it short\n\nmax 20"},
        {"a blank line parts them", fkIsl, "; far\r\n\r\nTitle=Setup\r\n", "Title", ""},
        {"a message line parts them", fkIsl, "; for A\r\nA=a\r\nB=b\r\n", "B", ""},
        {"the comment of the message above is not this one's", fkIsl, "A=a\r\n; for B\r\nB=b\r\n", "A", ""},
        {"a section line parts them", fkIsl, "; about the section\r\n[Messages]\r\nA=a\r\n", "A", ""},
        {"only the nearest six", fkIsl, "; 1\r\n; 2\r\n; 3\r\n; 4\r\n; 5\r\n; 6\r\n; 7\r\nA=a\r\n", "A",
         "2\n3\n4\n5\n6\n7"},
        {"the first line of a repeated key", fkIsl, "; first\r\nA=a\r\n; second\r\nA=b\r\n", "A", "first"},
        {"decoded from the reference's encoding", fkLng,
         "Charset=\"iso-8859-1\"\r\n; \xE8 accentata\r\n1=\"x\"\r\n", "1", "\xC3\xA8 accentata"},
        {"a key of several sections: its own section's", fkIsl,
         "[Setup]\r\n; setup title\r\nTitle=S\r\n[Error]\r\n; error title\r\nTitle=E\r\n", "[Error] Title",
         "error title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(c.kind, c.kind == fkLng ? idNumeric : idAlpha, c.reference);
        f.Merge("");  // sorts the keys, as the window shows them
        // Stays negative if no key matches, and the assertion below then stops the test before the
        // position is used.
        int position = -1;
        for (int i = 0; i < f.t.LST_MsgOriginale().Count(); ++i) {
            // Compares the key as shown, since the bare key may be ambiguous: Title stands in both
            // [Setup] and [Error], and only "[Error] Title" picks out the second one.
            if (f.t.ShownKey(f.t.LST_MsgOriginale().Entries()[static_cast<std::size_t>(i)]) == c.key)
                position = i;
        }
        ASSERT_GE(position, 0);
        EXPECT_EQ(f.t.ReferenceComment(position), c.comment);
    }
    // With a single message, -1 lies before the list and 1 just behind it. Both must give an empty
    // comment and not reach outside the entries.
    MergeFixture f(fkIsl, idAlpha, "A=a\r\n");
    EXPECT_EQ(f.t.ReferenceComment(-1), "");
    EXPECT_EQ(f.t.ReferenceComment(1), "");
}

}  // namespace
}  // namespace glossator
