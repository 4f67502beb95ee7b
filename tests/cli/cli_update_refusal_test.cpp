// update refuses to write what would lose translations, unless --force is given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

// Numbered per section: under the default alpha keys no line is a message.
const std::string kNumberedRef = "[General]\n001=Open\n002=Save\n";
const std::string kNumberedCustom = "[General]\n001=Apri\n002=Salva\n";

const std::string kTwoRef = "[Messages]\r\nA=a\r\nB=b\r\n";
// Five message lines, three of them a repeated key: the written file keeps two.
const std::string kFiveLines = "[Messages]\r\nA=uno\r\nA=due\r\nA=tre\r\nA=quattro\r\nB=bi\r\n";
// Four: writing two is half, which is no loss worth a refusal.
const std::string kFourLines = "[Messages]\r\nA=uno\r\nB=bi\r\nC=ci\r\nD=di\r\n";

const std::string kThreeRef = "[Messages]\r\nA=a\r\nB=b\r\nC=c\r\n";
const std::string kNul(1, '\0');
const std::string kWithNul = "[Messages]\r\nA=x" + kNul + "y\r\nB=bi\r\nC=ci\r\n";
const std::string kNulAtTheEnd = "[Messages]\r\nA=x\r\nB=bi\r\nC=ci\r\n" + kNul;

// A run in a fresh folder: {REF}, {CUSTOM} and {OUT} (a file beside them)
// stand for their paths, {LINK} for a link to CUSTOM and {SAME} for another
// spelling of CUSTOM's path.
struct RefusalCase {
    const char* name;
    std::string refName;
    std::string ref;
    std::optional<std::string> custom;  // none: a new translation
    std::vector<std::string> args;
    // What the run must say on standard error; empty: it succeeds.
    std::vector<std::string> refusal;
    // CUSTOM and {OUT} after the run; none: CUSTOM as it was, {OUT} missing.
    std::optional<std::string> customAfter = std::nullopt;
    std::optional<std::string> outAfter = std::nullopt;
};

