// Every command over a folder of translations, stats --summary, the lines of check's findings and SARIF.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

using Json = nlohmann::ordered_json;

// A product's languages: the reference and four translations in four
// encodings beside it, one with findings (one of them on a message only the
// reference has), and X.isl, a folder no one can read as a file. What is not
// .isl, or below the folder, is none of them.
const std::string kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\nLanguageCodePage=0\r\n[Messages]\r\n"
    "Welcome=Welcome to %1\r\nNext=&Next\r\nFinish=Finish\r\n";
// The reference the translations were made from: Welcome read otherwise.
const std::string kPreviousReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\nLanguageCodePage=0\r\n[Messages]\r\n"
    "Welcome=Welcome\r\nNext=&Next\r\nFinish=Finish\r\n";
// UTF-8, its name as Inno Setup escapes what a code page lacks.
const std::string kFrench =
    "[LangOptions]\r\nLanguageName=Fran<00E7>ais\r\nLanguageID=$040C\r\nLanguageCodePage=1252\r\n[Messages]\r\n"
    "Welcome=Bienvenue dans %1\r\nNext=&Suivant\r\nFinish=Termin\xC3\xA9\r\n";
// Windows-1252 beyond ASCII without LanguageCodePage; a placeholder and an access key lost.
const std::string kItalian =
    "[LangOptions]\r\nLanguageName=Italiano\r\nLanguageID=$0410\r\n[Messages]\r\n"
    "Welcome=Benvenuto\r\nNext=Avanti\r\nFinish=Cos\xEC\r\n";
// UTF-8 behind its mark; Finish missing.
const std::string kJapanese =
    "\xEF\xBB\xBF[LangOptions]\r\nLanguageName=\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\nLanguageID=$0411\r\n"
    "LanguageCodePage=932\r\n[Messages]\r\nWelcome=%1 \xE3\x81\xB8\xE3\x82\x88\xE3\x81\x86\xE3\x81\x93\xE3\x81\x9D\r\n"
    "Next=\xE6\xAC\xA1\xE3\x81\xB8(&N)\r\n";
// Windows-1251, as its LanguageCodePage says; two messages still in English.
const std::string kRussian =
    "[LangOptions]\r\nLanguageName=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nLanguageID=$0419\r\nLanguageCodePage=1251\r\n"
    "[Messages]\r\nWelcome=\xC4\xEE\xE1\xF0\xEE \xEF\xEE\xE6\xE0\xEB\xEE\xE2\xE0\xF2\xFC \xE2 %1\r\nNext=&Next\r\n"
    "Finish=Finish\r\n";

// In the order in which a folder run is expected to report them. The reference is not among them
// although it lies in the same folder, and neither is X.isl, which yields an error and no output.
const char* const kTranslations[] = {"French.isl", "Italian.isl", "Japanese.isl", "Russian.isl"};

// Builds the folder on disk and runs the program inside it. Tests that change or remove files take
// a fixture of their own, so their changes do not reach another test.
struct LanguagesFolder {
    // Pass false for a folder without the X.isl that cannot be opened, where just the translations
    // matter.
    explicit LanguagesFolder(bool withUnreadable = true)
    {
        // Makes langs and sub in one call. It has to come before the writes into them.
        std::filesystem::create_directories(dir.File("langs/sub"));
        // The reference lies among its translations and shares their extension, so a command over
        // the folder has to recognise it and leave it out.
        dir.Write("langs/english.isl", kReference);
        // Outside langs, since there it would count as one more translation.
        dir.Write("previous.isl", kPreviousReference);
        dir.Write("langs/French.isl", kFrench);
        dir.Write("langs/Italian.isl", kItalian);
        dir.Write("langs/Japanese.isl", kJapanese);
        dir.Write("langs/Russian.isl", kRussian);
        dir.Write("langs/notes.txt", "not a translation\n");
        // A valid translation one level down. If a command went into subfolders, its output would
        // gain a block or row that the tests do not expect.
        dir.Write("langs/sub/Deep.isl", kFrench);
        if (withUnreadable)
            std::filesystem::create_directory(dir.File("langs/X.isl"));
    }
    // The arguments, run in the fixture's folder, so that paths are relative as a script gives them.
    CliRun Run(const std::vector<std::string>& args) const { return RunGlossatorCli(args, "", dir.path()); }
    std::string Read(const std::string& name) const { return ReadBytes(dir.File(name)); }

