// The editor: glossator [REFERENCE [CUSTOM]] [--previous OLD], or glossator TRANSLATION
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glossator_version.h"
#include "ui/Glossator_Main.h"
#include "ui/command_line_files.h"
#include "ui/error_message.h"
#include "ui/file_names.h"
#include "ui/qt_dialogs.h"
#include "ui/ui_translations.h"

namespace {

// Printed to stdout when asked for and to stderr when the arguments are wrong, so a change to the
// options in main needs one here too.
constexpr const char* kUsage =
    "Usage: glossator [REFERENCE [CUSTOM]] [--previous OLD]\n"
    "Edits the translation CUSTOM of the language file REFERENCE side by side.\n"
    "Files open as if chosen under the filter of their extension: .lng, .isl, or all files;\n"
    "a .lng file that does not look like an Opera language file opens under all files.\n"
    "A single .isl file opens as the translation of the Default.isl in its folder, a\n"
    "single .lng file as that of the english.lng there (any letter case), when the\n"
    "folder holds it and the file is not it; any other single file is the reference.\n"
    "  --previous OLD  the version of REFERENCE the translation was made from:\n"
    "                  messages whose reference text changed since are marked\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

}  // namespace

// Reads the arguments by hand before any Qt object exists, so the usage and version texts need no
// display. Wrong arguments end with code 2. Qt's own options, such as -platform, are refused like
// other unknown ones, since QApplication sees the arguments only afterwards.
int main(int argc, char* argv[])
{
    // File names stay the bytes the system gave: a name that is not UTF-8
    // would not survive a trip through QString.
    std::vector<std::string> files;
    // Unset means not given; an empty string means given without a name, which is refused below.
    std::optional<std::string> previous;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // As the last argument it has no name to take, falls through to the check for a leading
        // dash and ends in the usage text. Given twice, the later one counts.
        if (argument == "--previous" && i + 1 < argc) {
            previous = argv[++i];
            continue;
        }
        if (argument.starts_with("--previous=")) {
            // Cuts at the first equals sign, so --previous=a=b names the file a=b.
            previous = std::string(argument.substr(argument.find('=') + 1));
            continue;
        }
        if (argument == "--version") {
            // The version must be a string literal macro, as the compiler joins the three pieces.
            std::fputs("glossator " GLOSSATOR_VERSION "\n", stdout);
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // A file whose name starts with a dash has to be given with its folder, as ./-name.
        if (argument.starts_with('-')) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        files.emplace_back(argument);
    }
    // A previous reference is compared with a reference.
    if (previous && (previous->empty() || files.empty())) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const glossator::ui::TCommandLineFiles open = glossator::ui::FilesToOpen(files);

    QApplication app(argc, argv);
    // The window and Qt's dialogs speak the user's language; the usage text above stays English.
    const glossator::ui::TUiTranslations translations(QLocale::system());
    // Where the settings live: ~/.config/Glossator/glossator.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Glossator"));
    // QSettings builds its default path from these two names, so they have to stand before the
    // first one is made.
    QCoreApplication::setApplicationName(QStringLiteral("glossator"));
    // The desktop theme's icon comes first, the one built into the program is the fallback.
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("glossator"), QIcon(QStringLiteral(":/glossator.svg"))));
    // Declared outside the try block: it outlives the window and can still show the error below,
    // when the window is already gone and cannot be the parent.
    glossator::ui::TQtDialogs dialogs;
    try {
        glossator::ui::TFRM_Glossator window(dialogs);
        window.RestoreLayout();
        window.show();
        // After show(), so that the warning has a visible window to stand over.
        if (open.tooMany)
            dialogs.Warning(&window, QCoreApplication::translate("glossator", "Glossator opens a reference and its "
                                                                              "translation: %n files were given, so "
                                                                              "none was opened.",
                                                                 nullptr, static_cast<int>(files.size())));
        window.OpenFiles(open.reference, open.custom);
        // Comes after OpenFiles, because the previous file is compared with the reference opened
        // there. With too many files there is none to compare with.
        if (previous && !open.tooMany)
            window.OpenPreviousFile(glossator::ui::AbsoluteFileName(*previous));
        return app.exec();
    } catch (const std::exception& error) {
        dialogs.Error(nullptr, glossator::ui::ErrorMessage(error));
    }
    return 0;
}
