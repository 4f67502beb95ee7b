/*
 * Checks how messages with the same reference text are judged when their translations differ. Most
 * tests build a reference and a translation as file text, merge them through MergeFixture and read
 * the marks from the state, so they cover merging, editing and describing findings together. The
 * last one skips files and fills two message tables directly, then compares ConsistencyGroups with
 * a plain count over the same texts. Behind them is one rule: members outside the single most
 * common translation are marked, and a tie for most common marks the whole group.
 */
#include "translation/consistency_groups.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "merge_fixture.h"
#include "translation/finding_text.h"

namespace glossator {
namespace {

using testing::MergeFixture;

// Marks are a bit mask of several checks. Testing this one bit keeps other findings on the same
// message out of the comparisons.
constexpr CheckMask kInconsistent = CheckBit(CheckId::Inconsistent);

// Gives one line for each pair in the order given, so {"A", "Open"} becomes A=Open after the
// section line. An empty text still gives a line, which is how a case tells a blank translation
// from a missing key.
std::string IslFile(const std::vector<std::pair<std::string, std::string>>& messages)
{
    std::string file = "[Messages]\r\n";
    for (const auto& [key, text] : messages) {
        file += key;
        file += '=';
        file += text;
        file += "\r\n";
    }
    return file;
}

// Goes by key rather than position, so the expected sets do not depend on how the table orders its
// entries. The position is shared by Marks and Entries.
std::set<std::string> MarkedKeys(const TranslationState& t)
{
    std::set<std::string> keys;
    for (int position = 0; position < t.LST_MsgUtente().Count(); ++position)
        if (t.Marks(position) & kInconsistent)
            keys.insert(std::string(t.LST_MsgUtente().Entries()[static_cast<std::size_t>(position)].key));
    return keys;
}

TEST(Inconsistent, MarksTheMembersThatDifferFromTheirGroup)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> reference;
        std::vector<std::pair<std::string, std::string>> custom;
        std::set<std::string> marked;
    };
    // The reference column decides who is in a group, the custom column how the group is judged.
    // With Annulla three times and Cancella once, C alone is marked. With Avanti twice and
    // Seguente twice no translation leads, so all four are. Blanks at the ends and single
    // ampersands do not count as differences, but letter case in the reference separates groups.
    const Case cases[] = {
        {"equal translations", {{"A", "Open"}, {"B", "Open"}}, {{"A", "Apri"}, {"B", "Apri"}}, {}},
        {"two ways, none more common", {{"A", "Open"}, {"B", "Open"}}, {{"A", "Apri"}, {"B", "Aprire"}}, {"A", "B"}},
        {"access keys and end blanks set aside",
         {{"A", "&Open"}, {"B", "Open"}, {"C", "Open "}},
         {{"A", "&Apri"}, {"B", " Ap&ri"}, {"C", "Apri  "}},
         {}},
        {"a doubled ampersand is text", {{"A", "Save & exit"}, {"B", "Save & exit"}}, {{"A", "Salva && esci"}, {"B", "Salva & esci"}}, {"A", "B"}},
        {"reference blanks at the ends set aside", {{"A", "Open"}, {"B", "  Open"}}, {{"A", "Apri"}, {"B", "Aprire"}}, {"A", "B"}},
        {"other reference texts are other groups", {{"A", "Open"}, {"B", "open"}}, {{"A", "Apri"}, {"B", "aprire"}}, {}},
        {"New and To do members are not judged",
         {{"A", "Open"}, {"B", "Open"}, {"C", "Open"}},
         {{"A", "Apri"}, {"B", "Open"}},  // B To do, C New
         {}},
        {"a blank translation is not judged", {{"A", "Open"}, {"B", "Open"}}, {{"A", "Apri"}, {"B", ""}}, {}},
        {"a group of four with one odd member",
         {{"A", "Cancel"}, {"B", "Cancel"}, {"C", "Cancel"}, {"D", "Cancel"}, {"E", "Other"}},
         {{"A", "Annulla"}, {"B", "Annulla"}, {"C", "Cancella"}, {"D", "Annulla"}, {"E", "Altro"}},
         {"C"}},
        {"two against two", {{"A", "Next"}, {"B", "Next"}, {"C", "Next"}, {"D", "Next"}},
         {{"A", "Avanti"}, {"B", "Avanti"}, {"C", "Seguente"}, {"D", "Seguente"}}, {"A", "B", "C", "D"}},
        {"empty references form no group", {{"A", ""}, {"B", ""}}, {{"A", "x"}, {"B", "y"}}, {}},
        // The reference's translators may write "…" for "...": one translation either way.
        {"an ellipsis either way", {{"A", "Downloading files..."}, {"B", "Downloading files..."}},
         {{"A", "H\xC3\xA4mtar filer..."}, {"B", "H\xC3\xA4mtar filer\xE2\x80\xA6"}}, {}},
        {"an ellipsis is not a full stop", {{"A", "Wait..."}, {"B", "Wait..."}},
         {{"A", "Attendi."}, {"B", "Attendi\xE2\x80\xA6"}}, {"A", "B"}},
        // A rephrasing is another translation, however close its words.
        {"a rephrasing", {{"DownloadingLabel2", "Downloading files..."}, {"StatusDownloadFiles", "Downloading files..."}},
         {{"DownloadingLabel2", "Lade Dateien herunter..."}, {"StatusDownloadFiles", "Dateien werden heruntergeladen ..."}},
         {"DownloadingLabel2", "StatusDownloadFiles"}},
        {"one word for another", {{"ExtractingLabel", "Extracting files..."}, {"StatusExtractFiles", "Extracting files..."}},
         {{"ExtractingLabel", "Extraherar filer..."}, {"StatusExtractFiles", "Packar upp filer..."}},
         {"ExtractingLabel", "StatusExtractFiles"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so no marks or texts carry over from the case before.
        MergeFixture f(fkIsl, idAlpha, IslFile(c.reference));
        f.Merge(IslFile(c.custom));
        EXPECT_EQ(MarkedKeys(f.t), c.marked);
    }
}

// The finding names the other translations with their keys, as the window and the CLI show it.
TEST(Inconsistent, TheFindingNamesTheOtherTranslations)
{
    // Three of the four translations are equal once the access key in Other is set aside, so the
    // count is three against one and DownloadingLabel2 is the odd one.
    MergeFixture f(fkIsl, idAlpha,
                   IslFile({{"DownloadingLabel2", "Downloading files..."}, {"StatusDownloadFiles", "Downloading files..."},
                            {"Other", "Downloading files..."}, {"Fourth", "Downloading files..."}}));
    f.Merge(IslFile({{"DownloadingLabel2", "Lade Dateien herunter..."},
                     {"StatusDownloadFiles", "Dateien werden heruntergeladen ..."},
                     {"Other", "Dateien werden &heruntergeladen ..."},
                     {"Fourth", "Dateien werden heruntergeladen ..."}}));
    const int odd = f.t.PositionOfKey("DownloadingLabel2", std::nullopt);
    ASSERT_EQ(MarkedKeys(f.t), std::set<std::string>{"DownloadingLabel2"});
    const std::vector<Finding> findings = f.t.DescribeFindings(odd);
    ASSERT_EQ(findings.size(), 1u);
    // The keys are expected in alphabetical order, not in the order of the file, and the shared
    // text appears once, without the ampersand that Other has.
    EXPECT_EQ(FindingText(findings[0]),
              "also translated as \"Dateien werden heruntergeladen ...\" in Fourth, Other, StatusDownloadFiles");
}

// An edit judges its group again: the members' marks follow, and the views hear of all of them.
TEST(Inconsistent, AnEditJudgesItsGroupAgain)
{
    // Each call replaces the list, so the recorder holds the positions of the latest notification
    // and not a sum of them.
    struct Recorder : TranslationListener {
        std::vector<int> marks;
        void MarksChanged(const std::vector<int>& positions) override { marks = positions; }
    } recorder;
    MergeFixture f(fkIsl, idAlpha, IslFile({{"A", "Open"}, {"B", "Open"}, {"C", "Close"}}));
    f.Merge(IslFile({{"A", "Apri"}, {"B", "Aprire"}, {"C", "Chiudi"}}));
    // Added after the merge, so what is recorded comes from the edits below. The recorder is
    // declared before the fixture and therefore outlives the state that is given its address.
    f.t.AddListener(&recorder);
    const int a = f.t.PositionOfKey("A", std::nullopt);
    const int b = f.t.PositionOfKey("B", std::nullopt);
    ASSERT_EQ(MarkedKeys(f.t), (std::set<std::string>{"A", "B"}));

    // B now reads Apri like A, so the disagreement ends for both. A was not edited, yet its
    // position must be reported too, or a view would go on showing its old mark.
    f.t.Edit(TranslationEdit::MessageText(b, "Apri"));
    EXPECT_EQ(MarkedKeys(f.t), std::set<std::string>{});
    EXPECT_EQ(recorder.marks, (std::vector<int>{a, b}));
    EXPECT_EQ(f.t.WarningCount(), 0);

    // Undo brings back Aprire, and with it the marks of both members, not just of the message
    // whose text changed.
    f.t.Undo();
    EXPECT_EQ(MarkedKeys(f.t), (std::set<std::string>{"A", "B"}));
    // Accepted, the finding is silent until the message's texts change.
    f.t.Edit(TranslationEdit::Accept(a));
    // Accepting A silences A alone. Its text still counts in the group, which is why B remains
    // marked.
    EXPECT_EQ(MarkedKeys(f.t), std::set<std::string>{"B"});
    f.t.RemoveListener(&recorder);
}

// Thousands of texts, each two or three times: the groups are exactly the sets of equal texts,
// judged as one would by counting.
TEST(Inconsistent, GroupsAreTheSetsOfEqualTexts)
{
    const TIdentifierKind keys = idAlpha;
    MessageTable reference(keys);
    MessageTable custom(keys);
    std::vector<std::string> texts;
    std::vector<std::string> translations;
    const int kMessages = 6000;
    texts.reserve(kMessages);
    translations.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        // Text i % 2500, so some appear three times and some twice; translations alternate within a text.
        // Appended, not "literal" + string: GCC 12's optimiser takes that for an overlapping copy.
        std::string text = "text ";
        // 7919 and 2500 share no factor, so each run of 2500 messages uses every text once, in
        // scattered order. 6000 messages are two full runs and 1000 more: 1000 texts occur three
        // times and 1500 twice.
        text.append(std::to_string((i * 7919) % 2500));
        texts.push_back(std::move(text));
        std::string translation = "t";
        // The result is t1 for multiples of three in the second run and t0 elsewhere. Message 2502
        // has t1 while 2 and 5002, with the same text, have t0, so 2502 is odd. Message 3501 has
        // t1 and its one partner, 1001, has t0: a tie, and both are marked.
        translation.append(std::to_string((i / 2500) % 2 == 0 ? 0 : (i % 3 == 0 ? 1 : 0)));
        translations.push_back(std::move(translation));
    }
    const std::string key = "key";  // the groups never read keys
    for (int i = 0; i < kMessages; ++i) {
        reference.Add(key, TMsgElement(texts[static_cast<std::size_t>(i)], msDone));
        // The status must be msDone, because New and To do members are not judged and the groups
        // would then have nothing to mark.
        custom.Add(key, TMsgElement(translations[static_cast<std::size_t>(i)], msDone));
    }
    ConsistencyGroups groups;
    groups.Build(reference, custom);
    // The same judged the slow way.
    std::map<std::string, std::vector<int>> byText;
    // Plain string equality is enough here: the generated texts have no ampersands, end blanks or
    // ellipses that would have to be set aside first.
    for (int i = 0; i < kMessages; ++i)
        byText[texts[static_cast<std::size_t>(i)]].push_back(i);
    std::size_t expectedGroups = 0;
    for (const auto& [text, members] : byText) {
        if (members.size() < 2)
            continue;
        // Each generated text occurs at least twice, so this reaches 2500.
        ++expectedGroups;
        std::map<std::string, int> counts;
        for (const int m : members)
            ++counts[translations[static_cast<std::size_t>(m)]];
        int best = 0;
        int bestCount = 0;
        for (const auto& [translation, count] : counts)
            bestCount = std::max(bestCount, count);
        // This counts how many translations share the highest count. More than one means a tie, in
        // which no translation is taken as the usual one.
        for (const auto& [translation, count] : counts)
            best += count == bestCount;
        for (const int m : members) {
            // With counts t0 = 2 and t1 = 1, best is 1 and the t1 member is odd. With one of each,
            // best is 2 and both are odd. A single translation makes none odd, whatever its count.
            const bool odd = counts.size() > 1 && (best > 1 || counts[translations[static_cast<std::size_t>(m)]] != bestCount);
            EXPECT_EQ(groups.Marked(m), odd) << "message " << m << " '" << text << "'";
        }
    }
    EXPECT_EQ(groups.GroupCount(), expectedGroups);
}

}  // namespace
}  // namespace glossator
