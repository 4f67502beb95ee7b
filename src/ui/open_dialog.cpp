/*
 * Turns one file choice, from the dialog or from a waiting preset, into the path, shown name and
 * filter that callers read from the object. Execute writes these only once it has a path, so a
 * cancel, a name that ChosenFileName rejects or an empty path leaves the earlier choice in place.
 */
#include "ui/open_dialog.h"

#include <QFileInfo>
#include <exception>
#include <filesystem>

#include "ui/error_message.h"
#include "ui/file_names.h"

namespace glossator::ui {

namespace {

std::string WithDefaultExtension(std::string path, const std::string& extension)
{
    const std::size_t slash = path.rfind('/');
    // Only the name is searched, so "/a.b/file" counts as having no dot. A leading dot does count
    // here, unlike in ExtensionOf.
    const bool dotInName = path.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
    std::error_code error;
    // The error_code form does not throw; a failed check reads as no such file, and the extension
    // is added.
    if (!dotInName && !std::filesystem::exists(path, error))
        path += extension;
    return path;
}

}  // namespace

bool TOpenDialog::Execute()
{
    std::string path;
    int filterIndex = FilterIndex;
    if (preset_) {
        path = std::move(preset_->path);
        filterIndex = preset_->filterIndex;
        // A preset serves one Execute; the next shows the dialog again.
        preset_.reset();
    } else {
        const std::optional<TOpenAnswer> answer =
            dialogs_.OpenFile(parent_, TOpenRequest{FileName, FilterIndex, FileMustExist,
                                                    Folder.empty() ? QString() : ShownFileName(Folder)});
        if (!answer || answer->fileName.isEmpty())
            return false;
        try {
            path = ChosenFileName(answer->fileName);
        } catch (const std::exception& error) {
            dialogs_.Error(parent_, ErrorMessage(error));
            return false;
        }
        filterIndex = answer->filterIndex;
    }
    if (path.empty())
        return false;
    // The kind chosen is the kind the new file will be written as.
    const std::string extension = filterIndex == 1 ? std::string(".lng")
                                  : filterIndex == 2 ? std::string(".isl")
                                                     : AnyKindExtension;
    FilePath = WithDefaultExtension(std::move(path), extension);
    FileName = ShownFileName(FilePath);
    FilterIndex = filterIndex;
    if (settings_)
        settings_->SetLastFilter(filterIndex);
    return true;
}

void TOpenDialog::Preset(const std::string& path, int filterIndex)
{
    preset_ = TPreset{path, filterIndex};
}

int TOpenDialog::FilterIndexFor(const QString& fileName)
{
    // suffix() is what follows the last dot, so "Menu.LNG" gives 1 and "menu.lng.bak" gives 3.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("lng"))
        return 1;
    if (suffix == QLatin1String("isl"))
        return 2;
    return 3;
}

std::string TOpenDialog::ExtensionOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The last dot may belong to a folder: in "/a.b/name" it is at 2, before the name's start at
    // 5, so the result is empty. "/a/x.tar.gz" gives ".gz".
    const std::size_t dot = path.rfind('.');
    // A dot that starts the name makes it hidden, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        return {};
    return path.substr(dot);
}

}  // namespace glossator::ui
