/*
 * Checks how glossary terms are found in a reference text and which of them a translation fails to
 * follow. One German glossary serves both tests. Missed takes a reference and its translation and
 * gives indexes into Terms(), while TermsIn gives byte spans within the text it was handed. The
 * cases show that the two sides are matched differently: a term must be a whole word in the
 * reference, but its translation may sit inside a longer word.
 */
#include "glossary/glossary_matcher.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

// "folder" -> Ordner (and its inflected forms), "Start Menu" -> Startmenü, [name] and Setup never translated.
GlossaryMatcher GermanGlossary()
{
    // "shortcut" has neither a translation nor the never-translate flag, so it can be found in a
    // reference but never counts as missed.
    return GlossaryMatcher(MergedTerms({
        {"folder", {"Ordner", "Ordners", "Ordnern"}, "", false},
        {"Start Menu", {"Startmen\xC3\xBC"}, "", false},
        {"[name]", {}, "", true},
        {"Setup", {}, "the program", true},
        {"shortcut", {}, "undecided", false},
    }));
}

TEST(GlossaryMatcher, WhichTermsATranslationStraysFrom)
{
    const GlossaryMatcher glossary = GermanGlossary();
    struct Case {
        const char* what;
        std::string reference;
        std::string translation;
        std::vector<std::string> missed;
    };
    // "Destination folder" with "Zielordner" passes because "ordner" is found inside the compound,
    // letter case aside. "Subfolders and folderish" asks for nothing, since "folder" is only part
    // of those words. Access keys are looked past on both sides, even in the middle of a word as
    // in "Or&dner".
    const Case cases[] = {
        {"term translated", "Select a folder", "W\xC3\xA4hlen Sie einen Ordner", {}},
        {"term not translated", "Select a folder", "W\xC3\xA4hlen Sie ein Verzeichnis", {"folder"}},
        {"inflected form listed", "The folder's name", "Der Name des Ordners", {}},
        {"inside a compound", "Destination folder", "Zielordner", {}},
        {"letter case aside", "FOLDER", "ORDNER", {}},
        {"access key in the reference word", "&Folder:", "Ver&zeichnis:", {"folder"}},
        {"access key in the translation word", "&Folder:", "&Ordner:", {}},
        {"access key splitting the translation", "Browse folder", "Or&dner suchen", {}},
        {"term absent", "Select a directory", "W\xC3\xA4hlen Sie ein Verzeichnis", {}},
        {"part of another word", "Subfolders and folderish", "Unterverzeichnisse", {}},
        {"several words", "Create a Start Menu folder", "Einen Startmen\xC3\xBC-Ordner erstellen", {}},
        {"several words missed", "Create a Start Menu folder", "Einen Programmgruppen-Ordner erstellen", {"Start Menu"}},
        {"never to translate, kept", "[name] will be installed", "[name] wird installiert", {}},
        {"never to translate, translated", "Setup is ready", "Die Installation ist bereit", {"Setup"}},
        {"no decided translation asks nothing", "Create a shortcut", "Eine Verkn\xC3\xBCpfung erstellen", {}},
        {"each term once", "folder, folder", "Verzeichnis", {"folder"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> missed;
        // Missed gives positions in the glossary's own list. They are turned into names so that a
        // failing case prints readable terms.
        for (const std::size_t term : glossary.Missed(c.reference, c.translation))
            missed.push_back(glossary.Terms()[term].term);
        EXPECT_EQ(missed, c.missed) << c.what;
    }
}

// The reference memo underlines terms on the reference's own bytes.
TEST(GlossaryMatcher, TermSpansAreTheReferencesBytes)
{
    const GlossaryMatcher glossary = GermanGlossary();
    // The dash takes three bytes in UTF-8, so the last "folder" is cut out correctly only if spans
    // count bytes and not characters.
    const std::string text = "Pick the &Folder in the Start Menu \xE2\x80\x94 folder";
    std::vector<std::string> found;
    // The end of a span is one past its last byte, so end minus begin is its length.
    for (const TermSpan& span : glossary.TermsIn(text))
        found.push_back(text.substr(span.begin, span.end - span.begin));
    // The access key before a word stays outside it; one inside stays inside.
    EXPECT_EQ(found, (std::vector<std::string>{"Folder", "Start Menu", "folder"}));
    // A glossary without terms is valid and finds nothing.
    EXPECT_TRUE(GlossaryMatcher({}).TermsIn(text).empty());
}

}  // namespace
}  // namespace glossator
