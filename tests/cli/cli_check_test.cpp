// check, --previous, the warnings and changed counts and the review file, through the built program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

// An Inno Setup reference and a translation that breaks it three ways
// (placeholders, constants, accelerator), one message right and one missing.
const std::string kRef =
    "[Messages]\r\nErr=Cannot open %1\r\nNext=&Next\r\nBack=< &Back\r\nWelcome=Welcome to [name]\r\nFinish=Finish\r\n";
// Err has lost %1, Next has two ampersands and Welcome says [nome] for [name]. Back is right.
// Finish has no line at all, so it counts as new and brings no finding.
const std::string kBroken = "[Messages]\r\nNext=&Avanti &Oltre\r\nWelcome=Benvenuti in [nome]\r\nErr=Impossibile "
                            "aprire\r\nBack=< &Indietro\r\n";
// Differs from kBroken in the three broken texts only, so a case built on it reports just what the
// case itself adds. Finish is left out here too.
const std::string kClean =
    "[Messages]\r\nNext=&Avanti\r\nWelcome=Benvenuti in [name]\r\nErr=Impossibile aprire %1\r\nBack=< &Indietro\r\n";
// The version of kRef the translations were made from: Welcome read otherwise.
const std::string kPreviousRef =
    "[Messages]\r\nErr=Cannot open %1\r\nNext=&Next\r\nBack=< &Back\r\nWelcome=Welcome\r\nFinish=Finish\r\n";

// Ties an acceptance to both texts: when the reference or the translation changes, the hash no
// longer matches and the finding is reported again.
std::string AcceptedHash(const std::string& reference, const std::string& translation)
{
    // The zero byte between the texts keeps the border between them in the hash: "ab" with "c" and
    // "a" with "bc" would otherwise hash alike. It is built with a count because a plain "\0"
    // literal would append nothing.
    return Fnv1aHex(reference + std::string(1, '\0') + translation);
}

// Takes the entries as ready JSON. A caller with several joins them with commas itself, as
// UpdateLeavesItAlone does.
std::string ReviewFile(const std::string& messages)
{
    return R"({"format":"glossator-review","messages":[)" + messages + "]}";
}

// The strings go into the JSON unescaped, so key and check must hold no quote or backslash.
std::string Accepted(const std::string& key, const std::string& check, const std::string& hash)
{
    return R"({"key":")" + key + R"(","accepted":[")" + check + R"("],"acceptedHash":")" + hash + R"("})";
}

// Unlike Accepted, this hashes the new reference text alone. The mark therefore outlives an edit
// of the translation but not another change of the reference.
std::string Reviewed(const std::string& key, const std::string& newReference)
{
    return R"({"key":")" + key + R"(","reviewed":")" + Fnv1aHex(newReference) + R"("})";
}

// The files of a run in a fresh folder; {REF}, {CUSTOM} and {OLD} in args
// stand for their paths (also after "--previous="). The review file sits beside CUSTOM.
struct Files {
    // Must contain a dot: Scene takes the extension for its other files from here, and with it the
    // kind the program sees.
    std::string refName = "english.isl";
    std::string ref = kRef;
    // The default translation has findings, so a case that names no files at all still makes check
    // exit with 3.
    std::string custom = kBroken;
    // Left empty, no such file is written, though {OLD} still expands to the path where it would
    // be.
    std::optional<std::string> previous;
    std::optional<std::string> review;

    // Like the other three methods, it changes and returns a copy. Calls can thus be chained from
    // a temporary, and a shared constant such as kVersions is never altered by a case that starts
    // from it.
    Files Ref(std::string name, std::string content) const
    {
        Files f = *this;
        f.refName = std::move(name);
        f.ref = std::move(content);
        return f;
    }
    Files Custom(std::string content) const
    {
        Files f = *this;
        f.custom = std::move(content);
        return f;
    }
    Files Previous(std::string content) const
    {
        Files f = *this;
        f.previous = std::move(content);
        return f;
    }
    Files Review(std::string content) const
    {
        Files f = *this;
        f.review = std::move(content);
        return f;
    }
};

