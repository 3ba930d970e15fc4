// Every save puts a complete file in place of the earlier one, or leaves
// the earlier one as it was and says why with the system's error number.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

mode_t modeOf(const QString& path) {
    struct stat status;
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

}  // namespace

// A file the user marked read-only in a folder he may write is kept by
// every saver (a file, a text file such as the places file, a settings
// file), and the save says there is no right to write it: for root (who
// could write it) too, since no one is to write it. A file he may write is
// replaced.
TEST(AtomicFile, AFileTheUserMayNotWriteIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Drzewo.rlz");
    const struct {
        const char* what;
        std::function<bool(int*)> save;
    } savers[] = {
        {"a file", [&](int* error) { return Platform::WriteFileAtomically(path, "nowy", error); }},
        {"a text file",
         [&](int* error) { return Platform::WriteTextFile(path, "nowy", Platform::TextEncoding::Utf8, error); }},
        {"an ini file",
         [&](int* error) {
             IniFile ini;
             ini.LoadFromText("[Sekcja]\r\nKlucz=nowy\r\n");
             ini.SetFileName(path);
             return ini.UpdateFile(error);
         }},
    };
    const struct {
        mode_t mode;
        int code;
    } cases[] = {{0444, EACCES}, {0400, EACCES}, {0644, 0}, {0200, 0}};
    for (const auto& s : savers)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(s.what) + ", mode " + std::to_string(c.mode));
            QFile::remove(path);
            writeRaw(path, kEarlier);
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.mode), 0);
            EXPECT_EQ(Platform::ReplaceError(path), c.code);
            int error = -1;
            EXPECT_EQ(s.save(&error), c.code == 0);
            EXPECT_EQ(error, c.code);
            if (c.code != 0)
                EXPECT_EQ(readAll(path), kEarlier);
            else
                EXPECT_NE(readAll(path), kEarlier);
            EXPECT_EQ(modeOf(path), c.mode);
            EXPECT_TRUE(othersIn(dir.path(), "Drzewo.rlz").isEmpty());
        }
}

