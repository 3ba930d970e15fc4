// Every save puts a complete file in place of the earlier one, or leaves
// the earlier one as it was and says why with the system's error number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "SaveTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The project a tester had made before the disk filled up: 6,968 bytes.
const QByteArray kEarlier = QByteArray(6968, 'p');

// What the folder holds besides the file: a temporary file left behind.
QStringList othersIn(const QString& folder, const QString& name) {
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.removeAll(name);
    return entries;
}

}  // namespace

// A disk that fills up at the first write, after one block of the system
// (the 4,096 bytes the tester found in place of the project) or after
// more than the writer's own block; and a quota, and a failing disk.
TEST(AtomicFile, AWriteThatFailsPartWayLeavesTheEarlierFileAndNoTemporaryFile) {
    const struct {
        qint64 allowed;
        int code;
    } cases[] = {{0, ENOSPC}, {4096, ENOSPC}, {300 * 1024, ENOSPC}, {4096, EDQUOT}, {0, EIO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowed) + " bytes, errno " + std::to_string(c.code));
        QTemporaryDir dir;
        const QString path = dir.filePath("Drzewo.rlz");
        writeRaw(path, kEarlier);
        int error = 0;
        {
            FailingWrites full(c.allowed, c.code);
            EXPECT_FALSE(Platform::WriteFileAtomically(path, QByteArray(600 * 1024, 'n'), &error));
        }
        EXPECT_EQ(error, c.code);
        EXPECT_EQ(readAll(path), kEarlier);
        EXPECT_TRUE(othersIn(dir.path(), "Drzewo.rlz").isEmpty()) << othersIn(dir.path(), "Drzewo.rlz").join(", ").toStdString();
    }
}

// Each writer of the program's files goes through the one writer: on a
// full disk each keeps the earlier file and gives the system's error.
TEST(AtomicFile, EverySaverKeepsTheEarlierFileAndGivesTheCause) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ustawienia.ini");
    const QString text = QStringLiteral("[Sekcja]\r\nKlucz=") + QString(20000, QLatin1Char('w')) + QStringLiteral("\r\n");
    const struct {
        const char* what;
        std::function<bool(int*)> save;
    } savers[] = {
        {"a text file",
         [&](int* error) { return Platform::WriteTextFile(path, text, Platform::TextEncoding::Utf8, error); }},
        {"an ini file",
         [&](int* error) {
             IniFile ini;
             ini.LoadFromText(text);
             ini.SetFileName(path);
             return ini.UpdateFile(error);
         }},
    };
    for (const auto& s : savers) {
        SCOPED_TRACE(s.what);
        writeRaw(path, kEarlier);
        int error = 0;
        {
            FailingWrites full(4096);
            EXPECT_FALSE(s.save(&error));
        }
        EXPECT_EQ(error, ENOSPC);
        EXPECT_EQ(readAll(path), kEarlier);
        EXPECT_TRUE(othersIn(dir.path(), "ustawienia.ini").isEmpty());
        // With room on the disk the same save replaces the file whole.
        EXPECT_TRUE(s.save(&error));
        EXPECT_EQ(error, 0);
        EXPECT_TRUE(readAll(path).endsWith("w\r\n"));
    }
}

// The registry's store keeps its earlier file, and the changes, for the
// next flush.
TEST(AtomicFile, ARegistryFlushOnAFullDiskKeepsTheStoreAndTheChanges) {
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.ini");
    const QString old = Registry::StoreFile();
    Registry::SetStoreFile(store);
    {
        Registry r;
        ASSERT_TRUE(r.OpenKey("\\Software\\Quorvane\\Test", true));
        r.WriteString("Stare", "tak");
    }
    const QByteArray earlier = readAll(store);
    {
        FailingWrites full(0);
        Registry r;
        ASSERT_TRUE(r.OpenKey("\\Software\\Quorvane\\Test", true));
        r.WriteString("Nowe", QString(5000, QLatin1Char('n')));
        EXPECT_FALSE(Registry::Flush());
    }
    EXPECT_EQ(readAll(store), earlier);
    EXPECT_TRUE(Registry::Flush());
    EXPECT_TRUE(readAll(store).contains("Nowe"));
    Registry::SetStoreFile(old);
}

TEST(AtomicFile, AReplacedFileKeepsItsRightsAndALinkStaysALink) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plik.txt");
    writeRaw(path, "stary");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(Platform::WriteFileAtomically(path, "nowy"));
    EXPECT_EQ(readAll(path), "nowy");
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(Platform::WriteFileAtomically(link, "przez link"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(path), "przez link");
}

// What stands in the way is told by the system's own error, found before
// anything is written and given again by the write.
TEST(AtomicFile, TheCauseOfAPlaceThatCannotBeWrittenIsTheSystemsError) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder/w_srodku"));
    const struct {
        QString path;
        int replaceCode, writeCode;
    } cases[] = {
        {dir.filePath("nowy.pdf"), 0, 0},
        // A folder the saver may still make.
        {dir.filePath("brak/nowy.pdf"), 0, ENOENT},
        {dir.filePath("folder"), EISDIR, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(Platform::ReplaceError(c.path), c.replaceCode);
        int error = -1;
        EXPECT_EQ(Platform::WriteFileAtomically(c.path, "x", &error), c.writeCode == 0);
        EXPECT_EQ(error, c.writeCode);
    }
}

// A read-only disk is EROFS (a folder without the right to write, EACCES),
// not a file open in another program; a full disk is ENOSPC.
TEST(AtomicFile, AReadOnlyDiskAndAFullDiskAreToldAsSuch) {
    QTemporaryDir dir;
    SmallDisk disk(dir.path(), "size=64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "needs to mount a tmpfs";
    const QString path = dir.filePath("Drzewo.rlz");
    writeRaw(path, kEarlier);
    int error = 0;
    EXPECT_FALSE(Platform::WriteFileAtomically(path, QByteArray(200 * 1024, 'n'), &error));
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(readAll(path), kEarlier);
    EXPECT_TRUE(othersIn(dir.path(), "Drzewo.rlz").isEmpty());
    // The text files' writer (projects, settings, the places file) too:
    // the disk's first block is no project.
    EXPECT_FALSE(Platform::WriteTextFile(path, QString(100 * 1024, QLatin1Char('t')), Platform::TextEncoding::Utf16LE));
    EXPECT_EQ(readAll(path), kEarlier);
    EXPECT_TRUE(othersIn(dir.path(), "Drzewo.rlz").isEmpty());

    ASSERT_TRUE(disk.Remount(true));
    EXPECT_EQ(Platform::ReplaceError(path), EROFS);
    EXPECT_EQ(Platform::ReplaceError(dir.filePath("nowy.pdf")), EROFS);
    EXPECT_EQ(Platform::ReplaceError(dir.filePath("Księgi/nowy.pdf")), EROFS);
    EXPECT_FALSE(Platform::WriteFileAtomically(path, "nowy", &error));
    EXPECT_EQ(error, EROFS);
    EXPECT_EQ(readAll(path), kEarlier);
    ASSERT_TRUE(disk.Remount(false));
}

// A program being run cannot be written (ETXTBSY): the one case of a file
// in use that the system tells.
TEST(AtomicFile, AProgramBeingRunIsAFileInUse) {
    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable("sleep"), program));
    QProcess running;
    running.start(program, {"30"});
    ASSERT_TRUE(running.waitForStarted());
    const int error = Platform::ReplaceError(program);
    running.kill();
    running.waitForFinished();
    if (error == 0)
        GTEST_SKIP() << "this system lets a program being run be written";
    EXPECT_EQ(error, ETXTBSY);
}
