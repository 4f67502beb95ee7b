// What one edit costs as the file grows: a one-message edit, its undo and its
// redo, each followed by the recovery journal's write as the window makes it,
// at 10,000 and at 1,000,000 messages, with the median of many and the ratio
// of the large file's to the small one's (the goal: the same within noise).
// Then a Replace All of 1,000 messages and the journal's write after it.
//
//   edit_bench [SMALL LARGE]          (default 10000 1000000)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "synthetic_language_files.h"
#include "translation/journal_writer.h"
#include "translation/translation_state.h"

namespace {

using glossator::TranslationEdit;
using glossator::TranslationState;
using Clock = std::chrono::steady_clock;
using glossator::bench::Median;
using glossator::bench::ToJournal;

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Costs {
    double edit = 0;
    double undo = 0;
    double redo = 0;
    double replaceAll = 0;
};

Costs Measure(int messages, const std::filesystem::path& folder)
{
    const auto files = glossator::bench::MakeSyntheticFiles(glossator::bench::SyntheticKind::Lng, messages);
    const std::string referencePath = (folder / "reference.lng").string();
    const std::string customPath = (folder / "custom.lng").string();
    glossator::bench::WriteWholeFile(referencePath, files.reference);
    glossator::bench::WriteWholeFile(customPath, files.custom);

    TranslationState t;
    t.LoadReference(referencePath, glossator::fkLng, glossator::idNumeric);
    t.PadKeys();
    t.SetCustomPath(customPath);
    t.MergeCustomFile(customPath);
    glossator::JournalWriter writer(folder.string(), t.CustomPath());
    ToJournal forward(writer);
    t.AddListener(&forward);
    writer.Write(t);  // the journal's first, whole write is the open's, not an edit's

    constexpr int kRounds = 301;
    const int count = t.LST_MsgUtente().Count();
    std::vector<double> edits, undos, redos;
    for (int round = 0; round < kRounds; ++round) {
        // Spread over the file, so that no edit finds the last one's lines in cache.
        const int position = static_cast<int>((static_cast<long long>(round) * 7919) % count);
        const std::string text = "edit " + std::to_string(round);
        auto start = Clock::now();
        t.Edit(TranslationEdit::MessageText(position, text));
        writer.Write(t);
        edits.push_back(Microseconds(Clock::now() - start));
        start = Clock::now();
        t.Undo();
        writer.Write(t);
        undos.push_back(Microseconds(Clock::now() - start));
        start = Clock::now();
        t.Redo();
        writer.Write(t);
        redos.push_back(Microseconds(Clock::now() - start));
    }
    std::vector<double> replaces;
    for (int round = 0; round < 11; ++round) {
        std::vector<TranslationEdit::NewText> texts;
        for (int k = 0; k < 1000; ++k) {
            const int position = static_cast<int>((static_cast<long long>(k) * 104729 + round) % count);
            texts.push_back({position, "replaced " + std::to_string(round)});
        }
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
        texts.erase(std::unique(texts.begin(), texts.end(),
                                [](const auto& a, const auto& b) { return a.position == b.position; }),
                    texts.end());
        const auto start = Clock::now();
        t.Edit(TranslationEdit::ReplaceAll(std::move(texts)));
        writer.Write(t);
        replaces.push_back(Microseconds(Clock::now() - start));
    }
    t.RemoveListener(&forward);
    std::error_code ignored;
    std::filesystem::remove(writer.Path(), ignored);
    return {Median(edits), Median(undos), Median(redos), Median(replaces)};
}

}  // namespace

int main(int argc, char* argv[])
{
    const int small = argc > 2 ? std::atoi(argv[1]) : 10000;
    const int large = argc > 2 ? std::atoi(argv[2]) : 1000000;
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "glossator-edit-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const Costs a = Measure(small, folder);
    const Costs b = Measure(large, folder);
    std::printf("edit_bench: medians in microseconds, each with the journal's write after it\n");
    std::printf("  %-34s %10d %10d %7s\n", "messages", small, large, "ratio");
    const auto row = [](const char* name, double x, double y) {
        std::printf("  %-34s %10.1f %10.1f %7.2f\n", name, x, y, y / x);
    };
    row("one-message edit", a.edit, b.edit);
    row("its undo", a.undo, b.undo);
    row("its redo", a.redo, b.redo);
    row("Replace All of 1,000 messages", a.replaceAll, b.replaceAll);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
