// Switching the window from one translation of a folder to another through
// its Languages list (the open path a chosen row takes), offscreen, against
// the floor of reading the reference and the translation switched to.
//
//   language_switch_bench [MESSAGES]               synthetic .isl files (default 5000 messages)
//   language_switch_bench REFERENCE FIRST SECOND   real files of one folder
#include <stdlib.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "silent_dialogs.h"
#include "synthetic_language_files.h"
#include "ui/Glossator_Main.h"
#include "ui/dialogs.h"

namespace {

using glossator::bench::Median;
using glossator::bench::TimeOnce;

// Reads into a fresh string and returns its size, which the caller adds up and prints, so the
// reading has a visible result.
std::size_t ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    // Must come before the QApplication, which picks its platform plugin as it is constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt derives the place of default settings from this name, so it is set before the window
    // exists.
    QCoreApplication::setOrganizationName(QStringLiteral("GlossatorBench"));

    namespace fs = std::filesystem;
    // Stays empty when real files are given; the clean-up at the end goes by that and leaves their
    // folder alone.
    fs::path folder;
    std::string reference;
    std::string first;
    std::string second;
    // The checks below compare these paths with CustomPath() as plain strings, so each is spelled
    // out once here and used in that form throughout.
    if (argc == 4) {
        reference = fs::absolute(argv[1]).string();
        first = fs::absolute(argv[2]).string();
        second = fs::absolute(argv[3]).string();
    } else {
        const int messages = argc > 1 ? std::atoi(argv[1]) : 5000;
        // mkdtemp writes the final name over the X's, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "glossator-switch-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        const auto files = glossator::bench::MakeSyntheticFiles(glossator::bench::SyntheticKind::Isl, messages);
        reference = (folder / "Default.isl").string();
        first = (folder / "First.isl").string();
        second = (folder / "Second.isl").string();
        glossator::bench::WriteWholeFile(reference, files.reference);
        // Both translations have the same content, so a switch costs alike in either direction.
        glossator::bench::WriteWholeFile(first, files.custom);
        glossator::bench::WriteWholeFile(second, files.custom);
    }

    glossator::bench::SilentDialogs dialogs;
    auto window = std::make_unique<glossator::ui::TFRM_Glossator>(dialogs);
    window->show();
    window->OpenFiles(reference, first);
    // Works off what the opening left in the queue, which the first timed switch would otherwise
    // pay for.
    QCoreApplication::processEvents();
    if (window->State().CustomPath() != first) {
        std::fprintf(stderr, "language_switch_bench: could not open %s\n", first.c_str());
        return 1;
    }

    // Each switch: the open path and the list's refresh after it, up to the next event loop turn.
    constexpr int kRounds = 15;
    std::vector<double> switches;
    std::vector<double> floors;
    std::vector<double> opens;
    std::vector<double> events;
    std::size_t bytesRead = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The first file is open already, so round 0 goes to the second and each round changes the
        // file.
        const std::string& target = round % 2 == 0 ? second : first;
        opens.push_back(TimeOnce([&] { window->OpenSibling(target); }));
        events.push_back(TimeOnce([&] { QCoreApplication::processEvents(); }));
        switches.push_back(opens.back() + events.back());
        // Checked outside the timed calls, so that a switch that did not happen is not counted as
        // a fast one.
        if (window->State().CustomPath() != target) {
            std::fprintf(stderr, "language_switch_bench: the switch to %s failed\n", target.c_str());
            return 1;
        }
        // Measured in the same round as the switch and on the same two files, so both see similar
        // conditions on the machine.
        floors.push_back(TimeOnce([&] { bytesRead += ReadWhole(reference) + ReadWhole(target); }));
    }
    // Each median is taken on its own, so the two parts printed below need not add up exactly to
    // the whole.
    const double switchMs = Median(switches);
    const double floorMs = Median(floors);
    // The bytes are an average: of the 15 rounds 8 read the second file and 7 the first.
    std::printf("language_switch_bench: %d messages, %s (%zu bytes read a switch)\n", window->State().TotalCount(),
                first.c_str(), bytesRead / kRounds);
    std::printf("  switch (open + list refresh), median of %d  %8.2f ms\n", kRounds, switchMs);
    std::printf("    of which the open path                   %8.2f ms\n", Median(opens));
    std::printf("    and the events after it (list, paint)    %8.2f ms\n", Median(events));
    std::printf("  floor (read reference + translation)       %8.2f ms\n", floorMs);
    std::printf("  ratio switch / floor                        %8.1f\n", switchMs / floorMs);
    std::printf("  under 100 ms                                %8s\n", switchMs < 100.0 ? "yes" : "no");

    // Closes the window before the files it has open are deleted.
    window.reset();
    if (!folder.empty()) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return 0;
}
