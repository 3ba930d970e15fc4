#include <gtest/gtest.h>

#include <QDir>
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