    TempDir dir;
};

// A JSON row of a single pair as the same command over the folder gives it:
// "file" first, naming the translation, or, where the row names the
// reference, the translation after it.
std::string RowInFolder(const std::string& singleRow, const std::string& name)
{
    // Json is the ordered variant, which keeps members as they were read. The rows are compared as
    // text, so the order has to survive parsing and writing.
    const Json single = Json::parse(singleRow);
    Json row;
    // For Italian.isl, a row {"key":"Next"} becomes {"file":"Italian.isl","key":"Next"}. A row
    // {"file":"langs/english.isl","key":""} keeps its file and gets "translation":"Italian.isl"
    // right after it. The contains test is needed because indexing a const object with a missing
    // key is undefined.
    row["file"] = single.contains("file") ? single["file"] : Json(name);
    if (single.contains("file"))
        row["translation"] = name;
    // Copies the remaining members in their order. "file" is passed over because it already stands
    // first.
    for (const auto& [member, value] : single.items())
        if (member != "file")
            row[member] = value;
    return row.dump();
}

// A file's block in plain output over a folder.
std::string Block(const std::string& name, const std::string& output)
{
    // For instance, "French.isl" and "total: 6\n" give "file: French.isl\ntotal: 6\n". The output
    // brings its own last line end, so blocks can be joined directly.
    std::string block = "file: ";
    block.append(name).append("\n").append(output);
    return block;
}

