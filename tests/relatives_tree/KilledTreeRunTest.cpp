// A run killed while Graphviz lays its tree out leaves no dot behind.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "TestSupport.h"

namespace {

// Whether the process runs still: a process that ended but was not yet
// reaped by its new parent counts as ended.
bool running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

// The process ID the stand-in dot wrote down, 0 while none.
qint64 writtenPid(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().trimmed().toLongLong();
}

}  // namespace

TEST(KilledTreeRun, ItsDotEndsWithIt) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir folder, home;
    // A dot that writes down its process ID and then works on and on, as
    // the real one does on a large tree.
    const QString pidFile = folder.filePath("dot.pid");
    QFile dot(folder.filePath("dot"));
    ASSERT_TRUE(dot.open(QIODevice::WriteOnly));
    dot.write(QStringLiteral("#!/bin/sh\necho $$ > '%1.new' && mv '%1.new' '%1'\nexec sleep 120\n").arg(pidFile).toUtf8());
    dot.close();
    dot.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", folder.path() + ":" + env.value("PATH"));
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.start(ProbePath(), {"tree-pdf", SourcePath("resources/samples/rodzina_nowakow.vk8"),
                            folder.filePath("drzewo.pdf"), "--probant", "17", "--type", "0"});
    ASSERT_TRUE(run.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    qint64 pid = 0;
    while ((pid = writtenPid(pidFile)) == 0 && run.state() == QProcess::Running && clock.elapsed() < 60000)
        QThread::msleep(10);
    run.kill();
    run.waitForFinished();
    ASSERT_NE(pid, 0) << "the layout did not start dot: " << run.readAllStandardError().toStdString();

    clock.restart();
    while (running(pid) && clock.elapsed() < 10000)
        QThread::msleep(10);
    const bool left = running(pid);
    if (left)
        ::kill(pid_t(pid), SIGKILL);
    EXPECT_FALSE(left) << "dot went on after its run was killed";
}
