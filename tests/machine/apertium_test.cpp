/*
 * Checks the machine translator against the Apertium pairs installed on the system, so both tests
 * depend on those packages and on the exact wording they produce. The first test looks up pairs by
 * language tag. The second starts one translator for English to Spanish and keeps it through
 * single texts, a batch and a forced stop, comparing results to show that neither the batch nor
 * the restart changes them.
 */
#include "machine/apertium_translator.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

TEST(ApertiumPairs, InstalledPairsAndTheOneBetweenTwoLanguages)
{
    const auto pairs = InstalledApertiumPairs();
    // An empty name stands for no pair, so a missing pair can be compared like any other result.
    const auto name = [&](std::string_view source, std::string_view target) {
        const auto pair = PairBetween(pairs, source, target);
        return pair ? pair->name : std::string();
    };
    // The installed pair has no regions, so "en-US" and "es-ES" must fall back to the plain
    // languages. For "ca-ES-valencia" the Valencian variant is preferred to plain "eng-cat".
    EXPECT_EQ(name("en-US", "es-ES"), "eng-spa");
    EXPECT_EQ(name("en", "ca"), "eng-cat");
    EXPECT_EQ(name("en", "ca-ES-valencia"), "eng-cat_valencia");
    EXPECT_EQ(name("es", "ca"), "spa-cat");
    EXPECT_EQ(name("en", "sw"), "");
    const auto engSpa = PairBetween(pairs, "en", "es");
    ASSERT_TRUE(engSpa);
    EXPECT_EQ(engSpa->sourceTag, "en");
    EXPECT_EQ(engSpa->targetTag, "es");
}

// A real pair: what must stand stands, and the pipeline outlives a text and a crash.
TEST(ApertiumTranslator, TranslatesThroughOneLivingPipeline)
{
    const auto pair = PairBetween(InstalledApertiumPairs(), "en", "es");
    // This has to stop the test, since the next line dereferences the pair.
    ASSERT_TRUE(pair) << "apertium-eng-spa is installed by tools/test";
    ApertiumTranslator translator(*pair);
    const std::string texts[] = {
        "The file %1 could not be opened.",
        "Setup will install [name] into the following folder.%n%nTo continue, click &Next.",
        "Copy {app}\\readme.txt to %2?",
    };
    for (const std::string& text : texts) {
        const MachineText result = translator.Translate(text, fkIsl);
        // Each part must be in the result exactly when it is in the text, so a lost part fails and
        // so does an invented one. The first text has only "%1", and "[name]" must then be absent
        // from its result.
        for (const std::string_view kept : {"%1", "[name]", "%n%n", "{app}\\readme.txt", "%2"})
            EXPECT_EQ(text.find(kept) == std::string::npos, result.text.find(kept) == std::string::npos)
                << kept << " in " << result.text;
        EXPECT_NE(result.text, text);
    }
    // The literal is split because the "a" after the escape is a hex digit and would be read as
    // part of it.
    EXPECT_EQ(translator.Translate("The file could not be opened.", fkIsl).text, "La lima no podr\xC3\xAD" "a ser abierta.");

    // Many at once give what each alone gives.
    const std::vector<std::string_view> many(std::begin(texts), std::end(texts));
    // The views point into texts, which has to stay alive during the call.
    const std::vector<MachineText> all = translator.TranslateAll(many, fkIsl);
    ASSERT_EQ(all.size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i)
        EXPECT_EQ(all[i].text, translator.Translate(many[i], fkIsl).text);

    // With the pipeline stopped, the next call has to bring it back by itself and give the same
    // sentence as before.
    translator.StopForTest();
    EXPECT_EQ(translator.Translate("The file could not be opened.", fkIsl).text, "La lima no podr\xC3\xAD" "a ser abierta.");
    // Apertium marks a word it does not know with an asterisk. The word is reported without the
    // mark, and the mark must not reach the text.
    const MachineText unknown = translator.Translate("Click Sdfgh now.", fkIsl);
    EXPECT_EQ(unknown.unknownWords, std::vector<std::string>{"Sdfgh"});
    EXPECT_EQ(unknown.text.find('*'), std::string::npos);
}

}  // namespace
}  // namespace glossator