// The columns of a table without their alignment.
std::string Collapsed(const std::string& table)
{
    // Column widths depend on the longest entry, so a row from a one-file table differs from the
    // same row in a larger table by its blanks alone. "a.lng   x" and "a.lng x" both become "a.lng
    // x". Line ends are kept.
    std::string out;
    for (const char c : table)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

// What one command line over the folder should give. The output itself is not listed, as the test
// builds it from runs on single files.
struct FolderCase {
    std::vector<std::string> options;  // after the command
    // True when the output is JSON rows, which holds for list even without --json.
    bool json;
    int exitWithout;  // the exit status once X.isl is gone
};

// The expected output is put together from one run per translation, so this test pins how a folder
// run combines results and not what the results are. Each case runs over the folder twice: with
// X.isl in it, which must turn the status into 1 without changing the output, and again once it is
// gone.
TEST(CliFolder, EachCommandGivesEveryTranslationWhatItGivesItAlone)
{
    // Exit status 3 goes with check, which has findings in this folder. stats and list give 0
    // although the same files have warnings.
    const std::pair<std::string, FolderCase> cases[] = {
        {"stats", {{}, false, 0}},
        {"stats", {{"--json"}, true, 0}},
        {"stats", {{"--previous", "previous.isl"}, false, 0}},
        {"list", {{}, true, 0}},
        {"list", {{"--status", "new"}, true, 0}},
        {"list", {{"--status", "changed", "--previous=previous.isl"}, true, 0}},
        {"check", {{}, false, 3}},
        {"check", {{"--json"}, true, 3}},
        {"check", {{"--json", "--previous", "previous.isl"}, true, 3}},
    };
    for (const auto& [command, c] : cases) {
        std::string trace = command;
        for (const std::string& option : c.options)
            trace.append(" ").append(option);
        SCOPED_TRACE(trace);
        // New for each case because X.isl is removed near the end of the loop body.
        LanguagesFolder folder;
        std::vector<std::string> args{command};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // Options come first, then the reference. The translation or folder is added last, so the
        // later runs can append or replace just that.
        args.push_back("langs/english.isl");

        std::string expected;
        bool anyReported = false;
        for (const char* name : kTranslations) {
            std::vector<std::string> single = args;
            single.push_back(std::string("langs/") + name);
            const CliRun alone = folder.Run(single);
            // Status 3 is a run that worked and found something. Any other failure stops the test
            // here, as its output would make a wrong expectation.
            ASSERT_TRUE(alone.exitCode == 0 || alone.exitCode == 3) << name << ": " << alone.err;
            anyReported = anyReported || alone.exitCode == 3;
            // Plain output gets a "file:" line before the whole block, while JSON output has the
            // name put into every row.
            if (!c.json)
                expected += Block(name, alone.out);
            else
                for (const std::string& row : Lines(alone.out))
                    expected += RowInFolder(row, name) + "\n";
        }
        // Checks the table against the single runs: the folder should report findings exactly when
        // at least one translation does so alone.
        EXPECT_EQ(anyReported, c.exitWithout == 3);

        // Spelling has no dictionary for Japanese, and says so naming the file.
        const std::string spellingNotice =
            command == "check" ? "glossator-cli: Japanese.isl: no spelling dictionary: install hunspell-ja\n" : "";
        // Given with a trailing slash here and without one further down. The error must read
        // langs/X.isl, with no doubled slash.
        args.push_back("langs/");
        const CliRun run = folder.Run(args);
        EXPECT_EQ(run.out, expected);
        // The notice comes before the error because Japanese.isl is handled before X.isl. A file
        // that fails does not stop the others: their output, compared just above, is complete.
        EXPECT_EQ(run.err, spellingNotice + "glossator-cli: Cannot open file langs/X.isl\n");
        EXPECT_EQ(run.exitCode, 1) << "a file that cannot be read outweighs findings";

        // X.isl is an empty folder, which remove deletes like a file.
        std::filesystem::remove(folder.dir.File("langs/X.isl"));
        // Replaces the last argument, the folder, and leaves the command, options and reference as
        // they were.
        args.back() = "langs";
        const CliRun readable = folder.Run(args);
        EXPECT_EQ(readable.out, expected);
        EXPECT_EQ(readable.err, spellingNotice);
        // With nothing unreadable left, the status is that of the findings alone.
        EXPECT_EQ(readable.exitCode, c.exitWithout);
    }
}

// The three files are read in one process, so anything kept from one would show in the next. As
// above, single runs give the expectation, and the files differ in just those things that could be
// carried over.
TEST(CliFolder, OneTranslationLeavesNothingToTheNext)
{
    // Header fields, the charset given, "Check dup" and the review file of one are no part of the next.
    TempDir dir;
    // Two messages and no Charset of its own, so the header fields seen in the results come from
    // the translations.
    dir.Write("english.lng", "; Opera\r\n[Info]\r\nLanguage=\"en\"\r\n[Translation]\r\n1=\"Open\"\r\n2=\"Close\"\r\n");
    // Sets all three header fields and repeats key 1, which matters to --check-dup. The literal is
    // split after \x96 because a hex escape takes in all hex digits that follow, and the f of
    // "ffnen" is one.
    dir.Write("a.lng", "Language=\"de\"\r\nLanguageName=\"Deutsch\"\r\nCharset=\"utf-8\"\r\n1=\"\xC3\x96" "ffnen\"\r\n"
                       "1=\"Auf\"\r\n2=\"Schlie\xC3\x9F" "en.\"\r\n");
    dir.Write("a.lng.glossator.json", R"({"format":"glossator-review","messages":[{"key":"2","accepted":)"
                                      R"(["end-punctuation"],"acceptedHash":")" +
                                          Fnv1aHex(std::string("Close\0Schlie\xC3\x9F" "en.", 16)) + R"("}]})");
    // No header at all, so the language or charset of a.lng would be noticed here. Key 1 is
    // repeated as well, this time with another message between.
    dir.Write("b.lng", "1=\"Apri\"\r\n2=\"Chiudi.\"\r\n1=\"Di nuovo\"\r\n");
    // An empty file has nothing to overwrite old values with, which makes it the strictest test of
    // a clean start.
    dir.Write("c.lng", "");
    // Four kinds of run: plain figures, figures with a charset and the duplicate check given,
    // findings as JSON, and the table. The last option decides below how the output is put
    // together.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"stats"}, {"stats", "--check-dup", "--charset", "windows-1252"}, {"check", "--json"},
          {"stats", "--summary"}}) {
        SCOPED_TRACE(options.back());
        std::string expected;
        std::string summaryRows;
        for (const char* name : {"a.lng", "b.lng", "c.lng"}) {
            std::vector<std::string> single = options;
            single.insert(single.end(), {"english.lng", name});
            const CliRun alone = RunGlossatorCli(single, "", dir.path());
            // Cuts off the heading, which each single run prints, and keeps its one row. The rows
            // are collapsed because each table sets its own widths.
            if (options.back() == "--summary")
                summaryRows += Collapsed(alone.out.substr(alone.out.find('\n') + 1));
            else if (options.back() == "--json")
                for (const std::string& row : Lines(alone.out))
                    expected += RowInFolder(row, name) + "\n";
            else
                expected += Block(name, alone.out);
        }
        std::vector<std::string> args = options;
        // The dot is the working folder, so the reference given as plain english.lng has to be
        // recognised in it too.
        args.insert(args.end(), {"english.lng", "."});
        const CliRun run = RunGlossatorCli(args, "", dir.path());
        EXPECT_EQ(run.err, "");
        if (options.back() == "--summary")
            // Rows as alone, but for the width of the file column.
            EXPECT_EQ(Collapsed(run.out.substr(run.out.find('\n') + 1)), summaryRows);
        else
            EXPECT_EQ(run.out, expected);
    }
}

