// The translation memory at scale: a memory of about a million segments made
// from the synthetic files, a folder of real translations added to it, and
// the three lookups timed one by one, each against the time it should take.
//
//   memory_bench WORK [--segments N] [--reference FILE --folder DIR...]
//
// WORK/memory.sqlite is made once and kept for later runs (delete it to make
// it again). --reference and --folder: a reference and folders of its
// translations (Inno Setup's Files/Default.isl with Files/Languages and
// Files/Languages/Unofficial) added to the memory as `memory add` does.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "memory/memory_feed.h"
#include "memory/translation_memory.h"
#include "synthetic_language_files.h"
#include "translation/language_folder.h"
#include "translation/translation_session.h"
#include "translation/translation_state.h"

namespace {

using namespace glossator;
using Clock = std::chrono::steady_clock;

// User and kernel time of the whole process, all its threads together, so the difference between
// two calls can be larger than the wall time that passed.
double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// This thread's CPU time: on a busy machine the wall time of a lookup also counts waiting for a core.
double ThreadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Times one lookup both ways.
struct Timings {
    // Entry i of both vectors belongs to the same lookup, since Time appends to both.
    std::vector<double> wall;
    std::vector<double> cpu;
    template <typename Lookup>
    void Time(Lookup lookup)
    {
        const auto start = Clock::now();
        // Thread time covers the calling thread alone; work that a lookup gave to another thread
        // would show in the wall time but not here.
        const double cpuStart = ThreadCpuSeconds();
        lookup();
        // The CPU clock is read before the wall clock, so the wall span encloses the CPU span.
        cpu.push_back(ThreadCpuSeconds() - cpuStart);
        wall.push_back(Since(start));
    }
};

// Takes its values by copy because it sorts them, which leaves the caller's timings in the order
// they were made.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Picks the nearest measured value and does not interpolate: for 300 values and a share of
    // 0.95, 0.95 * 299 + 0.5 is 284.55, so index 284.
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Prints one line for wall time and one for CPU time. The timings are in seconds and the goal in
// milliseconds, hence the factor 1000. A last figure under 1 means that the goal was met: a p95 of
// 0.4 ms against a goal of 1 ms gives 0.400.
void Report(const char* what, const Timings& timings, double goalMs)
{
    for (const auto& [kind, seconds] : {std::pair{"wall", &timings.wall}, std::pair{"CPU", &timings.cpu}}) {
        const double median = Percentile(*seconds, 0.5) * 1000;
        const double p95 = Percentile(*seconds, 0.95) * 1000;
        std::printf("%-14s %-4s %5zu lookups  median %8.3f ms  p95 %8.3f ms  goal %6.1f ms  p95/goal %.3f\n", what,
                    kind, seconds->size(), median, p95, goalMs, p95 / goalMs);
    }
}

void MakeMemory(const std::string& work, const std::string& path, int segments)
{
    // About 90% of the synthetic messages are translated.
    const int messages = segments / 9 * 10;
    const bench::SyntheticFiles files = bench::MakeSyntheticFiles(bench::SyntheticKind::Any, messages);
    const std::string reference = work + "/reference.txt";
    const std::string custom = work + "/custom.txt";
    bench::WriteWholeFile(reference, files.reference);
    bench::WriteWholeFile(custom, files.custom);
    TranslationState t;
    // The reference is loaded before the custom file is merged into it, and the feed is taken from
    // the state that holds both.
    t.LoadReference(reference, fkAny, idNumeric);
    t.SetCustomPath(custom);
    t.MergeCustomFile(custom);
    // The language given here is the one that the sampling and the three lookups in main ask for,
    // so they have to stay the same.
    const MemoryFeed feed = FeedOf(t, "custom.txt", "it");
    // The clock starts only after the files are made and parsed, so the printed time is that of
    // creating the memory and adding the segments.
    const auto start = Clock::now();
    const double cpu = CpuSeconds();
    // The memory is closed when this function returns; main then opens the same path again for the
    // lookups.
    TranslationMemory memory(path);
    memory.Add(feed.segments);
    std::printf("made the memory: %zu segments in %.1f s (%.1f s CPU)\n", feed.segments.size(), Since(start),
                CpuSeconds() - cpu);
}

// Opens the reference once, then each translation beside it in the same session, and gathers the
// segments of all of them for one Add at the end. The time therefore covers reading and parsing as
// well as storing.
void AddFolders(TranslationMemory& memory, const std::string& reference, const std::vector<std::string>& folders)
{
    const auto start = Clock::now();
    const double cpu = CpuSeconds();
    std::vector<MemorySegment> segments;
    int translations = 0;
    TranslationState t;
    // The benchmark's files are what they say they are.
    SilentQuestions questions(true);
    TranslationSession session(t, questions);
    ReferenceChoice choice;
    choice.path = reference;
    choice.fileKind = fkIsl;
    choice.identifierKind = idAlpha;
    const ReferenceOpened opened = session.OpenReference(choice);
    for (const std::string& folder : folders)
        for (const std::string& name : TranslationNamesBeside(folder, reference)) {
            // The state is reused for every file, so the language and charset are emptied first.
            // Otherwise a file that does not name its language could be stored under that of the
            // file before it.
            t.SetLanguageCode({});
            t.SetLanguageName({});
            t.SetCharset({});
            session.OpenTranslation(PathInFolder(folder, name), opened.fileKind);
            MemoryFeed feed = FeedOf(t, name);
            // Segments without a target language could not be found by a lookup in a language, so
            // such a file is left out and not counted.
            if (feed.targetLanguage.empty())
                continue;
            ++translations;
            for (MemorySegment& segment : feed.segments)
                segments.push_back(std::move(segment));
        }
    memory.Add(segments);
    const double seconds = Since(start);
    std::printf("added a folder: %d translations, %zu segments in %.2f s (%.2f s CPU)  goal 2 s  ratio %.3f\n",
                translations, segments.size(), seconds, CpuSeconds() - cpu, seconds / 2.0);
}

// Splits at spaces only; a tab or a line break stays inside its word. In "a  b" the second space
// gives an empty piece, which is skipped, so the result is "a" and "b".
std::vector<std::string> WordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        // For the last word end is the size of the text, so this steps past it and ends the loop.
        at = end + 1;
    }
    return words;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: memory_bench WORK [--segments N] [--reference FILE --folder DIR...]\n");
        return 2;
    }
    const std::string work = argv[1];
    int segments = 1'000'000;
    std::string reference;
    std::vector<std::string> folders;
    // Options are read in pairs of name and value, so each folder needs its own --folder. An
    // unknown option is passed over with its value, and a last option without a value is ignored.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--segments")
            segments = std::atoi(argv[i + 1]);
        else if (option == "--reference")
            reference = argv[i + 1];
        else if (option == "--folder")
            folders.push_back(argv[i + 1]);
    }
    std::filesystem::create_directories(work);
    const std::string path = work + "/memory.sqlite";
    // When the file is already there, --segments has no effect.
    if (!std::filesystem::exists(path))
        MakeMemory(work, path, segments);

    TranslationMemory memory(path);
    std::printf("memory: %lld segments, %.0f MB\n", static_cast<long long>(memory.SegmentCount()),
                static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    // This comes before the samples are taken, so Italian segments from the folders can be among
    // them.
    if (!reference.empty())
        AddFolders(memory, reference, folders);

    // Sources to look up: every 500th segment.
    std::vector<MemorySegment> samples;
    std::size_t index = 0;
    memory.ForEachSegment([&](const MemorySegment& segment) {
        // The counter goes up for segments of every language because it is tested first; a 500th
        // segment in another language is skipped and not replaced. A million Italian segments give
        // 2,000 samples.
        if (index++ % 500 == 0 && segment.targetLanguage == "it")
            samples.push_back(segment);
    });
    // The fixed seed makes repeated runs draw the same random numbers. Shuffling keeps the lookups
    // from simply following the order in which the memory returned its segments.
    std::mt19937 random(7);
    std::shuffle(samples.begin(), samples.end(), random);

    Timings exact;
    for (std::size_t i = 0; i < std::min<std::size_t>(samples.size(), 1000); ++i)
        exact.Time([&] {
            // The samples come from this same memory, so an empty answer is reported on stderr;
            // the run still goes on.
            if (memory.Exact(samples[i].source, "it", samples[i].key).empty())
                std::fprintf(stderr, "no exact match for %s\n", samples[i].source.c_str());
        });

    Timings fuzzy;
    std::size_t matches = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(samples.size(), 300); ++i) {
        // One word changed: a reworded sentence of a new version.
        std::vector<std::string> words = WordsOf(samples[i].source);
        // "Open the file" becomes, for example, "Open changed file": close to the stored source,
        // but no longer equal to it.
        words[random() % words.size()] = "changed";
        std::string query;
        for (const std::string& word : words)
            query += (query.empty() ? "" : " ") + word;
        // The query is put together before the clock starts, so only the search is timed. Adding
        // up the sizes also makes use of the result.
        fuzzy.Time([&] { matches += memory.Suggestions(query, "it", samples[i].key).size(); });
    }

    Timings concordance;
    std::size_t found = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(samples.size(), 200); ++i) {
        // The word is taken from the translation, not from the source, unlike in the two lookups
        // above.
        const std::vector<std::string> words = WordsOf(samples[i].target);
        const std::string& word = words[random() % words.size()];
        concordance.Time([&] { found += memory.Concordance(word, "it").size(); });
    }

    Report("exact lookup", exact, 1);
    Report("fuzzy top 5", fuzzy, 50);
    // Without samples there are no timings, and the average is printed as 0 instead of dividing by
    // zero.
    std::printf("%-22s %.1f suggestions a lookup\n", "", fuzzy.wall.empty() ? 0.0 : double(matches) / fuzzy.wall.size());
    Report("concordance", concordance, 100);
    std::printf("%-22s %.1f segments a search (at most 200)\n", "",
                concordance.wall.empty() ? 0.0 : double(found) / concordance.wall.size());
    double load[3] = {0, 0, 0};
    // getloadavg may return fewer than three values, and then the line is left out. A high load
    // helps to explain wall times well above the CPU times.
    if (::getloadavg(load, 3) == 3)
        std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    // A missed goal shows only in the printed ratios; the exit status stays 0.
    return 0;
}
