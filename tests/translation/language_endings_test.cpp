#include "translation/end_punctuation.h"
#include "translation/message_checks.h"
#include "translation/text_language.h"

#include <gtest/gtest.h>

#include "merge_fixture.h"
#include "translation/finding_text.h"

namespace glossator {
namespace {

using testing::MergeFixture;

constexpr CheckMask kEnd = CheckBit(CheckId::EndPunctuation);

// The end punctuation a language allows beside the reference's, and what it
// still reports. Texts: Japanese ファイル, Chinese 文件, Thai การติด, Armenian Շար.
TEST(LanguageEndings, EachLanguageAllowsItsOwnEndsAndNoMore)
{
    const std::string kJa = "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB";
    const std::string kZh = "\xE6\x96\x87\xE4\xBB\xB6";
    const std::string kTh = "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3\xE0\xB8\x95\xE0\xB8\xB4\xE0\xB8\x94";
    const std::string kHy = "\xD5\x87\xD5\xA1\xD6\x80";
    const std::string kIdeographicStop = "\xE3\x80\x82";
    const std::string kFullWidthStop = "\xEF\xBC\x8E";
    const std::string kArmenianStop = "\xD6\x89";
    const std::string kUr = "\xD8\xAE\xD8\xB1\xD8\xA7\xD8\xA8";  // خراب
    const std::string kUrduStop = "\xDB\x94";
    const std::string kHi = "\xE0\xA4\xAB\xE0\xA4\xBE\xE0\xA4\x87\xE0\xA4\xB2";  // फाइल
    const std::string kDanda = "\xE0\xA5\xA4";
    struct Case {
        EndingRules rules;
        std::string reference;
        std::string translation;
        CheckMask expected;
    };
    const Case cases[] = {
        // Japanese and Chinese add their own full stop, and put a question as a request.
        {EndingRules::OwnFullStop, "Open file", kJa + kIdeographicStop, 0},
        {EndingRules::OwnFullStop, "Open file", kZh + kFullWidthStop, 0},
        {EndingRules::OwnFullStop, "Which components should be installed?", kJa + kIdeographicStop, 0},
        {EndingRules::OwnFullStop, "Open file", kJa + ".", kEnd},  // an ASCII period is no own full stop
        {EndingRules::OwnFullStop, "Name:", kJa + kIdeographicStop, kEnd},
        {EndingRules::OwnFullStop, "Done.", kJa, kEnd},
        {EndingRules::Plain, "Open file", kJa + kIdeographicStop, kEnd},
        // Thai and Lao leave out the final period and question mark, whatever ends the text.
        {EndingRules::NoFinalStop, "At least [mb] MB of free disk space is required.", kTh + " [mb] MB", 0},
        {EndingRules::NoFinalStop, "Where should %1 be installed?", kTh + " %1", 0},
        {EndingRules::NoFinalStop, "Name:", kTh + " OK", kEnd},
        {EndingRules::NoFinalStop, "Open file", kTh + ".", kEnd},
        {EndingRules::Plain, "Setup needs %1.", kTh + " %1", kEnd},
        // Armenian: its own full stop as needed, the mijaket and the but for a colon.
        {EndingRules::Armenian, "The archive is corrupted", kHy + kArmenianStop, 0},
        {EndingRules::Armenian, "Startup:", kHy + ".", 0},
        {EndingRules::Armenian, "File name:", kHy + "\xD5\x9D", 0},
        {EndingRules::Armenian, "Where?", "\xD5\x88\xD6\x80\xD5\xBF\xD5\xA5\xD5\x9E\xD5\xB2 " + kHy + ".", 0},
        {EndingRules::Armenian, "Additional shortcuts:", kHy, kEnd},
        {EndingRules::Armenian, "Done.", kHy + ":", kEnd},
        {EndingRules::Plain, "Startup:", kHy + ".", kEnd},
        // Urdu, Hindi and the like add their script's full stop where the reference has none, and no more.
        {EndingRules::ScriptFullStop, "Download failed: %1 %2", kUr + " %1 %2" + kUrduStop, 0},
        {EndingRules::ScriptFullStop, "Cannot uninstall", kHi + kDanda, 0},
        {EndingRules::ScriptFullStop, "Cannot uninstall", kUr + ".", kEnd},
        {EndingRules::ScriptFullStop, "Remove shared file?", kUr + kUrduStop, kEnd},
        {EndingRules::ScriptFullStop, "Open file", kJa + kIdeographicStop, kEnd},
        {EndingRules::Plain, "Cannot uninstall", kUr + kUrduStop, kEnd},
        // A reference without text asks for no ending, nor blanks, under any rules.
        {EndingRules::Plain, "", "Nota del traduttore.", 0},
        {EndingRules::Plain, "  ", " Nota. ", 0},
        // An access key written after the text, as CJK and Indic translations do.
        {EndingRules::Plain, "&About Setup...", "\xE0\xA6\xB8...(&A)", 0},
        {EndingRules::Plain, "&About Setup...", "\xE0\xA6\xB8(&A)", kEnd},
        {EndingRules::OwnFullStop, "", kJa + kIdeographicStop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.reference + "' / '" + c.translation + "' rules " + std::to_string(int(c.rules)));
        EXPECT_EQ(CheckMessage(fkIsl, c.reference, c.translation, c.rules), c.expected);
        CheckMask described = 0;
        for (const Finding& f : DescribeMessageFindings(fkIsl, c.reference, c.translation, c.rules))
            described = static_cast<CheckMask>(described | CheckBit(f.check));
        EXPECT_EQ(described, c.expected);
    }
}

TEST(LanguageEndings, TheFileSaysWhichLanguageItIs)
{
    struct Case {
        const char* name;
        LanguageFacts facts;
        EndingRules expected;
    };
    const Case cases[] = {
        {"Japanese id", {"$0411", "932", "", ""}, EndingRules::OwnFullStop},
        {"Chinese id, Hong Kong", {"$0C04", "", "", ""}, EndingRules::OwnFullStop},
        {"Thai id", {"$041E", "874", "", ""}, EndingRules::NoFinalStop},
        {"Lao id", {"$0454", "0", "", ""}, EndingRules::NoFinalStop},
        {"Armenian id", {"$042B", "0", "", ""}, EndingRules::Armenian},
        {"an id tells before the page", {"$0409", "932", "Japanese", ""}, EndingRules::Plain},
        {"code page alone", {"", "874", "", ""}, EndingRules::NoFinalStop},
        {"Traditional Chinese page", {"0", "950", "", ""}, EndingRules::OwnFullStop},
        {"name written in <XXXX>", {"", "0", "<65E5><672C><8A9E>", ""}, EndingRules::OwnFullStop},
        {"name as written", {"", "", "\xE0\xBA\xA5\xE0\xBA\xB2\xE0\xBA\xA7", ""}, EndingRules::NoFinalStop},
        {"English name", {"", "", "Thai", ""}, EndingRules::NoFinalStop},
        {"a word that holds lao", {"", "", "Tlaola", ""}, EndingRules::Plain},
        {".lng code", {"", "", "", "zh-TW"}, EndingRules::OwnFullStop},
        {".lng code, Armenian", {"", "", "", "hy"}, EndingRules::Armenian},
        {"Urdu id", {"$0420", "0", "Urdu", ""}, EndingRules::ScriptFullStop},
        {"Hindi name", {"", "", "Hindi", ""}, EndingRules::ScriptFullStop},
        {".lng code, Urdu", {"", "", "", "ur-PK"}, EndingRules::ScriptFullStop},
        {"nothing said", {"", "", "", ""}, EndingRules::Plain},
        {"another language", {"$0407", "1252", "Deutsch", "de"}, EndingRules::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EndingRulesOf(c.facts), c.expected);
    }
}

// The merge reads the language from the translation's [LangOptions], not
// from the reference's, and an edit of it judges the ends again.
TEST(LanguageEndings, AMergedFileIsCheckedUnderItsOwnLanguage)
{
    const std::string reference = "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n"
                                  "LanguageCodePage=0\r\n[Messages]\r\nA=Setup needs %1.\r\nB=Name:\r\n";
    MergeFixture f(fkIsl, idAlpha, reference);
    f.Merge("[LangOptions]\r\nLanguageName=<0E44><0E17><0E22>\r\nLanguageID=$041E\r\n[Messages]\r\n"
            "A=\xE0\xB8\x81\xE0\xB8\xB2 %1\r\nB=\xE0\xB8\x81\xE0\xB8\xB2 OK\r\n");
    const int a = f.t.PositionOfKey("A", std::nullopt);
    const int b = f.t.PositionOfKey("B", std::nullopt);
    EXPECT_EQ(f.t.Marks(a), 0);
    EXPECT_EQ(f.t.Marks(b), kEnd);  // a colon is no final stop
    EXPECT_EQ(f.t.WarningCount(), 1);
    f.t.Edit(TranslationEdit::MessageText(f.t.PositionOfKey("LanguageID", std::nullopt), "$0407"));
    f.t.Edit(TranslationEdit::MessageText(f.t.PositionOfKey("LanguageName", std::nullopt), "Deutsch"));
    EXPECT_EQ(f.t.Marks(a), kEnd);
    EXPECT_EQ(f.t.WarningCount(), 2);
    f.t.Undo();
    f.t.Undo();
    EXPECT_EQ(f.t.Marks(a), 0);
    EXPECT_EQ(f.t.WarningCount(), 1);
}

// An edit of a .lng header field the language is read from judges every
// message's ends again, and so do its undo and redo; the views hear of all marks.
TEST(LanguageEndings, AnEditOfTheLanguageHeaderJudgesTheEndsAgain)
{
    struct Recorder : TranslationListener {
        int allMarks = 0;
        int counters = 0;
        void MarksChanged(const std::vector<int>& positions) override { allMarks += positions.empty(); }
        void CountersChanged() override { ++counters; }
    };
    // Japanese ファイル with its own full stop, where the reference has none.
    const std::string kJapanese = "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x80\x82";
    struct Case {
        const char* name;
        THeaderField field;
        std::string value;
        bool allowed;  // the full stop, under the edited header
    };
    const Case cases[] = {
        {"language code", THeaderField::LanguageCode, "ja", true},
        {"language name", THeaderField::LanguageName, "Japanese", true},
        {"another language", THeaderField::LanguageCode, "de", false},
        {"charset", THeaderField::Charset, "utf-8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeFixture f(fkLng, idNumeric, "Language=\"en\"\r\nLanguageName=\"English\"\r\n1=\"Open file\"\r\n2=\"Name\"\r\n");
        f.Merge("Language=\"it\"\r\nLanguageName=\"Italiano\"\r\n1=\"" + kJapanese + "\"\r\n2=\"Nome\"\r\n");
        const int one = f.t.PositionOfKey("1", std::nullopt);
        ASSERT_EQ(f.t.Marks(one), kEnd);
        Recorder recorder;
        f.t.AddListener(&recorder);
        const CheckMask after = c.allowed ? 0 : kEnd;
        f.t.Edit(TranslationEdit::HeaderField(c.field, c.value));
        EXPECT_EQ(f.t.Marks(one), after);
        EXPECT_EQ(f.t.WarningCount(), c.allowed ? 0 : 1);
        f.t.Undo();
        EXPECT_EQ(f.t.Marks(one), kEnd);
        EXPECT_EQ(f.t.WarningCount(), 1);
        f.t.Redo();
        EXPECT_EQ(f.t.Marks(one), after);
        // Each of the three, and only those that changed the rules, told the views.
        EXPECT_EQ(recorder.allMarks, c.allowed ? 3 : 0);
        EXPECT_GE(recorder.counters, c.allowed ? 3 : 0);
        f.t.RemoveListener(&recorder);
    }
}

// A LanguageCodePage only the reference has is missing from the translation, not 0.
TEST(LanguageEndings, ACodePageOnlyTheReferenceHasIsMissing)
{
    MergeFixture f(fkIsl, idAlpha, "[LangOptions]\r\nLanguageID=$0409\r\nLanguageCodePage=0\r\n[Messages]\r\nA=Cafe\r\n");
    f.Merge("[LangOptions]\r\nLanguageID=$040C\r\n[Messages]\r\nA=Caf\xE9\r\n");  // cp1252 bytes
    ASSERT_EQ(f.t.FileFindings().size(), 1u);
    EXPECT_EQ(FindingText(f.t.FileFindings()[0]), "LanguageCodePage is missing in a file of characters beyond ASCII");
}

}  // namespace
}  // namespace glossator
