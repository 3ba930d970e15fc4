#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"

// Every test program runs with a real (offscreen) QApplication, so windows
// can be built and driven; no question box ever waits for a person.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing a test stores in the settings store reaches the real one.
    QTemporaryDir registryFolder;
    Registry::SetStoreFile(registryFolder.filePath("registry.ini"));
    QApplication app(argc, argv);
    Fonts::RegisterApplicationFonts();
    ScriptedAnswers defaultAnswers;  // answers No / Cancel to anything unscripted
    return RUN_ALL_TESTS();
}
