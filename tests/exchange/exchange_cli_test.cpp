// export and import through the built program, on real translations, with
// the platforms' own tools reading what export writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "exchange_fixture.h"

namespace glossator::testing {
namespace {

using ::testing::HasSubstr;

// Each of these is run through both formats below, so the round trip meets Latin, Cyrillic and
// Japanese text.
const char* const kRealTranslations[] = {"German.isl", "Russian.isl", "Japanese.isl", "Macedonian.isl"};
const char* const kFormats[] = {"po", "xliff"};

// An exitCode of -1 means that the tool could not be started or was ended by a signal.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// Runs an installed tool through the shell; the arguments are paths of ours.
ToolRun RunTool(const std::string& command)
{
    ToolRun run;
    // Standard error is joined to standard output so that a failed expectation can show what the
    // tool said. Callers put paths in single quotes, as the command goes through a shell.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    // Reads until the tool closes its output, and only then is its status collected; a tool with
    // much to say would otherwise block on a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A tool that is not installed shows up as 127, the shell's own status for a command it cannot
    // find.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Any format but "po" gets the XLIFF extension.
std::string Extension(const std::string& format)
{
    return format == "po" ? ".po" : ".xlf";
}

// The lines of a file without their line ends, as bytes.
std::vector<std::string> FileLines(const std::string& path)
{
    std::vector<std::string> lines = Lines(ReadBytes(path));
    // The carriage return has to go as well: with it, a line changed from "Next" to "Next !" would
    // not equal the old line plus " !".
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

// Export has to run before Import: it sets the reference and translation that Import passes on,
// and writes the updated file that the results are compared with. A test may call Export again
// with other files; the new output then replaces the old.
class RoundTrip : public ::testing::Test {
protected:
    // The translation as update writes it, and the exported file.
    void Export(const std::string& reference, const std::string& custom, const std::string& format,
                std::vector<std::string> extra = {})
    {
        referencePath = reference;
        customPath = custom;
        updated = dir.File("updated");
        // The comparison is with update's output, not with the translation itself, since update
        // may already lay the file out differently. What remains is the difference made by the
        // exchange alone.
        const CliRun update = RunGlossatorCli({"update", "--quiet", "--output", updated, reference, custom});
        // ASSERT_EQ works only in functions that return void, so Export leaves its results in
        // members.
        ASSERT_EQ(update.exitCode, 0) << update.err;
        exported = dir.File(std::string("exported").append(Extension(format)));
        std::vector<std::string> args{"export", "--format", format, "--output", exported};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {reference, custom});
        const CliRun run = RunGlossatorCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // With --output the text goes to the file and nothing to standard output.
        ASSERT_EQ(run.out, "");
    }

    // Returns the run unchecked, because some tests expect the import to fail.
    CliRun Import(const std::string& file)
    {
        imported = dir.File("imported");
        // The result goes to a file of its own, so the translation stays as it was for the next
        // import.
        return RunGlossatorCli({"import", "--quiet", "--output", imported, referencePath, customPath, file});
    }

    TempDir dir;
    std::string referencePath;
    std::string customPath;
    std::string updated;
    std::string exported;
    std::string imported;
};

TEST_F(RoundTrip, ImportingAnUnchangedExportWritesWhatUpdateWrites)
{
    for (const char* format : kFormats)
        for (const char* name : kRealTranslations) {
            SCOPED_TRACE(std::string(name) + " as " + format);
            Export(ExchangeFixture("Default.isl"), ExchangeFixture(name), format);
            const CliRun run = Import(exported);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            // Comparing inside EXPECT_TRUE keeps two whole files out of the failure message.
            EXPECT_TRUE(ReadBytes(imported) == ReadBytes(updated)) << "import differs from update";
        }
}

TEST_F(RoundTrip, TheOpenaAndInnoExamplesComeBackUnchanged)
{
    // Covers both file kinds, .lng and .isl, in both formats.
    for (const char* format : kFormats)
        for (const auto& [reference, custom] : {std::pair{"english.lng", "italiano.lng"},
                                                std::pair{"english.isl", "italiano.isl"}}) {
            SCOPED_TRACE(std::string(custom) + " as " + format);
            Export(std::string(GLOSSATOR_EXAMPLES) + "/" + reference, std::string(GLOSSATOR_EXAMPLES) + "/" + custom,
                   format);
            const CliRun run = Import(exported);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(ReadBytes(imported) == ReadBytes(updated));
        }
}

// Appends " !" to the translations of keys, in the exported text.
void ChangePo(std::string& po, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        // The line breaks and quotes around the key make it match a whole msgctxt line, so a key
        // that is part of a longer one is not mistaken for it.
        const std::size_t context = po.find("\nmsgctxt \"" + key + "\"\n");
        ASSERT_NE(context, std::string::npos) << key;
        const std::size_t msgstr = po.find("\nmsgstr \"", context);
        // The 9 skips the line break, msgstr, the space and the opening quote, so the search
        // starts at the text. An empty translation is thus found too. The addition lands at the
        // end of the text only if msgstr stands on one line.
        const std::size_t end = po.find("\"\n", msgstr + 9);
        po.insert(end, " !");
    }
}

void ChangeXliff(const std::string& path, const std::vector<std::string>& keys)
{
    pugi::xml_document document;
    // parse_ws_pcdata keeps text that is only white space, and format_raw below saves without
    // indenting. Otherwise a space between two placeholders could be lost, or white space added,
    // and more than the chosen keys would change.
    ASSERT_TRUE(document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    for (const std::string& key : keys) {
        // Looks the unit up by the bare key, which works for keys of letters and digits. Others
        // are escaped in the id, as "[General] 1" is further down.
        pugi::xml_node target =
            document.document_element().child("file").find_child_by_attribute("unit", "id", key.c_str())
                .child("segment").child("target");
        ASSERT_TRUE(target) << key;
        // Added as a new text node after whatever the target holds, so placeholders inside it are
        // left alone.
        target.append_child(pugi::node_pcdata).set_value(" !");
    }
    ASSERT_TRUE(document.save_file(path.c_str(), "", pugi::format_raw));
}

TEST_F(RoundTrip, ThreeChangedTranslationsChangeExactlyTheirLines)
{
    const std::vector<std::string> keys = {"SetupAppTitle", "ButtonNext", "WelcomeLabel1"};
    for (const char* format : kFormats)
        for (const char* name : kRealTranslations) {
            SCOPED_TRACE(std::string(name) + " as " + format);
            Export(ExchangeFixture("Default.isl"), ExchangeFixture(name), format);
            if (std::string(format) == "po") {
                std::string po = ReadBytes(exported);
                ChangePo(po, keys);
                // Writes over the file that exported names, which is what Import reads.
                dir.Write("exported.po", po);
            } else {
                ChangeXliff(exported, keys);
            }
            const CliRun run = Import(exported);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::vector<std::string> before = FileLines(updated);
            const std::vector<std::string> after = FileLines(imported);
            // Must hold before the lines are compared by index; a line added or lost would also
            // shift all those after it.
            ASSERT_EQ(before.size(), after.size());
            std::vector<std::string> changed;
            for (std::size_t i = 0; i < before.size(); ++i)
                if (before[i] != after[i]) {
                    EXPECT_EQ(after[i], before[i] + " !");
                    // The part before the equals sign is the key.
                    changed.push_back(before[i].substr(0, before[i].find('=')));
                }
            // The changed lines come in the file's order, not in that of keys.
            EXPECT_THAT(changed, ::testing::UnorderedElementsAreArray(keys));
        }
}

TEST_F(RoundTrip, APlatformsChangedXliffImports)
{
    // Called for the updated file and the two paths; the import below reads a stored file instead
    // of this export.
    Export(std::string(GLOSSATOR_EXAMPLES) + "/english.isl", std::string(GLOSSATOR_EXAMPLES) + "/italiano.isl",
           "xliff");
    const CliRun run = Import(ExchangeFixture("italiano-platform.xlf"));
    // Neither the unknown key nor the differing source text fails the run. The unknown key is
    // skipped, while ExitSetupMessage is imported in spite of its warning, as the last changed
    // line shows.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("NoSuchKey: the reference has no such key; skipped"));
    EXPECT_THAT(run.err, HasSubstr("warning: ExitSetupMessage: its source text differs"));
    const std::vector<std::string> before = FileLines(updated);
    const std::vector<std::string> after = FileLines(imported);
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    // Windows-1252, as the translation was.
    EXPECT_THAT(changed, ::testing::ElementsAre("SetupWindowTitle=%1 - Installazione", "ButtonInstall=&Installa",
                                                "ButtonFinish=&Fine",
                                                "WelcomeLabel1=Benvenuti nell'installazione guidata di [name]",
                                                "ExitSetupMessage=L'installazione non \xE8 finita. Se esci ora, il "
                                                "programma non sar\xE0 installato."));
}

TEST_F(RoundTrip, ExportsPassGettextsAndTranslateToolkitsChecksAndXmllint)
{
    for (const char* name : kRealTranslations) {
        SCOPED_TRACE(name);
        Export(ExchangeFixture("Default.isl"), ExchangeFixture(name), "po");
        const ToolRun msgfmt = RunTool("msgfmt -c -o /dev/null '" + exported + "'");
        EXPECT_EQ(msgfmt.exitCode, 0) << msgfmt.output;
        // pocount counts the messages that hold any text.
        std::size_t withText = 0;
        const std::vector<std::string> lines = Lines(ReadBytes(exported));
        // Counts the entries in which msgid and msgstr are not both empty. A text over several
        // lines also starts with msgid "", but its next line is a quoted piece and not msgstr "",
        // so it is counted. Writing i + 2 < size avoids a subtraction that would wrap round for a
        // very short file.
        for (std::size_t i = 0; i + 2 < lines.size(); ++i)
            withText += lines[i].rfind("msgctxt ", 0) == 0 &&
                                !(lines[i + 1] == "msgid \"\"" && lines[i + 2] == "msgstr \"\"")
                            ? 1
                            : 0;
        const ToolRun pocount = RunTool("pocount --no-color '" + exported + "'");
        ASSERT_EQ(pocount.exitCode, 0) << pocount.output;
        const std::size_t total = pocount.output.find("Total:");
        ASSERT_NE(total, std::string::npos) << pocount.output;
        // The 6 is the length of "Total:"; stoul skips the blanks after it and stops behind the
        // number.
        EXPECT_EQ(std::stoul(pocount.output.substr(total + 6)), withText) << pocount.output;
        const ToolRun pofilter =
            RunTool("pofilter --progress=none '" + exported + "' -o '" + dir.File("filtered.po") + "'");
        EXPECT_EQ(pofilter.exitCode, 0) << pofilter.output;
        // "rror" matches both "Error" and "error".
        EXPECT_THAT(pofilter.output, ::testing::Not(HasSubstr("rror"))) << pofilter.output;

        Export(ExchangeFixture("Default.isl"), ExchangeFixture(name), "xliff");
        const ToolRun xmllint = RunTool("xmllint --noout '" + exported + "'");
        EXPECT_EQ(xmllint.exitCode, 0) << xmllint.output;
    }
}

TEST_F(RoundTrip, SectionsCommentsAndPreviousTextsGoOutAndComeBack)
{
    const std::string reference = dir.Write("ref.lng",
                                            "[General]\r\n1=\"Open %s\"\r\n; shown in the title bar\r\n2=\"Close\"\r\n"
                                            "[Error]\r\n1=\"Failed: %d\\n\"\r\n");
    const std::string previous = dir.Write("old.lng", "[General]\r\n1=\"Open\"\r\n2=\"Close\"\r\n");
    const std::string custom =
        dir.Write("it.lng", "[General]\r\n1=\"Apri %s\"\r\n2=\"Chiudi\"\r\n[Error]\r\n1=\"Fallito: %d\\n\"\r\n");
    Export(reference, custom, "po", {"--previous", previous});
    const std::string po = ReadBytes(exported);
    // Key 1 occurs in two sections, so its context carries the section name, while key 2 occurs
    // once and stays bare. The source was "Open" in the previous version, so the entry is fuzzy
    // and shows the old text.
    EXPECT_THAT(po, HasSubstr("\n#, fuzzy\n#| msgid \"Open\"\nmsgctxt \"[General] 1\"\nmsgid \"Open %s\"\n"
                              "msgstr \"Apri %s\"\n"));
    EXPECT_THAT(po, HasSubstr("\n#. shown in the title bar\nmsgctxt \"2\"\n"));
    // The \n in the .lng file is a backslash and an n, not a line break, so PO has to double the
    // backslash.
    EXPECT_THAT(po, HasSubstr("msgctxt \"[Error] 1\"\nmsgid \"Failed: %d\\\\n\"\nmsgstr \"Fallito: %d\\\\n\"\n"));
    const ToolRun msgfmt = RunTool("msgfmt -c -o /dev/null '" + exported + "'");
    EXPECT_EQ(msgfmt.exitCode, 0) << msgfmt.output;

    std::string changed = po;
    ChangePo(changed, {"[Error] 1"});
    dir.Write("exported.po", changed);
    const CliRun run = Import(exported);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The addition lands inside the closing quote of the .lng line, with the \n before it
    // unchanged.
    EXPECT_THAT(FileLines(imported), ::testing::Contains("1=\"Fallito: %d\\n !\""));
    // A fuzzy entry keeps its translation on import.
    EXPECT_THAT(FileLines(imported), ::testing::Contains("1=\"Apri %s\""));

    Export(reference, custom, "xliff", {"--previous", previous});
    const std::string xliff = ReadBytes(exported);
    // Brackets and spaces are not allowed in an XLIFF id, so each becomes an underscore and its
    // hex code: _5B for [, _5D for ] and _20 for the space, followed by the key 1. The name keeps
    // the readable form.
    EXPECT_THAT(xliff, HasSubstr("<unit id=\"_5BGeneral_5D_201\" name=\"[General] 1\">"));
    EXPECT_THAT(xliff, HasSubstr("<note category=\"comment\">shown in the title bar</note>"));
    EXPECT_THAT(xliff, HasSubstr("<segment state=\"initial\">"));
    // %d and \n each become a placeholder element of their own, so a translation tool can keep
    // them whole.
    EXPECT_THAT(xliff, HasSubstr("<source>Failed: <ph id=\"1\" dataRef=\"d1\" disp=\"%d\" equiv=\"%d\" type=\"fmt\" />"
                                 "<ph id=\"2\" dataRef=\"d2\" disp=\"\\n\""));
}

TEST_F(RoundTrip, ImportRefusesWhatItCannotWriteAndReportsWhatItSkips)
{
    Export(std::string(GLOSSATOR_EXAMPLES) + "/english.isl", std::string(GLOSSATOR_EXAMPLES) + "/italiano.isl", "po");
    std::string po = ReadBytes(exported);
    // A text Windows-1252 cannot hold stops the import before anything is written.
    const std::size_t at = po.find("msgstr \"Installazione\"");
    ASSERT_NE(at, std::string::npos);
    // The 22 is the length of msgstr "Installazione" with its quotes; Cyrillic text takes its
    // place.
    po.replace(at, 22, "msgstr \"\xD0\x9F\xD1\x83\"");
    dir.Write("exported.po", po + "\nmsgctxt \"Unknown\"\nmsgid \"x\"\nmsgstr \"y\"\n");
    CliRun run = Import(exported);
    EXPECT_EQ(run.exitCode, 1);
    // This holds only because no import in this test has succeeded yet, so the failing ones must
    // come before the one that does.
    EXPECT_FALSE(std::filesystem::exists(imported));

    // The msgid lacks its closing quote.
    dir.Write("broken.po", "msgctxt \"SetupAppTitle\"\nmsgid \"Setup\nmsgstr \"\"\n");
    run = Import(dir.File("broken.po"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("broken.po is not a PO file gettext can read"));
    EXPECT_FALSE(std::filesystem::exists(imported));

    dir.Write("unknown.po", "msgctxt \"Unknown\"\nmsgid \"x\"\nmsgstr \"y\"\n");
    run = Import(dir.File("unknown.po"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("Unknown: the reference has no such key; skipped"));
    // With its only entry skipped, the import writes just what update does.
    EXPECT_TRUE(ReadBytes(imported) == ReadBytes(updated));
}

// A wrong command line ends with 2, apart from the 1 of a run that fails. The .isl names only fill
// the places of the files.
TEST(ExchangeCommandLine, ExportNeedsAFormatAndImportItsFile)
{
    const CliRun noFormat = RunGlossatorCli({"export", "a.isl", "b.isl"});
    EXPECT_EQ(noFormat.exitCode, 2);
    EXPECT_THAT(noFormat.err, HasSubstr("needs --format po or --format xliff"));
    EXPECT_EQ(RunGlossatorCli({"export", "--format", "csv", "a.isl", "b.isl"}).exitCode, 2);
    EXPECT_EQ(RunGlossatorCli({"import", "a.isl", "b.isl"}).exitCode, 2);
    // --format is refused for a command it does not belong to, not ignored.
    EXPECT_EQ(RunGlossatorCli({"update", "--format", "po", "a.isl", "b.isl"}).exitCode, 2);
}

}  // namespace
}  // namespace glossator::testing
