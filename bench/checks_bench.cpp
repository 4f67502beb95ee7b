// Cost of the message checks per message.
//
//   checks_bench [MESSAGES [ROUNDS]]     default 1000000 messages, 5 rounds
//
// Generates MESSAGES reference/translation pairs per file kind, shaped like
// real ones (40 bytes or so, placeholders, access keys, end punctuation,
// accented letters; 90% translated, 5% unchanged, 5% with a fault), and times
// CheckMessage over all of them. Beside it, as the floor, a loop that reads
// every byte of both texts once; the ratio to it is the figure to compare
// between machines. The median round counts.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "translation/message_checks.h"

namespace {

using glossator::CheckMask;
using glossator::TFileKind;

// The views own nothing. They point into the arena of the Corpus that holds the pair and are good
// only while that string keeps its buffer.
struct Pair {
    std::string_view reference;
    std::string_view translation;
};

// Each side has its own {w} marks, filled by separate draws, so the word in a reference is usually
// not the one in its translation.
struct Template {
    const char* reference;
    const char* translation;
};

// {w} is replaced by a word, so no two messages are alike.
constexpr Template kIslTemplates[] = {
    {"Setup will install [name] into the following folder.", "Verr\xC3\xA0 installato [name] nella cartella {w}."},
    {"&Next >", "&Avanti >"},
    {"Click Next to continue, or Cancel to exit Setup.", "Fare clic su Avanti per continuare, o {w} per uscire."},
    {"At least %1 MB of free disk space is required.", "Sono richiesti almeno %1 MB di spazio {w}."},
    {"The file %1 could not be copied:%n%n%2", "Impossibile copiare il file %1 ({w}):%n%n%2"},
    {"Select the {w} components you want to install; clear the components you do not want to install.",
     "Selezionare i componenti {w} da installare; deselezionare quelli da non installare."},
    {"Do you want to restart now?", "Riavviare {w} adesso?"},
    {"&Browse...", "S&foglia\xE2\x80\xA6"},
    {"Setup has finished installing [name] on your computer.", "L'installazione di [name] sul computer ({w}) \xC3\xA8 terminata."},
    {"Installing %1 of %2 ({w})", "Installazione di %2 di %1 ({w})"},
    {"Current progress: 100%%", "Avanzamento {w}: 100%%"},
};
// \\n puts two characters into the text, a backslash and an n, not a line break. One translation
// names %2$s before %1$s, so placeholders in changed order are part of the corpus.
constexpr Template kLngTemplates[] = {
    {"Delete %d files from {w}?", "Eliminare %d file da {w}?"},
    {"&File", "&File {w}"},
    {"Could not open %s.\\nCheck the {w} and try again.", "Impossibile aprire %s.\\nControllare {w} e riprovare."},
    {"Downloaded %1$s of %2$s", "Scaricati %2$s su %1$s ({w})"},
    {"Speed: %.1f KB/s", "Velocit\xC3\xA0 {w}: %.1f KB/s"},
    {"Show {w} in the sidebar when a page is opened", "Mostra {w} nella barra laterale quando si apre una pagina"},
    {"Zoom: 100%", "Ingrandimento {w}: 100%"},
    {"Save && &close", "Salva && &chiudi {w}"},
    {"%s wants to open {w}.", "%s vuole aprire {w}."},
    {"Remember my choice for {w} and do not ask again", "Ricorda la scelta per {w} e non chiedere pi\xC3\xB9"},
    {"The server certificate for %s has expired.", "Il certificato del server per %s (\xC2\xAB{w}\xC2\xBB) \xC3\xA8 scaduto."},
};
constexpr Template kAnyTemplates[] = {
    {"Open {0} in {w}", "Apri {0} in {w}"},
    {"&Settings...", "&Impostazioni {w}\xE2\x80\xA6"},
    {"Line one%nLine {w}", "Riga uno%nRiga {w}"},
    {"{0} of {1} items", "{0} di {1} elementi {w}"},
    {"Name of the {w} profile:", "Nome del profilo {w}:"},
    {"Are you sure you want to remove {w}?", "Rimuovere davvero {w}?"},
    {"Loaded %d entries in %s", "Caricate %d voci in %s ({w})"},
    {"Press F1 for help on {w}.", "Premere F1 per la guida su {w}."},
    {"Connection lost.\\nRetrying...", "Connessione persa ({w}).\\nNuovo tentativo\xE2\x80\xA6"},
    {"Export {w} to a file of comma-separated values", "Esporta {w} in un file di valori separati da virgole"},
    {"The folder {0} could not be created.", "Impossibile creare la cartella {0} ({w})."},
};

// The literal is split before the e because a hex escape takes every hex digit after it: \x9Fe
// would be read as one number. No word contains {w}, which Fill relies on to finish.
constexpr const char* kWords[] = {"file",     "caff\xC3\xA8", "finestra", "Stra\xC3\x9F" "e",
                                  "na\xC3\xAFve", "impostazioni", "stampa", "\xE2\x82\xAC", "ricerca", "dati"};

std::string Fill(const char* pattern, std::mt19937_64& random)
{
    std::string text = pattern;
    // Each pass removes one mark and puts none back, so the loop ends when the marks run out. In
    // "Open {0} in {w}" the mark is found at 12, and {0} stays as it is.
    for (std::size_t at; (at = text.find("{w}")) != std::string::npos;)
        text.replace(at, 3, kWords[random() % std::size(kWords)]);
    return text;
}

// The faults translators make most: a placeholder dropped, a full stop added,
// an access key lost, a blank left at the end.
std::string WithFault(std::string text, std::mt19937_64& random)
{
    switch (random() % 4) {
    case 0:
        // Two characters go: "%1" vanishes whole, while "%1$s" leaves "$s" behind. Where the % is
        // the last character, erase stops at the end of the text. A text without a % gets the full
        // stop of case 1 instead.
        if (const std::size_t at = text.find('%'); at != std::string::npos)
            return text.erase(at, 2);
        return text + ".";
    case 1:
        return text + ".";
    case 2:
        // Only the first & goes, so "&Avanti >" becomes "Avanti >" and "&&" becomes a single &.
        // Without one, the fault is a blank at the end.
        if (const std::size_t at = text.find('&'); at != std::string::npos)
            return text.erase(at, 1);
        return text + " ";
    default:
        return text + " ";
    }
}

// The pairs refer to the arena beside them. A move hands over the buffer of a long string and
// keeps them good; a copy would leave its pairs pointing into the arena it was copied from.
struct Corpus {
    std::string arena;
    std::vector<Pair> pairs;
};

// Builds the texts one by one, then lays them end to end in one string, so that the timed loops
// walk through memory in order instead of chasing a heap block per text.
template <std::size_t N>
Corpus MakeCorpus(const Template (&templates)[N], int messages, std::uint64_t seed)
{
    // The standard fixes this generator's sequence, and plain remainders are used in place of its
    // distributions, so a seed gives the same messages with any standard library.
    std::mt19937_64 random(seed);
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(static_cast<std::size_t>(messages));
    for (int i = 0; i < messages; ++i) {
        const Template& t = templates[random() % N];
        std::string reference = Fill(t.reference, random);
        // 0 to 4 keeps the reference as the translation, 5 to 94 fills in the translated pattern,
        // and 95 to 99 does the same and then damages the result.
        const auto roll = random() % 100;
        std::string translation = roll < 5 ? reference : Fill(t.translation, random);
        if (roll >= 95)
            translation = WithFault(std::move(translation), random);
        texts.emplace_back(std::move(reference), std::move(translation));
    }
    Corpus corpus;
    std::size_t size = 0;
    // Added up first so that the arena is allocated once, at its full size.
    for (const auto& [r, t] : texts)
        size += r.size() + t.size();
    corpus.arena.reserve(size);
    // Offsets stay right whatever happens to the arena's buffer while it is being filled. A first
    // pair of 10 and 12 bytes gives {0, 10, 10, 12}, and the next one starts at 22.
    std::vector<std::array<std::size_t, 4>> spans;
    for (const auto& [r, t] : texts) {
        spans.push_back({corpus.arena.size(), r.size(), corpus.arena.size() + r.size(), t.size()});
        corpus.arena += r;
        corpus.arena += t;
    }
    // Taken only after the last append. Cutting from a view copies nothing, whereas substr on the
    // string itself would return temporaries that the pairs would outlive.
    const std::string_view arena = corpus.arena;
    for (const auto& s : spans)
        corpus.pairs.push_back({arena.substr(s[0], s[1]), arena.substr(s[2], s[3])});
    return corpus;
}

// Times whole passes and divides by the number of pairs, as a single message is too short for the
// clock: 50 ms over 1,000,000 pairs is 50 ns each. The body must go over the same pairs that are
// passed in, and there must be at least one.
template <class Body>
double MedianNanosPerMessage(const std::vector<Pair>& pairs, int rounds, Body body)
{
    std::vector<double> nanos;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        nanos.push_back(took.count() / static_cast<double>(pairs.size()));
    }
    std::sort(nanos.begin(), nanos.end());
    // With 5 rounds this is the third fastest; with an even number it is the slower of the two
    // middle ones.
    return nanos[nanos.size() / 2];
}

