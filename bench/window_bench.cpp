// The editor window on a large translation, offscreen: how long the grids take
// to fill through the filter, to switch filters, to step with Next and to paint
// one screen, and how much memory the grids add next to the message tables.
//
//   window_bench [MESSAGES]          (default 1000000)
#include <malloc.h>
#include <stdlib.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "silent_dialogs.h"
#include "synthetic_language_files.h"
#include "ui/Glossator_Main.h"
#include "ui/filter_combo.h"
#include "ui/message_grid_model.h"
#include "ui/message_grid_view.h"

namespace {

using glossator::bench::Median;
using glossator::bench::TimeOnce;

// Bytes of heap in use, from the allocator itself (RSS keeps freed pages).
double HeapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int messages = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QApplication app(argc, argv);

    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "glossator-window-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const auto files = glossator::bench::MakeSyntheticFiles(glossator::bench::SyntheticKind::Lng, messages);
    const std::string referencePath = (folder / "reference.lng").string();
    const std::string customPath = (folder / "custom.lng").string();
    glossator::bench::WriteWholeFile(referencePath, files.reference);
    glossator::bench::WriteWholeFile(customPath, files.custom);

    glossator::bench::SilentDialogs dialogs;
    auto window = std::make_unique<glossator::ui::TFRM_Glossator>(dialogs);
    window->show();
    QCoreApplication::processEvents();
    auto& state = window->State();

    const double heapStart = HeapMegabytes();
    const double openReference = TimeOnce([&] { window->OpenFiles(referencePath, {}); });
    // The merge on its own, while the grids hold no rows, so what follows is the window's part.
    const double merge = TimeOnce([&] { state.MergeCustomFile(customPath); });
    const double heapTables = HeapMegabytes();

    // From the end of the merge to the first rows painted.
    const double fill = TimeOnce([&] {
        window->CBX_Filter->setCurrentIndex(0);
        window->CBX_FilterChange();
        window->EnableControls(true);
    });
    const double firstPaint = TimeOnce([&] { window->repaint(); });
    const double heapGrids = HeapMegabytes();

    std::vector<double> switches;
    for (int round = 0; round < 3; ++round) {
        for (int filter : {2, 3, 1, 0}) {
            switches.push_back(TimeOnce([&] {
                window->CBX_Filter->setCurrentIndex(filter);
                window->CBX_FilterChange();
            }));
        }
    }
    const double switchAll = switches.back();

    constexpr int kSteps = 1000;
    const double nextHandlers = TimeOnce([&] {
        for (int i = 0; i < kSteps; ++i)
            window->BTN_NextClick();
    });
    const double nextPainted = TimeOnce([&] {
        for (int i = 0; i < kSteps; ++i) {
            window->BTN_NextClick();
            QCoreApplication::processEvents();
        }
    });

    std::vector<double> paints;
    for (int i = 0; i < 20; ++i) {
        paints.push_back(TimeOnce([&] {
            window->SGR_FileOriginale->viewport()->repaint();
            window->SGR_FileUtente->viewport()->repaint();
        }));
    }

    // Memory of the raw lines (their bytes and line starts), to tell them from the message tables.
    const double lines = static_cast<double>(state.LST_FileOriginale().Content().size() +
                                             8 * static_cast<std::size_t>(state.LST_FileOriginale().Count())) /
                         (1024.0 * 1024.0);
    const double tables = heapTables - heapStart - lines;
    const double grids = heapGrids - heapTables;

    std::printf("window_bench: %d messages (%d rows on show), Qt %s\n", messages, window->FilteredCount(), qVersion());
    std::printf("  open reference (read + parse)          %9.1f ms\n", openReference);
    std::printf("  merge                                  %9.1f ms\n", merge);
    std::printf("  fill both grids through the filter     %9.1f ms\n", fill);
    std::printf("  first paint of the window              %9.1f ms\n", firstPaint);
    std::printf("  merge end to first rows on screen      %9.1f ms\n", fill + firstPaint);
    std::printf("  filter switch, median of %zu            %9.1f ms\n", switches.size(), Median(switches));
    std::printf("  filter switch back to All              %9.1f ms\n", switchAll);
    std::printf("  Next step (handler)                    %9.3f ms\n", nextHandlers / kSteps);
    std::printf("  Next step (handler + repaint)          %9.3f ms\n", nextPainted / kSteps);
    std::printf("  paint one screen of both grids         %9.2f ms (%d rows visible)\n", Median(paints),
                window->SGR_FileUtente->VisibleRowCount());
    std::printf("  heap: raw lines %.1f MB, message tables %.1f MB, grids %.1f MB (%.0f%% of the tables)\n", lines,
                tables, grids, 100.0 * grids / tables);

    window.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
