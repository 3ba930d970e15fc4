// "relavo-dev project-file" on a file that makes the program ask or tell
// something: the probe never waits for a person; what a box would show goes
// to the error stream and the command ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <vector>

#include "DataFileTestSupport.h"
#include "ProgramTexts.h"
#include "SaveTestSupport.h"
#include "TestSupport.h"
#include "core/SaveFailure.h"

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

// A project file the user marked read-only (in a folder he may write) is
// not written over by a save of any edition: the save fails and the file
// stays as it was, rights and all.
TEST(ProjectFileProbe, AProjectFileMarkedReadOnlyIsKept) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    QTemporaryDir dir;
    for (const char* edition : {"ZT", "UQ", "QJ", "YV"}) {
        SCOPED_TRACE(edition);
        const QString path = dir.filePath(QStringLiteral("projekt_%1").arg(edition));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("zablokowany");
        file.close();
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ASSERT_TRUE(file.setPermissions(readOnly));
        const ProbeRun run = RunProbe({"project-file", edition, "", path});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "zablokowany");
        file.close();
        EXPECT_EQ(file.permissions() & QFileDevice::Permissions(0x7077), readOnly);  // the owner, group and others
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// A project the probe cannot save is told as the editions tell it: the
// path and why - a file marked read-only, a full disk, a read-only disk.
TEST(ProjectFileProbe, AProjectThatCannotBeSavedIsToldWithWhy) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev not built";
    LoadProgramTexts();
    enum class Place { ReadOnlyFile, FullDisk, ReadOnlyDisk };
    const struct {
        const char* what;
        Place place;
        int error;
    } cases[] = {{"a file marked read-only", Place::ReadOnlyFile, EACCES},
                 {"a full disk", Place::FullDisk, ENOSPC},
                 {"a read-only disk", Place::ReadOnlyDisk, EROFS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("Drzewo.rlz");
        std::optional<SmallDisk> disk;
        if (c.place != Place::ReadOnlyFile) {
            disk.emplace(dir.path(), "size=64k");
            if (!disk->Mounted())
                GTEST_SKIP() << "no right to mount a small disk";
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("wcześniejszy");
        file.close();
        if (c.place == Place::ReadOnlyFile) {
            ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        if (c.place == Place::FullDisk) {
            QFile filler(dir.filePath("wypełnienie"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(4096, 'x')) == 4096) {
            }
        }
        if (c.place == Place::ReadOnlyDisk) {
            ASSERT_TRUE(disk->Remount(true));
        }
        const ProbeRun run = RunProbe({"project-file", "ZT", "", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(QString::fromUtf8(run.err).trimmed().toStdString(),
                  ("error: " + SaveFailureMessage(path, c.error)).toStdString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "wcześniejszy");
        file.close();
    }
}
