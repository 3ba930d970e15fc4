#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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