// Puts a Files value on disk and keeps the paths. The tests build a new one for each run that may
// write, since update overwrites CUSTOM and would change what the next run reads.
struct Scene {
    explicit Scene(const Files& files)
    {
        ref = dir.Write(files.refName, files.ref);
        // For "english.lng" this gives ".lng", so the translation becomes custom.lng and its
        // review file custom.lng.glossator.json. A name without a dot would make substr throw.
        const std::string extension = files.refName.substr(files.refName.find_last_of('.'));
        custom = dir.Write("custom" + extension, files.custom);
        // Only the path is set here. The case of a missing previous reference relies on it
        // pointing at nothing.
        previous = dir.File("previous" + extension);
        if (files.previous)
            dir.Write("previous" + extension, *files.previous);
        // Set even when no review file is written, so that a test can place a link there or check
        // that no file appeared.
        review = custom + ".glossator.json";
        if (files.review)
            dir.Write("custom" + extension + ".glossator.json", *files.review);
    }
    // Expands the placeholders and passes every other argument through as it is.
    std::vector<std::string> Args(const std::vector<std::string>& pattern) const
    {
        std::vector<std::string> args;
        // Taken by value because the replacement below edits it and the pattern is used again: the
        // check test expands the same one twice, the second time with --json added.
        for (std::string a : pattern) {
            // Searching inside the argument, not comparing it whole, is what makes
            // "--previous={OLD}" work. Just the first occurrence of each placeholder is replaced.
            for (const auto& [name, path] : {std::pair{"{REF}", ref}, {"{CUSTOM}", custom}, {"{OLD}", previous}})
                if (const auto at = a.find(name); at != std::string::npos)
                    a.replace(at, std::string_view(name).size(), path);
            args.push_back(a);
        }
        return args;
    }
    TempDir dir;
    std::string ref;
    std::string custom;
    std::string previous;
    std::string review;
};

// One thing check reports; an empty key is the file.
struct Report {
    std::string key;
    // Set only where the key stands in several sections. It then decides both the JSON members and
    // the "[Error] 001" form of the text line.
    std::optional<std::string> section;
    std::string check;
    std::string severity;
};

struct CheckCase {
    const char* name;
    Files files;
    // Placed between the command and the two files.
    std::vector<std::string> options;
    // In the order of the output. An empty list also means exit status 0.
    std::vector<Report> reports;
};

