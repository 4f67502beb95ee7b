/*
 * Runs the glossary check on pairs of reference and translated text against a small in-memory
 * glossary and compares the finding's clauses with a table of expected ones. A second test pins
 * the check's entry in the check table, whose three wordings match the clause numbers 0 to 2 that
 * the first test expects.
 */
#include "glossary/glossary_check.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

TEST(GlossaryCheck, FlagsTermsWhoseDecidedTranslationIsMissing)
{
    // Each term drives a different outcome: several accepted translations give clause 1, a single
    // one clause 0, the do-not-translate flag clause 2, and an empty translation list no clause.
    const GlossaryCheck check(std::make_shared<const GlossaryMatcher>(std::vector<GlossaryTerm>{
        {"folder", {"Ordner", "Ordners", "Ordnern"}, "", false},
        {"Start Menu", {"Startmen\xC3\xBC"}, "", false},
        {"[name]", {"[name]"}, "", true},
        {"Setup", {}, "undecided", false},
    }));
    const std::set<std::string> none;
    struct Case {
        const char* what;
        const char* reference;
        const char* translation;
        std::vector<FindingClause> expected;  // empty: nothing found
    };
    // Matching is uneven: "Zielordner" satisfies "Ordner" inside a compound, yet "Subfolders" does
    // not count as the term "folder". The literal "\xC3\x96" "ffnen" is split because a hex escape
    // would otherwise swallow the following "ff".
    const Case cases[] = {
        {"term present and translated", "Select a folder.", "W\xC3\xA4hlen Sie einen Ordner.", {}},
        {"inside a compound", "Select the destination folder.", "W\xC3\xA4hlen Sie den Zielordner.", {}},
        {"inflected form listed", "The folders of the folder", "Die Ordnern des Ordners", {}},
        {"letter case aside", "FOLDER", "ORDNER", {}},
        {"access key inside the word", "&Folder:", "Or&dner:", {}},
        {"access key inside the reference word", "Fol&der", "Verzeichnis",
         {{1, {"\"folder\"", "\"Ordner\", \"Ordners\", \"Ordnern\""}}}},
        {"present and not translated", "Select a folder.", "W\xC3\xA4hlen Sie ein Verzeichnis.",
         {{1, {"\"folder\"", "\"Ordner\", \"Ordners\", \"Ordnern\""}}}},
        {"one decided translation", "Open the Start Menu", "\xC3\x96" "ffnen Sie das Startfenster",
         {{0, {"\"Start Menu\"", "\"Startmen\xC3\xBC\""}}}},
        {"do-not-translate kept", "Setup will install [name].", "Setup installiert [name].", {}},
        {"do-not-translate translated", "Setup will install [name].", "Setup installiert [Name des Programms].",
         {{2, {"\"[name]\""}}}},
        {"term absent", "Select a file.", "W\xC3\xA4hlen Sie eine Datei.", {}},
        {"a word holding the term is no term", "Subfolders and folderless", "Unterverzeichnisse", {}},
        {"a term without decision asks nothing", "Setup", "Installation", {}},
        {"two terms, each named once", "folder, folder, [name]", "Verzeichnis [Programm]",
         {{1, {"\"folder\"", "\"Ordner\", \"Ordners\", \"Ordnern\""}}, {2, {"\"[name]\""}}}},
    };
    for (const Case& c : cases) {
        const std::optional<Finding> found = check.Examine(fkIsl, c.reference, c.translation, {none});
        // An empty clause list means no finding at all, so the loop moves on before anything
        // dereferences the optional.
        if (c.expected.empty()) {
            EXPECT_FALSE(found) << c.what;
            continue;
        }
        // ASSERT leaves the test here, since the lines below dereference the finding; later cases
        // then do not run.
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(found->check, CheckId::Glossary);
        EXPECT_EQ(found->clauses, c.expected) << c.what;
    }
}

TEST(GlossaryCheck, StandsInTheCheckTableAsAWarning)
{
    const CheckDescription& described = DescribeCheck(CheckId::Glossary);
    EXPECT_EQ(described.name, "glossary");
    EXPECT_EQ(described.severity, CheckSeverity::Warning);
    EXPECT_EQ(described.wordings.size(), 3u);
    // The name must also lead back to the same id.
    EXPECT_EQ(CheckFromName("glossary"), CheckId::Glossary);
}

}  // namespace
}  // namespace glossator
