// The PO and XLIFF writers and readers, without the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "exchange/inline_codes.h"
#include "exchange/po_reader.h"
#include "exchange/po_writer.h"
#include "exchange/unit_ids.h"
#include "exchange/xliff_reader.h"
#include "exchange/xliff_writer.h"
#include "platform/platform_error.h"
#include "test_support.h"

namespace glossator {
namespace {

using glossator::testing::TempDir;

// The expected side is the whole literal, outer quotes included. The row with the text C:\dir\n
// holds a backslash and the letter n, not a line break, so both its backslashes must come out
// doubled; left single, the last pair would read back as a line break.
TEST(PoQuoted, EscapesWhatPoStringsCannotHoldAsIs)
{
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir\\n", "\"C:\\\\dir\\\\n\""},
        {"a\tb\nc\rd", "\"a\\tb\\nc\\rd\""},
        // Octal, three digits: "\x01" followed by "a" would read as one hex number.
        {std::string("\x01") + "a", "\"\\001a\""},
        {"\xC3\xA8 %1 & [name]", "\"\xC3\xA8 %1 & [name]\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PoQuoted(c.text), c.quoted) << c.text;
}

// Returns the text of each run that is not plain text, in the order of the runs. It also checks
// that the runs lose nothing, so each row of the table below tests both the codes found and the
// splitting itself.
std::vector<std::string> Codes(TFileKind kind, const std::string& text)
{
    std::vector<std::string> codes;
    std::string joined;
    for (const TextRun& run : SplitInlineCodes(kind, text)) {
        // Joined before the kind is looked at, because code runs belong to the text as much as
        // plain runs do.
        joined += run.text;
        if (run.kind != TextRun::Kind::Text)
            codes.push_back(run.text);
    }
    EXPECT_EQ(joined, text) << "runs must give back the text";
    return codes;
}

// What counts as a code depends on the file kind: %n is one under fkIsl and fkAny, but stays text
// in the fkLng row. A doubled && is one code, while a single & before a blank is none, so "Tom &&
// Jerry, & friends" gives && alone before the {cm:Key,arg}.
TEST(InlineCodes, FindThePlaceholdersConstantsAndAccessKeysOfEachKind)
{
    const struct {
        TFileKind kind;
        std::string text;
        std::vector<std::string> codes;
    } cases[] = {
        {fkIsl, "&Next >", {"&"}},
        {fkIsl, "%1 %2%n%3 at 100%% of [name] in {app}", {"%1", "%2", "%n", "%3", "%%", "[name]", "{app}"}},
        {fkIsl, "Tom && Jerry, & friends, {cm:Key,arg}", {"&&", "{cm:Key,arg}"}},
        {fkIsl, "not {a b} nor {} nor [other] nor %s nor 50%", {}},
        {fkLng, "%s of %d files, %5.2f%% done\\n", {"%s", "%d", "%5.2f", "%%", "\\n"}},
        {fkLng, "50%ige %n {0} \\\\", {"{0}", "\\\\"}},
        {fkAny, "%n and \\n and %1", {"%n", "\\n", "%1"}},
        {fkIsl, std::string("bell\x07") + "end", {"\x07"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Codes(c.kind, c.text), c.codes) << c.text;
}

// An escape is an underscore and the byte's two hex digits in upper case: "[Error] 001" turns [
// into _5B, ] into _5D and the blank into _20. An underscore stays as it is in a key that needs no
// escape, as in Button_Next.2-a, and becomes _5F once another byte of the key needs one.
TEST(UnitIds, KeepPlainKeysAndEscapeEveryOtherByte)
{
    const struct {
        std::string key;
        std::string id;
    } cases[] = {
        {"SetupAppTitle", "SetupAppTitle"},
        {"Button_Next.2-a", "Button_Next.2-a"},
        {"[Error] 001", "_5BError_5D_20001"},
        {"Caf\xC3\xA9", "Caf_C3_A9"},
        {"1000", "1000"},
        {"a_b c", "a_5Fb_20c"},  // escaped, '_' too, so no two keys meet
        {"", "_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitIdOf(c.key), c.id) << c.key;
        // The two functions must agree: a key is plain exactly when its id is the key itself. The
        // empty key is therefore not plain, as its id is a lone underscore.
        EXPECT_EQ(IsPlainUnitId(c.key), c.key == c.id) << c.key;
    }
}

// Texts that need every escape both formats have.
ExchangeFile TrickyFile()
{
    ExchangeFile file;
    file.sourceLanguage = "en-US";
    file.targetLanguage = "de";
    file.referenceName = "Default.isl";
    file.translationName = "German.isl";
    file.revisionDate = "2026-01-02 03:04+0000";
    file.kind = fkIsl;
    // Appends to file.messages, so the order of the calls below fixes each message's index.
    const auto add = [&](std::string key, std::string source, std::string target, bool isNew = false) {
        ExchangeMessage message;
        message.key = std::move(key);
        message.source = std::move(source);
        message.target = std::move(target);
        message.isNew = isNew;
        file.messages.push_back(std::move(message));
    };
    add("Quotes", "say \"hi\" <b> & 'x'", "sag \"hallo\" <b> & 'x'");
    // Holds a backslash followed by the letter n and, after it, a real tab, so a writer or reader
    // that mixes up the two kinds of escape changes the text.
    add("Escapes", "C:\\dir\\n\ttab", "C:\\Ordner\\n\ttab");
    // The outer blanks are part of the text, and a reader that trims what it parses would lose
    // them.
    add("[Error] 001", "  blanks around  ", "  Leerzeichen  ");
    add("Codes", "&Next %1%n[name] {app} 100%%", "&Weiter %1%n[name] {app} 100%%");
    // XML 1.0 cannot hold these control characters even as character references. The literal is
    // split after \x01 because the b that follows is a hex digit and would be read into the
    // escape.
    add("Control", std::string("a\x01") + "b\x1F", std::string("c\x01") + "d");
    add("Lines", "one\ntwo\n", "eins\nzwei\n");
    add("Caf\xC3\xA9", "Caf\xC3\xA9", "Kaffee \xE2\x82\xAC");
    // An empty source has an empty msgid, which in PO also marks the header entry; only its
    // msgctxt tells the two apart.
    add("Empty", "", "");
    add("New", "not yet", "", true);
    // Set by index: 0 is "Quotes" and 1 is "Escapes". The PO tests also expect the fuzzy mark on
    // unit 1 and not on unit 0, so a message added ahead of these shifts them all.
    file.messages[0].comment = "first line\nsecond line";
    file.messages[1].sourceChanged = true;
    file.messages[1].previous = "C:\\old";
    return file;
}

// Compares by position, so a reader must return the units in the order the messages were written.
// The sizes are asserted first because the loop indexes both lists with one counter.
void ExpectReadBack(const std::vector<ImportedUnit>& units, const ExchangeFile& file)
{
    ASSERT_EQ(units.size(), file.messages.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const ExchangeMessage& message = file.messages[i];
        EXPECT_EQ(units[i].key, message.key);
        EXPECT_EQ(units[i].source, message.source) << message.key;
        // No translation, or an empty one: both leave the message.
        EXPECT_EQ(units[i].target.value_or(""), message.target) << message.key;
        // The comparison above takes an empty target for a missing one, so it is only here that a
        // new message is required to have no target at all.
        if (message.isNew) {
            EXPECT_FALSE(units[i].target.has_value()) << message.key;
        }
    }
}

TEST(PoFile, ReadsBackEveryKeyAndTextItWrote)
{
    TempDir dir;
    const ExchangeFile file = TrickyFile();
    // The second argument asks for the previous source texts as well.
    const std::string po = WritePo(file, true);
    const std::vector<ImportedUnit> units = ReadPo(dir.Write("de.po", po));
    ExpectReadBack(units, file);
    // Unit 1 is fuzzy because its message has sourceChanged set; unit 0 has a comment but no
    // change.
    EXPECT_TRUE(units[1].fuzzy);
    EXPECT_FALSE(units[0].fuzzy);
}

// Each check looks for a piece of several adjoining lines, which pins their order as well as their
// content. For a changed message that is the flag, the previous msgid, then msgctxt; a leading
// line break in the piece ties it to the start of a line.
TEST(PoFile, WritesTheHeaderCommentsAndPreviousTextsInGettextsLayout)
{
    const std::string po = WritePo(TrickyFile(), true);
    EXPECT_THAT(po, ::testing::HasSubstr("msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Default.isl\\n\"\n"
                                         "\"PO-Revision-Date: 2026-01-02 03:04+0000\\n\"\n"));
    EXPECT_THAT(po, ::testing::HasSubstr("\"Language: de\\n\"\n\"MIME-Version: 1.0\\n\"\n"
                                         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"));
    EXPECT_THAT(po, ::testing::HasSubstr("\n#. first line\n#. second line\nmsgctxt \"Quotes\"\n"));
    EXPECT_THAT(po, ::testing::HasSubstr("\n#, fuzzy\n#| msgid \"C:\\\\old\"\nmsgctxt \"Escapes\"\n"));
    EXPECT_THAT(po, ::testing::HasSubstr("msgctxt \"[Error] 001\"\nmsgid \"  blanks around  \"\n"));
    // A line break inside a string starts another quoted line, as gettext writes it.
    EXPECT_THAT(po, ::testing::HasSubstr("msgid \"\"\n\"one\\n\"\n\"two\\n\"\nmsgstr \"\"\n\"eins\\n\"\n"));
    EXPECT_THAT(po, ::testing::HasSubstr("msgctxt \"New\"\nmsgid \"not yet\"\nmsgstr \"\"\n"));
    // Without --previous the change is fuzzy, with no previous text.
    EXPECT_THAT(WritePo(TrickyFile(), false), ::testing::Not(::testing::HasSubstr("#| msgid")));
}

TEST(PoFile, RefusesWhatGettextCannotParseOrWhatIsNotUtf8)
{
    TempDir dir;
    // The msgid string is not closed before its line ends.
    EXPECT_THROW(ReadPo(dir.Write("broken.po", "msgctxt \"a\"\nmsgid \"x\nmsgstr \"\"\n")), ExchangeFormatError);
    // Neither entry has a msgctxt, so the same msgid twice is a duplicate definition.
    EXPECT_THROW(ReadPo(dir.Write("twice.po", "msgid \"x\"\nmsgstr \"\"\n\nmsgid \"x\"\nmsgstr \"\"\n")),
                 ExchangeFormatError);
    // The byte E9 fits the charset that the header declares, and the file is still refused.
    EXPECT_THROW(ReadPo(dir.Write("latin1.po",
                                  "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
                                  "msgctxt \"k\"\nmsgid \"caf\xE9\"\nmsgstr \"\"\n")),
                 ExchangeFormatError);
    // A file that cannot be opened gives another exception type than one with bad content, so a
    // caller can tell the two apart.
    EXPECT_THROW(ReadPo(dir.File("missing.po")), PlatformError);
}

TEST(XliffFile, ReadsBackEveryKeyAndTextItWrote)
{
    TempDir dir;
    const ExchangeFile file = TrickyFile();
    ExpectReadBack(ReadXliff(dir.Write("de.xlf", WriteXliff(file))), file);
}

// Codes are numbered in the order they stand in the text: in "&Next %1%n[name]" the access key is
// d1 and %1 is d2. The ph element only refers to that id, and the data element holds the code's
// own text.
TEST(XliffFile, WritesCodesAsPhWithTheirTextInOriginalData)
{
    const std::string xliff = WriteXliff(TrickyFile());
    EXPECT_THAT(xliff, ::testing::HasSubstr("<unit id=\"_5BError_5D_20001\" name=\"[Error] 001\">"));
    EXPECT_THAT(xliff, ::testing::HasSubstr("<unit id=\"Caf_C3_A9\" name=\"Caf\xC3\xA9\">"));
    EXPECT_THAT(xliff, ::testing::HasSubstr("<source><ph id=\"1\" dataRef=\"d1\" disp=\"&amp;\" equiv=\"\" "
                                            "type=\"ui\" />Next <ph id=\"2\" dataRef=\"d2\""));
    EXPECT_THAT(xliff, ::testing::HasSubstr("<data id=\"d2\">%1</data>"));
    // A control character becomes a cp element with four hex digits, not a ph, although
    // SplitInlineCodes reports such a byte as a code too.
    EXPECT_THAT(xliff, ::testing::HasSubstr("<source>a<cp hex=\"0001\" />b<cp hex=\"001F\" /></source>"));
    // The backslash stays single here, where the PO output doubles it.
    EXPECT_THAT(xliff, ::testing::HasSubstr("<note category=\"previous-source\">C:\\old</note>"));
    EXPECT_THAT(xliff, ::testing::HasSubstr("<note category=\"comment\">first line\nsecond line</note>"));
}

TEST(XliffFile, RefusesWhatIsNotXliff2)
{
    TempDir dir;
    // Not well-formed, as neither element is closed; the next document is well-formed and is
    // refused for its version.
    EXPECT_THROW(ReadXliff(dir.Write("bad.xlf", "<xliff version=\"2.0\"><file>")), ExchangeFormatError);
    EXPECT_THROW(ReadXliff(dir.Write("old.xlf", "<xliff version=\"1.2\"><file/></xliff>")), ExchangeFormatError);
    EXPECT_THROW(ReadXliff(dir.File("missing.xlf")), PlatformError);
}

}  // namespace
}  // namespace glossator
