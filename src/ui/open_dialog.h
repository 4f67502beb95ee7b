#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ui/dialogs.h"
#include "ui/window_settings.h"

class QWidget;

namespace glossator::ui {

// DLG_Open: one file-open dialog for both file commands. It opens with the
// name and filter last confirmed in it; cancelling changes neither. Told
// where to remember, the filter of the file last opened outlives the run.
class TOpenDialog {
public:
    TOpenDialog(TDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    // The name last confirmed: as the system spells it, and as shown.
    std::string FilePath;
    QString FileName;
    int FilterIndex = 1;
    bool FileMustExist = false;
    // The folder the dialog opens in, when set (the system's bytes).
    std::string Folder;
    // The extension, with its dot, that a new name gets under "All files"
    // (empty: none).
    std::string AnyKindExtension = ".lng";

    // Runs the dialog; true when a file was chosen. A name without an
    // extension that names no file gets the chosen filter's: ".lng", ".isl",
    // or AnyKindExtension.
    bool Execute();

    // Starts on the filter of the file last opened, as the settings remember
    // it, and remembers each one opened from now on.
    void RememberFilterIn(const TWindowSettings& settings)
    {
        settings_ = &settings;
        FilterIndex = settings.LastFilter();
    }

    // The next Execute takes this answer without showing the dialog: a file
    // given on the command line opens as if chosen in it.
    void Preset(const std::string& path, int filterIndex);
    // Forgets a preset that no Execute took, as when a question cancelled
    // the command; true when there was one.
    bool DropPreset()
    {
        const bool pending = preset_.has_value();
        preset_.reset();
        return pending;
    }

    // The filter that matches a file's extension: .lng 1, .isl 2, else 3.
    static int FilterIndexFor(const QString& fileName);
    // The extension of a path's file name with its dot, or empty when it has none.
    static std::string ExtensionOf(const std::string& path);

private:
    struct TPreset {
        std::string path;
        int filterIndex;
    };

    TDialogs& dialogs_;
    QWidget* parent_;
    const TWindowSettings* settings_ = nullptr;
    std::optional<TPreset> preset_;
};

}  // namespace glossator::ui
