#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "platform/RunFolder.h"

// A run killed before it removes its temporary folder leaves it behind; the
// next start removes the folders of ended runs and no other.

namespace {

// The system's temporary folder is another for the object's lifetime.
class TempRootScope {
public:
    TempRootScope() : old_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toLocal8Bit()); }
    ~TempRootScope() { qputenv("TMPDIR", old_); }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

// The folder a child process made before it was killed.
QString folderOfAKilledRun() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return QString();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Platform::RunFolder folder;
        const QByteArray path = folder.path().toLocal8Bit();
        if (write(pipeEnds[1], path.constData(), size_t(path.size())) < 0)
            _exit(1);
        close(pipeEnds[1]);
        raise(SIGKILL);
        _exit(1);
    }
    close(pipeEnds[1]);
    QByteArray path;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? QString::fromLocal8Bit(path) : QString();
}

}  // namespace

TEST(RunFolder, FoldersOfEndedRunsAreRemovedAtTheNextStart) {
    TempRootScope root;
    const QString killed = folderOfAKilledRun();
    ASSERT_FALSE(killed.isEmpty());
    ASSERT_TRUE(killed.startsWith(root.Path() + "/"));
    ASSERT_TRUE(QFileInfo(killed).isDir());
    QFile(killed + "/vk.dot").open(QIODevice::WriteOnly);

    Platform::RunFolder running;
    ASSERT_TRUE(running.isValid());
    ASSERT_TRUE(running.path().startsWith(root.Path() + "/"));
    // This process's ID under another start time: a run whose ID was taken again.
    const QString reused = root.Path() + QStringLiteral("/quorvane-run-%1-1-abcdef").arg(getpid());
    ASSERT_TRUE(QDir().mkpath(reused));
    // Folders of other names are none of these runs'.
    const QString other = root.Path() + "/quorvane-run-notes";
    const QString foreign = root.Path() + "/relavo-dev-Abc123";
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QDir().mkpath(foreign));

    Platform::RemoveEndedRunFolders();
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_FALSE(QFileInfo::exists(reused));
    EXPECT_TRUE(QFileInfo(running.path()).isDir());
    EXPECT_TRUE(QFileInfo(other).isDir());
    EXPECT_TRUE(QFileInfo(foreign).isDir());
}

