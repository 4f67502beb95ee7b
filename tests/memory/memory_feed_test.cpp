/*
 * Checks which messages of a merged translation are offered to the translation memory, and under
 * which languages. Each test merges a custom file into a reference through the fixture and then
 * calls FeedOf with a file label and, in the second test, a tag given by the user. The languages
 * come from the files' own options where these tell them, otherwise from that tag.
 */
#include "memory/memory_feed.h"

#include <gtest/gtest.h>

#include <map>

#include "merge_fixture.h"

namespace glossator {
namespace {

const char* const kReference =
    "[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n"
    "Yes=Yes\r\nNo=No\r\nCancel=Cancel\r\nHelp=Help\r\n";

TEST(MemoryFeed, DoneAndModifiedMessagesInTheFilesLanguages)
{
    testing::MergeFixture f(fkIsl, idAlpha, kReference);
    f.Merge("[LangOptions]\r\nLanguageName=Deutsch\r\nLanguageID=$0407\r\n[Messages]\r\n"
            "Yes=Ja\r\nNo=No\r\nCancel=Abbrechen\r\n");
    // The edit comes after the merge, so the feed must carry "Abbruch" and not the merged
    // "Abbrechen".
    f.t.Edit(TranslationEdit::MessageText(f.t.PositionOfKey("Cancel", std::nullopt), "Abbruch"));
    const MemoryFeed feed = FeedOf(f.t, "German.isl");
    EXPECT_EQ(feed.sourceLanguage, "en-US");
    EXPECT_EQ(feed.targetLanguage, "de-DE");
    // "No" equals the reference (to do), "Help" is missing (new): neither is a translation.
    std::map<std::string, std::string> targets;
    // Targets are gathered by key so that the order of the segments does not matter.
    for (const MemorySegment& segment : feed.segments) {
        targets[segment.key] = segment.target;
        EXPECT_EQ(segment.file, "German.isl");
        EXPECT_EQ(segment.targetLanguage, "de-DE");
    }
    // The two language options differ from the reference and so count as translated entries like
    // any message.
    const std::map<std::string, std::string> expected = {
        {"LanguageName", "Deutsch"}, {"LanguageID", "$0407"}, {"Yes", "Ja"}, {"Cancel", "Abbruch"}};
    EXPECT_EQ(targets, expected);
}

TEST(MemoryFeed, TheUsersTagWhenTheFilesTellNoLanguage)
{
    // There are no language options here and the label "custom" names no language, so only the
    // user's tag is left.
    const std::string custom = "[Messages]\r\nYes=Si\r\n";
    struct Case {
        std::string userTag;
        std::string language;
        std::size_t segments;
    };
    // Without a language nothing is fed, although "Yes" is translated. The tag "pt_br" is put into
    // its canonical form before it is used.
    const Case cases[] = {{"", "", 0}, {"it", "it", 1}, {"pt_br", "pt-BR", 1}};
    for (const auto& c : cases) {
        testing::MergeFixture f(fkIsl, idAlpha, kReference);
        f.Merge(custom);
        const MemoryFeed feed = FeedOf(f.t, "custom", c.userTag);
        EXPECT_EQ(feed.targetLanguage, c.language) << c.userTag;
        EXPECT_EQ(feed.segments.size(), c.segments) << c.userTag;
    }
}

}  // namespace
}  // namespace glossator
