#include "ui/error_message.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include "platform/platform_error.h"

namespace glossator::ui {

QString TranslatedWording(const Wording& wording)
{
    // Filled in one pass as the English text is, so a marker an argument
    // brings along (a file named "%2") stays as written.
    const QString pattern = QCoreApplication::translate("Errors", wording.pattern.c_str());
    return QString::fromStdString(FillWording(pattern.toStdString(), wording.arguments));
}

QString ErrorMessage(const std::exception& error)
{
    if (const auto* platformError = dynamic_cast<const PlatformError*>(&error))
        return TranslatedWording(platformError->Text());
    return QString::fromUtf8(error.what());
}

}  // namespace glossator::ui
