// The editor: glossator [REFERENCE [CUSTOM]]
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "glossator_version.h"
#include "ui/Glossator_Main.h"
#include "ui/qt_dialogs.h"

namespace {

constexpr const char* kUsage =
    "Usage: glossator [REFERENCE [CUSTOM]]\n"
    "Edits the translation CUSTOM of the language file REFERENCE side by side.\n"
    "Files open as if chosen under the filter of their extension: .lng, .isl, or all files.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

}  // namespace

int main(int argc, char* argv[])
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--version")) {
            std::fputs("glossator " GLOSSATOR_VERSION "\n", stdout);
            return 0;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument.startsWith(QLatin1Char('-')) || files.size() == 2) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        files << argument;
    }

    QApplication app(argc, argv);
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("glossator"), QIcon(QStringLiteral(":/glossator.svg"))));
    glossator::ui::TQtDialogs dialogs;
    try {
        glossator::ui::TFRM_Glossator window(dialogs);
        if (const QScreen* screen = window.screen())
            window.move(screen->availableGeometry().center() - window.rect().center());
        window.show();
        window.OpenFiles(files.value(0), files.value(1));
        return app.exec();
    } catch (const std::exception& error) {
        dialogs.Error(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}
