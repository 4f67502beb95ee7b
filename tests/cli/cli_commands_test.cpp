// stats, list and update on small files, through the built program.
#include <gtest/gtest.h>

#include <optional>

#include "cli_fixtures.h"
#include "cli_runner.h"
#include "test_support.h"

namespace glossator::testing {
namespace {

// A reference and a custom file (nullopt: the custom file does not exist)
// in a fresh folder; {REF} and {CUSTOM} in args stand for their paths.
struct FilePair {
    // Both names are given in full, extension included, as some cases test the name itself: upper
    // case, a leading dash or a kind that --kind overrides.
    std::string refName;
    std::string refContent;
    std::string customName;
    std::optional<std::string> customContent;
};

// Writes one pair and keeps its paths. Cases that update a file each build their own, as the
// translation is overwritten.
struct Workspace {
    explicit Workspace(const FilePair& files)
    {
        ref = dir.Write(files.refName, files.refContent);
        // Set whether or not the file is written. For a new translation the program gets the path
        // of a file that does not exist yet.
        custom = dir.File(files.customName);
        if (files.customContent)
            dir.Write(files.customName, *files.customContent);
    }
    // Replaces an argument only if it is the placeholder and nothing else; inside a longer
    // argument it would stay as text.
    std::vector<std::string> Args(const std::vector<std::string>& pattern) const
    {
        std::vector<std::string> args;
        for (const auto& a : pattern)
            args.push_back(a == "{REF}" ? ref : a == "{CUSTOM}" ? custom : a);
        return args;
    }
    TempDir dir;
    std::string ref;
    std::string custom;
};

const FilePair kLng{"ref.lng", kRefLng, "custom.lng", kCustomLng};
const FilePair kIsl{"ref.isl", kRefIsl, "custom.isl", kCustomIsl};
const FilePair kTxt{"ref.txt", kRefTxt, "custom.txt", kCustomTxt};

struct CommandCase {
    const char* name;
    FilePair files;
    std::vector<std::string> args;
    // The complete stdout, compared byte for byte.
    std::string out;
};

// For runs that succeed without a notice: any text on stderr fails the case.
void RunCases(const std::vector<CommandCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w(c.files);
        // The folder is passed along for the case that names "-ref.lng" and "-custom.lng" without
        // a path, which have to be found there.
        const CliRun run = RunGlossatorCli(w.Args(c.args), "", w.dir.path());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

// ASCII text as a file in UTF-16 little-endian, as Windows Notepad saves "Unicode".
std::string Utf16Le(std::string_view ascii)
{
    // The byte order mark, by which a reader can tell the encoding and its byte order.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii)
        bytes.append({c, '\0'});
    return bytes;
}

TEST(CliStats, CountsAndHeaderFieldsPerKindAndOption)
{
    // "Close " against "Chiudi": blanks at the end differ.
    const std::string lngStats = StatsLines(4, 1, 1, 1, 2, 1, "it", "Italiano", "utf-8", "UTF-8", 1);
    // One of the two lines is taken for key 9, and the other counts as deleted unless --check-dup
    // is given. Both lack the blank at the end of "Close ", so the warning stays at 1 either way.
    const std::string repeat = "9=\"A\"\r\n9=\"B\"\r\n";
    const std::string cafeUtf8 = "25=\"Caf\xC3\xA9\"\r\n";
    // The .txt pair shows what --keys decides: numeric finds 1, 20 and 300, while the default,
    // alpha, finds only the key "name". In the code page case LanguageCodePage has no counterpart
    // in the reference and is therefore the one deleted.
    RunCases({
        {"lng with header and UTF-8", kLng, {"stats", "{REF}", "{CUSTOM}"}, lngStats},
        {"new translation takes the reference's header", {"ref.lng", kRefLng, "new.lng", std::nullopt},
         {"stats", "{REF}", "{CUSTOM}"}, StatsLines(4, 0, 0, 4, 0, 0, "en", "English", "utf-8")},
        {"repeated key counted as deleted", {"ref.lng", kRefLng, "c.lng", repeat},
         {"stats", "{REF}", "{CUSTOM}"}, StatsLines(4, 1, 3, 3, 1, 0, "", "", "", "", 1)},
        {"--check-dup skips it, also after the files", {"ref.lng", kRefLng, "c.lng", repeat},
         {"stats", "{REF}", "{CUSTOM}", "--check-dup"}, StatsLines(4, 0, 3, 3, 1, 0, "", "", "", "", 1)},
        {"--charset utf-8 decodes a file without header", {"ref.lng", kRefLng, "c.lng", cafeUtf8},
         {"stats", "--charset=UTF-8", "{REF}", "{CUSTOM}"}, StatsLines(4, 0, 3, 3, 0, 1, "", "", "utf-8")},
        {"without --charset UTF-8 bytes make the file UTF-8", {"ref.lng", kRefLng, "c.lng", cafeUtf8},
         {"stats", "{REF}", "{CUSTOM}"}, StatsLines(4, 0, 3, 3, 0, 1, "", "", "utf-8")},
        {"--charset names the encoding of an ANSI file", {"ref.lng", kRefLng, "c.lng", "25=\"Caf\xE9\"\r\n"},
         {"stats", "--charset", "iso-8859-1", "{REF}", "{CUSTOM}"},
         StatsLines(4, 0, 3, 3, 0, 1, "", "", "iso-8859-1")},
        {"isl of ASCII only is written in UTF-8", kIsl, {"stats", "{REF}", "{CUSTOM}"},
         StatsLines(5, 1, 3, 3, 1, 1, "", "", "", "UTF-8")},
        {"isl in the code page it names", {"ref.isl", kRefIsl, "c.isl", "LanguageCodePage=1251\r\nWelcome=\xC4\xEE\r\n"},
         {"stats", "{REF}", "{CUSTOM}"}, StatsLines(5, 1, 4, 4, 1, 0, "", "", "", "Windows-1251", 1)},
        {"isl in UTF-16", {"ref.isl", kRefIsl, "c.isl", Utf16Le("[Messages]\r\nWelcome=Benvenuto\r\n")},
         {"stats", "{REF}", "{CUSTOM}"}, StatsLines(5, 0, 4, 4, 1, 0, "", "", "", "UTF-16 LE")},
        {"any with numeric keys", kTxt, {"stats", "--keys", "numeric", "{REF}", "{CUSTOM}"},
         StatsLines(3, 1, 1, 1, 1, 1, "", "", "", "UTF-8")},
        {"any with alpha keys by default", kTxt, {"stats", "{REF}", "{CUSTOM}"},
         StatsLines(1, 0, 1, 1, 0, 0, "", "", "", "UTF-8")},
        {"--kind lng on a .txt file", {"ref.txt", kRefLng, "custom.txt", kCustomLng},
         {"stats", "--kind", "lng", "{REF}", "{CUSTOM}"}, lngStats},
        {"--keys is ignored for lng", kLng, {"stats", "--keys", "alpha", "{REF}", "{CUSTOM}"}, lngStats},
        {"upper-case extension", {"REF.LNG", kRefLng, "CUSTOM.LNG", kCustomLng},
         {"stats", "{REF}", "{CUSTOM}"}, lngStats},
        {"'--' before a file name starting with a dash", {"-ref.lng", kRefLng, "-custom.lng", kCustomLng},
         {"stats", "--", "-ref.lng", "-custom.lng"}, lngStats},
    });
}

TEST(CliStats, JsonObject)
{
    // The value is fran"çais, with a quote inside that JSON has to escape; it is expected back
    // with a capital F. The a is written \x61 because a plain one after \xA7 would be read as a
    // further hex digit.
    const std::string nameWithQuote = "Charset=\"utf-8\"\r\nLanguageName=\"fran\"\xC3\xA7\x61is\"\r\n";
    // The second file has header fields only, so all four messages are new, and the fields
    // themselves are not counted as deleted.
    RunCases({
        {"counts and fields in order", kLng, {"stats", "--json", "{REF}", "{CUSTOM}"},
         R"({"total":4,"deleted":1,"inserted":1,"new":1,"done":2,"todo":1,"modified":0,)"
         R"("language":"it","languageName":"Italiano","charset":"utf-8","encoding":"UTF-8","warnings":1})"
         "\n"},
        {"escaped header value", {"ref.lng", kRefLng, "c.lng", nameWithQuote}, {"stats", "{REF}", "{CUSTOM}", "--json"},
         R"({"total":4,"deleted":0,"inserted":4,"new":4,"done":0,"todo":0,"modified":0,)"
         "\"language\":\"\",\"languageName\":\"Fran\\\"\xC3\xA7\x61is\",\"charset\":\"utf-8\",\"encoding\":\"UTF-8\",\"warnings\":0}\n"},
    });
}

TEST(CliList, RowsInGridOrderUnderEachFilter)
{
    // Key 3 has no line in the translation, so the row is new and shows the reference text in both
    // places.
    const std::string k3 = R"({"key":"  3","status":"new","reference":"Quit","translation":"Quit"})"
                           "\n";
    // The keys are padded to the width of the longest, 100, so the numeric order 3, 9, 25, 100 is
    // also the order of the strings.
    const std::string k9 = R"({"key":"  9","status":"done","reference":"Close ","translation":"Chiudi"})"
                           "\n";
    const std::string k25 = "{\"key\":\" 25\",\"status\":\"done\",\"reference\":\"Caf\xC3\xA9\",\"translation\":"
                            "\"Caff\xC3\xA8\"}\n";
    const std::string k100 = R"({"key":"100","status":"todo","reference":"Open","translation":"Open"})"
                             "\n";
    RunCases({
        {"default is all", kLng, {"list", "{REF}", "{CUSTOM}"}, k3 + k9 + k25 + k100},
        {"all", kLng, {"list", "--status", "all", "{REF}", "{CUSTOM}"}, k3 + k9 + k25 + k100},
        {"new", kLng, {"list", "--status", "new", "{REF}", "{CUSTOM}"}, k3},
        {"done", kLng, {"list", "--status=done", "{REF}", "{CUSTOM}"}, k9 + k25},
        {"todo", kLng, {"list", "{REF}", "{CUSTOM}", "--status", "todo"}, k100},
        {"modified is never given", kLng, {"list", "--status", "modified", "{REF}", "{CUSTOM}"}, ""},
        {"new translation: every message new with its reference text",
         {"ref.lng", kRefLng, "new.lng", std::nullopt}, {"list", "--status", "new", "{REF}", "{CUSTOM}"},
         k3 + R"({"key":"  9","status":"new","reference":"Close ","translation":"Close "})"
              "\n"
              "{\"key\":\" 25\",\"status\":\"new\",\"reference\":\"Caf\xC3\xA9\",\"translation\":\"Caf\xC3\xA9\"}\n"
              R"({"key":"100","status":"new","reference":"Open","translation":"Open"})"
              "\n"},
    });
}

TEST(CliList, AnsiKeysAndEscapedTexts)
{
    // exitSetup stands between Café and Path, so the order of the keys ignores letter case; by
    // byte value a small e would come last. The backslashes inside the raw strings belong to the
    // JSON, which writes the tab as \t and the single backslash of the path as two.
    RunCases({
        {"isl: reference keys in key order, decoded", kIsl, {"list", "{REF}", "{CUSTOM}"},
         R"({"key":"ButtonNext","status":"new","reference":"&Next >","translation":"&Next >"})"
         "\n"
         "{\"key\":\"Caf\xC3\xA9\",\"status\":\"new\",\"reference\":\"Caf\xC3\xA9 cr\xC3\xA8me\","
         "\"translation\":\"Caf\xC3\xA9 cr\xC3\xA8me\"}\n"
         R"({"key":"exitSetup","status":"todo","reference":"Exit Setup?","translation":"Exit Setup?"})"
         "\n"
         R"({"key":"Path","status":"new","reference":"say \"hi\"\tC:\\dir","translation":"say \"hi\"\tC:\\dir"})"
         "\n"
         R"({"key":"Welcome","status":"done","reference":"Welcome","translation":"Benvenuto"})"
         "\n"},
        {"any numeric: right-aligned keys", kTxt, {"list", "--kind=any", "--keys=numeric", "{REF}", "{CUSTOM}"},
         R"({"key":"  1","status":"todo","reference":"one","translation":"one"})"
         "\n"
         R"({"key":" 20","status":"done","reference":"twenty","translation":"venti"})"
         "\n"
         R"({"key":"300","status":"new","reference":"three hundred","translation":"three hundred"})"
         "\n"},
    });
}

// A program's own .lng files: keys numbered per section, values without quotes.
const std::string kEnglishSections =
    "[General]\r\n001=WebP animated image\r\n002=File exists\r\n[Error]\r\n001=Error\r\n002=Missing files\r\n";
// Line for line the sections and keys of the English file, all translated. That is what lets the
// update test expect this very text as its result.
const std::string kItalianSections =
    "[General]\r\n001=Immagine WebP animata\r\n002=Il file esiste\r\n[Error]\r\n001=Errore\r\n002=File mancanti\r\n";
// Named .lng though the content is not Opera's, so without --kind the program falls back to
// another kind and prints a notice.
const FilePair kSections{"english.lng", kEnglishSections, "italiano.lng", kItalianSections};
// `list` of that pair: each section's message with its own translation.
const std::string kSectionRows =
    R"({"key":"001","section":"General","status":"done","reference":"WebP animated image","translation":"Immagine WebP animata"})"
    "\n"
    R"({"key":"001","section":"Error","status":"done","reference":"Error","translation":"Errore"})"
    "\n"
    R"({"key":"002","section":"General","status":"done","reference":"File exists","translation":"Il file esiste"})"
    "\n"
    R"({"key":"002","section":"Error","status":"done","reference":"Missing files","translation":"File mancanti"})"
    "\n";

// keys is the key type the program settled on. The file named is the reference, not the
// translation.
std::string NotOperaNotice(const std::string& reference, const std::string& keys)
{
    return "glossator-cli: " + reference + " does not look like an Opera language file; read with --kind any --keys " +
           keys + " (--kind lng reads it as one)\n";
}

TEST(CliSections, EachSectionKeepsItsOwnTranslation)
{
    // The kind is given here, so no notice is printed, as RunCases requires.
    RunCases({
        {"list with the kind given", kSections, {"list", "--kind", "any", "--keys", "numeric", "{REF}", "{CUSTOM}"},
         kSectionRows},
        {"stats count four messages", kSections, {"stats", "--kind=any", "--keys=numeric", "{REF}", "{CUSTOM}"},
         StatsLines(4, 0, 0, 0, 4, 0, "", "", "", "UTF-8")},
    });

    // Three sections, a key in two of them; the translation lacks one section's line.
    const std::string reference = "[General]\r\n001=WebP animated image\r\n[Error]\r\n001=Error\r\n002=Disk full\r\n"
                                  "[Help]\r\n003=Press F1\r\n";
    // The sections stand in another order than in the reference, and [Error] has no 001. Only
    // matching by section and key together gets this right.
    const std::string translation = "[General]\r\n001=Immagine WebP animata\r\n[Help]\r\n003=Premi F1\r\n"
                                    "[Error]\r\n002=Disco pieno\r\n";
    // The 001 of [Error] stays new and does not borrow the translation of the one in [General].
    // 002 and 003 each occur in one section, so their rows have no "section" member.
    RunCases({
        {"a missing section's line is new", {"ref.txt", reference, "custom.txt", translation},
         {"list", "--keys", "numeric", "{REF}", "{CUSTOM}"},
         R"({"key":"001","section":"General","status":"done","reference":"WebP animated image","translation":"Immagine WebP animata"})"
         "\n"
         R"({"key":"001","section":"Error","status":"new","reference":"Error","translation":"Error"})"
         "\n"
         R"({"key":"002","status":"done","reference":"Disk full","translation":"Disco pieno"})"
         "\n"
         R"({"key":"003","status":"done","reference":"Press F1","translation":"Premi F1"})"
         "\n"},
    });
}

TEST(CliSections, UpdateWritesEachSectionsTranslationIntoItsSection)
{
    Workspace w(kSections);
    const std::string out = w.dir.File("out.lng");
    // No kind is given, so the notice is expected. --quiet holds back the counts on stdout, not
    // the notice on stderr.
    CliRun run = RunGlossatorCli({"update", "--quiet", "--output", out, w.ref, w.custom});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, NotOperaNotice(w.ref, "numeric"));
    // Every message has a translation, so nothing of the English text may be left. A mix-up of the
    // two 001 or 002 lines would show at once.
    EXPECT_EQ(ReadBytes(out), kItalianSections);

