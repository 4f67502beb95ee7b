// The translation memory from the command line: memory add, import, export, search, suggest, update --fill-from-memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

using Json = nlohmann::ordered_json;

// LanguageName and LanguageID count as messages as well as the four lines under [Messages], so a
// full translation of this reference has six entries. The segment counts in the tests below rest
// on that.
const std::string kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
    "SelectDir=Select the destination folder for the program.\r\nNext=&Next >\r\nFinish=Finish\r\n"
    "Exists=The folder already exists.\r\n";
// The same product a version later: one sentence reworded, one added.
const std::string kNewReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
    "SelectDir=Select the destination folder for the application.\r\nNext=&Next >\r\nFinish=Finish\r\n"
    "Exists=The folder already exists.\r\nRestart=Restart now?\r\n";
// Finish repeats the English text, so it counts as untranslated and never reaches the memory: six
// entries give 5 segments. Changing that line would change the counts below and the tests that
// rely on Finish having no German.
const std::string kGerman =
    "[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\n"
    "SelectDir=W\xC3\xA4hlen Sie den Zielordner des Programms.\r\nNext=&Weiter >\r\nFinish=Finish\r\n"
    "Exists=Der Ordner existiert bereits.\r\n";
// Exists is left out and Finish is translated, so this one also gives 5 segments, but not the same
// five as the German. <00E7> is the notation Inno Setup's language files use for a character by
// its code.
const std::string kFrench =
    "[LangOptions]\r\nLanguageName=Fran<00E7>ais\r\nLanguageID=$040C\r\n[Messages]\r\n"
    "SelectDir=Choisissez le dossier de destination du programme.\r\nNext=&Suivant >\r\nFinish=Terminer\r\n";
// Nothing tells its language: the user must.
const std::string kUnnamed = "[Messages]\r\nNext=&Avanti >\r\nFinish=Fine\r\n";

// A fresh folder for each test, holding the reference, two translations that name their language
// and one that does not. langs holds nothing but translations, so it can be passed to memory add
// as a whole.
struct MemoryFolder {
    MemoryFolder()
    {
        std::filesystem::create_directories(dir.File("langs"));
        // Stays empty until a test writes the later version's files into it.
        std::filesystem::create_directories(dir.File("new"));
        reference = dir.Write("Default.isl", kReference);
        dir.Write("langs/German.isl", kGerman);
        dir.Write("langs/French.isl", kFrench);
        unnamed = dir.Write("unnamed.isl", kUnnamed);
        // Only a path: neither the file nor its parent folder is created here. The first add has
        // to make both, and the tests of a failed add and of a missing memory rely on finding
        // nothing there.
        memory = dir.File("memory/team.sqlite");
    }
    TempDir dir;
    std::string reference;
    std::string unnamed;
    std::string memory;
};

// Reads output that holds one JSON value per line; empty output gives no rows. A line that is not
// JSON throws, which fails the test. Json is the ordered kind, so dump() gives the members back in
// the order they were printed and can be compared as text.
std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(Json::parse(line));
    return rows;
}

TEST(CliMemory, AddFoldersAndFilesThenSearch)
{
    MemoryFolder f;
    // The reference comes first and the translations after it, as a folder or as single files. Two
    // of the inputs cannot be used here, one without a known language and one that does not exist.
    const CliRun add =
        RunGlossatorCli({"memory", "add", "--memory", f.memory, f.reference, f.dir.File("langs"), f.unnamed,
                         f.dir.File("missing.isl")});
    // The inputs that fail are reported on standard error but do not fail the run, as long as
    // something was added.
    EXPECT_EQ(add.exitCode, 0) << add.err;
    EXPECT_EQ(add.out,
              "French.isl: 5 segments, fr-FR\nGerman.isl: 5 segments, de-DE\n"
              "added: 10 segments from 2 translations, 10 new\n");
    EXPECT_NE(add.err.find(f.unnamed + ": its language cannot be told; skipped (--language TAG names it)"),
              std::string::npos)
        << add.err;
    EXPECT_NE(add.err.find("Cannot open file " + f.dir.File("missing.isl")), std::string::npos) << add.err;

    // Adding again stores nothing twice; the user's tag names the unnamed one.
    const CliRun again = RunGlossatorCli(
        {"memory", "add", "--memory", f.memory, "--language", "it_IT", f.reference, f.dir.File("langs"), f.unnamed});
    // The tag is normalised, it_IT to it-IT. It does not override the files that name their own
    // language: the search below still finds the German as de-DE.
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("unnamed.isl: 2 segments, it-IT\n"), std::string::npos) << again.out;
    // 5 French, 5 German and 2 Italian segments make 12; the first 10 are in the memory already,
    // so 2 are new.
    EXPECT_NE(again.out.find("added: 12 segments from 3 translations, 2 new\n"), std::string::npos) << again.out;

    // "de" selects de-DE, and "ordner" matches whatever its case and inside a word: it finds both
    // "Zielordner" and "Ordner".
    const CliRun search = RunGlossatorCli({"memory", "search", "--memory", f.memory, "--language", "de", "ordner"});
    EXPECT_EQ(search.exitCode, 0) << search.err;
    EXPECT_EQ(search.out,
              "German.isl:SelectDir (en-US > de-DE)\n  Select the destination folder for the program.\n"
              "  W\xC3\xA4hlen Sie den Zielordner des Programms.\n"
              "German.isl:Exists (en-US > de-DE)\n  The folder already exists.\n  Der Ordner existiert bereits.\n");

    const CliRun all = RunGlossatorCli({"memory", "search", "--json", "--memory", f.memory, "Next"});
    const std::vector<Json> rows = JsonLines(all.out);
    // Without --language the shared source "&Next >" is found once for each of the three
    // languages. The size is asserted because rows[0] is read next.
    ASSERT_EQ(rows.size(), 3u) << all.out;
    EXPECT_EQ(rows[0].dump(), R"({"source":"&Next >","target":"&Avanti >","sourceLanguage":"en-US",)"
                              R"("targetLanguage":"it-IT","file":"unnamed.isl","key":"Next"})");
}

