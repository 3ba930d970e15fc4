// The probe's commands given a data file they cannot read: each tells the
// file's refusal once, with its path and why, in the form the program's
// windows give it.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "TestSupport.h"
#include "sources/DataFile.h"

TEST(DataFileProbes, EveryCommandTellsARefusedFileOnceWithItsReason) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    LoadProgramTexts();
    QTemporaryDir dir;
    WatchedPipe pipe(dir.filePath("potok.ged"));
    ASSERT_TRUE(pipe.Created());
    const QString folder = dir.filePath("folder.ged");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString large = dir.filePath("duzy.ged");
    ASSERT_TRUE(MakeSparseFile(large, kLargestDataFile + 1));
    const QString out = dir.filePath("wynik.pdf");
    for (const QString& file : {pipe.Path(), folder, large}) {
        SCOPED_TRACE(file.toStdString());
        const QString refusal = DataFileProblem(file);
        ASSERT_FALSE(refusal.isEmpty());
        if (file == large) {
            EXPECT_TRUE(refusal.contains(" 1,1 GB")) << refusal.toStdString();
        }
        const QStringList commands[] = {
            {"book", file, "--probant", "I1", "--edition", "UQ"},
            {"book", file, "--probant", "I1", "--edition", "QJ"},
            {"tree-pdf", file, out, "--probant", "I1", "--type", "3"},
            {"tree", file, "--probant", "I1", "--type", "3"},
            {"chart", file, "--probant", "I1", out},
            {"persons", file, "--probant", "I1", "--kind", "ancestors"},
            {"dump-db", file},
        };
        for (const QStringList& command : commands) {
            SCOPED_TRACE(command.join(' ').toStdString());
            const ProbeRun run = RunProbe(command);
            const QString err = QString::fromUtf8(run.err);
            EXPECT_GT(run.status, 0);
            EXPECT_EQ(err.count(refusal), 1) << err.toStdString();
            EXPECT_FALSE(err.contains("cannot load")) << err.toStdString();
        }
    }
    EXPECT_FALSE(pipe.Opened());
}
