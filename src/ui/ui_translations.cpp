/*
 * Loads the program's and Qt's translations for a locale and keeps them installed for the object's
 * lifetime, with a flag for each that the destructor goes by.
 */
#include "ui/ui_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace glossator::ui {

TUiTranslations::TUiTranslations(const QLocale& locale)
{
    // Each tries the locale's languages in the user's order: "de_AT", then "de".
    if (program_.load(locale, QStringLiteral("glossator"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        programInstalled_ = QCoreApplication::installTranslator(&program_);
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

TUiTranslations::~TUiTranslations()
{
    // Taken out in reverse order, while both translators still exist; one that was not installed
    // is passed over.
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (programInstalled_)
        QCoreApplication::removeTranslator(&program_);
}

}  // namespace glossator::ui
