// The editor window, offscreen, on a translation whose first message holds one
// very long value: how long opening takes until the rows are shown (the long
// message is the current row then), leaving its row, coming back to it and
// painting both grids, against reading the two files' bytes.
//
//   long_value_bench [MEGABYTES] (default 10)
#include <stdlib.h>

#include <QAbstractItemView>
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_timing.h"
#include "silent_dialogs.h"
#include "synthetic_language_files.h"
#include "ui/Glossator_Main.h"
#include "ui/message_grid_view.h"

namespace {

using glossator::bench::TimeOnce;

// Words of both scripts, so that the texts are not plain ASCII.
std::string LongText(const char* language, std::size_t bytes)
{
    // Several of these words hold characters of more than one byte in UTF-8, so the size that
    // LongText works to is counted in bytes, not in characters.
    const std::string words[] = {"settings ", "naïve ", "file ", "Straße ", "window ", "€ ", "open "};
    std::string text = language;
    text += ' ';
    // Whole words are appended until the size is reached, so no multi-byte character is cut in
    // half. The text can pass the wanted size by part of the last word, and with 0 bytes it stays
    // the language and a space.
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += words[i % std::size(words)];
    return text;
}

// Key 1 carries the long value and keys 2 to 1999 carry short ones such as 2="en message 2". Both
// files get the same keys, so every row has a text on both sides.
std::string Files(const char* language, const std::string& longText)
{
    std::string file = "[Info]\r\nLanguage=\"";
    file.append(language).append("\"\r\n[Translation]\r\n");
    file.append("1=\"").append(longText).append("\"\r\n");
    for (int key = 2; key < 2000; ++key)
        file.append(std::to_string(key)).append("=\"").append(language).append(" message ").append(std::to_string(key)).append("\"\r\n");
    return file;
}

// One call handles the events that are pending, and handling them can post new ones, hence several
// rounds. The number of rounds is fixed; nothing here checks that the queue is empty afterwards.
void SettleEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[])
{
    // This has to come before QApplication is constructed, because that is when Qt picks its
    // platform plugin. A value already set is kept, so the run can also be watched on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const auto bytes = static_cast<std::size_t>(megabytes * 1024 * 1024);
    QApplication app(argc, argv);

    namespace fs = std::filesystem;
    // mkdtemp writes the folder's real name over the X characters, so it needs this writable
    // string and not a temporary.
    std::string pattern = (fs::temp_directory_path() / "glossator-long-value-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const std::string referencePath = (folder / "reference.lng").string();
    const std::string customPath = (folder / "custom.lng").string();
    glossator::bench::WriteWholeFile(referencePath, Files("en", LongText("en", bytes)));
    glossator::bench::WriteWholeFile(customPath, Files("it", LongText("it", bytes)));

    // The floor reads the same two files that OpenFiles gets later, so the ratio printed for
    // opening compares like with like.
    const double floor = TimeOnce([&] {
        for (const std::string& path : {referencePath, customPath}) {
            std::ifstream in(path, std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (content.empty())
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
        }
    });

    glossator::bench::SilentDialogs dialogs;
    auto window = std::make_unique<glossator::ui::TFRM_Glossator>(dialogs);
    window->resize(1200, 800);
    window->show();
    // The empty window is shown and settled first, so its own first layout and painting are not
    // counted as opening time.
    SettleEvents();

    // repaint() paints before it returns, unlike update(), so the painting falls inside the
    // measured time.
    const double open = TimeOnce([&] {
        window->OpenFiles(referencePath, customPath);
        SettleEvents();
        window->repaint();
    });
    // Read before the row is left, and printed with the results so that a reader can see which row
    // was current after opening.
    const int longRow = window->CurrentRow();
    const double leave = TimeOnce([&] {
        window->BTN_NextClick();
        SettleEvents();
        window->repaint();
    });
    const double back = TimeOnce([&] {
        window->BTN_PrevClick();
        SettleEvents();
        window->repaint();
    });
    const double paint = TimeOnce([&] {
        // An item view draws its cells on its viewport, so the viewport is what must be repainted.
        window->SGR_FileOriginale->viewport()->repaint();
        window->SGR_FileUtente->viewport()->repaint();
    });

    std::printf("long_value_bench: one value of %.1f MB in each file, Qt %s\n", megabytes, qVersion());
    std::printf("  read both files (floor)                %9.1f ms\n", floor);
    std::printf("  open until the rows are shown          %9.1f ms (%.0f x the floor; current row %d)\n", open,
                open / floor, longRow);
    std::printf("  leave the long message's row           %9.1f ms\n", leave);
    std::printf("  come back to it                        %9.1f ms\n", back);
    std::printf("  paint both grids                       %9.1f ms\n", paint);

    // The window goes first, while the application object and the dialogs it was given still
    // exist.
    window.reset();
    std::error_code ignored;
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // spoil a finished run.
    fs::remove_all(folder, ignored);
    return 0;
}
