#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ui/dialogs.h"

class QWidget;

namespace glossator::ui {

// DLG_Open: one file-open dialog for both file commands. It opens with the
// name and filter last confirmed in it; cancelling changes neither.
class TOpenDialog {
public:
    TOpenDialog(TDialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

    // The name last confirmed: as the system spells it, and as shown.
    std::string FilePath;
    QString FileName;
    int FilterIndex = 1;
    bool FileMustExist = false;

    // Runs the dialog; true when a file was chosen. A name without an
    // extension that names no file gets ".lng".
    bool Execute();

    // The next Execute takes this answer without showing the dialog: a file
    // given on the command line opens as if chosen in it.
    void Preset(const std::string& path, int filterIndex);

    // The filter that matches a file's extension: .lng 1, .isl 2, else 3.
    static int FilterIndexFor(const QString& fileName);

private:
    struct TPreset {
        std::string path;
        int filterIndex;
    };

    TDialogs& dialogs_;
    QWidget* parent_;
    std::optional<TPreset> preset_;
};

}  // namespace glossator::ui