TEST(CliUpdateRefusal, WritesNothingThatWouldLoseTranslationsWithoutForce)
{
    const std::string numberedName = "english.txt";
    const std::vector<std::string> noMessage{"english.txt holds no message under --kind any --keys alpha",
                                             "a copy of it without any translation", "(try --keys numeric",
                                             "Nothing was written; --force writes it all the same."};
    const std::vector<std::string> shrinks{"The update would replace ", "which holds 5 message lines now",
                                           "with a file of 2 message lines", "--output FILE writes elsewhere"};
    const std::vector<std::string> nul{"holds a NUL byte, where its reading stopped: the update would drop the 3 "
                                       "lines after it. Nothing was written"};
    const RefusalCase cases[] = {
        // A reference without a message of its kind, whatever the target.
        {"no message under the kind, onto CUSTOM", numberedName, kNumberedRef, kNumberedCustom,
         {"update", "{REF}", "{CUSTOM}"}, noMessage},
        {"no message under the kind, to another file", numberedName, kNumberedRef, kNumberedCustom,
         {"update", "--output", "{OUT}", "{REF}", "{CUSTOM}"}, noMessage},
        {"no message under the kind, a new translation", numberedName, kNumberedRef, std::nullopt,
         {"update", "{REF}", "{CUSTOM}"}, noMessage},
        {"no message as isl names the other kinds", "english.isl", "[Messages]\r\n1=One\r\n", kNumberedCustom,
         {"update", "{REF}", "{CUSTOM}"}, {"holds no message under --kind isl (try --kind lng or --kind any)"}},
        {"no message under numeric keys suggests alpha", numberedName, "[Messages]\nOpen=Open\n", kNumberedCustom,
         {"update", "--keys", "numeric", "{REF}", "{CUSTOM}"}, {"--kind any --keys numeric (try --keys alpha"}},
        {"--force writes the copy", numberedName, kNumberedRef, kNumberedCustom,
         {"update", "--force", "--quiet", "{REF}", "{CUSTOM}"}, {}, "[General]\r\n001=Open\r\n002=Save\r\n"},
        {"the kind that reads it", numberedName, kNumberedRef, kNumberedCustom,
         {"update", "--keys", "numeric", "--quiet", "{REF}", "{CUSTOM}"}, {}, "[General]\r\n001=Apri\r\n002=Salva\r\n"},

        // Fewer than half of CUSTOM's message lines, repeated keys counted.
        {"shrinking onto CUSTOM", "english.isl", kTwoRef, kFiveLines, {"update", "{REF}", "{CUSTOM}"}, shrinks},
        {"--output naming CUSTOM", "english.isl", kTwoRef, kFiveLines,
         {"update", "--output", "{CUSTOM}", "{REF}", "{CUSTOM}"}, shrinks},
        {"--output naming CUSTOM otherwise", "english.isl", kTwoRef, kFiveLines,
         {"update", "--output", "{SAME}", "{REF}", "{CUSTOM}"}, shrinks},
        {"--output a link to CUSTOM", "english.isl", kTwoRef, kFiveLines,
         {"update", "--output", "{LINK}", "{REF}", "{CUSTOM}"}, shrinks},
        {"shrinking onto another file", "english.isl", kTwoRef, kFiveLines,
         {"update", "--quiet", "--output", "{OUT}", "{REF}", "{CUSTOM}"}, {}, kFiveLines,
         "[Messages]\r\nA=uno\r\nB=bi\r\n"},
        {"shrinking with --force", "english.isl", kTwoRef, kFiveLines,
         {"update", "--quiet", "--force", "{REF}", "{CUSTOM}"}, {}, "[Messages]\r\nA=uno\r\nB=bi\r\n"},
        {"half is written", "english.isl", kTwoRef, kFourLines, {"update", "--quiet", "{REF}", "{CUSTOM}"}, {},
         "[Messages]\r\nA=uno\r\nB=bi\r\n"},

        // A NUL ended the reading of CUSTOM, whatever the target.
        {"NUL, onto CUSTOM", "english.isl", kThreeRef, kWithNul, {"update", "{REF}", "{CUSTOM}"}, nul},
        {"NUL, to another file", "english.isl", kThreeRef, kWithNul,
         {"update", "--output", "{OUT}", "{REF}", "{CUSTOM}"}, nul},
        {"NUL as the last byte", "english.isl", kThreeRef, kNulAtTheEnd, {"update", "{REF}", "{CUSTOM}"},
         {"holds a NUL byte, where its reading stopped. Nothing was written"}},
        {"NUL with --force", "english.isl", kThreeRef, kWithNul, {"update", "--quiet", "--force", "{REF}", "{CUSTOM}"},
         {}, "[Messages]\r\nA=x\r\nB=b\r\nC=c\r\n"},

        // The reference is never the target, whatever else is said.
        {"--output naming the reference", "english.isl", kThreeRef, kFourLines,
         {"update", "--force", "--output", "{REF}", "{REF}", "{CUSTOM}"},
         {"english.isl is the reference file: the update would overwrite the reference. Nothing was written."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string extension = c.refName.substr(c.refName.find('.'));
        const std::string ref = dir.Write(c.refName, c.ref);
        const std::string custom = dir.File("custom" + extension);
        if (c.custom)
            dir.Write("custom" + extension, *c.custom);
        const std::string out = dir.File("out" + extension);
        ASSERT_EQ(::symlink(("custom" + extension).c_str(), dir.File("link" + extension).c_str()), 0);
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(a == "{REF}"      ? ref
                           : a == "{CUSTOM}" ? custom
                           : a == "{OUT}"    ? out
                           : a == "{LINK}"   ? dir.File("link" + extension)
                           : a == "{SAME}"   ? dir.path() + "/./custom" + extension
                                             : a);

        const CliRun run = RunGlossatorCli(args);
        if (c.refusal.empty()) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("glossator-cli: ", 0), 0u) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
            for (const std::string& words : c.refusal)
                EXPECT_NE(run.err.find(words), std::string::npos) << words << "\n" << run.err;
        }
        if (const std::optional<std::string> expected = c.customAfter ? c.customAfter : c.custom)
            EXPECT_EQ(ReadBytes(custom), *expected);
        else
            EXPECT_FALSE(std::filesystem::exists(custom));
        EXPECT_EQ(ReadBytes(ref), c.ref);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link" + extension)));
        if (c.outAfter)
            EXPECT_EQ(ReadBytes(out), *c.outAfter);
        else
            EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace glossator::testing
