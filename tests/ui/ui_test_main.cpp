#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // The tests never need a display, also when listed at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Counters are checked with English digit grouping.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Journals of unsaved changes go to a folder of the run, not the user's.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // So does the translation memory that saves feed.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    // What the window remembers goes to a folder of the tests' own.
    QTemporaryDir settings;
    QCoreApplication::setOrganizationName(QStringLiteral("GlossatorTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ui_tests"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
