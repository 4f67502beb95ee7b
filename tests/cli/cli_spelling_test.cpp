// check and list --status warnings with spelling, through the built program
// and Debian's dictionaries.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

const std::string kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
    "Err=Cannot read the file %1.\r\nNext=&Next >\r\nWelcome=Welcome to [name]\r\n"
    "Ready=Setup is now ready to install [name] on your computer.\r\nDir=Setup will install into {app}\\bin.\r\n";
// German: a planted misspelling in Err, a constant renamed in Welcome; the
// access key, %1, [name] and {app} never count as words.
const std::string kGerman =
    "[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\n"
    "Err=Die Datei %1 konnte nicht gelesen werdn.\r\nNext=&Weiter >\r\nWelcome=Willkommen bei [nome]\r\n"
    "Ready=Setup kann [name] jetzt auf Ihrem Computer installieren.\r\n"
    "Dir=Setup installiert nach {app}\\bin.\r\n";

// Writes both files once and is then called like a function with the options of a run. Every call
// reads the same two files, so a test can change what lies beside them between calls.
struct SpellingFiles {
    SpellingFiles() : ref(dir.Write("English.isl", kReference)), custom(dir.Write("German.isl", kGerman)) {}
    CliRun operator()(std::vector<std::string> args) const
    {
        // The argument list is a copy, so the caller's stays as it was. The files go last, the
        // reference before the translation.
        args.push_back(ref);
        args.push_back(custom);
        return RunGlossatorCli(args);
    }
    // Must stay the first member: the initialisers of ref and custom write into it.
    TempDir dir;
    std::string ref;
    std::string custom;
};

std::vector<std::string> LinesWith(const std::string& text, const std::string& part)
{
    std::vector<std::string> found;
    for (const std::string& line : Lines(text))
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

TEST(CliSpelling, CheckNamesTheMisspeltWordsUnlessTurnedOffOrWithoutADictionary)
{
    const SpellingFiles run;
    struct Case {
        std::vector<std::string> options;
        bool spelling;
        std::string err;
    };
    // The last case needs a machine without hunspell-sw. A missing dictionary is told on standard
    // error and turns off the spelling check alone.
    const Case cases[] = {
        {{}, true, ""},
        {{"--no-spelling"}, false, ""},
        {{"--dictionary", "de-AT"}, true, ""},
        {{"--dictionary=sw"}, false, "glossator-cli: no spelling dictionary: install hunspell-sw\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun result = run(args);
        SCOPED_TRACE(::testing::PrintToString(c.options));
        // The status is 3 even without spelling, because the constant renamed to [nome] is found
        // in each case.
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.err, c.err);
        // The other checks run all the same.
        EXPECT_EQ(LinesWith(result.out, "constants").size(), 1u) << result.out;
        const std::vector<std::string> spelling = LinesWith(result.out, "spelling");
        if (c.spelling) {
            // Asserted, not expected, because spelling[0] is read next.
            ASSERT_EQ(spelling.size(), 1u) << result.out;
            EXPECT_NE(spelling[0].find("Err"), std::string::npos);
            EXPECT_NE(spelling[0].find("\"werdn\" is not in the dictionary"), std::string::npos) << spelling[0];
        } else {
            EXPECT_TRUE(spelling.empty()) << result.out;
        }
    }

    const CliRun json = run({"check", "--json"});
    // The quotes are part of the search, so only a line with the JSON string "spelling" matches.
    const std::vector<std::string> spelling = LinesWith(json.out, "\"spelling\"");
    ASSERT_EQ(spelling.size(), 1u) << json.out;
    EXPECT_NE(spelling[0].find("\"severity\":\"warning\""), std::string::npos) << spelling[0];
}

TEST(CliSpelling, ListOfWarningsHoldsTheMisspeltMessageAndIgnoredWordsAreSilent)
{
    const SpellingFiles run;
    // Cuts each JSON line at its first comma, which leaves the key member with its opening brace,
    // such as {"key":"Err". This works while key is printed first and holds no comma.
    const auto keysOf = [](const std::string& out) {
        std::vector<std::string> keys;
        for (const std::string& line : Lines(out))
            keys.push_back(line.substr(0, line.find(',')));
        return keys;
    };
    // Err is listed for its spelling and Welcome for its constant, so --no-spelling leaves Welcome
    // alone.
    EXPECT_EQ(keysOf(run({"list", "--status", "warnings"}).out),
              (std::vector<std::string>{R"({"key":"Err")", R"({"key":"Welcome")"}));
    EXPECT_EQ(keysOf(run({"list", "--status", "warnings", "--no-spelling"}).out),
              (std::vector<std::string>{R"({"key":"Welcome")"}));
    // stats never runs it: its count is the other checks'.
    EXPECT_NE(run({"stats"}).out.find("warnings: 1\n"), std::string::npos);

    // The review file lies beside the translation, under its full name plus .glossator.json. It
    // must be written after the runs above, which need "werdn" to be reported.
    run.dir.Write("German.isl.glossator.json",
                  R"({"format":"glossator-review","messages":[],"ignoredWords":["werdn"]})");
    const CliRun ignored = run({"check"});
    EXPECT_TRUE(LinesWith(ignored.out, "spelling").empty()) << ignored.out;
    EXPECT_EQ(ignored.err, "");
}

}  // namespace
}  // namespace glossator::testing
