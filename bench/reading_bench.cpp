// Reading a reference (file into lines + ParseOriginal) and the first key
// alignment (TrimKeys + PadKeys, which sorts the reference table the first time).
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/text_lines.h"
#include "synthetic_language_files.h"
#include "translation/translation_state.h"

namespace {

using glossator::bench::SyntheticKind;

// Reference files made once per kind and size, removed at exit.
class ReferenceFiles {
public:
    // The folder name stays empty until the first file is made, so a run that needed no file has
    // nothing to remove.
    ~ReferenceFiles()
    {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    // Looks the path up by kind and size, and makes the file at the first request. The returned
    // reference stays valid while other files are added, because a std::map does not move its
    // elements.
    const std::string& Path(SyntheticKind kind, int messages)
    {
        auto& path = paths_[{kind, messages}];
        if (path.empty()) {
            if (folder_.empty()) {
                std::string pattern = (std::filesystem::temp_directory_path() / "glossator-bench-XXXXXX").string();
                folder_ = ::mkdtemp(pattern.data());
            }
            path = folder_ + "/reference-" + std::to_string(messages) + glossator::bench::ExtensionOf(kind);
            // Only the reference half of the synthetic pair is written; the benchmarks here load
            // no translation.
            glossator::bench::WriteWholeFile(path, glossator::bench::MakeSyntheticFiles(kind, messages).reference);
        }
        return path;
    }

private:
    std::string folder_;
    std::map<std::pair<SyntheticKind, int>, std::string> paths_;
};

ReferenceFiles& Files()
{
    // Made at the first call and destroyed at normal exit, which is what removes the folder. All
    // benchmarks share it, so a file made for one is reused by the next of the same kind and size.
    static ReferenceFiles files;
    return files;
}

struct KindSetting {
    glossator::TFileKind fileKind;
    glossator::TIdentifierKind identifierKind;
};

KindSetting SettingOf(SyntheticKind kind)
{
    // There is no default case, so a compiler can warn when a kind is added without a setting.
    switch (kind) {
    case SyntheticKind::Lng:
        return {glossator::fkLng, glossator::idNumeric};
    case SyntheticKind::Isl:
        return {glossator::fkIsl, glossator::idAlpha};
    case SyntheticKind::Any:
        return {glossator::fkAny, glossator::idNumeric};
    }
    return {};
}

// Gives the library the bytes of all iterations together, from which it works out the bytes per
// second: 100 iterations over a 2 MB file count as 200 MB.
void SetFileSize(benchmark::State& state, const std::string& path)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// The floor under reading: the file's bytes into memory, nothing else.
void BM_ReadFileContent(benchmark::State& state)
{
    const std::string& path = Files().Path(SyntheticKind::Lng, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string content = glossator::ReadFileContent(path);
        // Keeps the compiler from dropping a read whose content is never used.
        benchmark::DoNotOptimize(content.data());
    }
    SetFileSize(state, path);
}

// Each iteration loads into a new state, so no iteration profits from tables that an earlier one
// filled. Creating and destroying that state happens while the timer is paused.
void ReadAndParse(benchmark::State& state, SyntheticKind kind)
{
    const std::string& path = Files().Path(kind, static_cast<int>(state.range(0)));
    const KindSetting setting = SettingOf(kind);
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<glossator::TranslationState>();
        state.ResumeTiming();
        t->LoadReference(path, setting.fileKind, setting.identifierKind);
        benchmark::DoNotOptimize(t->TotalCount());
        state.PauseTiming();
        t.reset();
        // The timer must be running again when the iteration ends, because the next one starts by
        // pausing it.
        state.ResumeTiming();
    }
    SetFileSize(state, path);
}

// Loading is done with the timer paused, so only the two key steps are measured. The state has to
// be new each time: on a used one the reference table would already be sorted, and the time would
// leave that out.
void FirstTrimAndPad(benchmark::State& state, SyntheticKind kind)
{
    const std::string& path = Files().Path(kind, static_cast<int>(state.range(0)));
    const KindSetting setting = SettingOf(kind);
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<glossator::TranslationState>();
        t->LoadReference(path, setting.fileKind, setting.identifierKind);
        state.ResumeTiming();
        t->TrimKeys();
        t->PadKeys();
        benchmark::DoNotOptimize(t->LST_MsgOriginale().Count());
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}

// BENCHMARK registers a function that takes only the state, so each kind gets a small wrapper,
// whose name appears in the report.
void BM_ReadAndParseOriginal_Lng(benchmark::State& state) { ReadAndParse(state, SyntheticKind::Lng); }
void BM_ReadAndParseOriginal_Isl(benchmark::State& state) { ReadAndParse(state, SyntheticKind::Isl); }
void BM_ReadAndParseOriginal_Any(benchmark::State& state) { ReadAndParse(state, SyntheticKind::Any); }
void BM_FirstTrimAndPadKeys_Lng(benchmark::State& state) { FirstTrimAndPad(state, SyntheticKind::Lng); }
void BM_FirstTrimAndPadKeys_Isl(benchmark::State& state) { FirstTrimAndPad(state, SyntheticKind::Isl); }

}  // namespace

// Follows BENCHMARK(...), whose result is a pointer, hence the leading arrow. Each Arg is a number
// of messages, which the functions read as state.range(0), and UseRealTime bases the figures on
// wall time.
#define GLOSSATOR_SIZES ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_ReadFileContent) GLOSSATOR_SIZES;
BENCHMARK(BM_ReadAndParseOriginal_Lng) GLOSSATOR_SIZES;
BENCHMARK(BM_ReadAndParseOriginal_Isl) GLOSSATOR_SIZES;
BENCHMARK(BM_ReadAndParseOriginal_Any) GLOSSATOR_SIZES;
BENCHMARK(BM_FirstTrimAndPadKeys_Lng) GLOSSATOR_SIZES;
BENCHMARK(BM_FirstTrimAndPadKeys_Isl) GLOSSATOR_SIZES;

BENCHMARK_MAIN();
