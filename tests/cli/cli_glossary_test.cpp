// The glossary from the command line: glossary import, export and list.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

// Written as a spreadsheet saves it: LF lines, a quoted note with a comma,
// a term given over two rows, a term never to translate.
const std::string kCsv =
    "term,translation,note,flag\n"
    "folder,Ordner,\"the place files are in, on disk\",\n"
    "folder,Ordners,,\n"
    "Start Menu,Startmen\xC3\xBC,,\n"
    "[name],,,do-not-translate\n";

// What list must print for kCsv. Its four data rows give three lines, because the two folder rows
// fold into one term whose translations stand in row order, joined by "; ". A note follows " -- ",
// and a term that is never translated is shown as its own translation. A change to kCsv needs the
// matching change here.
const std::string kListed =
    "folder = Ordner; Ordners -- the place files are in, on disk\n"
    "Start Menu = Startmen\xC3\xBC\n"
    "[name] = [name] (do not translate)\n";

// Each export is read into a memory of its own, so the listing there can come from nothing but the
// exported file. The import that changes a term comes last because it alters the first memory,
// which both exports read.
TEST(CliGlossary, CsvAndTbxGoRoundTripThroughTheMemory)
{
    TempDir dir;
    const std::string memory = dir.File("team.sqlite");
    const std::string csv = dir.Write("terms.csv", kCsv);

    const CliRun import = RunGlossatorCli({"glossary", "import", "--memory", memory, "--language", "de", csv});
    EXPECT_EQ(import.exitCode, 0) << import.err;
    // Terms are counted, not rows: folder takes two of the four rows, so the count is 3. All are
    // new because the memory did not exist before.
    EXPECT_EQ(import.out, "imported: 3 terms, 3 new\n");
    // The glossary for de serves de-DE.
    const CliRun list = RunGlossatorCli({"glossary", "list", "--memory", memory, "--language", "de-DE"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, kListed);

    // Out as CSV and in again changes nothing.
    const std::string exported = dir.File("out.csv");
    const CliRun csvOut = RunGlossatorCli({"glossary", "export", "--memory", memory, "--language", "de", exported});
    EXPECT_EQ(csvOut.exitCode, 0) << csvOut.err;
    EXPECT_EQ(csvOut.out, "exported: 3 terms\n");
    // The header is 26 characters and its line end two more, hence 28. The imported file had LF
    // lines, while the export writes CRLF.
    EXPECT_EQ(ReadBytes(exported).substr(0, 28), "term,translation,note,flag\r\n");
    const std::string second = dir.File("second.sqlite");
    ASSERT_EQ(RunGlossatorCli({"glossary", "import", "--memory", second, "--language", "de", exported}).exitCode, 0);
    // Equal listings show that the CSV carried the order of the translations, the note with its
    // comma and the do-not-translate flag.
    EXPECT_EQ(RunGlossatorCli({"glossary", "list", "--memory", second, "--language", "de"}).out, kListed);

    // Out as TBX into a third memory, in again, listed as JSON Lines.
    const std::string tbx = dir.File("out.TBX");
    // The upper-case ending is deliberate: out.TBX has to be taken as TBX here and again when it
    // is imported below.
    ASSERT_EQ(RunGlossatorCli({"glossary", "export", "--memory", memory, "--language", "de", tbx}).exitCode, 0);
    // The letter must stand in the file as its UTF-8 bytes; a character reference in its place
    // would fail here.
    EXPECT_NE(ReadBytes(tbx).find("<term>Startmen\xC3\xBC</term>"), std::string::npos) << ReadBytes(tbx);
    const std::string third = dir.File("third.sqlite");
    const CliRun tbxIn = RunGlossatorCli({"glossary", "import", "--memory", third, "--language", "de", tbx});
    EXPECT_EQ(tbxIn.exitCode, 0) << tbxIn.err;
    EXPECT_EQ(RunGlossatorCli({"glossary", "list", "--memory", third, "--language", "de"}).out, kListed);
    const CliRun json = RunGlossatorCli({"glossary", "list", "--json", "--memory", third, "--language", "de"});
    // Just the first line is compared, which is the folder term. Were there no newline, find would
    // give npos and substr the whole output, so the test would fail with a readable difference
    // instead of throwing.
    EXPECT_EQ(json.out.substr(0, json.out.find('\n')),
              R"({"term":"folder","translations":["Ordner","Ordners"],"note":"the place files are in, on disk",)"
              R"("doNotTranslate":false,"language":"de"})");

    // Imported again with a changed decision: the term takes it, nothing is new.
    const std::string changed = dir.Write("changed.csv", "term,translation\nFolder,Verzeichnis\n");
    // The file has two columns, so note and flag may be left out. "Folder" meets the stored
    // "folder" although the case differs, which is why 0 terms are new.
    const CliRun again = RunGlossatorCli({"glossary", "import", "--memory", memory, "--language", "de", changed});
    EXPECT_EQ(again.out, "imported: 1 term, 0 new\n");
    // "Folder = Verzeichnis" is 20 characters, the newline makes 21 and "St" 23. With the line
    // ending right after the new word, this shows that Ordner, Ordners and the old note are gone,
    // and that the term now has the spelling of the last import.
    EXPECT_EQ(RunGlossatorCli({"glossary", "list", "--memory", memory, "--language", "de"}).out.substr(0, 23),
              "Folder = Verzeichnis\nSt");
}

TEST(CliGlossary, AMissingMemoryIsAnEmptyGlossary)
{
    TempDir dir;
    const std::string memory = dir.File("none.sqlite");
    const CliRun list = RunGlossatorCli({"glossary", "list", "--memory", memory, "--language", "fr"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "");
    // Exporting an empty glossary still succeeds and writes a file that holds the header alone.
    const CliRun exported =
        RunGlossatorCli({"glossary", "export", "--memory", memory, "--language", "fr", dir.File("fr.csv")});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "exported: 0 terms\n");
    EXPECT_EQ(ReadBytes(dir.File("fr.csv")), "term,translation,note,flag\r\n");
    // Checked last so that it covers both the list and the export above.
    EXPECT_FALSE(std::filesystem::exists(memory)) << "reading made the memory";
}

// Exit code 2 stands for a mistake in the command line, 1 for a glossary file that cannot be
// opened or understood. In every case standard output stays empty and the memory is not created.
TEST(CliGlossary, RefusesWhatItCannotReadAndStoresNothing)
{
    TempDir dir;
    const std::string memory = dir.File("team.sqlite");
    const std::string badCsv = dir.Write("bad.csv", "term,translation\nfolder,Ordner\n\"Start Menu,Startmen\xC3\xBC\n");
    const std::string noTerm = dir.Write("words.csv", "word,translation\nfolder,Ordner\n");
    const std::string notXml = dir.Write("bad.tbx", "<tbx><text>");
    // The content is the good CSV from above, so the name alone can cause the refusal.
    const std::string text = dir.Write("terms.txt", kCsv);
    const std::string missing = dir.File("missing.csv");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string error;
    };
    // Each error is a part of the expected message, not all of it. The --kind and remove cases
    // pass the broken CSV and still expect 2, so the command line is judged before the file's
    // content.
    const Case cases[] = {
        {{"import", text}, 2, "cannot tell the glossary format of '" + text + "': its name must end in .csv or .tbx"},
        {{"export", dir.File("out.xlsx")}, 2, "its name must end in .csv or .tbx"},
        {{"import", missing}, 1, "Cannot open file " + missing},
        {{"import", badCsv}, 1, badCsv + ": The quotes opened on line 3 do not close"},
        {{"import", noTerm}, 1, "names no \"term\" column"},
        {{"import", notXml}, 1, "Not a TBX file"},
        {{"import"}, 2, "missing the glossary's file"},
        {{"list", "extra"}, 2, "too many arguments, starting at 'extra'"},
        {{"import", "--kind", "isl", badCsv}, 2, "option '--kind' belongs to commands that read language files"},
        {{"export", "--json", dir.File("out.csv")}, 2, "option '--json' belongs to"},
        {{"remove", badCsv}, 2, "unknown glossary command 'remove' (expected import, export or list)"},
    };
    for (const Case& c : cases) {
        // The memory and the language are always given, so a refusal can come only from the case's
        // own arguments. The options stand before the subcommand here, as in "glossary --memory M
        // --language de import bad.csv", while the other tests put them after it.
        std::vector<std::string> args = {"glossary", "--memory", memory, "--language", "de"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << ' ' << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // This case stands outside the table because the loop passes --language every time.
    const CliRun noLanguage = RunGlossatorCli({"glossary", "list", "--memory", memory});
    EXPECT_EQ(noLanguage.exitCode, 2);
    EXPECT_NE(noLanguage.err.find("the glossary commands need --language TAG"), std::string::npos) << noLanguage.err;
    EXPECT_FALSE(std::filesystem::exists(memory)) << "a refused command made the memory";
}

// check applies the glossary of the translation's language from --memory;
// without a glossary for it nothing is added.
TEST(CliGlossary, CheckFlagsMessagesThatStrayFromTheGlossary)
{
    TempDir dir;
    // Two messages use "folder" and one the product name, the two terms the glossary will hold.
    const std::string reference = dir.Write(
        "Default.isl", "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
                       "SelectDir=Select the destination folder.\r\nExists=The folder already exists.\r\n"
                       "Welcome=Welcome to Glossator.\r\n");
    const std::string german = dir.Write(
        "German.isl", "[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\n"
                      "SelectDir=W\xC3\xA4hlen Sie den Zielordner.\r\nExists=Das Verzeichnis existiert bereits.\r\n"
                      "Welcome=Willkommen bei Glossar.\r\n");
    const std::string memory = dir.File("team.sqlite");
    // The same arguments run before and after the import, so a different result can come only from
    // the glossary. Spelling is switched off because the output is compared whole.
    const std::vector<std::string> check = {"check", "--no-spelling", "--memory", memory, reference, german};

    const CliRun without = RunGlossatorCli(check);
    EXPECT_EQ(without.exitCode, 0) << without.out << without.err;
    EXPECT_FALSE(std::filesystem::exists(memory));

    const std::string csv = dir.Write("de.csv", "term,translation,note,flag\nfolder,Ordner,,\nGlossator,,,do-not-translate\n");
    ASSERT_EQ(RunGlossatorCli({"glossary", "import", "--memory", memory, "--language", "de", csv}).exitCode, 0);
    // Another language's glossary does not apply.
    ASSERT_EQ(RunGlossatorCli({"glossary", "import", "--memory", memory, "--language", "fr", csv}).exitCode, 0);
    const CliRun with = RunGlossatorCli(check);
    // Findings give exit code 3 even though they are only warnings, as the JSON below shows.
    EXPECT_EQ(with.exitCode, 3) << with.err;
    // SelectDir has no line: "Zielordner" counts as using "Ordner", though it is inside a compound
    // and in lower case. Exists says "Verzeichnis" and Welcome shortens the name to "Glossar", so
    // both are reported.
    EXPECT_EQ(with.out, "Exists: glossary: the glossary translates \"folder\" as \"Ordner\"\n"
                        "Welcome: glossary: the glossary keeps \"Glossator\" untranslated\n");
    const CliRun json = RunGlossatorCli({"check", "--json", "--no-spelling", "--memory", memory, reference, german});
    EXPECT_NE(json.out.find(R"("check":"glossary","severity":"warning")"), std::string::npos) << json.out;
}

}  // namespace
}  // namespace glossator::testing
