#include "spelling/checkable_words.h"

#include <gtest/gtest.h>

namespace glossator {
namespace {

std::vector<std::string> WordsOf(std::string_view text, TFileKind kind = fkIsl)
{
    std::vector<std::string> words;
    for (const CheckableWord& word : CheckableWords(text, kind))
        words.push_back(word.word);
    return words;
}

using Words = std::vector<std::string>;

// What no dictionary knows is masked, and each masked token breaks words.
TEST(CheckableWords, MaskedTokensBreakWordsAndAccessKeysJoinThem)
{
    struct Case {
        std::string text;
        TFileKind kind;
        Words words;
    };
    const Case cases[] = {
        {"P&\xC3\xA4ivit\xC3\xA4 nyt", fkIsl, {"P\xC3\xA4ivit\xC3\xA4", "nyt"}},
        {"Es ist da", fkIsl, {"ist"}},
        {"&Weiter", fkIsl, {"Weiter"}},
        {"Speichern && Beenden", fkIsl, {"Speichern", "Beenden"}},
        {"Datei %1 fehlt.%nexistiert", fkIsl, {"Datei", "fehlt", "existiert"}},
        {"Kopiere %s nach %1$s mit %-5.2f und %ld", fkAny, {"Kopiere", "nach", "mit", "und"}},
        {"[name] auf [name/ver] braucht [mb] MB", fkIsl, {"auf", "braucht"}},
        {"Starte {app}\\setup.exe aus {sd} und {#AppName}", fkIsl, {"Starte", "aus", "und"}},
        {"Siehe https://example.org/hilfe oder www.example.org", fkIsl, {"Siehe", "oder"}},
        {"Schreibe an hilfe@example.org bitte", fkIsl, {"Schreibe", "bitte"}},
        {"Ordner C:/Programme/Setup und Windows\\System32", fkIsl, {"Ordner", "und"}},
        {"OK, WICHTIG: x64 und Win32 laufen", fkIsl, {"und", "laufen"}},
        {"Zeile\\nzwei\\tdrei", fkLng, {"Zeile", "zwei", "drei"}},
        {"nell'installazione e l\xE2\x80\x99utente", fkIsl, {"nell'installazione", "l\xE2\x80\x99utente"}},
        {"l'app", fkIsl, {"l'app"}},
        {"a b c", fkIsl, {}},
        {"", fkIsl, {}},
        {"&", fkIsl, {}},
        {"Ende&", fkIsl, {"Ende"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordsOf(c.text, c.kind), c.words) << c.text;
}

// The memo underlines a word's bytes in the text itself, access key included.
TEST(CheckableWords, AWordsBytesAreThoseOfTheTextAsWritten)
{
    const std::string text = "Fehler: P&\xC3\xA4ivit\xC3\xA4 \xF0\x9D\x90\x80xy";
    const auto words = CheckableWords(text, fkIsl);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(text.substr(words[0].begin, words[0].end - words[0].begin), "Fehler");
    EXPECT_EQ(text.substr(words[1].begin, words[1].end - words[1].begin), "P&\xC3\xA4ivit\xC3\xA4");
    // A character beyond the 16-bit plane takes two units in ICU's text and four bytes here.
    EXPECT_EQ(text.substr(words[2].begin, words[2].end - words[2].begin), "\xF0\x9D\x90\x80xy");
    // Bytes that are no UTF-8 neither crash nor end up inside a word.
    for (const auto& word : CheckableWords("Fehl\xFF" "er ok", fkIsl))
        EXPECT_EQ(word.word.find('\xFF'), std::string::npos);
}

}  // namespace
}  // namespace glossator