// The reference has six entries: three in LangOptions and three messages. Italian.isl lacks
// LanguageCodePage and Japanese.isl lacks Finish, so each has 5 done and 1 new. Russian.isl still
// has Next and Finish in English, so it has 4 done and 2 to do. The share is cut to one decimal
// and not rounded: 4 of 6 is 66.66..., shown as 66.6.
TEST(CliFolder, SummaryIsATableAndJsonLines)
{
    LanguagesFolder folder;
    const CliRun table = folder.Run({"stats", "--summary", "langs/english.isl", "langs"});
    // Texts left-aligned, numbers right-aligned; the Japanese name is as wide as six letters.
    EXPECT_EQ(table.out,
              "File          Language  Encoding        Done  New  To do  Warnings  Changed  Done %\n"
              "French.isl    Fran\xC3\xA7" "ais  UTF-8              6    0      0         0        0   100.0\n"
              "Italian.isl   Italiano  Windows-1252       5    1      0         3        0    83.3\n"
              "Japanese.isl  \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E    UTF-8 with BOM     5    1      0         0"
              "        0    83.3\n"
              "Russian.isl   \xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9   Windows-1251       4    0      2"
              "         0        0    66.6\n");
    // The file that cannot be read gets no row, but it is still reported and still makes the
    // status 1.
    EXPECT_EQ(table.err, "glossator-cli: Cannot open file langs/X.isl\n");
    EXPECT_EQ(table.exitCode, 1);

    // The same folder with --previous added, so "changed" goes from 0 in the table above to 1 in
    // each row.
    const CliRun json = folder.Run({"stats", "--summary", "--json", "--previous", "previous.isl",
                                    "langs/english.isl", "langs"});
    EXPECT_EQ(json.exitCode, 1);
    // The expected values of one JSON row, with its fields in the order in which the row gives its
    // members.
    struct Row {
        const char* file;
        const char* language;
        const char* encoding;
        int done, newCount, todo, warnings, changed;
        double percent;
    };
    // The previous reference read Welcome otherwise: every translation of it is a change to review.
    const Row rows[] = {
        {"French.isl", "Fran\xC3\xA7" "ais", "UTF-8", 6, 0, 0, 0, 1, 100.0},
        {"Italian.isl", "Italiano", "Windows-1252", 5, 1, 0, 3, 1, 83.3},
        {"Japanese.isl", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "UTF-8 with BOM", 5, 1, 0, 0, 1, 83.3},
        {"Russian.isl", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Windows-1251", 4, 0, 2, 0, 1,
         66.6},
    };
    const std::vector<std::string> lines = Lines(json.out);
    // An ASSERT, because the loop uses the index of a line for rows as well and would run past its
    // end if there were more lines.
    ASSERT_EQ(lines.size(), std::size(rows)) << json.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Json row = Json::parse(lines[i]);
        // Collects the names in the order written, which the ordered Json type keeps. The
        // comparison below fails if a member is added, renamed or moved.
        std::vector<std::string> members;
        for (const auto& [name, value] : row.items())
            members.push_back(name);
        EXPECT_EQ(members, (std::vector<std::string>{"file", "languageName", "encoding", "done", "new", "todo",
                                                     "warnings", "changed", "percentDone"}));
        const Row& r = rows[i];
        EXPECT_EQ(row["file"], r.file);
        EXPECT_EQ(row["languageName"], r.language);
        EXPECT_EQ(row["encoding"], r.encoding);
        EXPECT_EQ(row["done"], r.done);
        EXPECT_EQ(row["new"], r.newCount);
        EXPECT_EQ(row["todo"], r.todo);
        EXPECT_EQ(row["warnings"], r.warnings);
        EXPECT_EQ(row["changed"], r.changed);
        // The expected value has one decimal, so the number must already be cut down in the JSON
        // and not just in the table.
        EXPECT_DOUBLE_EQ(row["percentDone"].get<double>(), r.percent);
    }

    // A single translation is a table of one row, named as given; changed is there without --previous.
    const CliRun one = folder.Run({"stats", "--summary", "--json", "langs/english.isl", "langs/Italian.isl"});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(one.out,
              R"({"file":"langs/Italian.isl","languageName":"Italiano","encoding":"Windows-1252","done":5,"new":1,)"
              R"("todo":0,"warnings":3,"changed":0,"percentDone":83.3})"
              "\n");
}