// A run folder is made closed to others, in its parent's handle: through a
// link a user made in his folder into root's folder (a data folder's Temp
// swapped for one), root makes none.
TEST(RunFolder, ARunFolderIsMadeOnlyWhereASaveWouldWrite) {
    QTemporaryDir dir;
    {
        Platform::RunFolder run(dir.path());
        ASSERT_TRUE(run.isValid());
        EXPECT_EQ(QFileInfo(run.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                         QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                  QFile::Permissions());
    }
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to make another user's link";
    ASSERT_TRUE(QDir(dir.path()).mkpath("root"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("home"));
    const QByteArray home = QFile::encodeName(dir.filePath("home"));
    ASSERT_EQ(chown(home.constData(), 12345, 12345), 0);
    const QByteArray temp = QFile::encodeName(dir.filePath("home/Temp"));
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("root")).constData(), temp.constData()), 0);
    ASSERT_EQ(lchown(temp.constData(), 12345, 12345), 0);
    Platform::RunFolder run(dir.filePath("home/Temp"));
    EXPECT_FALSE(run.isValid());
    EXPECT_EQ(run.SystemError(), EACCES);
    EXPECT_EQ(QDir(dir.filePath("root")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

namespace {

// A folder of another's that a link swapped in for a run folder leads to:
// it must come through whole.
struct Victim {
    explicit Victim(const QString& at) : path(at) {
        QDir().mkpath(path + "/inner");
        for (const QString& name : {QString("a.txt"), QString("inner/b.txt")}) {
            QFile file(path + "/" + name);
            file.open(QIODevice::WriteOnly);
            file.write("keep");
        }
    }
    bool Whole() const {
        return QFileInfo(path + "/a.txt").size() == 4 && QFileInfo(path + "/inner/b.txt").size() == 4;
    }
    QString path;
};

bool makeLink(const QString& target, const QString& at) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

}  // namespace

// The run folder, a folder inside it, or the folder it was made in swapped
// for a link to another folder before the run folder goes: that folder
// keeps everything, and what the run made goes all the same.
TEST(RunFolder, ARunFolderSwappedForALinkLeavesTheLinksTargetWhole) {
    enum class Swapped { RunFolder, FolderInside, Parent };
    for (const Swapped swapped : {Swapped::RunFolder, Swapped::FolderInside, Swapped::Parent}) {
        SCOPED_TRACE(int(swapped));
        QTemporaryDir dir;
        const Victim victim(dir.filePath("victim"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Temp")));
        QString aside;
        {
            Platform::RunFolder run(dir.filePath("Temp"));
            ASSERT_TRUE(run.isValid());
            ASSERT_TRUE(QDir().mkpath(run.filePath("work")));
            QFile(run.filePath("vk.dot")).open(QIODevice::WriteOnly);
            QFile(run.filePath("work/vk.plain")).open(QIODevice::WriteOnly);
            switch (swapped) {
            case Swapped::RunFolder:
                aside = dir.filePath("Temp/aside");
                ASSERT_TRUE(QDir().rename(run.path(), aside));
                ASSERT_TRUE(makeLink(victim.path, run.path()));
                break;
            case Swapped::FolderInside:
                aside = run.path();
                ASSERT_TRUE(QDir().rename(run.filePath("work"), dir.filePath("work aside")));
                ASSERT_TRUE(makeLink(victim.path, run.filePath("work")));
                break;
            case Swapped::Parent:
                aside = dir.filePath("Temp aside/") + QFileInfo(run.path()).fileName();
                ASSERT_TRUE(QDir().rename(dir.filePath("Temp"), dir.filePath("Temp aside")));
                ASSERT_TRUE(QDir().mkpath(dir.filePath("Temp")));
                ASSERT_TRUE(makeLink(victim.path, run.path()));
                break;
            }
        }
        EXPECT_TRUE(victim.Whole());
        // The run's own files went through its handle.
        EXPECT_FALSE(QFileInfo::exists(aside + "/vk.dot"));
        EXPECT_FALSE(QFileInfo::exists(aside + "/work/vk.plain"));
        if (swapped == Swapped::Parent) {
            EXPECT_FALSE(QFileInfo::exists(aside));
        }
    }
}

// An ended run's folder swapped for a link to another folder between the
// look at the folder and its removal, a link named as an ended run, and
// another user's folder so named: none of them is followed or emptied.
TEST(RunFolder, OnlyARealFolderOfTheSaversIsRemovedAsAnEndedRun) {
    QTemporaryDir dir;
    const Victim victim(dir.filePath("victim"));
    const QString temp = dir.filePath("Temp");
    ASSERT_TRUE(QDir().mkpath(temp));
    // This process's ID under another start time: a run that has ended.
    const QString swapped = temp + QStringLiteral("/quorvane-run-%1-1-swappd").arg(getpid());
    const QString link = temp + QStringLiteral("/quorvane-run-%1-1-linked").arg(getpid());
    const QString ended = temp + QStringLiteral("/quorvane-run-%1-1-endedd").arg(getpid());
    ASSERT_TRUE(QDir().mkpath(swapped));
    ASSERT_TRUE(QDir().mkpath(ended + "/inner"));
    QFile(ended + "/inner/vk.dot").open(QIODevice::WriteOnly);
    ASSERT_TRUE(makeLink(victim.path, link));
    Platform::SetBeforeEndedRunRemoval([&](const QString& name) {
        if (temp + "/" + name == swapped) {
            QDir().rmdir(swapped);
            makeLink(victim.path, swapped);
        }
    });
    Platform::RemoveEndedRunFolders(temp);
    Platform::SetBeforeEndedRunRemoval(nullptr);
    EXPECT_TRUE(victim.Whole());
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo(swapped).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    if (getuid() != 0)
        return;
    // Another user's folder named as an ended run is his.
    const QString others = temp + QStringLiteral("/quorvane-run-%1-1-others").arg(getpid());
    ASSERT_TRUE(QDir().mkpath(others));
    QFile(others + "/his.txt").open(QIODevice::WriteOnly);
    ASSERT_EQ(chown(QFile::encodeName(others).constData(), 12345, 12345), 0);
    Platform::RemoveEndedRunFolders(temp);
    EXPECT_TRUE(QFileInfo::exists(others + "/his.txt"));
}

// A run folder that must be its maker's alone is made in the folder given
// where that folder's disk keeps it so, and in the system's private place
// where the disk fixes owner or rights (bindfs stands in for a USB stick
// mounted for a user, a disk mounted for everyone, a share shown as one
// user's): the user's runtime folder where it is his own and closed, else
// the temporary folder. Nothing is left in either when it goes.
TEST(RunFolder, APrivateRunFolderGoesToTheSystemsPrivatePlaceWhereTheDiskFixesOwnerOrRights) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to mount";
    const struct {
        const char* what;
        QStringList options;
        bool inPlace;
    } disks[] = {
        {"a disk that keeps owner and rights", {"--no-allow-other"}, true},
        {"mounted for everyone", {"-p", "0777"}, false},
        {"mounted for another user", {"-u", "12345", "-g", "12345", "--chmod-ignore", "--chown-ignore"}, false},
        {"a share that makes every file one user's", {"--force-user=12345", "--force-group=12345"}, false},
    };
    for (const auto& disk : disks) {
        for (const bool runtimeOwn : {true, false}) {
            SCOPED_TRACE(std::string(disk.what) + (runtimeOwn ? ", own runtime folder" : ", runtime folder open"));
            TempRootScope temp;
            QTemporaryDir dir;
            const QString runtime = dir.filePath("runtime");
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), runtimeOwn ? 0700 : 0755), 0);
            const VariableScope runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
            ASSERT_TRUE(QDir().mkpath(dir.filePath("source/Temp")));
            // Every file of the share is that user's.
            if (disk.options.first().startsWith("--force-user")) {
                ASSERT_EQ(chown(QFile::encodeName(dir.filePath("source/Temp")).constData(), 12345, 12345), 0);
            }
            ASSERT_TRUE(QDir().mkpath(dir.filePath("disk")));
            FixedOwnerDisk mounted(dir.filePath("source"), dir.filePath("disk"), disk.options);
            if (!mounted.Mounted())
                GTEST_SKIP() << "needs bindfs";
            const QString place = disk.inPlace ? dir.filePath("disk/Temp") : runtimeOwn ? runtime : temp.Path();
            {
                Platform::RunFolder run(dir.filePath("disk/Temp"), Platform::RunFolder::Privacy::Required);
                ASSERT_TRUE(run.isValid()) << run.SystemError();
                EXPECT_TRUE(run.IsPrivate());
                EXPECT_EQ(QFileInfo(run.path()).absolutePath(), place);
                struct stat status {};
                ASSERT_EQ(stat(QFile::encodeName(run.path()).constData(), &status), 0);
                EXPECT_EQ(status.st_mode & 0777, 0700u);
                EXPECT_EQ(status.st_uid, geteuid());
                QFile(run.filePath("vk.dot")).open(QIODevice::WriteOnly);
            }
            for (const QString& folder : {dir.filePath("source/Temp"), runtime, temp.Path()})
                EXPECT_EQ(QDir(folder).entryList({"quorvane-run-*"}, QDir::AllEntries | QDir::Hidden), QStringList())
                    << folder.toStdString();
        }
    }
}