// As a user who is not root: a file of his own marked read-only, another
// user's file he may only read, and one that user lets everyone write.
TEST(AtomicFile, AnotherUsersFileIsReplacedOnlyWhereHeLetsOthersWrite) {
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const struct {
        const char* name;
        mode_t mode;
        bool ownedByOther;
        int code;
    } cases[] = {
        {"own_read_only.rlz", 0444, false, EACCES},
        {"others.rlz", 0644, true, EACCES},
        {"shared.rlz", 0666, true, 0},
        {"own.rlz", 0644, false, 0},
    };
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's file";
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        writeRaw(path, kEarlier);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.mode), 0);
        if (!c.ownedByOther) {
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const int code = RunAsAnotherUser([&] {
            int error = -1;
            const int replaceCode = Platform::ReplaceError(path);
            const bool written = Platform::WriteFileAtomically(path, "nowy", &error);
            return replaceCode == error && written == (error == 0) ? error : 99;
        });
        ASSERT_NE(code, -1);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(readAll(path), c.code == 0 ? QByteArray("nowy") : kEarlier);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

namespace {

// The syncs of a save, as the writer asks for them: the file or the folder
// (its inode), what the file's path held at that moment, and the answer.
struct Sync {
    bool folder;
    ino_t inode;
    QByteArray content;
};
std::vector<Sync>& syncs() {
    static std::vector<Sync> list;
    return list;
}
QString& watchedPath() {
    static QString path;
    return path;
}
int& folderSyncAnswer() {
    static int code = 0;
    return code;
}
int recordSync(int fd, bool folder) {
    struct stat status;
    fstat(fd, &status);
    syncs().push_back({folder, status.st_ino, readAll(watchedPath())});
    if (folder && folderSyncAnswer() != 0) {
        errno = folderSyncAnswer();
        return -1;
    }
    return 0;
}

ino_t inodeOf(const QString& path) {
    struct stat status;
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

// After the rename the folder is synced, so that after a power loss the
// new file is there and not the earlier one. A file system that cannot
// sync a folder (EINVAL), a read-only one (EROFS) or a failing one leaves
// the save done: the file is in place by then.
TEST(AtomicFile, TheFolderIsSyncedAfterTheFileTakesItsPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Drzewo.rlz");
    watchedPath() = path;
    for (const int answer : {0, EINVAL, EROFS, EIO}) {
        SCOPED_TRACE(answer);
        writeRaw(path, kEarlier);
        syncs().clear();
        folderSyncAnswer() = answer;
        const Platform::FileSyncCall previous = Platform::SetFileSyncCall(&recordSync);
        int error = -1;
        const bool written = Platform::WriteFileAtomically(path, "nowy", &error);
        Platform::SetFileSyncCall(previous);
        EXPECT_TRUE(written);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(readAll(path), "nowy");
        ASSERT_EQ(syncs().size(), 2u);
        // The file's bytes first, while the earlier file is still there...
        EXPECT_FALSE(syncs()[0].folder);
        EXPECT_EQ(syncs()[0].content, kEarlier);
        // ...then the folder that holds the new name.
        EXPECT_TRUE(syncs()[1].folder);
        EXPECT_EQ(syncs()[1].inode, inodeOf(dir.path()));
        EXPECT_EQ(syncs()[1].content, "nowy");
    }
    folderSyncAnswer() = 0;
}

// The temporary file is made when the bytes come, not when the save is
// opened: a book's pages are drawn and written first, and a run ended
// meanwhile leaves nothing beside the book. What stands in the way is
// still told at the opening.
TEST(AtomicFile, TheTemporaryFileIsMadeWhenTheBytesCome) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Księga ID I1.pdf");
    writeRaw(path, kEarlier);
    Platform::AtomicFile file(path);
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(othersIn(dir.path(), "Księga ID I1.pdf").isEmpty());
    ASSERT_EQ(file.write(QByteArray(600 * 1024, 'n')), 600 * 1024);
    EXPECT_EQ(othersIn(dir.path(), "Księga ID I1.pdf").size(), 1);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readAll(path).size(), 600 * 1024);
    EXPECT_TRUE(othersIn(dir.path(), "Księga ID I1.pdf").isEmpty());

    // Nothing written is an empty file.
    Platform::AtomicFile empty(path);
    ASSERT_TRUE(empty.open());
    ASSERT_TRUE(empty.commit());
    EXPECT_TRUE(readAll(path).isEmpty());

    Platform::AtomicFile missing(dir.filePath("brak/nowy.pdf"));
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(missing.SystemError(), ENOENT);
}

namespace {

// The temporary file a child process left beside `path`, killed part way
// through writing it; "" when it left none.
QString temporaryOfAKilledSave(const QString& path) {
    const QString folder = QFileInfo(path).path();
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const pid_t child = fork();
    if (child == 0) {
        Platform::AtomicFile file(path);
        if (file.open())
            file.write(QByteArray(600 * 1024, 'n'));
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const QStringList after = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : after)
        if (!before.contains(name))
            return QDir(folder).filePath(name);
    return QString();
}

void makeOlder(const QString& path, int seconds) {
    const struct timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

}  // namespace

// A run killed part way through a save leaves its temporary file; the next
// save in that folder (and a start, for the program's folders) removes it.
// Files of other programs of the same form, a leftover made just now and a
// save still going are left alone.
TEST(AtomicFile, TheLeftoversOfAKilledSaveAreRemovedLater) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Księga ID I2016.pdf");
    writeRaw(path, kEarlier);
    const QString old = temporaryOfAKilledSave(path);
    const QString fresh = temporaryOfAKilledSave(path);
    ASSERT_FALSE(old.isEmpty());
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_TRUE(old.startsWith(path + "."));
    EXPECT_EQ(old.size(), path.size() + 7);
    makeOlder(old, 3600);
    // Another program's temporary files, of the same form.
    const QString others[] = {path + ".9C9uu7", path + ".aaaaaa", dir.filePath("notatki.txt.Ab12Cd")};
    for (const QString& other : others) {
        writeRaw(other, "cudzy");
        makeOlder(other, 3600);
    }
    // The next save in the folder, which goes on for a while.
    Platform::AtomicFile going(dir.filePath("Drzewo.rlz"));
    ASSERT_TRUE(going.open());
    ASSERT_EQ(going.write(QByteArray(600 * 1024, 'g')), 600 * 1024);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(fresh));
    for (const QString& other : others)
        EXPECT_EQ(readAll(other), "cudzy") << other.toStdString();

    // A later start, the save still going and its temporary file as old as
    // the leftover.
    const QStringList goingTemporary = othersIn(dir.path(), "").filter("Drzewo.rlz.");
    ASSERT_EQ(goingTemporary.size(), 1);
    makeOlder(dir.filePath(goingTemporary.first()), 3600);
    makeOlder(fresh, 3600);
    Platform::RemoveLeftoverTemporaries(dir.path());
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(goingTemporary.first())));
    for (const QString& other : others)
        EXPECT_EQ(readAll(other), "cudzy") << other.toStdString();
    ASSERT_TRUE(going.commit());
    EXPECT_EQ(readAll(dir.filePath("Drzewo.rlz")).size(), 600 * 1024);
    EXPECT_EQ(readAll(path), kEarlier);
}

