#include "ui/open_dialog.h"

#include <QFileInfo>

namespace glossator::ui {

bool TOpenDialog::Execute()
{
    std::optional<TOpenAnswer> answer;
    if (preset_) {
        answer = std::move(preset_);
        preset_.reset();
    } else {
        answer = dialogs_.OpenFile(parent_, TOpenRequest{FileName, FilterIndex, FileMustExist});
    }
    if (!answer || answer->fileName.isEmpty())
        return false;
    QString name = answer->fileName;
    const QFileInfo info(name);
    if (info.suffix().isEmpty() && !info.exists() && !name.endsWith(QLatin1Char('.')))
        name += QStringLiteral(".lng");
    FileName = name;
    FilterIndex = answer->filterIndex;
    return true;
}

void TOpenDialog::Preset(const QString& fileName, int filterIndex)
{
    preset_ = TOpenAnswer{fileName, filterIndex};
}

int TOpenDialog::FilterIndexFor(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("lng"))
        return 1;
    if (suffix == QLatin1String("isl"))
        return 2;
    return 3;
}

}  // namespace glossator::ui