TEST(CliMemory, AddExitsOneOnlyWhenNothingCouldBeAdded)
{
    MemoryFolder f;
    const CliRun run = RunGlossatorCli({"memory", "add", "--memory", f.memory, f.reference, f.unnamed});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("nothing was added to " + f.memory), std::string::npos) << run.err;
    // A run that adds nothing must not leave an empty memory behind.
    EXPECT_FALSE(std::filesystem::exists(f.memory));
}

TEST(CliMemory, SuggestionsForNewAndToDoMessages)
{
    MemoryFolder f;
    ASSERT_EQ(RunGlossatorCli({"memory", "add", "--memory", f.memory, f.reference, f.dir.File("langs")}).exitCode, 0);
    const std::string newReference = f.dir.Write("new/Default.isl", kNewReference);
    // The German translation made for the previous version, against the new reference.
    const std::string german = f.dir.Write("new/German.isl", kGerman);

    // Having nothing to suggest is a success with empty output, not an error.
    const CliRun run = RunGlossatorCli({"suggest", "--json", "--memory", f.memory, newReference, german});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> rows = JsonLines(run.out);
    // SelectDir keeps its translation (Done) though its source changed; Finish is
    // To do, with no German in the memory; Restart is New and like nothing there.
    ASSERT_EQ(rows.size(), 0u) << run.out;

    // A new translation: every message New.
    const CliRun fresh =
        RunGlossatorCli({"suggest", "--json", "--memory", f.memory, newReference, f.dir.File("new/Deutsch.isl"),
                         "--language", "de"});
    // new/Deutsch.isl does not exist, so no LanguageID can tell its language and --language has
    // to.
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    const std::vector<Json> suggestions = JsonLines(fresh.out);
    // In the grid's order; the language options are messages too.
    ASSERT_EQ(suggestions.size(), 5u) << fresh.out;
    EXPECT_EQ(suggestions[0].dump(),
              R"({"key":"Exists","source":"memory","score":100,"text":"Der Ordner existiert bereits.",)"
              R"("origin":"German.isl:Exists"})");
    // The later reference has seven messages. Finish has no German in the memory and Restart
    // resembles nothing there, which leaves Exists, LanguageID, LanguageName, Next and SelectDir,
    // in that order.
    EXPECT_EQ(suggestions[1]["text"], "$0407");
    EXPECT_EQ(suggestions[2]["text"], "Deutsch");
    EXPECT_EQ(suggestions[3]["key"], "Next");
    EXPECT_EQ(suggestions[3]["text"], "&Weiter >");
    EXPECT_EQ(suggestions[4]["key"], "SelectDir");
    // The full stop counts as a word: seven words and the stop make 8, "application" for "program"
    // is the one that differs, and 7/8 = 87.5 is cut to 87.
    EXPECT_EQ(suggestions[4]["score"], 87);  // 7 of 8 words
    EXPECT_EQ(suggestions[4]["text"], "W\xC3\xA4hlen Sie den Zielordner des Programms.");

    const CliRun one = RunGlossatorCli({"suggest", "--memory", f.memory, "--key", "SelectDir", "--language", "de",
                                        newReference, f.dir.File("new/Deutsch.isl")});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    // The plain form gives key, score, text and, in brackets, the file and key the text came from.
    EXPECT_EQ(one.out, "SelectDir: 87%: W\xC3\xA4hlen Sie den Zielordner des Programms. (German.isl:SelectDir)\n");

    const CliRun noKey = RunGlossatorCli({"suggest", "--memory", f.memory, "--key", "Nope", "--language", "de",
                                          newReference, f.dir.File("new/Deutsch.isl")});
    // A key the reference lacks is an error, unlike a known key without suggestions.
    EXPECT_EQ(noKey.exitCode, 1);
    EXPECT_NE(noKey.err.find("Nope is no key of " + newReference), std::string::npos) << noKey.err;
}