// A share that shows every file as another member's, with the rights as
// made (a family disk mounted with a fixed owner and group; bindfs stands
// in): a run folder made there 0700 is closed to its maker, who may not
// even open it. A member's private run folder is made in the system's
// private place, and nothing is left on the share.
TEST(RunFolder, ARunFolderAShareClosesToItsMakerIsMadeInTheSystemsPrivatePlace) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to mount and to run as a member";
    constexpr uid_t kMember = 12345;
    constexpr uid_t kOwner = 12346;
    constexpr gid_t kFamily = 12350;
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString runtime = dir.filePath("runtime");
    const QString temp = dir.filePath("source/Temp");
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("disk")));
    ASSERT_EQ(chown(QFile::encodeName(runtime).constData(), kMember, kMember), 0);
    ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    for (const QString& folder : {dir.filePath("source"), temp}) {
        ASSERT_EQ(chown(QFile::encodeName(folder).constData(), kOwner, kFamily), 0);
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 02775), 0);
    }
    const VariableScope runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const FixedOwnerDisk share(dir.filePath("source"), dir.filePath("disk"), ShownAsOnesShare(kOwner, kFamily));
    if (!share.Mounted())
        GTEST_SKIP() << "needs bindfs";
    const int made = RunAsAnotherUser(
        [&] {
            umask(002);
            const Platform::RunFolder run(dir.filePath("disk/Temp"), Platform::RunFolder::Privacy::Required);
            if (!run.isValid())
                return 1;
            if (QFileInfo(run.path()).absolutePath() != runtime || !run.IsPrivate())
                return 2;
            const int fd = openat(run.Handle(), "vk.dot", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                return 3;
            close(fd);
            return 0;
        },
        {kMember, kMember, {kFamily}});
    EXPECT_EQ(made, 0);
    for (const QString& folder : {temp, runtime})
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
            << folder.toStdString();
}

