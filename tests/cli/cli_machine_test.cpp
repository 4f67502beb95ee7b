// suggest --mt: machine translations beside the memory's, placeholders kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

using Json = nlohmann::ordered_json;

// A pair counts as installed when its mode file exists, so "eng-spa" looks for
// /usr/share/apertium/modes/eng-spa.mode. Tests that need real translations ask this first.
bool PairInstalled(const char* name)
{
    return std::filesystem::exists(std::string("/usr/share/apertium/modes/") + name + ".mode");
}

// Reads one JSON value from each line. Empty output gives no rows, while a line that is not JSON
// makes parse throw and so fails the test.
std::vector<Json> JsonLines(const std::string& out)
{
    std::vector<Json> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(Json::parse(line));
    return rows;
}

const std::string kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
    "Missing=The file %1 could not be opened.\r\nNext=&Next >\r\nDone=Done\r\n";

// Three ways of telling the target language must all lead to the pair eng-spa.
TEST(CliMachine, SuggestMtWithoutAMemoryInTheLanguageTheFilesTell)
{
    if (!PairInstalled("eng-spa"))
        GTEST_SKIP() << "apertium-eng-spa is not installed";
    TempDir dir;
    const std::string reference = dir.Write("Default.isl", kReference);
    const std::string memory = dir.File("no/memory.sqlite");
    const struct {
        const char* name;
        std::string custom;  // a file name, written when content is given
        std::string content;
        std::vector<std::string> language;
    } cases[] = {
        // A new translation: its language fields are the reference's.
        {"file name", "Spanish.isl", "", {}},
        {"--language over the file name", "Castellano.isl", "", {"--language", "es"}},
        {"the file's own fields", "Other.isl",
         "[LangOptions]\r\nLanguageName=Espa<00F1>ol\r\nLanguageID=$0c0a\r\n[Messages]\r\nDone=Hecho\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the last case has a file on disk. In the other two suggest gets the path of a
        // translation that does not exist yet, and treats every message as new.
        if (!c.content.empty())
            dir.Write(c.custom, c.content);
        std::vector<std::string> args = {"suggest", "--mt", "--json", "--memory", memory};
        args.insert(args.end(), c.language.begin(), c.language.end());
        args.push_back(reference);
        args.push_back(dir.File(c.custom));
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<Json> rows = JsonLines(run.out);
        std::map<std::string, Json> byKey;
        for (const Json& row : rows) {
            EXPECT_EQ(row["source"], "mt");
            EXPECT_EQ(row["pair"], "eng-spa");
            byKey[row["key"].get<std::string>()] = row;
        }
        // Stops here when the row is missing, because byKey[] would add a null value and reading
        // that as a string would throw.
        ASSERT_TRUE(byKey.count("Missing")) << run.out;
        const std::string missing = byKey["Missing"]["text"];
        EXPECT_NE(missing.find("%1"), std::string::npos) << missing;
        // An English word left in the text would mean that the message came back untranslated.
        EXPECT_EQ(missing.find("could"), std::string::npos) << missing;
        EXPECT_FALSE(byKey["Missing"].contains("findings")) << byKey["Missing"].dump();
        ASSERT_TRUE(byKey.count("Next"));
        EXPECT_NE(byKey["Next"]["text"].get<std::string>().find('>'), std::string::npos);
        // The third file already has Done=Hecho, so Done gets no suggestion there, while Missing
        // and Next, which it lacks, still do.
        EXPECT_EQ(byKey.count("Done"), c.content.empty() ? 1u : 0u) << "only new and to-do messages";
    }
    EXPECT_FALSE(std::filesystem::exists(memory)) << "reading makes no memory";
}

// The first half needs the installed pair and the second does not. An if is used because
// GTEST_SKIP would leave the test before the second half.
TEST(CliMachine, UnknownWordsFindingsAndWithoutAPair)
{
    TempDir dir;
    // There is no [LangOptions] section here, yet the source language is still taken as English,
    // as the pair names below show.
    const std::string reference =
        dir.Write("Default.isl", "[Messages]\r\nOdd=Click Sdfgh now.\r\nKey=&Open %1\r\n");
    if (PairInstalled("eng-spa")) {
        const CliRun run = RunGlossatorCli({"suggest", "--mt", "--json", reference, dir.File("Spanish.isl")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::map<std::string, Json> byKey;
        for (const Json& row : JsonLines(run.out))
            byKey[row["key"].get<std::string>()] = row;
        // Exactly two rows, so the lookups by key below find real entries.
        ASSERT_EQ(byKey.size(), 2u) << run.out;
        EXPECT_EQ(byKey["Odd"]["unknown"], Json::array({"Sdfgh"}));
        // Apertium marks a word it does not know with a leading asterisk. The mark must not reach
        // the text; the word is listed under "unknown" instead.
        EXPECT_EQ(byKey["Odd"]["text"].get<std::string>().find('*'), std::string::npos);
        EXPECT_FALSE(byKey["Key"].contains("unknown")) << byKey["Key"].dump();

        const CliRun text = RunGlossatorCli({"suggest", "--mt", "--key", "Odd", reference, dir.File("Spanish.isl")});
        EXPECT_EQ(text.exitCode, 0) << text.err;
        // rfind with position 0 matches only at the start, so this tests the prefix of the line.
        EXPECT_EQ(text.out.rfind("Odd: mt eng-spa: ", 0), 0u) << text.out;
        EXPECT_NE(text.out.find("[unknown: Sdfgh]"), std::string::npos) << text.out;
    }
    // No pair into Swahili: said on standard error, no suggestion, no failure.
    const CliRun none = RunGlossatorCli({"suggest", "--mt", "--json", "--language", "sw", "--memory",
                                         dir.File("m.sqlite"), reference, dir.File("new.isl")});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no Apertium pair from en into sw"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace glossator::testing