TEST(CliMemory, UpdateFillsNewMessagesFromTheMemory)
{
    MemoryFolder f;
    ASSERT_EQ(RunGlossatorCli({"memory", "add", "--memory", f.memory, f.reference, f.dir.File("langs")}).exitCode, 0);
    const std::string newReference = f.dir.Write("new/Default.isl", kNewReference);
    // The file does not exist yet, so update starts a new translation and every message is open to
    // filling.
    const std::string target = f.dir.File("new/Deutsch.isl");
    const CliRun run = RunGlossatorCli({"update", "--fill-from-memory", "--memory", f.memory, "--language", "de-DE",
                                        newReference, target});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Exists, Next, LanguageName and LanguageID match exactly. SelectDir, at 87, does not count.
    // The newline in front makes sure that a whole line is matched.
    EXPECT_NE(run.out.find("\nfrom-memory: 4\n"), std::string::npos) << run.out;
    const std::string written = ReadBytes(target);
    EXPECT_NE(written.find("Exists=Der Ordner existiert bereits.\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Next=&Weiter >\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("LanguageID=$0407\r\n"), std::string::npos) << written;
    // Only exact matches fill; the reworded sentence stays for the translator.
    EXPECT_NE(written.find("SelectDir=Select the destination folder for the application.\r\n"), std::string::npos)
        << written;
}

TEST(CliMemory, ExportAndImportThroughTmx)
{
    MemoryFolder f;
    ASSERT_EQ(RunGlossatorCli({"memory", "add", "--memory", f.memory, f.reference, f.dir.File("langs")}).exitCode, 0);
    const std::string tmx = f.dir.File("out.tmx");
    const CliRun exported = RunGlossatorCli({"memory", "export", "--memory", f.memory, tmx});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "exported: 10 segments\n");

    // A second memory that does not exist yet, so all 10 segments must come from the TMX file and
    // count as new.
    const std::string other = f.dir.File("other.sqlite");
    const CliRun imported = RunGlossatorCli({"memory", "import", "--memory", other, tmx});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported: 10 segments, 10 new\n");
    const CliRun search = RunGlossatorCli({"memory", "search", "--memory", other, "--language", "fr", "dossier"});
    // File name, key and both language tags survive the trip through TMX, not just the texts.
    EXPECT_EQ(search.out,
              "French.isl:SelectDir (en-US > fr-FR)\n  Select the destination folder for the program.\n"
              "  Choisissez le dossier de destination du programme.\n");

    const CliRun broken = RunGlossatorCli({"memory", "import", "--memory", other, f.dir.Write("bad.tmx", "<tmx>")});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("bad.tmx is no TMX file"), std::string::npos) << broken.err;
}

TEST(CliMemory, AMissingMemoryReadsEmptyAndADamagedOneFails)
{
    MemoryFolder f;
    // The element type is deduced from the first list alone, so that one has to spell out its
    // type; the bare lists after it are then converted to it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"memory", "search", "--memory", f.memory, "Ordner"},
          {"suggest", "--memory", f.memory, f.reference, f.dir.File("langs/German.isl")},
          {"memory", "export", "--memory", f.memory, f.dir.File("empty.tmx")}}) {
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, 0) << args[1] << ": " << run.err;
        EXPECT_EQ(run.err, "") << args[1];
    }
    EXPECT_FALSE(std::filesystem::exists(f.memory)) << "reading created the memory";
    // An export without a memory still writes a TMX file, with an empty body.
    EXPECT_NE(ReadBytes(f.dir.File("empty.tmx")).find("<body />"), std::string::npos);

    // An SQLite file starts with a fixed header, which these bytes lack. Unlike a missing file,
    // this must fail and name the path.
    const std::string damaged = f.dir.Write("damaged.sqlite", std::string(4096, 'x'));
    const CliRun run = RunGlossatorCli({"memory", "search", "--memory", damaged, "Ordner"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("glossator-cli: The translation memory " + damaged + " is damaged"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace glossator::testing