// A run folder that must be private and that its place refuses (no right
// to write there) is made in the system's private place; where that one
// fails too - the system's temporary folder missing, closed to the user,
// or reached through a link planted by another user - the failure names
// that folder, not the one first asked for. A place that fails for another
// cause (a file where Temp should be) is named itself.
TEST(RunFolder, ARunFolderThatCannotBeMadeNamesTheFolderThatFailed) {
    QTemporaryDir dir;
    const QString refusing = dir.filePath("data/Temp");
    ASSERT_TRUE(QDir().mkpath(refusing));
    ASSERT_EQ(chmod(QFile::encodeName(refusing).constData(), 0555), 0);
    const QString sticky = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(sticky));
    ASSERT_EQ(chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("closed")));
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("closed")).constData(), 0555), 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
    QFile(dir.filePath("plik")).open(QIODevice::WriteOnly);
    const bool root = getuid() == 0;
    if (root) {
        // Another user's link in a folder everyone may write in.
        ASSERT_TRUE(makeLink(dir.filePath("elsewhere"), sticky + "/tmp"));
        ASSERT_EQ(lchown(QFile::encodeName(sticky + "/tmp").constData(), 12345, 12345), 0);
    }
    const struct {
        const char* what;
        QString place, temporary;
        int error;
        QString failedIn;
    } cases[] = {
        {"the temporary folder there", refusing, dir.filePath("elsewhere"), 0, QString()},
        {"the temporary folder missing", refusing, dir.filePath("missing/tmp"), ENOENT, dir.filePath("missing/tmp")},
        {"the temporary folder closed", refusing, dir.filePath("closed"), EACCES, dir.filePath("closed")},
        {"the temporary folder through a planted link", refusing, sticky + "/tmp", EACCES, sticky + "/tmp"},
        {"a file where the place should be", dir.filePath("plik/Temp"), dir.filePath("elsewhere"), ENOTDIR,
         dir.filePath("plik/Temp")},
    };
    const VariableScope noRuntimeFolder("XDG_RUNTIME_DIR", QByteArray());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.temporary.startsWith(sticky) && !root)
            continue;
        const VariableScope temporaryFolder("TMPDIR", QFile::encodeName(c.temporary));
        const UserRightsOnly user;
        const Platform::RunFolder run(c.place, Platform::RunFolder::Privacy::Required);
        EXPECT_EQ(run.isValid(), c.error == 0);
        EXPECT_EQ(run.SystemError(), c.error);
        EXPECT_EQ(run.FailedIn().toStdString(), c.failedIn.toStdString());
        if (run.isValid()) {
            EXPECT_EQ(QFileInfo(run.path()).absolutePath().toStdString(), c.temporary.toStdString());
        }
    }
    EXPECT_EQ(QDir(dir.filePath("elsewhere")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}
