// Checking the spelling of a whole translation, against merging it.
//
//   spelling_bench REFERENCE TRANSLATION [MESSAGES [ROUNDS]]    default 10000 messages, 5 rounds
//
// Takes the done messages of a real translation (Inno Setup's Default.isl
// and German.isl, say), repeats them under new keys to MESSAGES messages,
// writes both files to a temporary folder and times, per round: the merge
// alone (reading both, matching, the message checks), and the merge followed
// by the spelling check of every message, as `glossator-cli check` runs it.
// The dictionary is read once before (its time printed apart). The median
// round counts; the ratio of the check to the merge is the figure to compare
// between machines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "language/translation_language.h"
#include "spelling/spelling_check.h"
#include "translation/translation_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: spelling_bench REFERENCE TRANSLATION [MESSAGES [ROUNDS]]\n");
        return 2;
    }
    const int messages = argc > 3 ? std::atoi(argv[3]) : 10000;
    const int rounds = argc > 4 ? std::atoi(argv[4]) : 5;
    using namespace glossator;

    // The real texts, and the language of the translation.
    TranslationState real;
    real.SetKinds(fkIsl, idAlpha);
    real.LoadReference(argv[1], fkIsl, idAlpha);
    real.SetCustomPath(argv[2]);
    real.MergeCustomFile(argv[2]);
    const std::string tag = TranslationLanguageTag(CluesOf(real));
    struct Pair {
        std::string reference;
        std::string translation;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < real.LST_MsgUtente().Count(); ++i) {
        const TMsgElement& message = *real.LST_MsgUtente().Objects(i);
        if (message.Status == msDone && real.RestingKey(real.LST_MsgOriginale().Entries()[static_cast<std::size_t>(i)].key).rfind("Language", 0) != 0)
            pairs.push_back({std::string(real.LST_MsgOriginale().Objects(i)->Text), std::string(message.Text)});
    }
    if (pairs.empty() || tag.empty()) {
        std::fprintf(stderr, "spelling_bench: no done message, or no language, in %s\n", argv[2]);
        return 1;
    }

    // The texts repeated under new keys, both files in UTF-8 with the mark.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("glossator-spelling-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string reference = "\xEF\xBB\xBF[LangOptions]\r\nLanguageName=English\r\nLanguageID=$0409\r\n[Messages]\r\n";
    std::string translation = "\xEF\xBB\xBF[LangOptions]\r\nLanguageID=$0407\r\n[Messages]\r\n";
    for (int i = 0; i < messages; ++i) {
        const Pair& pair = pairs[static_cast<std::size_t>(i) % pairs.size()];
        const std::string key = "Msg" + std::to_string(i);
        reference.append(key).append("=").append(pair.reference).append("\r\n");
        translation.append(key).append("=").append(pair.translation).append("\r\n");
    }
    // The language as the real translation names it.
    if (const std::string id = real.LST_MsgUtente().Empty() ? "" : CluesOf(real).languageId; !id.empty())
        translation.replace(translation.find("$0407"), 5, id);
    const std::string referencePath = (folder / "reference.isl").string();
    const std::string translationPath = (folder / "translation.isl").string();
    WriteFile(referencePath, reference);
    WriteFile(translationPath, translation);

    const auto dictionary = DictionaryForTag(InstalledDictionaries(), tag);
    if (!dictionary) {
        std::fprintf(stderr, "spelling_bench: no dictionary for %s: install %s\n", tag.c_str(),
                     DictionaryPackage(tag).c_str());
        return 1;
    }
    const Clock::time_point loading = Clock::now();
    auto check = std::make_shared<const SpellingCheck>(std::make_shared<const Speller>(*dictionary, std::string()));
    const double loadSeconds = Seconds(loading);

    std::vector<double> merges;
    std::vector<double> checks;
    int misspelt = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const bool spelling : {false, true}) {
            TranslationState t;
            t.SetSpellingCheck(check);
            const Clock::time_point start = Clock::now();
            t.LoadReference(referencePath, fkIsl, idAlpha);
            t.SetCustomPath(translationPath);
            t.MergeCustomFile(translationPath);
            if (spelling) {
                t.CheckSpellingEverywhere();
                checks.push_back(Seconds(start));
                misspelt = 0;
                for (int i = 0; i < t.LST_MsgUtente().Count(); ++i)
                    misspelt += (t.Marks(i) & CheckBit(CheckId::Spelling)) != 0;
            } else {
                merges.push_back(Seconds(start));
            }
        }
    }
    std::filesystem::remove_all(folder);

    const double merge = Median(merges);
    const double merged = Median(checks);
    std::printf("translation: %s (%s, dictionary %s), %d messages from %zu real ones\n", argv[2], tag.c_str(),
                dictionary->name.c_str(), messages, pairs.size());
    std::printf("dictionary read:           %8.3f s (once)\n", loadSeconds);
    std::printf("merge:                     %8.3f s\n", merge);
    std::printf("merge + spelling check:    %8.3f s  (spelling alone %.3f s)\n", merged, merged - merge);
    std::printf("messages with misspellings: %d\n", misspelt);
    std::printf("ratio (merge + spelling) / merge: %.1f\n", merged / merge);
    return 0;
}