// A share that shows every file as another member's, with the rights as
// made (a family disk mounted with a fixed owner and group; bindfs stands
// in): the disk lets no member but root give a file rights after it is
// made, so a member's save gives them as it makes the file, and he opens
// his file again and saves it again; where those rights would still keep
// him out (a umask that takes the group's writing away), the save fails
// with that cause and the earlier file stays. Root saves there as before.
TEST(AtomicFile, ASaveOnAShareShownAsAnotherMembersStaysOpenToItsSaver) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to mount and to save as a member";
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    constexpr uid_t kOwner = 12346;
    constexpr gid_t kFamily = 12350;
    const QString source = dir.filePath("source");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("disk")));
    ASSERT_EQ(chown(QFile::encodeName(source).constData(), kOwner, kFamily), 0);
    ASSERT_EQ(chmod(QFile::encodeName(source).constData(), 02775), 0);
    const FixedOwnerDisk share(source, dir.filePath("disk"), ShownAsOnesShare(kOwner, kFamily));
    if (!share.Mounted())
        GTEST_SKIP() << "needs bindfs";
    const QString path = dir.filePath("disk/Drzewo.rlz");
    const auto saveAsMember = [&](mode_t mask, const QByteArray& bytes) {
        return RunAsAnotherUser(
            [&] {
                umask(mask);
                int error = -1;
                if (!Platform::WriteFileAtomically(path, bytes, &error))
                    return error;
                // His own file, open to him for reading and writing again.
                const int fd = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
                if (fd < 0)
                    return 99;
                close(fd);
                return 0;
            },
            {12345, 12345, {kFamily}});
    };
    EXPECT_EQ(saveAsMember(002, "pierwszy"), 0);
    EXPECT_EQ(saveAsMember(002, "drugi"), 0);
    EXPECT_EQ(readAll(path), "drugi");
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(source + "/Drzewo.rlz").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0664u);

    EXPECT_EQ(saveAsMember(022, "trzeci"), ENOTSUP);
    EXPECT_EQ(readAll(path), "drugi");
    EXPECT_EQ(othersIn(source, "Drzewo.rlz"), QStringList());

    int error = -1;
    EXPECT_TRUE(Platform::WriteFileAtomically(path, "roota", &error)) << error;
    EXPECT_EQ(readAll(path), "roota");
    ASSERT_EQ(stat(QFile::encodeName(source + "/Drzewo.rlz").constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(othersIn(source, "Drzewo.rlz"), QStringList());
}
