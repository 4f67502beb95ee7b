// Exit codes, error texts, --help and --version of the built program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "glossator_version.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

// Files of a failing run: a valid pair to start from, then the case's setup.
struct ErrorScene {
    // Declared first because the initialisers below call dir.Write, and members are built in
    // declaration order. Moved under them, dir would be used before it exists.
    TempDir dir;
    std::string ref = dir.Write("ref.lng", kRefLng);
    std::string custom = dir.Write("custom.lng", kCustomLng);
};

// setup and message are functions, not ready strings, because the paths are known only once a
// scene exists, while the table is built before the first one. Both get the same scene, so the
// message names exactly the path that was put into the arguments.
struct FileErrorCase {
    const char* name;
    bool needsPermissions;  // root reads and writes whatever the modes say
    // Changes the scene as the case needs and returns the command line. It must run before the
    // program does.
    std::function<std::vector<std::string>(ErrorScene&)> setup;
    // The text without the "glossator-cli: " prefix and the line end, which the loop adds.
    std::function<std::string(ErrorScene&)> message;
};

// Runs the program once per row in a scene of its own and compares the whole of standard error, so
// a second message or a different path fails the row. Afterwards both language files must still
// hold the bytes they started with, which shows that a failed command left no half-written file
// behind.
TEST(CliExitCodes, FileErrorsExitOneAndKeepTheCustomFile)
{
    // The rows cover failures on opening, on creating the output and on the check that CUSTOM is
    // not the reference. Those that rely on file modes are marked true and left out for root.
    const FileErrorCase cases[] = {
        {"missing reference", false,
         [](ErrorScene& s) { return std::vector<std::string>{"stats", s.dir.File("nothere.lng"), s.custom}; },
         [](ErrorScene& s) { return "Cannot open file " + s.dir.File("nothere.lng"); }},
        {"reference is a folder", false,
         [](ErrorScene& s) { return std::vector<std::string>{"list", s.dir.path(), s.custom}; },
         [](ErrorScene& s) { return "Cannot open file " + s.dir.path(); }},
        // A folder CUSTOM holds translations; one of them that is a folder is no file.
        {"a translation of a folder is a folder", false,
         [](ErrorScene& s) {
             // Makes langs and, inside it, a folder with a translation's extension. Nothing else
             // is in langs, so the one error line is the whole output expected.
             std::filesystem::create_directories(s.dir.File("langs/sub.lng"));
             return std::vector<std::string>{"update", s.ref, s.dir.File("langs")};
         },
         [](ErrorScene& s) { return "Cannot open file " + s.dir.File("langs/sub.lng"); }},
        {"unreadable custom", true,
         [](ErrorScene& s) {
             ::chmod(s.custom.c_str(), 0);
             // Mode 0 leaves the file in place but closed to its owner, so the error must come
             // from opening it and not from its absence.
             return std::vector<std::string>{"update", s.ref, s.custom};
         },
         [](ErrorScene& s) { return "Cannot open file " + s.custom; }},
        {"output in a missing folder", false,
         [](ErrorScene& s) {
             // The folder "no" is not created by the setup. The check at the end of the loop makes
             // sure that the program does not create it either.
             return std::vector<std::string>{"update", "--output", s.dir.File("no/out.lng"), s.ref, s.custom};
         },
         [](ErrorScene& s) { return "Cannot create file " + s.dir.File("no/out.lng"); }},
        {"custom in a read-only folder", true,
         [](ErrorScene& s) {
             ::chmod(s.dir.path().c_str(), 0555);
             // Mode 0555 still lets both files be opened, and custom.lng itself stays writable.
             // What fails is adding a new file to the folder, which is why the message explains
             // how a save works.
             return std::vector<std::string>{"update", s.ref, s.custom};
         },
         [](ErrorScene& s) {
             // The path in the message is the translation's own, not that of the new file that
             // could not be made beside it.
             return "Cannot create file " + s.custom +
                    ": the folder cannot be written (a save writes a new file beside the old one, then renames "
                    "it). Make the folder writable and save again.";
         }},
        // Saving it would overwrite the reference.
        {"custom is the reference", false,
         [](ErrorScene& s) { return std::vector<std::string>{"update", s.ref, s.ref}; },
         [](ErrorScene& s) {
             // The reference is given twice, so the two arguments are equal as text. The link case
             // below needs more than a comparison of texts.
             return s.ref + " is the reference file: a translation saved there would overwrite the reference. "
                            "Choose another file for the translation.";
         }},
        {"custom is a link to the reference", false,
         [](ErrorScene& s) {
             ::symlink("ref.lng", s.dir.File("link.lng").c_str());
             // The link's target is relative and resolves against the folder the link stands in,
             // so it reaches this scene's ref.lng whatever the working folder is. The command is
             // stats, which shows that the refusal is not limited to update.
             return std::vector<std::string>{"stats", s.ref, s.dir.File("link.lng")};
         },
         [](ErrorScene& s) { return s.dir.File("link.lng") + " is the reference file: a translation saved there "
                                                            "would overwrite the reference. Choose another file for "
                                                            "the translation."; }},
        // A path that cannot be checked is no new translation.
        {"custom is a link loop", false,
         [](ErrorScene& s) {
             ::symlink("loop.lng", s.dir.File("loop.lng").c_str());
             // The link points to itself, so following it fails although the name exists. Taking
             // that failure for "no such file yet" would make stats treat the path as an empty
             // translation.
             return std::vector<std::string>{"stats", s.ref, s.dir.File("loop.lng")};
         },
         [](ErrorScene& s) { return "Cannot open file " + s.dir.File("loop.lng"); }},
        {"custom in a folder without search permission", true,
         [](ErrorScene& s) {
             // The order of the next steps matters: the file has to be written while the folder
             // can still be searched, and the mode is taken away after that.
             std::filesystem::create_directory(s.dir.File("locked"));
             s.dir.Write("locked/custom.lng", kCustomLng);
             ::chmod(s.dir.File("locked").c_str(), 0600);
             // Mode 0600 lets the folder's names be read but nothing in it be reached, so even
             // asking whether custom.lng exists fails. The expected answer is an error, as for the
             // link loop.
             return std::vector<std::string>{"stats", s.ref, s.dir.File("locked/custom.lng")};
         },
         [](ErrorScene& s) { return "Cannot open file " + s.dir.File("locked/custom.lng"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped before a scene is built, so there is nothing to restore for these rows.
        if (c.needsPermissions && RunningAsRoot())
            continue;
        // A new scene for each row, because the setups change modes and add links and folders that
        // would disturb the next row.
        ErrorScene scene;
        // Kept in a variable so that the setup has finished its changes before the program starts.
        const auto args = c.setup(scene);
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // An exact comparison: prefix, message and one line end, with no usage text after it as a
        // usage error has.
        EXPECT_EQ(run.err, "glossator-cli: " + c.message(scene) + "\n");
        ::chmod(scene.dir.path().c_str(), 0755);
        ::chmod(scene.custom.c_str(), 0644);
        ::chmod(scene.dir.File("locked").c_str(), 0755);
        // The chmod calls above come first because a custom.lng left at mode 0 could not be read
        // here. For a path the row did not create, such as "locked" in most rows, chmod just fails
        // and its result is ignored.
        EXPECT_EQ(ReadBytes(scene.custom), kCustomLng);
        EXPECT_EQ(ReadBytes(scene.ref), kRefLng);
        EXPECT_FALSE(std::filesystem::exists(scene.dir.File("no")));
    }
}

// An update has to find out that a text does not fit the encoding before it replaces the file. The
// test therefore checks the message for its parts and the translation for unchanged bytes.
TEST(CliExitCodes, TextTheFileCannotHoldWritesNothing)
{
    // The translation is in Windows-1251; the message it lacks takes the
    // UTF-8 reference's omega, which that code page cannot hold.
    TempDir dir;
    // The bytes CE A9 are the UTF-8 form of U+03A9: 0x0E shifted left by six bits plus 0x29 gives
    // 0x3A9. The message check below expects that number.
    const std::string ref = dir.Write("ref.isl", "[Messages]\r\nGreek=\xCE\xA9mega\r\nHello=Hello\r\n");
    // Kept as a string of its own so that the file can be compared with it after the run. It has
    // no Greek entry, so update has to insert one from the reference.
    const std::string customBytes = "LanguageCodePage=1251\r\n[Messages]\r\nHello=\xCF\xF0\xE8\xE2\xE5\xF2\r\n";
    const std::string custom = dir.Write("custom.isl", customBytes);
    const CliRun run = RunGlossatorCli({"update", ref, custom});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 matches only at the start, so this tests the prefix. The checks after
    // it look for the key, the encoding and the character, and leave the rest of the wording free.
    EXPECT_EQ(run.err.rfind("glossator-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Greek"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("(Windows-1251)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("U+03A9 \"\xCE\xA9\""), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(custom), customBytes);
}

// Both input files are valid, so the failure under test is the write of the output itself. Without
// a check of that write, a full disk would cut a list short and still report success.
TEST(CliExitCodes, StandardOutputThatCannotBeWritten)
{
    // /dev/full is a Linux device on which writes fail for lack of space. Systems without it skip
    // the test.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    // The second argument sends standard output to that device, so there is no output text to
    // compare and only the status and the error are checked.
    const CliRun run = RunGlossatorCli({"list", dir.Write("ref.lng", kRefLng), dir.Write("c.lng", kCustomLng)},
                                       "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "glossator-cli: Cannot write to standard output\n");
}

// Exit status 2 sets a wrong command line apart from the 1 of a file that fails. The rows cover
// both ways to give a value, "--kind xml" and "--keys=hex", values whose letter case matters, such
// as LNG, options given to a command they do not belong to, and missing or surplus arguments.
TEST(CliExitCodes, UsageErrorsExitTwoBeforeAnyFileIsRead)
{
    // message is the first line of standard error without its prefix. The usage text that follows
    // is checked apart from it.
    struct UsageCase {
        std::vector<std::string> args;
        std::string message;
    };
    // The files named here do not exist: a usage error must come first.
    const UsageCase cases[] = {
        {{}, "missing command (stats, list, update, check, suggest, memory, glossary, export or import)"},
        {{"translate", "a", "b"},
         "unknown command 'translate' (expected stats, list, update, check, suggest, memory, glossary, export or import)"},
        {{"stats", "--frob", "a", "b"}, "unknown option '--frob'"},
        {{"stats", "-x", "a", "b"}, "unknown option '-x'"},
        {{"stats", "a", "b", "--kind"}, "option '--kind' needs a value"},
        {{"update", "--output", "", "a", "b"}, "option '--output' needs a file name"},
        {{"stats", "--kind", "xml", "a", "b"}, "invalid value 'xml' for --kind (expected lng, isl or any)"},
        {{"stats", "--kind", "LNG", "a", "b"}, "invalid value 'LNG' for --kind (expected lng, isl or any)"},
        {{"stats", "--keys=hex", "a", "b"}, "invalid value 'hex' for --keys (expected numeric or alpha)"},
        {{"list", "--status", "fuzzy", "a", "b"},
         "invalid value 'fuzzy' for --status (expected all, new, done, todo, modified, warnings, changed or "
         "previous-only)"},
        {{"list", "--json", "a", "b"},
         "option '--json' belongs to the stats, check, suggest, memory search and glossary list commands, not to list"},
        {{"check", "--status", "warnings", "a", "b"}, "option '--status' belongs to the list command, not to check"},
        {{"check", "--previous=", "a", "b"}, "option '--previous' needs a file name"},
        {{"check", "a", "b", "--previous"}, "option '--previous' needs a value"},
        {{"stats", "--output", "x", "a", "b"}, "option '--output' belongs to the update, export and import commands, not to stats"},
        {{"update", "--status", "new", "a", "b"}, "option '--status' belongs to the list command, not to update"},
        {{"update", "--quiet=yes", "a", "b"}, "option '--quiet' takes no value"},
        {{"stats", "--force", "a", "b"}, "option '--force' belongs to the update and import commands, not to stats"},
        {{"list", "--status=changed", "a", "b"}, "--status changed needs --previous FILE"},
        {{"list", "--summary", "a", "b"}, "option '--summary' belongs to the stats command, not to list"},
        {{"stats", "--sarif", "a", "b"}, "option '--sarif' belongs to the check command, not to stats"},
        {{"check", "--sarif", "--json", "a", "b"}, "options '--json' and '--sarif' exclude each other"},
        {{"stats"}, "missing REFERENCE and CUSTOM files"},
        {{"stats", "a"}, "missing CUSTOM file"},
        {{"stats", "a", "b", "c"}, "too many arguments, starting at 'c'"},
        {{"memory"}, "missing memory command (add, import, export or search)"},
        {{"memory", "forget", "x"}, "unknown memory command 'forget' (expected add, import, export or search)"},
        {{"memory", "add", "ref.isl"}, "missing the translations to add (files or folders)"},
        {{"memory", "add"}, "missing REFERENCE and the translations to add"},
        {{"memory", "import"}, "missing TMX file"},
        {{"memory", "export", "a.tmx", "b.tmx"}, "too many arguments, starting at 'b.tmx'"},
        {{"memory", "search", "--json"}, "missing TEXT to search"},
        {{"memory", "search", "--kind", "isl", "Ordner"},
         "option '--kind' belongs to commands that read language files, not to memory search"},
        {{"memory", "search", "--language", "Klingonese", "Ordner"},
         "invalid value 'Klingonese' for --language (expected a language tag such as de or pt-BR)"},
        {{"memory", "import", "--language", "de", "a.tmx"},
         "option '--language' belongs to the update, suggest, memory add, memory search and glossary commands, "
         "not to memory import"},
        {{"memory", "add", "--memory=", "ref.isl", "de.isl"}, "option '--memory' needs a file name"},
        {{"stats", "--memory", "m.sqlite", "a", "b"},
         "option '--memory' belongs to the update, check, suggest, memory and glossary commands, not to stats"},
        {{"list", "--key", "Welcome", "a", "b"}, "option '--key' belongs to the suggest command, not to list"},
        {{"check", "--fill-from-memory", "a", "b"},
         "option '--fill-from-memory' belongs to the update command, not to check"},
        {{"suggest", "a"}, "missing CUSTOM file"},
    };
    for (const auto& c : cases) {
        // Traced by message and not by arguments, since the first row has no arguments at all.
        SCOPED_TRACE(c.message);
        const CliRun run = RunGlossatorCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // Takes the text up to the first line end. Without a line end, find gives npos and substr
        // returns everything, so the comparison still makes sense.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "glossator-cli: " + c.message);
        // The leading line end in the pattern makes sure that the usage starts on a line of its
        // own after the message.
        EXPECT_NE(run.err.find("\nusage: glossator-cli stats "), std::string::npos) << run.err;
    }
}

// Help wins over the rest of the command line: "update --help" lacks its files and "stats a b
// --help" names files that are not set up, yet both must succeed with the same text.
TEST(CliHelp, HelpOnStandardOutputWherever)
{
    std::string first;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"update", "--help"}, {"stats", "a", "b", "--help"}}) {
        SCOPED_TRACE(args.front());
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        // The first run supplies the text that the later ones are compared with. Were it empty,
        // the search for words after the loop would fail.
        if (first.empty())
            first = run.out;
        EXPECT_EQ(run.out, first);
    }
    // Samples of commands, options, values, states and exit statuses, not the whole text, so
    // rewording the help does not break the test. The blanks around 3 keep it from matching a
    // digit inside other text.
    for (const char* word : {"stats", "list", "update", "--kind", "lng|isl|any", "--keys", "numeric|alpha",
                             "--check-dup", "--charset", "--previous", "--json", "--status", "warnings", "changed", "check",
                             "--output", "--quiet", "--force", "--version", "Exit status", "new ", "done ", "todo ",
                             "modified ", "  3  "})
        EXPECT_NE(first.find(word), std::string::npos) << word;
}

TEST(CliHelp, Version)
{
    const CliRun run = RunGlossatorCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // Takes the number from the same header macro, so a new version needs no change here.
    EXPECT_EQ(run.out, std::string("glossator-cli ") + GLOSSATOR_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace glossator::testing
