// "relavo-dev project-file" on a file that makes the program ask or tell
// something: the probe never waits for a person; what a box would show goes
// to the error stream and the command ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "DataFileTestSupport.h"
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

// A project file of any edition that is a named pipe or a link to a device,
// given to the probe's project reader or to its book road: the run ends at
// once without opening it and names the file.
TEST(ProjectFileProbe, AProjectFileThatIsNoRegularFileEndsTheRunAtOnce) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    QTemporaryDir dir;
    WatchedPipe pipe(dir.filePath("potok.ovb"));
    ASSERT_TRUE(pipe.Created());
    const QString zeros = dir.filePath("zera.ovb");
    ASSERT_TRUE(QFile::link("/dev/zero", zeros));
    const ProbeBounds bounds{20, 2000LL << 20};
    for (const QString& path : {pipe.Path(), zeros}) {
        const std::vector<QStringList> runs = {
            {"project-file", "UQ", path},
            {"project-file", "YV", path},
            {"project-file", "ZT", path},
            {"book", "--project", path, "--edition", "UQ"},
            {"tree", "--project", path},
        };
        for (const QStringList& args : runs) {
            const std::string shown = args.join(' ').toStdString();
            const ProbeRun run = RunProbe(args, bounds);
            ASSERT_EQ(run.status, 1) << shown << "\n" << run.err.toStdString();
            EXPECT_TRUE(QString::fromUtf8(run.err).contains("[" + path + "]")) << shown << "\n"
                                                                               << run.err.toStdString();
        }
    }
    EXPECT_FALSE(pipe.Opened()) << "the pipe was opened to be read";
}