// Two equal folders are updated, one in a single run and the other file by file, and their files
// must end up byte for byte the same. One translation is made unfit beforehand to show that a
// refusal does not stop the files before or after it.
TEST(CliFolder, UpdateWritesEachTranslationOnItsOwn)
{
    LanguagesFolder folder;
    // A NUL byte makes Russian.isl one the update would cut short: refused, the others written.
    const std::string russianWithNul = kRussian + std::string(1, '\0') + "Extra=1\r\n";
    // Replaces the valid Russian.isl of the fixture. The NUL was added as a string of length 1,
    // because appending it as a plain literal would end at the NUL and add nothing.
    folder.dir.Write("langs/Russian.isl", russianWithNul);
    // Without X.isl, since this folder is there to supply expected bytes and output.
    LanguagesFolder alone(false);
    std::string expectedOut;
    for (const char* name : {"French.isl", "Italian.isl", "Japanese.isl"}) {
        const CliRun single = alone.Run({"update", "langs/english.isl", std::string("langs/") + name});
        ASSERT_EQ(single.exitCode, 0) << single.err;
        // Russian.isl adds no block, so the folder run must print nothing on standard output for
        // the refused file.
        expectedOut += Block(name, single.out);
    }

    const CliRun run = folder.Run({"update", "langs/english.isl", "langs"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, expectedOut);
    const std::vector<std::string> errors = Lines(run.err);
    // An ASSERT, since both lines are indexed next. The order is again that of the names,
    // Russian.isl before X.isl.
    ASSERT_EQ(errors.size(), 2u) << run.err;
    EXPECT_EQ(errors[0].rfind("glossator-cli: langs/Russian.isl holds a NUL byte", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "glossator-cli: Cannot open file langs/X.isl");
    for (const char* name : {"French.isl", "Italian.isl", "Japanese.isl"}) {
        const std::string path = std::string("langs/") + name;
        // Reads the same relative path in both folders, so this compares the results of the two
        // ways of updating.
        EXPECT_EQ(folder.Read(path), alone.Read(path)) << name;
    }
    // The refused file must be left as it was, and so must the reference, the file in the
    // subfolder and the one with another extension.
    EXPECT_EQ(folder.Read("langs/Russian.isl"), russianWithNul);
    EXPECT_EQ(folder.Read("langs/english.isl"), kReference);
    EXPECT_EQ(folder.Read("langs/sub/Deep.isl"), kFrench);
    EXPECT_EQ(folder.Read("langs/notes.txt"), "not a translation\n");

    // One --output cannot take a folder's translations.
    const CliRun output = folder.Run({"update", "--output", "out.isl", "langs/english.isl", "langs"});
    // Status 2, a usage error, although the program has to look at CUSTOM on disk to see that it
    // is a folder.
    EXPECT_EQ(output.exitCode, 2);
    EXPECT_EQ(output.out, "");
    EXPECT_EQ(output.err.substr(0, output.err.find('\n')),
              "glossator-cli: --output names one file, and CUSTOM is a folder");
    // A refusal that had already created the output file would be caught here.
    EXPECT_FALSE(std::filesystem::exists(folder.dir.File("out.isl")));
}

// A folder with nothing to translate counts as a success with a notice, not as a failure. The
// table still prints its heading, so a script that skips the first line keeps working.
TEST(CliFolder, AFolderWithoutTranslationsSaysSo)
{
    TempDir dir;
    dir.Write("english.isl", kReference);
    dir.Write("readme.txt", "");
    const CliRun run = RunGlossatorCli({"stats", "--summary", dir.File("english.isl"), dir.path()});
    EXPECT_EQ(run.exitCode, 0);
    // With no rows to make room for, the columns are as wide as their headings, two blanks apart.
    EXPECT_EQ(run.out, "File  Language  Encoding  Done  New  To do  Warnings  Changed  Done %\n");
    std::string notice = "glossator-cli: ";
    // Both paths appear in the notice as they were given on the command line.
    notice.append(dir.path()).append(" holds no translation of ").append(dir.File("english.isl"));
    notice.append(" (no other file with its extension)\n");
    EXPECT_EQ(run.err, notice);
}

// One finding as check --json gives it: which file, which key, which check, which line.
struct Located {
    std::string file;  // empty: the translation, no "file" member
    // Empty for a finding about the file as a whole, such as lang-options or charset.
    std::string key;
    std::string check;
    // Counted from 1, in the file that the finding names: the translation, or the reference where
    // file is set.
    int line;
};

// One pair of files and the findings expected of it, in the order reported.
struct LineCase {
    const char* name;
    // Its extension is also given to the translation, so both are read as the same kind of file.
    std::string refName;
    std::string reference;
    std::string translation;
    // Go between "check --json" and the two file names.
    std::vector<std::string> options;
    std::vector<Located> findings;
};

// Line numbers must come from the file as it stands on disk, not from the merged list of messages,
// whose order and key spelling follow the reference. The cases move keys about, repeat them and
// put comments between them, so that a line counted any other way would be wrong.
TEST(CliCheckLines, EveryFindingNamesTheLineItIsAbout)
{
    const std::string twoSections = "[General]\r\n001=Open %s\r\n[Error]\r\n001=Error: %s\r\n";
    const LineCase cases[] = {
        {"the line a message stands on; a message the translation lacks, the reference's",
         "english.isl", kReference, kItalian, {},
         {{"english.isl", "", "lang-options", 4}, {"", "Next", "accelerator", 6}, {"", "Welcome", "placeholders", 5}}},
        {"keys in another letter case, and comments and blank lines between",
         "english.isl", kReference,
         "; Italian\r\n\r\n[Messages]\r\nNEXT=Avanti\r\n\r\n; the welcome\r\nwelcome=Benvenuto\r\n", {},
         {{"", "Next", "accelerator", 4}, {"", "Welcome", "placeholders", 7}}},
        {"a repeated key: the first line is the one merged",
         "english.isl", kReference, "[Messages]\r\nNext=&Avanti\r\nNext=Avanti\r\nNext=Oltre\r\nWelcome=Ciao\r\n", {},
         {{"", "Welcome", "placeholders", 5}}},
        {"a key in two sections, on its own section's line",
         "english.txt", twoSections, "[Error]\r\n001=Errore\r\n[General]\r\n001=Apri %s\r\n", {"--keys", "numeric"},
         {{"", "001", "placeholders", 2}}},
        {"numeric keys with blanks, as a save writes them",
         "english.lng", "; Opera\r\n[Translation]\r\n9=\"Close \"\r\n100=\"Open\"\r\n",
         "Charset=\"iso-8859-1\"\r\n100=\"Apri\"\r\n9 =\"Chiudi\"\r\n", {},
         {{"", "  9", "whitespace", 3}}},
        {"the Charset header's line for the charset check",
         "english.lng", "; Opera\r\n[Translation]\r\n100=\"Open\"\r\n",
         "; Italian\r\nLanguage=\"it\"\r\nCharset=\"utf-8\"\r\n100=\"Apr\xEC\"\r\n", {},
         {{"", "", "charset", 3}}},
        {"UTF-16 counts lines as any other file",
         "english.isl", kReference,
         std::string("\xFF\xFE[\0M\0e\0s\0s\0a\0g\0e\0s\0]\0\r\0\n\0N\0e\0x\0t\0=\0A\0\r\0\n\0", 38), {},
         {{"", "Next", "accelerator", 2}}},
        {"a source change on its line",
         "english.isl", kReference, "[Messages]\r\nFinish=Fine\r\nWelcome=Benvenuto in %1\r\n",
         {"--previous", "previous.isl"}, {{"", "Welcome", "source-changed", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write(c.refName, c.reference);
        // From the first dot on, so "english.isl" gives ".isl" and the translation becomes
        // "italian.isl".
        const std::string extension = c.refName.substr(c.refName.find('.'));
        const std::string translation = std::string("italian").append(extension);
        dir.Write(translation, c.translation);
        // Written for all cases, though just the last one passes it with --previous.
        dir.Write("previous.isl", kPreviousReference);
        std::vector<std::string> args{"check", "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {c.refName, translation});
        const CliRun run = RunGlossatorCli(args, "", dir.path());
        // Status 3 means findings and no failure. A file that could not be read would give 1
        // instead.
        EXPECT_EQ(run.exitCode, 3) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        // Stops before the loop when the counts differ, as c.findings is indexed by line.
        ASSERT_EQ(lines.size(), c.findings.size()) << run.out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Json row = Json::parse(lines[i]);
            const Located& expected = c.findings[i];
            // Falls back to an empty text when there is no "file" member, which is what a finding
            // on the translation is expected to lack.
            EXPECT_EQ(row.value("file", ""), expected.file) << lines[i];
            // The fallback is "?" and not an empty text, because an empty key is a valid answer
            // here and a missing member must not pass for it.
            EXPECT_EQ(row.value("key", "?"), expected.key) << lines[i];
            EXPECT_EQ(row.value("check", "?"), expected.check) << lines[i];
            // The fallback 0 matches no expected line, so a row without a line fails.
            EXPECT_EQ(row.value("line", 0), expected.line) << lines[i];
        }
    }
}

// Runs check once as JSON Lines and once as SARIF and compares the two finding by finding. The
// rows tested above thus serve as the expectation, and just what SARIF adds is spelled out here:
// the rules, the indexes into them, the URIs and the longer message texts.
TEST(CliCheckSarif, OneRunWithARulePerCheckAndAResultPerFinding)
{
    LanguagesFolder folder;
    // A folder name a URI must escape.
    std::filesystem::rename(folder.dir.File("langs"), folder.dir.File("my langs"));
    // Same folder and reference as the SARIF run below, so both must hold the same findings in the
    // same order.
    const CliRun json = folder.Run({"check", "--json", "my langs/english.isl", "my langs"});
    const CliRun sarif = folder.Run({"check", "--sarif", "my langs/english.isl", "my langs"});
    // The log is complete even though the status is 1. Callers get the findings of the readable
    // files along with the error.
    EXPECT_EQ(sarif.exitCode, 1) << "X.isl cannot be read";
    EXPECT_EQ(sarif.err, "glossator-cli: Japanese.isl: no spelling dictionary: install hunspell-ja\n"
                         "glossator-cli: Cannot open file my langs/X.isl\n");

    // The whole of standard output has to be one JSON document. The notice and the error go to
    // standard error, where they cannot spoil it.
    const Json log = Json::parse(sarif.out);
    EXPECT_EQ(log["version"], "2.1.0");
    EXPECT_EQ(log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
    ASSERT_EQ(log["runs"].size(), 1u);
    const Json& run = log["runs"][0];
    EXPECT_EQ(run["tool"]["driver"]["name"], "glossator-cli");
    // All checks in the expected order, with their default levels. They are listed whether or not
    // a finding uses them: this folder has findings for three of the twelve.
    const std::pair<const char*, const char*> rules[] = {
        {"placeholders", "error"}, {"constants", "error"},       {"line-breaks", "error"},
        {"accelerator", "warning"}, {"whitespace", "warning"},   {"end-punctuation", "warning"},
        {"empty", "warning"},       {"inconsistent", "warning"}, {"spelling", "warning"},
        {"lang-options", "error"},  {"charset", "error"},        {"source-changed", "warning"},
    };
    ASSERT_EQ(run["tool"]["driver"]["rules"].size(), std::size(rules));
    for (std::size_t i = 0; i < std::size(rules); ++i) {
        EXPECT_EQ(run["tool"]["driver"]["rules"][i]["id"], rules[i].first);
        EXPECT_EQ(run["tool"]["driver"]["rules"][i]["defaultConfiguration"]["level"], rules[i].second);
    }

    // The same findings as JSON Lines, in the same order, each at its file and line.
    const std::vector<std::string> rows = Lines(json.out);
    ASSERT_EQ(run["results"].size(), rows.size());
    // All three are about Italian.isl. Fixing the count keeps the loop below from passing on two
    // empty lists.
    ASSERT_EQ(rows.size(), 3u) << json.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json row = Json::parse(rows[i]);
        const Json& result = run["results"][i];
        EXPECT_EQ(result["ruleId"], row["check"]);
        // ruleIndex must lead to the rule with the same id, so an entry moved in the rules without
        // its index would show here.
        EXPECT_EQ(run["tool"]["driver"]["rules"][result["ruleIndex"].get<std::size_t>()]["id"], row["check"]);
        EXPECT_EQ(result["level"], row["severity"]);
        const Json& location = result["locations"][0]["physicalLocation"];
        EXPECT_EQ(location["region"]["startLine"], row["line"]);
        // A JSON row names the reference by its path as given but a translation by its bare name.
        // This brings both down to the bare name, so one folder prefix fits both in the next
        // check.
        const std::string file = row["file"] == "my langs/english.isl" ? "english.isl" : row["file"].get<std::string>();
        // The blank in the folder name becomes %20, so Italian.isl is expected as
        // my%20langs/Italian.isl.
        EXPECT_EQ(location["artifactLocation"]["uri"], std::string("my%20langs/").append(file));
        const std::string text = result["message"]["text"];
        // The SARIF text may say more than the row's message, such as the file and key in front,
        // so it is searched and not compared.
        EXPECT_NE(text.find(row["message"].get<std::string>()), std::string::npos) << text;
    }
    // The finding on the reference's line says which translation it is about.
    EXPECT_EQ(run["results"][0]["message"]["text"],
              "my langs/Italian.isl (file): LanguageCodePage is missing in a file of characters beyond ASCII");

    // Nothing to report is a log without results, and success.
    const CliRun clean = folder.Run({"check", "--sarif", "my langs/english.isl", "my langs/French.isl"});
    // French.isl alone has no findings, and X.isl plays no part when CUSTOM is a single file, so
    // the status is 0.
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(Json::parse(clean.out)["runs"][0]["results"].size(), 0u);
}

}  // namespace
}  // namespace glossator::testing
