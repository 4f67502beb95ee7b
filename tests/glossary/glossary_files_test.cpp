/*
 * Checks the two glossary file formats, CSV and TBX, by writing and reading terms and by reading
 * hand-written input. The round trip sends one sample list through each writer and back through
 * its reader, and the result must equal the sample, order included. The other tests feed text such
 * as a spreadsheet or another tool produces, then faulty text that must raise PlatformError.
 * Everything happens on strings in memory, so no file is touched.
 */
#include "glossary/glossary_csv.h"
#include "glossary/glossary_tbx.h"

#include <gtest/gtest.h>

#include "platform/platform_error.h"

namespace glossator {
namespace {

std::vector<GlossaryTerm> Sample()
{
    // The sample goes through MergedTerms before it is compared. Its entries hold what a format
    // can trip over: a comma, quotes and a line break inside fields, bytes beyond ASCII, and a
    // flagged term with no translation given.
    return MergedTerms({
        {"folder", {"Ordner", "Ordners"}, "the place files are in", false},
        {"Start Menu", {"Startmen\xC3\xBC"}, "", false},
        {"[name]", {}, "", true},
        {"quote \"and\", comma", {"Zeile\neins"}, "note, with comma", false},
    });
}

TEST(GlossaryFiles, CsvAndTbxGoRoundTrip)
{
    EXPECT_EQ(ReadGlossaryCsv(WriteGlossaryCsv(Sample())), Sample());
    // Written as "de-DE" but read as "de", so the reader has to accept a more specific tag than
    // the one asked for.
    EXPECT_EQ(ReadGlossaryTbx(WriteGlossaryTbx(Sample(), "en", "de-DE"), "en", "de"), Sample());
    // The header is 26 characters plus CR and LF, which makes the 28 compared here.
    EXPECT_EQ(WriteGlossaryCsv(Sample()).substr(0, 28), "term,translation,note,flag\r\n");
}

// What a spreadsheet saves: a byte-order mark, columns in its own order, LF
// lines, a blank line, a quoted field over two lines.
TEST(GlossaryFiles, CsvFromASpreadsheetAndItsFaults)
{
    // The literal is split after the byte-order mark because a hex escape takes in every hex digit
    // that follows, and the "f" of "flag" is one.
    const std::string csv =
        "\xEF\xBB\xBF" "flag,Term,Translation\n"
        ",folder,Ordner\n"
        "\n"
        "do-not-translate,Setup,\n"
        ",\"two\nlines\",\"zwei \"\"Zeilen\"\"\"\n";
    // The columns are found by header name, letter case aside. A do-not-translate row with an
    // empty translation comes back with the term as its own translation, and doubled quotes become
    // single ones.
    const std::vector<GlossaryTerm> expected = {
        {"folder", {"Ordner"}, "", false},
        {"Setup", {"Setup"}, "", true},
        {"two\nlines", {"zwei \"Zeilen\""}, "", false},
    };
    EXPECT_EQ(ReadGlossaryCsv(csv), expected);
    EXPECT_TRUE(ReadGlossaryCsv("").empty());
    // A translation column alone is not enough: without a "term" column the file is refused.
    EXPECT_THROW(ReadGlossaryCsv("word,translation\nx,y\n"), PlatformError);
    try {
        ReadGlossaryCsv("term,translation\nx,y\n\"open,z\n");
        FAIL() << "an unclosed quote must be refused";
    } catch (const PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
    }
}

// TBX-Basic as another tool writes it, from the TBX 3 core structure: a
// namespace prefix, a definition, a term in a third language, and a TBX 2
// martif entry with langSet and tig.
TEST(GlossaryFiles, TbxWrittenByAnotherTool)
{
    const std::string tbx = R"(<?xml version="1.0" encoding="UTF-8"?>
<t:tbx xmlns:t="urn:iso:std:iso:30042:ed-2" style="dca" type="TBX-Basic" xml:lang="en">
  <t:tbxHeader><t:fileDesc><t:sourceDesc><t:p>Another tool</t:p></t:sourceDesc></t:fileDesc></t:tbxHeader>
  <t:text><t:body>
    <t:conceptEntry id="x1">
      <t:descrip type="definition">A container of files.</t:descrip>
      <t:langSec xml:lang="en-US"><t:termSec><t:term>folder</t:term>
        <t:termNote type="partOfSpeech">noun</t:termNote></t:termSec></t:langSec>
      <t:langSec xml:lang="fr"><t:termSec><t:term>dossier</t:term></t:termSec></t:langSec>
      <t:langSec xml:lang="de-DE"><t:termSec><t:term>Ordner</t:term></t:termSec>
        <t:termSec><t:term>Verzeichnis</t:term></t:termSec></t:langSec>
    </t:conceptEntry>
    <t:conceptEntry id="x2">
      <t:langSec xml:lang="fr"><t:termSec><t:term>seulement</t:term></t:termSec></t:langSec>
    </t:conceptEntry>
  </t:body></t:text>
</t:tbx>)";
    // "en-US" answers for "en" and "de-DE" for "de". Two termSec elements in one langSec become
    // two translations in document order. The French term is left out, and x2, which has neither
    // language, yields no entry.
    const std::vector<GlossaryTerm> expected = {{"folder", {"Ordner", "Verzeichnis"}, "A container of files.", false}};
    EXPECT_EQ(ReadGlossaryTbx(tbx, "en", "de"), expected);

    // The German term sits in ntig and termGrp rather than in tig, and its character reference FC
    // must come out as the two UTF-8 bytes C3 BC.
    const std::string martif = R"(<martif type="TBX" xml:lang="en"><text><body>
      <termEntry id="e1"><langSet xml:lang="en"><tig><term>shortcut</term></tig></langSet>
        <langSet xml:lang="de"><ntig><termGrp><term>Verkn&#xFC;pfung</term></termGrp></ntig></langSet></termEntry>
    </body></text></martif>)";
    EXPECT_EQ(ReadGlossaryTbx(martif, "en", "de"),
              (std::vector<GlossaryTerm>{{"shortcut", {"Verkn\xC3\xBCpfung"}, "", false}}));
    EXPECT_THROW(ReadGlossaryTbx("<tbx><unclosed>", "en", "de"), PlatformError);
}

}  // namespace
}  // namespace glossator