// Keeps a result alive without the cost of a store per message mattering.
volatile std::uint64_t gSink;

void Measure(const char* name, TFileKind kind, const Corpus& corpus, int rounds)
{
    const std::vector<Pair>& pairs = corpus.pairs;
    std::array<std::uint64_t, glossator::kMessageCheckCount> counts {};
    {
        // This pass is not timed. It counts the findings and also touches the texts once before
        // the first timed round.
        for (const Pair& p : pairs) {
            const CheckMask mask = glossator::CheckMessage(kind, p.reference, p.translation);
            // Bit c of the mask belongs to the check with CheckId c, the same numbering the
            // printout below uses. A mask of 5 adds one to counts[0] and one to counts[2].
            for (int c = 0; c < glossator::kMessageCheckCount; ++c)
                counts[c] += (mask >> c) & 1u;
        }
    }
    // The sum depends on every byte and ends in a volatile, so the compiler cannot drop the reads.
    const double floor = MedianNanosPerMessage(pairs, rounds, [&] {
        std::uint64_t sum = 0;
        for (const Pair& p : pairs) {
            for (char c : p.reference)
                sum += static_cast<unsigned char>(c) == '%';
            for (char c : p.translation)
                sum += static_cast<unsigned char>(c) == '%';
        }
        gSink = sum;
    });
    // A sum of masks means nothing in itself; it only makes each call's result count towards
    // something that is stored.
    const double checks = MedianNanosPerMessage(pairs, rounds, [&] {
        std::uint64_t sum = 0;
        for (const Pair& p : pairs)
            sum += glossator::CheckMessage(kind, p.reference, p.translation);
        gSink = sum;
    });
    // The sentences are only made for the messages shown; timed on the first tenth.
    const std::vector<Pair> tenth(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() / 10));
    // Both the loop and the division use the tenth, so the figure is still per message and can be
    // set against the one for CheckMessage.
    const double described = MedianNanosPerMessage(tenth, rounds, [&] {
        std::uint64_t sum = 0;
        for (const Pair& p : tenth)
            sum += glossator::DescribeMessageFindings(kind, p.reference, p.translation).size();
        gSink = sum;
    });

    std::size_t bytes = 0;
    for (const Pair& p : pairs)
        bytes += p.reference.size() + p.translation.size();
    std::printf("%-4s %zu messages, %.1f bytes per pair\n", name, pairs.size(),
                static_cast<double>(bytes) / static_cast<double>(pairs.size()));
    std::printf("     CheckMessage             %7.1f ns/message   %5.2f x the byte-reading floor (%.1f ns)\n", checks,
                checks / floor, floor);
    std::printf("     DescribeMessageFindings  %7.1f ns/message   %5.2f x CheckMessage\n", described,
                described / checks);
    std::printf("     findings:");
    for (int c = 0; c < glossator::kMessageCheckCount; ++c) {
        // A string_view need not end in a null character, so its length is passed to printf along
        // with it.
        const std::string_view check = glossator::DescribeCheck(static_cast<glossator::CheckId>(c)).name;
        std::printf(" %.*s %llu", static_cast<int>(check.size()), check.data(),
                    static_cast<unsigned long long>(counts[c]));
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const int messages = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    // Ten messages are the fewest that leave one in the tenth Measure takes, and without a round
    // there would be no median to pick. Text that is not a number comes out of atoi as 0 and ends
    // here too.
    if (messages < 10 || rounds < 1) {
        std::fprintf(stderr, "usage: checks_bench [MESSAGES [ROUNDS]]\n");
        return 2;
    }
    // The corpus is a temporary that lives until Measure returns, so its views hold throughout and
    // only one corpus is in memory at a time.
    Measure("isl", glossator::fkIsl, MakeCorpus(kIslTemplates, messages, 1), rounds);
    Measure("lng", glossator::fkLng, MakeCorpus(kLngTemplates, messages, 2), rounds);
    Measure("any", glossator::fkAny, MakeCorpus(kAnyTemplates, messages, 3), rounds);
    return 0;
}