    // Read again: every message comes back to its own section, as done.
    run = RunGlossatorCli({"stats", w.ref, out});
    EXPECT_EQ(run.out, StatsLines(4, 0, 0, 0, 4, 0, "", "", "", "UTF-8"));
}

// The extension alone does not decide: a reference that lacks Opera's form is read as the general
// kind, with the key type taken from its keys unless --keys or --kind says otherwise.
TEST(CliKind, LngThatIsNoOperaFileIsReadAsAnyKind)
{
    struct KindCase {
        const char* name;
        FilePair files;
        std::vector<std::string> args;
        std::string keysInNotice;  // empty: no notice
        std::string out;
    };
    const std::string alphaRef = "[Strings]\r\nOpen=Open file\r\nQuit=Quit\r\n";
    // Quit is left out, so the case also shows a new row under the kind chosen by the program.
    const std::string alphaCustom = "[Strings]\r\nOpen=Apri file\r\n";
    // Its translation is a single line without any header and still read as Opera's, so the header
    // of the reference is enough.
    const std::string operaRef = "; Opera language file version 2.0\r\n[Info]\r\nLanguage=\"en\"\r\n[Translation]\r\n"
                                 "1=\"Open\"\r\n";
    // Under --kind lng the first and last character of a value are dropped as if they were quotes,
    // so "Error" becomes "rro". With --keys numeric on alphabetic keys no message is found, which
    // gives zero counts and status 0, not a failure.
    const KindCase cases[] = {
        {"numeric keys: every character of the values kept", kSections, {"list", "{REF}", "{CUSTOM}"}, "numeric",
         kSectionRows},
        {"alphabetic keys", {"en.lng", alphaRef, "it.lng", alphaCustom}, {"list", "{REF}", "{CUSTOM}"}, "alpha",
         R"({"key":"Open","status":"done","reference":"Open file","translation":"Apri file"})"
         "\n"
         R"({"key":"Quit","status":"new","reference":"Quit","translation":"Quit"})"
         "\n"},
        {"--keys stands", {"en.lng", alphaRef, "it.lng", alphaCustom}, {"stats", "--keys", "numeric", "{REF}", "{CUSTOM}"},
         "numeric", StatsLines(0, 0, 0, 0, 0, 0, "", "", "", "UTF-8")},
        {"--kind lng stands: Opera's rules cut both ends", kSections,
         {"list", "--kind", "lng", "--status", "done", "{REF}", "{CUSTOM}"}, "",
         R"({"key":"001","section":"General","status":"done","reference":"ebP animated imag","translation":"mmagine WebP animat"})"
         "\n"
         R"({"key":"001","section":"Error","status":"done","reference":"rro","translation":"rror"})"
         "\n"
         R"({"key":"002","section":"General","status":"done","reference":"ile exist","translation":"l file esist"})"
         "\n"
         R"({"key":"002","section":"Error","status":"done","reference":"issing file","translation":"ile mancant"})"
         "\n"},
        {"an Opera file with its header is read as one", {"en.lng", operaRef, "it.lng", "1=\"Apri\"\r\n"},
         {"list", "{REF}", "{CUSTOM}"}, "",
         R"({"key":"1","status":"done","reference":"Open","translation":"Apri"})"
         "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w(c.files);
        const CliRun run = RunGlossatorCli(w.Args(c.args));
        EXPECT_EQ(run.exitCode, 0);
        // Compared in full, so a case without a notice fails if one is printed.
        EXPECT_EQ(run.err, c.keysInNotice.empty() ? "" : NotOperaNotice(w.ref, c.keysInNotice));
        EXPECT_EQ(run.out, c.out);
    }
}

struct UpdateCase {
    const char* name;
    FilePair files;
    std::vector<std::string> options;
    // What CUSTOM holds afterwards, byte for byte, with its encoding and line ends.
    std::string written;
};

// The message lines keep the reference's order, 100, 9, 25, 3, not the order of list. The header
// values come from the translation, 9 gets the blank at the end of "Close ", and 3, which had no
// translation, gets the reference text "Quit".
const std::string kWrittenLng =
    "; Reference\r\n[Info]\r\nLanguage=\"it\"\r\nLanguageName=\"Italiano\"\r\nCharset=\"utf-8\"\r\n[Translation]\r\n"
    "100=\"Open\"\r\n9=\"Chiudi \"\r\n25=\"Caff\xC3\xA8\"\r\n3=\"Quit\"\r\n";

// The result has the lines of the reference with the translated texts put in, so a key that only
// the translation has is dropped.
TEST(CliUpdate, WritesTheTranslationOntoTheReference)
{
    // \xE9 followed by a quote is not valid UTF-8, so this can only be read as ANSI. The file must
    // come back with that single byte, not converted.
    const std::string ansiLng = "[Info]\r\nLanguage=\"fr\"\r\n1=\"Caf\xE9\"\r\n";
    // The two .isl cases differ in the translation: ASCII only is written in UTF-8, so the
    // reference's \xE9 becomes \xC3\xA9, while one with \xE0 stays in Windows-1252 and the
    // reference's bytes are kept. In the .txt case "name=skip" is no message under numeric keys,
    // yet its line is copied.
    const UpdateCase cases[] = {
        {"lng: header rewritten, trailing blank kept, UTF-8", kLng, {}, kWrittenLng},
        {"lng new translation gives the reference back", {"ref.lng", kRefLng, "new.lng", std::nullopt}, {}, kRefLng},
        {"ANSI lng new translation gives the reference back", {"ref.lng", ansiLng, "new.lng", std::nullopt}, {},
         ansiLng},
        {"isl of ASCII only: UTF-8, the reference's ANSI lines converted", kIsl, {},
         "[Messages]\r\nWelcome=Benvenuto\r\nexitSetup=Exit Setup?\r\nButtonNext=&Next >\r\n"
         "Caf\xC3\xA9=Caf\xC3\xA9 cr\xC3\xA8me\r\nPath=say \"hi\"\tC:\\dir\r\n; note\r\n"},
        {"isl in Windows-1252 stays so", {"ref.isl", kRefIsl, "c.isl", "Welcome=Bienvenue \xE0 vous\r\n"}, {},
         "[Messages]\r\nWelcome=Bienvenue \xE0 vous\r\nexitSetup=Exit Setup?\r\nButtonNext=&Next >\r\n"
         "Caf\xE9=Caf\xE9 cr\xE8me\r\nPath=say \"hi\"\tC:\\dir\r\n; note\r\n"},
        {"any numeric: LF becomes CR LF", kTxt, {"--keys", "numeric"},
         "1=one\r\n20=venti\r\n300=three hundred\r\nname=skip\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace w(c.files);
        std::vector<std::string> args{"update"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // No --output, so the program writes over CUSTOM, or creates it where the case has none.
        args.insert(args.end(), {w.ref, w.custom});
        const CliRun run = RunGlossatorCli(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadBytes(w.custom), c.written);
        // Without --quiet the counts are printed too; their values are checked in other tests.
        EXPECT_NE(run.out.find("total: "), std::string::npos) << run.out;
    }
}

// Goes through three steps that build on one another: write to another file, merge that file onto
// itself, then count it.
TEST(CliUpdate, OutputFileAndQuiet)
{
    Workspace w(kLng);
    const std::string out = w.dir.File("out.lng");

    CliRun run = RunGlossatorCli({"update", "--output", out, w.ref, w.custom});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, StatsLines(4, 1, 1, 1, 2, 1, "it", "Italiano", "utf-8", "UTF-8", 1));
    EXPECT_EQ(ReadBytes(out), kWrittenLng);
    EXPECT_EQ(ReadBytes(w.custom), kCustomLng) << "--output leaves CUSTOM alone";

    // Merging the written file again: every found message comes back as written.
    run = RunGlossatorCli({"update", "--quiet", "--output=" + out, w.ref, out});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // A second merge changes nothing: the blank added to "Chiudi " is not added again.
    EXPECT_EQ(ReadBytes(out), kWrittenLng);
    EXPECT_EQ(RunGlossatorCli({"stats", w.ref, out}).out, StatsLines(4, 0, 0, 0, 2, 2, "it", "Italiano", "utf-8"));
}

}  // namespace
}  // namespace glossator::testing
