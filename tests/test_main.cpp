#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"
#ifdef RELAVO_TEST_WINDOWS
#include <QApplication>

#include "platform/windows/MessageBoxes.h"
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// A test program with windows runs with a real (offscreen) QApplication, so
// windows can be built and driven, and the program's boxes behind `Msg::`;
// one of a folder without windows runs on a QGuiApplication, as its work
// needs no widget. No question box ever waits for a person.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing a test stores in the settings store reaches the real one.
    QTemporaryDir registryFolder;
    Registry::SetStoreFile(registryFolder.filePath("registry.ini"));
    TestApplication app(argc, argv);
#ifdef RELAVO_TEST_WINDOWS
    Msg::InstallMessageBoxes();
#endif
    Fonts::RegisterApplicationFonts();
    ScriptedAnswers defaultAnswers;  // answers anything unscripted as an unattended run
    return RUN_ALL_TESTS();
}
