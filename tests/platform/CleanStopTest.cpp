// A run stopped by SIGTERM (a plain kill), SIGHUP (a logout) or SIGINT
// (Ctrl+C) part way through its work ends cleanly: the programs that work
// for it end, its temporary files and folders go, the files it was saving
// stay as they were, and it ends by the signal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/ChildProcess.h"
#include "platform/CleanStop.h"
#include "platform/RunFolder.h"

namespace {

struct Stopped {
    bool bySignal = false;
    int signal = 0;
    pid_t helper = 0;  // the program that worked for it
};

// The program that works for the run writes into the run folder as dot
// does, and has left the parent-death signal behind (as a program it
// starts would): only the stop itself can end it before the folder goes.
const QStringList kHelper = {"--pdeathsig", "clear", "--",  "sh",
                             "-c",          "while :; do echo > \"$1/vk.plain\"; sleep 0.01; done 2>/dev/null",
                             "sh"};

// A child process that stops for `signal` in the middle of a save into
// `folder`, with a run folder there and a program working for it. When
// `ignored`, it was started to ignore the signal (nohup): it goes on, and
// SIGTERM stops it.
Stopped stopPartWay(const QString& folder, int signal, bool ignored) {
    int ready[2];
    if (pipe(ready) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        ::signal(signal, ignored ? SIG_IGN : SIG_DFL);
        Platform::EndCleanlyOnStop();
        Platform::RunFolder run(folder);
        QFile(run.filePath("vk.dot")).open(QIODevice::WriteOnly);
        Platform::AtomicFile file(folder + "/Księga.pdf");
        file.open();
        file.write(QByteArray(600 * 1024, 'n'));
        QProcess helper;
        Platform::EndWithThisProgram(helper);
        helper.start("setpriv", kHelper + QStringList{run.path()});
        helper.waitForStarted();
        const pid_t pid = pid_t(helper.processId());
        if (write(ready[1], &pid, sizeof pid) != sizeof pid)
            _exit(1);
        for (int i = 0; i < 3000; ++i)
            usleep(10000);
        _exit(0);
    }
    close(ready[1]);
    Stopped stopped;
    if (read(ready[0], &stopped.helper, sizeof stopped.helper) != sizeof stopped.helper)
        stopped.helper = 0;
    close(ready[0]);
    kill(child, signal);
    if (ignored) {
        usleep(200000);
        kill(child, SIGTERM);
    }
    int status = 0;
    waitpid(child, &status, 0);
    stopped.bySignal = WIFSIGNALED(status);
    stopped.signal = stopped.bySignal ? WTERMSIG(status) : 0;
    return stopped;
}

bool running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 2).startsWith('Z');
}

}  // namespace

TEST(CleanStop, ARunStoppedPartWayLeavesOnlyWhatWasThere) {
    if (QProcess::execute("setpriv", {"--pdeathsig", "clear", "--", "true"}) != 0)
        GTEST_SKIP() << "needs setpriv --pdeathsig (util-linux 2.33)";
    const struct {
        int signal;
        bool ignored;
        int ending;
    } cases[] = {{SIGTERM, false, SIGTERM}, {SIGHUP, false, SIGHUP}, {SIGINT, false, SIGINT}, {SIGHUP, true, SIGTERM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : ""));
        QTemporaryDir dir;
        QFile earlier(dir.filePath("Księga.pdf"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("wcześniejsza");
        earlier.close();
        const Stopped stopped = stopPartWay(dir.path(), c.signal, c.ignored);
        EXPECT_TRUE(stopped.bySignal);
        EXPECT_EQ(stopped.signal, c.ending);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Księga.pdf"});
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "wcześniejsza");
        earlier.close();
        ASSERT_GT(stopped.helper, 0);
        for (int i = 0; i < 200 && running(stopped.helper); ++i)
            usleep(10000);
        EXPECT_FALSE(running(stopped.helper));
        if (running(stopped.helper))
            kill(stopped.helper, SIGKILL);
    }
}

// A run stopped after its run folder, or the folder it was made in, was
// swapped for a link to another folder: the stop removes the run's own
// folder through the handle it was made in, and the link's target keeps
// everything.
TEST(CleanStop, AStopAfterTheRunFolderWasSwappedForALinkLeavesTheLinksTargetWhole) {
    for (const bool parentSwapped : {false, true}) {
        SCOPED_TRACE(parentSwapped ? "the folder above swapped" : "the run folder swapped");
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim");
        ASSERT_TRUE(QDir().mkpath(victim + "/inner"));
        QFile kept(victim + "/inner/kept.txt");
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("keep");
        kept.close();
        const QString temp = dir.filePath("Temp");
        ASSERT_TRUE(QDir().mkpath(temp));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            Platform::EndCleanlyOnStop();
            Platform::RunFolder run(temp);
            QFile(run.filePath("vk.dot")).open(QIODevice::WriteOnly);
            const QString name = QFileInfo(run.path()).fileName();
            bool swapped = false;
            if (parentSwapped)
                swapped = QDir().rename(temp, dir.filePath("Temp aside")) && QDir().mkpath(temp) &&
                          QFile::link(victim, temp + "/" + name);
            else
                swapped = QDir().rename(run.path(), temp + "/aside") && QFile::link(victim, run.path());
            const char done = swapped ? 1 : 0;
            if (write(ready[1], &done, 1) != 1)
                _exit(1);
            for (int i = 0; i < 3000; ++i)
                usleep(10000);
            _exit(0);
        }
        close(ready[1]);
        char swapped = 0;
        ASSERT_EQ(read(ready[0], &swapped, 1), 1);
        close(ready[0]);
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(swapped);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(QFileInfo(victim + "/inner/kept.txt").size(), 4);
        if (parentSwapped) {
            EXPECT_EQ(QDir(dir.filePath("Temp aside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList());
        }
    }
}
