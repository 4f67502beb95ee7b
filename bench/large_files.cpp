// Reading, merging and saving a large reference with its translation, step by
// step, with the time and the peak memory of each step.
//
//   large_files generate DIR MEGABYTES   writes DIR/reference.lng, DIR/custom.lng and
//                                        DIR/previous.lng (5% of the texts differ)
//   large_files run DIR                  reads, merges (with the checks), checks again
//                                        alone, groups again alone, reads the previous
//                                        reference, keeps a recovery journal in DIR of a
//                                        Replace All over every message and of one edit
//                                        after it, saves to DIR/saved.lng
//   large_files merge DIR beside|inturn|none
//                                        reads and merges with the checks beside the
//                                        merge, in turn, or none (one mode a process)
//   large_files profile DIR [ROUNDS]     reads and merges, then groups and checks the
//                                        pairs again ROUNDS times (5): a run for perf
//
// Run each in its own process so that the peak memory is that of the steps.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_timing.h"
#include "translation/consistency_groups.h"
#include "translation/journal_writer.h"
#include "translation/merge_checks.h"
#include "translation/translation_state.h"

namespace {

using glossator::TranslationState;
using glossator::bench::ToJournal;

rusage Usage()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double PeakMegabytes()
{
    return static_cast<double>(Usage().ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// User and system time: on a shared machine the wall time also counts waiting.
double CpuSeconds()
{
    const rusage usage = Usage();
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string MessageText(std::mt19937_64& random, const char* language)
{
    static const char* const kWords[] = {"file", "open", "caff\xC3\xA8", "window", "Stra\xC3\x9F" "e",
                                         "na\xC3\xAFve", "settings", "print", "\xE2\x82\xAC", "search"};
    std::string text = language;
    const int words = 4 + static_cast<int>(random() % 8);
    for (int w = 0; w < words; ++w) {
        text += ' ';
        text += kWords[random() % std::size(kWords)];
    }
    return text;
}

// A .lng reference of about the given size with numeric keys in file order,
// and a translation with its lines shuffled: 90% translated, 5% left as they
// were, 5% missing, 1% keys the reference lacks, a few keys repeated.
int Generate(const std::string& dir, long megabytes)
{
    const std::size_t target = static_cast<std::size_t>(megabytes) << 20;
    std::mt19937_64 random(12345);
    std::string reference = "; large reference\r\n[Info]\r\nLanguage=\"en\"\r\nLanguageName=\"English\"\r\n"
                            "Charset=\"utf-8\"\r\n[Translation]\r\n";
    std::string previous = reference;
    std::vector<std::string> custom;
    for (long key = 1; reference.size() < target; ++key) {
        const std::string text = MessageText(random, "en");
        reference += std::to_string(key * 7) + "=\"" + text + "\"\r\n";
        const auto roll = random() % 100;
        previous += std::to_string(key * 7) + "=\"" + (roll >= 10 && roll < 15 ? text + " old" : text) + "\"\r\n";
        if (roll < 90)
            custom.push_back(std::to_string(key * 7) + "=\"" + MessageText(random, "it") + "\"");
        else if (roll < 95)
            custom.push_back(std::to_string(key * 7) + "=\"" + text + "\"");
        if (roll == 0)
            custom.push_back(std::to_string(key * 7 + 1) + "=\"gone\"");
        if (roll == 1)
            custom.push_back(std::to_string(key * 7) + "=\"again\"");
    }
    std::shuffle(custom.begin(), custom.end(), random);
    std::string customFile = "Language=\"it\"\r\nLanguageName=\"Italiano\"\r\nCharset=\"utf-8\"\r\n";
    for (const auto& line : custom)
        customFile += line + "\r\n";
    std::ofstream(dir + "/reference.lng", std::ios::binary) << reference;
    std::ofstream(dir + "/custom.lng", std::ios::binary) << customFile;
    std::ofstream(dir + "/previous.lng", std::ios::binary) << previous;
    std::printf("reference %zu bytes, custom %zu bytes\n", reference.size(), customFile.size());
    return 0;
}

// Runs a step and prints its times and the peak so far; gives its CPU time
// (every thread's) and its wall time.
template <class Step>
std::pair<double, double> TimedBoth(const char* name, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double cpu = CpuSeconds() - cpuStart;
    std::printf("%-8s cpu %7.2f s   wall %7.2f s   peak %7.0f MB\n", name, cpu, took.count(), PeakMegabytes());
    std::fflush(stdout);
    return {cpu, took.count()};
}

template <class Step>
double Timed(const char* name, Step step)
{
    return TimedBoth(name, step).first;
}

// A journal write, finer than Timed: one after a single edit takes well under a millisecond.
void TimedWrite(const char* name, glossator::JournalWriter& writer, const TranslationState& t)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    writer.Write(t);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const char* how = writer.Last() == glossator::JournalWriter::LastWrite::Whole      ? "written whole"
                      : writer.Last() == glossator::JournalWriter::LastWrite::Appended ? "appended"
                                                                                        : "removed";
    std::printf("%-8s cpu %10.5f s wall %10.5f s   %s, %llu bytes\n", name, CpuSeconds() - cpuStart, took.count(),
                how, static_cast<unsigned long long>(writer.LastBytes()));
    std::fflush(stdout);
}

void Journal(const std::string& dir, TranslationState& t)
{
    glossator::JournalWriter writer(dir, t.CustomPath());
    ToJournal forward(writer);
    t.AddListener(&forward);
    Timed("replace", [&] {
        std::vector<glossator::TranslationEdit::NewText> texts;
        texts.reserve(static_cast<std::size_t>(t.LST_MsgUtente().Count()));
        for (int position = 0; position < t.LST_MsgUtente().Count(); ++position)
            texts.push_back({position, std::string(t.LST_MsgUtente().Objects(position)->Text) + " (r)"});
        t.Edit(glossator::TranslationEdit::ReplaceAll(std::move(texts)));
    });
    TimedWrite("journal", writer, t);
    t.Edit(glossator::TranslationEdit::MessageText(5, "one edit after it"));
    TimedWrite("1 edit", writer, t);
    t.Undo();
    TimedWrite("undo", writer, t);
    // What every write after an edit cost when the journal was written whole each time.
    std::remove(writer.Path().c_str());
    TimedWrite("whole", writer, t);
    std::size_t read = 0;
    Timed("read", [&] { read = glossator::ReadJournal(writer.Path())->messages.size(); });
    std::printf("journal of %zu messages\n", read);
    t.Undo();
    TimedWrite("undo all", writer, t);
    t.RemoveListener(&forward);
}

// The pair checks of every message again, as the merge runs them: with both
// texts fetched ahead (the merge has them at hand), so that what is timed is
// the checks and not the waits for memory a pass of its own adds.
std::size_t CheckPairs(const TranslationState& t)
{
    const auto& reference = t.LST_MsgOriginale().Entries();
    const auto& custom = t.LST_MsgUtente().Entries();
    constexpr std::size_t kAhead = 16;
    std::size_t findings = 0;
    for (std::size_t i = 0; i < custom.size(); ++i) {
        if (i + kAhead < custom.size()) {
            __builtin_prefetch(reference[i + kAhead].message.Text.data());
            __builtin_prefetch(custom[i + kAhead].message.Text.data());
        }
        if (custom[i].message.Status != glossator::msNew)
            findings += glossator::CheckMessage(t.FileKind(), reference[i].message.Text, custom[i].message.Text) != 0;
    }
    return findings;
}

int Run(const std::string& dir)
{
    TranslationState t;
    std::printf("%-8s %39s peak %7.0f MB\n", "start", "", PeakMegabytes());
    Timed("read", [&] { t.LoadReference(dir + "/reference.lng", glossator::fkLng, glossator::idNumeric); });
    // Opening a reference sorts it (at its first merge): part of reading it,
    // as it is of reading the previous one.
    Timed("sort", [&] { t.PadKeys(); });
    const double peakBefore = PeakMegabytes();
    Timed("merge", [&] {
        t.SetCustomPath(dir + "/custom.lng");
        t.MergeCustomFile(dir + "/custom.lng");
    });
    const double mergePeak = PeakMegabytes();
    // The checks' parts again, each alone; their share of the merge as the
    // merge runs them is `large_files merge` with and without them.
    std::size_t findings = 0;
    Timed("checks", [&] { findings = CheckPairs(t); });
    std::size_t groupBytes = 0;
    glossator::ConsistencyGroups::ReferenceGroups found;
    Timed("grouping", [&] {
        found = glossator::ConsistencyGroups::GroupReference(t.LST_MsgOriginale(), t.LST_MsgOriginale().Entries().size());
    });
    Timed("judging", [&] {
        glossator::ConsistencyGroups built;
        built.Build(std::move(found), t.LST_MsgUtente());
        groupBytes = built.Bytes();
    });
    std::printf("groups   keep %.1f MB, %.1f%% of the merge's peak above the start (%.0f MB)\n",
                static_cast<double>(groupBytes) / 1048576.0,
                100.0 * static_cast<double>(groupBytes) / 1048576.0 / (mergePeak - peakBefore), mergePeak - peakBefore);
    {
        // The floor of the next step: the same file read as a reference.
        TranslationState alone;
        Timed("read it", [&] {
            alone.LoadReference(dir + "/previous.lng", glossator::fkLng, glossator::idNumeric);
            alone.PadKeys();
        });
    }
    Timed("previous", [&] { t.LoadPrevious(dir + "/previous.lng"); });
    std::printf("messages with findings %zu, source changes %d\n", findings, t.ChangedCount());
    Journal(dir, t);
    Timed("save", [&] {
        t.SetCustomPath(dir + "/saved.lng");
        t.SaveCustomFile();
    });
    std::printf("messages %d, deleted %d, inserted %d\n", t.TotalCount(), t.DeletedCount(),
                t.InsertedCount());
    return 0;
}

// Reads and merges with the checks beside the merge (on a thread of their
// own), in turn (as merges run them), or none: what they add, one process a mode
// so that each peak is its own.
int Merge(const std::string& dir, const std::string& modeName)
{
    using Mode = glossator::MergeChecks::Mode;
    const Mode mode = modeName == "none" ? Mode::None : modeName == "inturn" ? Mode::InTurn : Mode::Beside;
    glossator::MergeChecks::SetMode(mode);
    TranslationState t;
    const auto [cpu, wall] = TimedBoth("open", [&] {
        t.LoadReference(dir + "/reference.lng", glossator::fkLng, glossator::idNumeric);
        t.PadKeys();
        t.SetCustomPath(dir + "/custom.lng");
        t.MergeCustomFile(dir + "/custom.lng");
    });
    std::printf("%s: cpu %.3f s wall %.3f s peak %.0f MB warnings %d\n", modeName.c_str(), cpu, wall, PeakMegabytes(),
                t.WarningCount());
    return 0;
}

// Reads and merges, then builds the groups and checks the pairs again,
// rounds times each: a run to profile them in.
int Profile(const std::string& dir, int rounds)
{
    TranslationState t;
    t.LoadReference(dir + "/reference.lng", glossator::fkLng, glossator::idNumeric);
    t.PadKeys();
    t.SetCustomPath(dir + "/custom.lng");
    Timed("merge", [&] { t.MergeCustomFile(dir + "/custom.lng"); });
    for (int round = 0; round < rounds; ++round) {
        Timed("groups", [&] {
            glossator::ConsistencyGroups built;
            built.Build(t.LST_MsgOriginale(), t.LST_MsgUtente());
        });
        Timed("checks", [&] { CheckPairs(t); });
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "generate" && argc == 4)
            return Generate(argv[2], std::strtol(argv[3], nullptr, 10));
        if (command == "run" && argc == 3)
            return Run(argv[2]);
        if (command == "merge" && argc == 4)
            return Merge(argv[2], argv[3]);
        if (command == "profile" && (argc == 3 || argc == 4))
            return Profile(argv[2], argc == 4 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 5);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: large_files generate DIR MEGABYTES | large_files run DIR | large_files profile DIR [ROUNDS]\n");
    return 2;
}
