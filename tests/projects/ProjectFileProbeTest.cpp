// "relavo-dev project-file" on a file that makes the program ask or tell
// something: the probe never waits for a person; what a box would show goes
// to the error stream and the command ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

TEST(ProjectFileProbe, BoxesAreAnsweredWithoutWaiting) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    QTemporaryDir dir;
    const QString in = dir.filePath("projekt.xj");
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = "Atr_RamkiFontName=Arial, 9pt\r\nAtr_RamkiFontName=Arial, 12pt\r\n";
    file.write(QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    file.close();

    const ProbeRun run = RunProbe({"project-file", "ZT", in});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("box: atrExists - RamkiFontName")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Atr_RamkiFontName=Arial, 9pt")) << run.out.toStdString();
}