// Runs every case twice on the same files, as text and as JSON, and compares both with one list of
// reports. The wording of a message is not fixed here: it is read from the JSON row and must come
// back in the text line.
TEST(CliCheck, ReportsFindingsNotAcceptedInGridOrderAsTextAndJson)
{
    // The header lines matter: a .lng file that does not look like Opera's makes the program print
    // a notice, and this test wants stderr empty. "Close " ends in a blank that "Chiudi" lacks,
    // which gives the whitespace warning. Key 9 is shown as "  9" because 100 sets a width of
    // three.
    const std::string lngRef =
        "; Opera\r\n[Info]\r\nCharset=\"utf-8\"\r\n[Translation]\r\n9=\"Close \"\r\n100=\"Open\"\r\n";
    // substr(12) cuts "[Messages]\r\n", 10 characters and the line end, so the section line is not
    // there twice. LanguageID=0410 in the translation, without the dollar sign of $0409, is the
    // finding on the file.
    const std::string langOptionsRef = "[LangOptions]\r\nLanguageID=$0409\r\n[Messages]\r\n" + kRef.substr(12);
    // Key 001 occurs twice, so a report must say which one it means. "Apri %s" keeps its
    // placeholder and "Errore" loses it, so only the one in [Error] is reported.
    const std::string sectionsRef = "[General]\r\n001=Open %s\r\n[Error]\r\n001=Error: %s\r\n";
    // Made for the texts of kRef and kBroken. The case with "&Avanti &Oltre!" uses the same entry
    // on purpose: one more character gives another hash, and the accelerator warning is back
    // beside the one for the punctuation.
    const std::string nextAccepted = Accepted("Next", "accelerator", AcceptedHash("&Next", "&Avanti &Oltre"));
    // With kBroken the rows come as Err, Next, Welcome, sorted by key and not in file order, where
    // Next is first. In the previous reference only Welcome differs, so --previous adds one row,
    // placed after that message's own findings.
    const CheckCase cases[] = {
        {"a clean translation", Files().Custom(kClean), {}, {}},
        {"errors and warnings by key; the missing message is new and silent",
         {},
         {},
         {{"Err", {}, "placeholders", "error"},
          {"Next", {}, "accelerator", "warning"},
          {"Welcome", {}, "constants", "error"}}},
        {"an empty translation: every message new, nothing to say", Files().Custom(""), {}, {}},
        {"the file's findings come first, with an empty key",
         Files()
             .Ref("english.isl", langOptionsRef)
             .Custom("[LangOptions]\r\nLanguageID=0410\r\n" + kClean.substr(12) + "Finish=Fine.\r\n"),
         {},
         {{"", {}, "lang-options", "error"}, {"Finish", {}, "end-punctuation", "warning"}}},
        {"numeric keys right-aligned as list shows them",
         Files().Ref("english.lng", lngRef).Custom("9=\"Chiudi\"\r\n100=\"Apri\"\r\n"),
         {},
         {{"  9", {}, "whitespace", "warning"}}},
        {"a key in several sections names its section",
         Files().Ref("english.txt", sectionsRef).Custom("[General]\r\n001=Apri %s\r\n[Error]\r\n001=Errore\r\n"),
         {"--keys", "numeric"},
         {{"001", "Error", "placeholders", "error"}}},
        {"a finding accepted for these texts is silent",
         Files().Review(ReviewFile(nextAccepted)),
         {},
         {{"Err", {}, "placeholders", "error"}, {"Welcome", {}, "constants", "error"}}},
        {"accepting one check leaves the others of the message",
         Files()
             .Custom("[Messages]\r\nNext=&Avanti &Oltre.\r\n")
             .Review(ReviewFile(Accepted("Next", "accelerator", AcceptedHash("&Next", "&Avanti &Oltre.")))),
         {},
         {{"Next", {}, "end-punctuation", "warning"}}},
        {"a finding accepted for another translation is back",
         Files().Custom("[Messages]\r\nNext=&Avanti &Oltre!\r\n").Review(ReviewFile(nextAccepted)),
         {},
         {{"Next", {}, "accelerator", "warning"}, {"Next", {}, "end-punctuation", "warning"}}},
        {"a source change after the message's findings",
         Files().Previous(kPreviousRef).Review(ReviewFile(nextAccepted)),
         {"--previous", "{OLD}"},
         {{"Err", {}, "placeholders", "error"},
          {"Welcome", {}, "constants", "error"},
          {"Welcome", {}, "source-changed", "warning"}}},
        {"a source change of a clean message",
         Files().Custom(kClean).Previous(kPreviousRef),
         {"--previous={OLD}"},
         {{"Welcome", {}, "source-changed", "warning"}}},
        {"a reviewed source change is silent",
         Files().Custom(kClean).Previous(kPreviousRef).Review(ReviewFile(Reviewed("Welcome", "Welcome to [name]"))),
         {"--previous", "{OLD}"},
         {}},
        {"a source change reviewed for another reference text is back",
         Files().Custom(kClean).Previous(kPreviousRef).Review(ReviewFile(Reviewed("Welcome", "Welcome"))),
         {"--previous", "{OLD}"},
         {{"Welcome", {}, "source-changed", "warning"}}},
        {"without --previous no source change", Files().Custom(kClean).Previous(kPreviousRef), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a review file or previous reference left by one cannot
        // silence or add a finding in the next.
        Scene scene(c.files);
        std::vector<std::string> pattern{"check"};
        pattern.insert(pattern.end(), c.options.begin(), c.options.end());
        pattern.insert(pattern.end(), {"{REF}", "{CUSTOM}"});
        const CliRun text = RunGlossatorCli(scene.Args(pattern));
        // Goes in right after the command. The text run has to be made before this, as both share
        // the pattern.
        pattern.insert(pattern.begin() + 1, "--json");
        const CliRun json = RunGlossatorCli(scene.Args(pattern));

        // Warnings alone are enough for 3: the case of a clean message whose source changed has a
        // single warning and no error.
        const int expectedExit = c.reports.empty() ? 0 : 3;
        EXPECT_EQ(text.exitCode, expectedExit);
        EXPECT_EQ(json.exitCode, expectedExit);
        // Notices go to stderr, so an empty one shows that the review file, where there is one,
        // was read without complaint.
        EXPECT_EQ(text.err, "");
        EXPECT_EQ(json.err, "");
        const std::vector<std::string> textLines = Lines(text.out);
        const std::vector<std::string> jsonLines = Lines(json.out);
        // One line for each report in both forms; the whole output is printed when the number is
        // off.
        EXPECT_EQ(textLines.size(), c.reports.size()) << text.out;
        EXPECT_EQ(jsonLines.size(), c.reports.size()) << json.out;
        // EXPECT_EQ records a failure but does not stop, and the loop below indexes both lists by
        // report. Without this a short output would be read past its end.
        if (textLines.size() != c.reports.size() || jsonLines.size() != c.reports.size())
            continue;
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            const Report& r = c.reports[i];
            // The ordered type keeps the members as they stand in the line; plain nlohmann::json
            // would sort them by name and hide a changed order.
            const nlohmann::ordered_json row = nlohmann::ordered_json::parse(jsonLines[i]);
            std::vector<std::string> members;
            for (const auto& [name, value] : row.items())
                members.push_back(name);
            // A key in one section only has no "section" member at all, not an empty one. For
            // "line" just its presence and place are checked.
            const std::vector<std::string> expectedMembers =
                r.section ? std::vector<std::string>{"key", "section", "check", "severity", "message", "line"}
                          : std::vector<std::string>{"key", "check", "severity", "message", "line"};
            EXPECT_EQ(members, expectedMembers);
            // The fallback "?" tells an absent member from the empty key of a finding on the file,
            // which an empty fallback would let pass.
            EXPECT_EQ(row.value("key", "?"), r.key);
            if (r.section) {
                EXPECT_EQ(row.value("section", "?"), *r.section);
            }
            EXPECT_EQ(row.value("check", "?"), r.check);
            EXPECT_EQ(row.value("severity", "?"), r.severity);
            // Here the fallback is empty, so an absent message fails the next check as an empty
            // one does.
            const std::string message = row.value("message", "");
            EXPECT_FALSE(message.empty()) << jsonLines[i];

            // The three text forms: "(file)" for an empty key, "[Error] 001" with a section, and
            // otherwise the key with its padding, as in "  9".
            const std::string shownKey = r.key.empty() ? "(file)" : r.section ? "[" + *r.section + "] " + r.key : r.key;
            EXPECT_EQ(textLines[i], shownKey + ": " + r.check + ": " + message);
        }
    }
}

