/*
 * Tests spell checking against the dictionaries installed on the system, so the results depend on
 * German, Italian, French and Russian ones being there. A language tag is matched to a dictionary,
 * a Speller is built from it, and Misspelt returns the words of a text that neither the
 * dictionary, the rules for joined words, the reference text nor the user's own words explain. The
 * user's words live in a file that a later Speller reads again. The rest covers single words,
 * suggestions, package names and unreadable dictionaries.
 */
#include "spelling/speller.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/platform_error.h"
#include "test_support.h"

namespace glossator {
namespace {

using Words = std::vector<std::string>;

// Builds the Speller a test needs from the closest installed dictionary. A missing one throws with
// the tag in its message, so the test fails with the cause instead of reporting wrong words. An
// empty personalWords gives no file for the user's words.
Speller SpellerFor(const std::string& tag, const std::string& personalWords = {})
{
    const auto dictionary = DictionaryForTag(InstalledDictionaries(), tag);
    if (!dictionary)
        throw std::runtime_error("no dictionary installed for " + tag);
    return Speller(*dictionary, personalWords);
}

// Reduces the findings to their text, in the order Misspelt returns them. The reference is the
// source text of the translation; left empty, it excuses no word.
Words MisspeltWords(const Speller& speller, std::string_view text, std::string_view reference = {})
{
    Words words;
    for (const auto& word : speller.Misspelt(text, fkIsl, reference))
        words.push_back(word.word);
    return words;
}

// Planted misspellings are found through Debian's own dictionaries, and what
// the files hold beside words never is.
TEST(Speller, PlantedMisspellingsAndTokensThatPassPerLanguage)
{
    struct Case {
        std::string tag;
        std::string text;
        Words misspelt;
    };
    // An empty list means that nothing may be reported, which guards against false alarms on
    // placeholders, paths, links and access keys. Literals like "\xB6" "fnet" are split because f
    // is a hex digit and would be drawn into the escape.
    const Case cases[] = {
        {"de-DE", "Die Datei %1 konnte nicht ge\xC3\xB6" "fnet werden.", {"ge\xC3\xB6" "fnet"}},
        {"de-DE", "&Weiter >%nInstalliere [name] nach {app}\\setup.exe, siehe https://example.org. OK", {}},
        {"de-DE", "Bitte schlie\xC3\x9F" "en Sie alle Anwendungen und klicken Sie auf Weitre.", {"Weitre"}},
        {"it-IT", "Impossibile completare nell'installazione dell'applicazione per l'utente.", {}},
        {"it-IT", "Impossibbile trovare il file %1.", {"Impossibbile"}},
        {"fr-FR", "Impossible d'ouvrir le fichier %1 qu'il a cr\xC3\xA9\xC3\xA9.", {}},
        {"fr-FR", "Veuillez fermer toutes les aplications.", {"aplications"}},
        // Русский: "Не удалось открыть фаил %1." with the Latin "Setup" left to English.
        {"ru-RU",
         "\xD0\x9D\xD0\xB5 \xD1\x83\xD0\xB4\xD0\xB0\xD0\xBB\xD0\xBE\xD1\x81\xD1\x8C "
         "\xD0\xBE\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD1\x82\xD1\x8C \xD1\x84\xD0\xB0\xD0\xB8\xD0\xBB %1 Setup.",
         {"\xD1\x84\xD0\xB0\xD0\xB8\xD0\xBB"}},
    };
    // A new Speller for each case, so that no case can influence the next.
    for (const auto& c : cases)
        EXPECT_EQ(MisspeltWords(SpellerFor(c.tag), c.text), c.misspelt) << c.tag << ": " << c.text;
}

// What the real translations write that a dictionary lacks and a reader takes as right.
TEST(Speller, CompoundsAbbreviationsAndTheReferencesOwnWordsPass)
{
    struct Case {
        std::string tag;
        std::string reference;
        std::string text;
        Words misspelt;
    };
    // Several cases come in pairs that differ in one point. "Windows" passes only when the
    // reference has it too. "Hashwert" passes when the reference contains "hash", which then
    // counts as the first part of a German compound, and is reported otherwise. "bzw." needs its
    // full stop, and "Signaturdatie" shows that joining words does not excuse a slip in one of the
    // parts.
    const Case cases[] = {
        {"de-DE", "", "Die Signaturdatei und die Deinstallationsinformationen fehlen.", {}},
        {"de-DE", "", "Die Signaturdatie fehlt.", {"Signaturdatie"}},
        {"de-DE", "", "Laufwerk bzw. Ordner", {}},
        {"de-DE", "", "Laufwerk bzw Ordner", {"bzw"}},
        {"it-IT", "This program requires Windows Service Pack %1.", "Richiede Windows Service Pack %1.", {}},
        {"it-IT", "This program requires Service Pack %1.", "Richiede Windows Service Pack %1.", {"Windows"}},
        {"it-IT", "The file hash is incorrect.", "L'hash del file non \xC3\xA8 corretto.", {}},
        {"de-DE", "The file hash is incorrect.", "Der Hashwert der Datei ist falsch.", {}},
        {"de-DE", "The file is incorrect.", "Der Hashwert der Datei ist falsch.", {"Hashwert"}},
        // Неподдерживаемый формат: "не" joined to a participle, as Russian writes it.
        {"ru-RU", "",
         "ÐÐµÐ¿Ð¾Ð´Ð´ÐµÑÐ¶Ð¸Ð²Ð°Ðµ"
         "Ð¼ÑÐ¹ ÑÐ¾ÑÐ¼Ð°Ñ",
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MisspeltWords(SpellerFor(c.tag), c.text, c.reference), c.misspelt) << c.tag << ": " << c.text;
}

// Slips that split into two real words stay slips where the language makes no such words.
// Software words the general dictionary lacks are known with their endings;
// a slip in them is still found.
TEST(Speller, TechnicalWordsAreKnownInTheirForms)
{
    // Correct forms with various endings stand beside near misses: "Деинсталлятор" with two л
    // passes, while "Деинсталятор" with one is reported, and so is "хеэш" beside "хэш".
    const struct {
        std::string text;
        Words misspelt;
    } cases[] = {
        {"Деинсталлировать %1. Деинсталлятор не может быть запущен.", {}},
        {"Программа %1 не может быть деинсталлирована с помощью деинсталлятора.", {}},
        {"Автозапуск для архитектур x64: хэш файла неверен, хэша нет.", {}},
        {"Деинсталятор не может быть запущен.", {"Деинсталятор"}},
        {"Неверный хеэш файла.", {"хеэш"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MisspeltWords(SpellerFor("ru-RU"), c.text), c.misspelt) << c.text;
}

TEST(Speller, OnlyLanguagesThatJoinWordsForgiveTwoWordsWrittenAsOne)
{
    struct Case {
        std::string tag;
        std::string word;
        bool correct;
    };
    // German builds nouns by joining, so "Zielordner" is right as Ziel and Ordner. In Italian and
    // Russian two known words side by side prove nothing, except for the Russian prefix "не" in
    // front of a word, as in the last case.
    const Case cases[] = {
        {"de-DE", "Zielordner", true},
        {"it-IT", "Creaizone", false},     // Creai|zone
        {"it-IT", "Imposisbile", false},
        {"ru-RU", "\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3\xD0\xB0\xD0\xBC\xD0\xBC\xD0\xB0", false},  // про|гамма
        {"ru-RU", "\xD0\x9D\xD0\xB5\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBD\xD1\x8B\xD0\xB9", true},   // Не|верный
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellerFor(c.tag).Correct(c.word), c.correct) << c.tag << ": " << c.word;
}

TEST(Speller, TheClosestDictionaryOrThePackageThatHasOne)
{
    const auto installed = InstalledDictionaries();
    struct Case {
        std::string tag;
        std::string dictionary;  // empty: none
    };
    // An exact region wins, as for "fr-CA". A region without its own dictionary, or a tag with
    // none, falls back to one of the same language: "de-AT" and "de" both give de_DE. A language
    // with no dictionary and an empty tag give no result.
    const Case cases[] = {
        {"de-DE", "de_DE"}, {"de", "de_DE"}, {"de-AT", "de_DE"}, {"fr-CA", "fr_CA"}, {"fr", "fr"},
        {"it", "it_IT"},    {"sw", ""},      {"", ""},
    };
    for (const auto& c : cases) {
        const auto found = DictionaryForTag(installed, c.tag);
        // No match is turned into an empty name, so that it compares equal to the empty entries of
        // the table.
        EXPECT_EQ(found ? found->name : std::string(), c.dictionary) << c.tag;
    }
    // The package name is worked out from the tag alone and needs no installed dictionary. "de"
    // gets the region of its main country, "nn" shares the package for Norwegian, and "sw" simply
    // has its tag appended.
    EXPECT_EQ(DictionaryPackage("it-IT"), "hunspell-it");
    EXPECT_EQ(DictionaryPackage("de"), "hunspell-de-de");
    EXPECT_EQ(DictionaryPackage("de-AT"), "hunspell-de-at");
    EXPECT_EQ(DictionaryPackage("nn"), "hunspell-no");
    EXPECT_EQ(DictionaryPackage("sw"), "hunspell-sw");
}

TEST(Speller, TheUsersOwnWordsAreKeptForTheNextSession)
{
    testing::TempDir dir;
    // Nothing has been written at this path yet, not even the folder "words". The first Speller
    // must accept that, and adding a word must create what is missing.
    const std::string words = dir.File("words/de_DE.dic");
    {
        // The block ends this Speller before the file is read, as the end of a session would.
        Speller speller = SpellerFor("de-DE", words);
        EXPECT_EQ(MisspeltWords(speller, "Glossator pr\xC3\xBC" "ft"), Words{"Glossator"});
        speller.AddToDictionary("Glossator");
        EXPECT_TRUE(MisspeltWords(speller, "Glossator pr\xC3\xBC" "ft").empty());
        speller.AddToDictionary("Glossator");  // once is enough
    }
    // One line although the word was added twice: a word already known is not written again.
    EXPECT_EQ(testing::ReadBytes(words), "Glossator\n");
    // A new Speller knows the word only through the file, since it shares no object with the first
    // one.
    EXPECT_TRUE(SpellerFor("de-DE", words).Correct("Glossator"));

    const Speller suggesting = SpellerFor("de-DE");
    const auto suggestions = suggesting.Suggestions("Dateii");
    EXPECT_LE(suggestions.size(), 5u);
    // The order of suggestions is left to the dictionary, so the test asks only that "Datei" is
    // among the five at most.
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "Datei"), suggestions.end());
}

TEST(Speller, ADictionaryThatCannotBeReadIsAnError)
{
    // The constructor itself has to fail. A Speller without its dictionary files could otherwise
    // exist and give answers that mean nothing.
    EXPECT_THROW(Speller({"xx", "/nonexistent/xx.aff", "/nonexistent/xx.dic"}, {}), PlatformError);
}

}  // namespace
}  // namespace glossator