// Fixes the wording that the table test leaves open, and that the old text, not the new one, is
// quoted.
TEST(CliCheck, SourceChangeNamesThePreviousText)
{
    Scene scene(Files().Custom(kClean).Previous(kPreviousRef));
    const CliRun run = RunGlossatorCli(scene.Args({"check", "--previous", "{OLD}", "{REF}", "{CUSTOM}"}));
    EXPECT_EQ(run.exitCode, 3);
    // Comparing the whole output also shows that Welcome is the only message reported: the other
    // four have the same text in both references.
    EXPECT_EQ(run.out, "Welcome: source-changed: the reference text changed; it was \"Welcome\"\n");
}

// Status 1 stands for a file that cannot be used and 2 for a wrong command line, which also prints
// the usage. Both leave stdout empty.
TEST(CliCheck, ExitStatusOfFailures)
{
    struct FailureCase {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        // Only the start of stderr is compared, so a usage text or the rest of a long message may
        // follow it.
        std::string errStart;
    };
    // One scene serves all cases because each of them fails before anything is written. It has no
    // previous reference, which the second case needs.
    Scene scene({});
    // Building the table writes the extra files into the scene's folder. The program's content is
    // given with its length, 13, because it holds zero bytes that would end a plain literal.
    // "\x7f" is a literal of its own, since the E after it would be read as one more hex digit.
    const FailureCase cases[] = {
        {"missing reference",
         {"check", scene.dir.File("none.isl"), "{CUSTOM}"},
         1,
         "glossator-cli: Cannot open file " + scene.dir.File("none.isl") + "\n"},
        {"missing previous reference",
         {"check", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         1,
         "glossator-cli: Cannot open file " + scene.previous + "\n"},
        {"previous reference is a folder",
         {"stats", "--previous", scene.dir.path(), "{REF}", "{CUSTOM}"},
         1,
         "glossator-cli: Cannot open file " + scene.dir.path() + "\n"},
        // Against one without a message every key would look removed, and no text changed.
        {"previous reference is empty",
         {"stats", "--previous", scene.dir.Write("empty.isl", ""), "{REF}", "{CUSTOM}"},
         1,
         "glossator-cli: The previous reference " + scene.dir.File("empty.isl") +
             " holds no message of the reference's kind (Inno Setup language file, .isl)\n"},
        {"previous reference is a program",
         {"list", "--previous", scene.dir.Write("program", std::string("\x7f" "ELF\x02\x01\x01\0\0A=B\n", 13)),
          "--status", "changed", "{REF}", "{CUSTOM}"},
         1,
         "glossator-cli: The previous reference " + scene.dir.File("program") + " holds no message"},
        {"previous reference without a message of the kind",
         {"check", "--previous", scene.dir.Write("numbered.isl", "[Messages]\r\n1=Welcome\r\n"), "{REF}",
          "{CUSTOM}"},
         1,
         "glossator-cli: The previous reference " + scene.dir.File("numbered.isl") + " holds no message"},
        {"changed needs the previous reference",
         {"list", "--status", "changed", "{REF}", "{CUSTOM}"},
         2,
         "glossator-cli: --status changed needs --previous FILE\nusage: "},
        {"an option of another command",
         {"check", "--quiet", "{REF}", "{CUSTOM}"},
         2,
         "glossator-cli: option '--quiet' belongs to the update and import commands, not to check\nusage: "},
        {"no files", {"check"}, 2, "glossator-cli: missing REFERENCE and CUSTOM files\nusage: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunGlossatorCli(scene.Args(c.args));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        // substr from 0 cannot throw, even on an empty stderr: a message that is too short simply
        // compares unequal.
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart);
    }
}

// The review file is JSON cut off inside its array. Each command must go on as if there were none,
// so check still finds what kBroken has wrong and returns 3.
TEST(CliCheck, UnreadableReviewFileIsNoticedOnceAndIgnored)
{
    for (const char* command : {"check", "stats", "list", "update"}) {
        SCOPED_TRACE(command);
        Scene scene(Files().Review("{\"format\":\"glossator-review\",\"messages\":["));
        const CliRun run = RunGlossatorCli(scene.Args({command, "{REF}", "{CUSTOM}"}));
        EXPECT_EQ(run.exitCode, std::string(command) == "check" ? 3 : 0);
        // Ends before the reason, whose wording is left open. That the reason stays on one line is
        // checked by the count of lines below.
        const std::string notice = "glossator-cli: Cannot read review file " + scene.review + ": ";
        EXPECT_EQ(run.err.substr(0, notice.size()), notice);
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        // Matters most for update, which writes CUSTOM right beside it: a file that could not be
        // read must not be replaced by a new one, or the user's entries would be gone.
        EXPECT_EQ(ReadBytes(scene.review), "{\"format\":\"glossator-review\",\"messages\":[");
    }
}

// The contents placed at the review path, or behind a link there, share the marker AAAAC3 where
// they are foreign text. stderr is compared in full and stdout searched for the marker, so it can
// show up in neither.
TEST(CliReviewFile, NoByteOfAForeignFileIsReadThroughALinkOrEchoed)
{
    const std::string secret = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5 someone@example\n";
    struct ForeignCase {
        const char* name;
        // Runs after the scene is built. The default Files has no review file, so the path is free
        // for a link.
        std::function<void(Scene&)> setup;
        std::string problem;
    };
    // The file names are written out as custom.isl because the default reference is english.isl.
    // In the last case the JSON is a proper review file, yet AAAAC3 is no hash, so the reason
    // given is a damaged entry and not a foreign file.
    const ForeignCase cases[] = {
        // Even one that holds a review file's content is not read through a link.
        {"a link",
         [&](Scene& s) {
             // This entry would silence Next's finding if it were read, which is how check shows
             // whether the link was followed. The link target "keys" is relative and so resolves
             // in the folder of the link itself.
             s.dir.Write("keys", ReviewFile(Accepted("Next", "accelerator", AcceptedHash("&Next", "&Avanti &Oltre"))));
             ::symlink("keys", s.review.c_str());
         },
         "The review file {REVIEW} is a symbolic link, which is never followed: it is left alone"},
        {"a link to the translation", [](Scene& s) { ::symlink("custom.isl", s.review.c_str()); },
         "The review file {REVIEW} is a symbolic link, which is never followed: it is left alone"},
        {"a key file", [&](Scene& s) { s.dir.Write("custom.isl.glossator.json", secret); },
         "Cannot read review file {REVIEW}: not a review file"},
        {"JSON of another program", [](Scene& s) { s.dir.Write("custom.isl.glossator.json", R"({"AAAAC3":1})"); },
         "Cannot read review file {REVIEW}: not a review file"},
        {"a hash that is none",
         [](Scene& s) { s.dir.Write("custom.isl.glossator.json", ReviewFile(R"({"key":"Next","reviewed":"AAAAC3"})")); },
         "Cannot read review file {REVIEW}: an entry of it is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* command : {"check", "update"}) {
            SCOPED_TRACE(command);
            // Built anew for each command, because update changes the translation that check's
            // findings depend on.
            Scene scene({});
            c.setup(scene);
            const std::string keys = ReadBytes(scene.dir.File("keys"));
            const CliRun run = RunGlossatorCli(scene.Args({command, "{REF}", "{CUSTOM}"}));
            EXPECT_EQ(run.exitCode, std::string(command) == "check" ? 3 : 0);
            std::string problem = c.problem;
            // 8 is the length of "{REVIEW}". Every problem text must contain it, since find's
            // result is used unchecked.
            problem.replace(problem.find("{REVIEW}"), 8, scene.review);
            // The whole of stderr: one notice, with no second line and no piece of the content.
            EXPECT_EQ(run.err, "glossator-cli: " + problem + "\n");
            EXPECT_EQ(run.out.find("AAAAC3"), std::string::npos);
            // Next's finding shows: what the link leads to was not taken for accepted.
            if (std::string(command) == "check") {
                EXPECT_NE(run.out.find("Next: accelerator: "), std::string::npos) << run.out;
            }
            // Only the first case writes this file. There it shows that update did not write
            // through the link either.
            EXPECT_EQ(ReadBytes(scene.dir.File("keys")), keys);
        }
    }
}

// Three versions: the reference the translation was made from, the new one
// and the translation. Welcome's text changed, ButtonOld was renamed
// ButtonBrowse, Finish is added, Obsolete removed, Quit's text changed in
// letter case only and exitSetup's key in letter case only.
const std::string kOldRef = "[Messages]\r\nWelcome=Welcome\r\nButtonOld=Browse...\r\nObsolete=Old text\r\n"
                            "Quit=quit setup\r\nexitSetup=Exit Setup?\r\nCancel=Cancel\r\n";
// Compared with kTranslation, ButtonBrowse and Finish are new here, and the other four are found,
// ExitSetup in spite of its other first letter.
const std::string kNewRef = "[Messages]\r\nWelcome=Welcome to Setup\r\nButtonBrowse=Browse...\r\nFinish=Finish\r\n"
                            "Quit=Quit Setup\r\nExitSetup=Exit Setup?\r\nCancel=Cancel\r\n";
// Still has the keys of kOldRef. ButtonOld and Obsolete are not in kNewRef and count as deleted.
const std::string kTranslation = "[Messages]\r\nWelcome=Benvenuto\r\nButtonOld=Sfoglia...\r\nObsolete=Testo vecchio\r\n"
                                 "Quit=Esci dall'installazione\r\nexitSetup=Uscire?\r\nCancel=Annulla\r\n";
// Must stay below the strings it is made from: variables at namespace scope are initialised in the
// order of their definitions, so further up it would copy strings not yet built.
const Files kVersions = Files().Ref("english.isl", kNewRef).Custom(kTranslation).Previous(kOldRef);

// Left without the closing brace, so that a test can end the row plainly with "}\n" or add the
// members of a change first.
const std::string kQuitRow =
    R"({"key":"Quit","status":"done","reference":"Quit Setup","translation":"Esci dall'installazione")";
const std::string kWelcomeRow =
    R"({"key":"Welcome","status":"done","reference":"Welcome to Setup","translation":"Benvenuto")";
// The change adds two members at the end of the row and leaves the status at done: a changed
// reference text does not turn the message back into new.
const std::string kQuitChanged = kQuitRow + R"(,"changed":true,"previous":"quit setup"})" + "\n";
const std::string kWelcomeChanged = kWelcomeRow + R"(,"changed":true,"previous":"Welcome"})" + "\n";

struct OutputCase {
    const char* name;
    Files files;
    std::vector<std::string> args;
    // The complete stdout, compared byte for byte.
    std::string out;
};

// For runs that succeed quietly: status 0 and nothing on stderr. Each case gets its own scene, so
// one that runs update may stand between others.
void RunOutputCases(const std::vector<OutputCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.files);
        const CliRun run = RunGlossatorCli(scene.Args(c.args));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CliPrevious, ListMarksTheChangedMessagesOnly)
{
    Files reviewedQuit = kVersions;
    // The hash is of the new text, "Quit Setup". With the old one, "quit setup", the change would
    // still be listed.
    reviewedQuit.review = ReviewFile(Reviewed("Quit", "Quit Setup"));
    Files newQuit = kVersions;
    // Without a line for Quit, that message is new. Its reference text did change, but there is no
    // translation that could be out of date, so only Welcome is listed.
    newQuit.custom = "[Messages]\r\nWelcome=Benvenuto\r\n";
    // Rows are sorted by key, so Quit precedes Welcome. ExitSetup carries no change, since its key
    // differs in letter case only and the text is the same, while a difference in the letter case
    // of a text, as in Quit, does count.
    RunOutputCases({
        {"changed: text changes, letter case of a text too",
         kVersions,
         {"list", "--previous", "{OLD}", "--status", "changed", "{REF}", "{CUSTOM}"},
         kQuitChanged + kWelcomeChanged},
        {"every row: only the changed ones carry the change",
         kVersions,
         {"list", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         R"({"key":"ButtonBrowse","status":"new","reference":"Browse...","translation":"Browse..."})"
         "\n"
         R"({"key":"Cancel","status":"done","reference":"Cancel","translation":"Annulla"})"
         "\n"
         R"({"key":"ExitSetup","status":"done","reference":"Exit Setup?","translation":"Uscire?"})"
         "\n"
         R"({"key":"Finish","status":"new","reference":"Finish","translation":"Finish"})"
         "\n" +
             kQuitChanged + kWelcomeChanged},
        {"a reviewed change is no longer listed",
         reviewedQuit,
         {"list", "--previous", "{OLD}", "--status", "changed", "{REF}", "{CUSTOM}"},
         kWelcomeChanged},
        {"nor does it carry the change",
         reviewedQuit,
         {"list", "--previous", "{OLD}", "--status", "done", "{REF}", "{CUSTOM}"},
         R"({"key":"Cancel","status":"done","reference":"Cancel","translation":"Annulla"})"
         "\n"
         R"({"key":"ExitSetup","status":"done","reference":"Exit Setup?","translation":"Uscire?"})"
         "\n" +
             kQuitRow + "}\n" + kWelcomeChanged},
        {"a new message has no change to review",
         newQuit,
         {"list", "--previous", "{OLD}", "--status", "changed", "{REF}", "{CUSTOM}"},
         kWelcomeChanged},
    });
}

// The `stats` lines of kVersions, warnings and then what --previous adds.
std::string VersionStats(const std::string& tail)
{
    // Six messages in kNewRef: four found and done, two new, which are also the two inserted, and
    // two deleted from the translation. None is left equal to the reference.
    return StatsLines(6, 2, 2, 2, 4, 0, "", "", "", "UTF-8") + tail;
}

// changed counts Welcome and Quit; previous-only counts ButtonOld and Obsolete. exitSetup is not
// among the latter, because keys are matched without regard to letter case.
TEST(CliPrevious, StatsCountChangedAndPreviousOnlyKeys)
{
    Files reviewedQuit = kVersions;
    reviewedQuit.review = ReviewFile(Reviewed("Quit", "Quit Setup"));
    // Reviewing Quit lowers changed to 1 and leaves previous-only at 2, as the marks concern texts
    // and not keys. In JSON the second count is named previousOnly, and both come after warnings.
    RunOutputCases({
        {"without --previous as before", kVersions, {"stats", "{REF}", "{CUSTOM}"}, VersionStats("")},
        {"with --previous",
         kVersions,
         {"stats", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         VersionStats("changed: 2\nprevious-only: 2\n")},
        {"a reviewed change is not counted",
         reviewedQuit,
         {"stats", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         VersionStats("changed: 1\nprevious-only: 2\n")},
        {"the previous reference is the reference itself",
         Files().Ref("english.isl", kNewRef).Custom(kTranslation).Previous(kNewRef),
         {"stats", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         VersionStats("changed: 0\nprevious-only: 0\n")},
        {"json",
         kVersions,
         {"stats", "--json", "--previous={OLD}", "{REF}", "{CUSTOM}"},
         R"({"total":6,"deleted":2,"inserted":2,"new":2,"done":4,"todo":0,"modified":0,"language":"",)"
         R"("languageName":"","charset":"","encoding":"UTF-8","warnings":0,"changed":2,"previousOnly":2})"
         "\n"},
        {"update prints the same lines",
         kVersions,
         {"update", "--previous", "{OLD}", "{REF}", "{CUSTOM}"},
         VersionStats("changed: 2\nprevious-only: 2\n")},
    });
}

TEST(CliPrevious, ListsTheKeysOnlyThePreviousReferenceHas)
{
    // These rows have no status, reference or translation, only the key and its old text.
    // ButtonOld is listed although ButtonBrowse has the same text: a renamed key is not paired up.
    RunOutputCases({
        {"renamed and removed keys, with their old texts",
         kVersions,
         {"list", "--previous", "{OLD}", "--status", "previous-only", "{REF}", "{CUSTOM}"},
         R"({"key":"ButtonOld","previous":"Browse..."})"
         "\n"
         R"({"key":"Obsolete","previous":"Old text"})"
         "\n"},
    });
    Scene scene(kVersions);
    const CliRun run = RunGlossatorCli(scene.Args({"list", "--status", "previous-only", "{REF}", "{CUSTOM}"}));
    EXPECT_EQ(run.exitCode, 2);
    // Searched for and not compared whole.
    EXPECT_NE(run.err.find("needs --previous"), std::string::npos);
}

// The count is of messages with an unaccepted finding, the same set that list --status warnings
// prints.
TEST(CliWarnings, StatsAndListCountMessagesWithFindingsNotAccepted)
{
    const std::string nextAccepted = Accepted("Next", "accelerator", AcceptedHash("&Next", "&Avanti &Oltre"));
    const std::string errRow =
        R"({"key":"Err","status":"done","reference":"Cannot open %1","translation":"Impossibile aprire"})"
        "\n";
    const std::string nextRow = R"({"key":"Next","status":"done","reference":"&Next","translation":"&Avanti &Oltre"})"
                                "\n";
    const std::string welcomeRow =
        R"({"key":"Welcome","status":"done","reference":"Welcome to [name]","translation":"Benvenuti in [nome]"})"
        "\n";
    // kBroken has three such messages, and accepting Next's leaves two. In the file's case the
    // three stay, and its two findings on the file add one together, which makes 4 and not 5.
    // LanguageID is counted as a message there, hence the total of 6.
    RunOutputCases({
        {"stats", {}, {"stats", "{REF}", "{CUSTOM}"}, StatsLines(5, 0, 1, 1, 4, 0, "", "", "", "UTF-8", 3)},
        {"an accepted finding is not counted",
         Files().Review(ReviewFile(nextAccepted)),
         {"stats", "{REF}", "{CUSTOM}"},
         StatsLines(5, 0, 1, 1, 4, 0, "", "", "", "UTF-8", 2)},
        // Two findings on the file: LanguageID, and no code page for the accented ANSI text.
        {"the file's findings count once",
         Files()
             .Ref("english.isl", "[LangOptions]\r\nLanguageID=$0409\r\n" + kRef)
             .Custom("[LangOptions]\r\nLanguageID=0410\r\n" + kBroken + "Finish=Termin\xE9\r\n"),
         {"stats", "{REF}", "{CUSTOM}"},
         StatsLines(6, 0, 0, 0, 6, 0, "", "", "", "Windows-1252", 4)},
        {"list --status warnings",
         {},
         {"list", "--status", "warnings", "{REF}", "{CUSTOM}"},
         errRow + nextRow + welcomeRow},
        {"without the accepted one",
         Files().Review(ReviewFile(nextAccepted)),
         {"list", "--status=warnings", "{REF}", "{CUSTOM}"},
         errRow + welcomeRow},
    });
}

TEST(CliReviewFile, UpdateLeavesItAlone)
{
    // One entry of each sort, so that losing or rewriting either would show in the byte
    // comparison.
    const std::string review = ReviewFile(Accepted("Next", "accelerator", AcceptedHash("&Next", "&Avanti &Oltre")) +
                                          "," + Reviewed("Welcome", "Welcome to [name]"));
    Scene scene(Files().Previous(kPreviousRef).Review(review));
    const std::string out = scene.dir.File("out.isl");
    // Runs first, with --output, so that CUSTOM still has its first content when the second run
    // writes over it.
    CliRun run =
        RunGlossatorCli(scene.Args({"update", "--quiet", "--previous", "{OLD}", "--output", out, "{REF}", "{CUSTOM}"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(out + ".glossator.json")) << "no review file beside --output";
    run = RunGlossatorCli(scene.Args({"update", "--quiet", "--previous", "{OLD}", "{REF}", "{CUSTOM}"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Compared as bytes: the same entries in another layout would fail as well.
    EXPECT_EQ(ReadBytes(scene.review), review);

    // Nor does it make one where none was, even with findings to accept.
    Scene fresh({});
    // The result is not looked at; only the file that might appear beside CUSTOM matters.
    RunGlossatorCli(fresh.Args({"update", "{REF}", "{CUSTOM}"}));
    EXPECT_FALSE(std::filesystem::exists(fresh.review));
}

}  // namespace
}  // namespace glossator::testing
