// A probe run killed half way leaves its temporary folder; the next run of
// the probe removes it. One stopped by a signal it can answer leaves
// nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>

#include "TestSupport.h"
#include "tools/RoyalPedigree.h"

namespace {

QString sample(const QString& extension) { return SourcePath("resources/samples/rodzina_nowakow." + extension); }

QStringList runFolders(const QString& root) {
    return QDir(root).entryList({"quorvane-run-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Starts the probe with its temporary folder in `root` and kills it once its
// run folder is there; the folder left, "" when the run ended first.
QString killOnceItsFolderIsThere(const QString& root, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(ProbePath(), args);
    if (!process.waitForStarted())
        return QString();
    QElapsedTimer clock;
    clock.start();
    while (runFolders(root).isEmpty() && process.state() == QProcess::Running && clock.elapsed() < 30000)
        QThread::usleep(200);
    process.kill();
    process.waitForFinished();
    const QStringList left = runFolders(root);
    return left.size() == 1 ? left.first() : QString();
}

}  // namespace

TEST(KilledProbeRun, ItsTemporaryFolderGoesAtTheNextStart) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir out;
    const QStringList commands[] = {
        {"chart", sample("vk8"), "--probant", "17", out.filePath("wykres.pdf")},
        {"tree-pdf", sample("vk8"), out.filePath("drzewo.pdf"), "--probant", "17", "--type", "0"},
    };
    for (const QStringList& command : commands) {
        QTemporaryDir root;
        QString left;
        // A run that ends before it is killed removes its folder itself.
        for (int attempt = 0; attempt < 5 && left.isEmpty(); ++attempt)
            left = killOnceItsFolderIsThere(root.path(), command);
        ASSERT_FALSE(left.isEmpty()) << command.first().toStdString();

        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", root.path().toLocal8Bit());
        const ProbeRun next = RunProbe({"chart"});
        qputenv("TMPDIR", old);
        EXPECT_EQ(next.status, 2) << next.err.toStdString();
        EXPECT_TRUE(runFolders(root.path()).isEmpty()) << command.first().toStdString();
    }
}

namespace {

// The files under `root` whose names hold ".pdf": books and their
// temporary files.
QStringList pdfFilesUnder(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().contains(".pdf"))
            found << path.mid(root.size() + 1);
    }
    return found;
}

struct StoppedBook {
    bool stoppedPartWay = false;  // the signal came while the book was being saved
    QStringList left;             // what is under the home then
    QStringList temporary;        // what is in the temporary folder
};

// A book run of the probe stopped by `signal` once a file of the book is
// beside the books (its temporary file: the save has begun).
StoppedBook stopBookPartWay(const QString& data, int signal) {
    QTemporaryDir home, temp;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("TMPDIR", temp.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    // As a run from a desktop or a terminal, whatever this test was run
    // under (nohup ignores SIGHUP, a background job SIGINT).
    process.setChildProcessModifier([] {
        for (const int s : {SIGTERM, SIGHUP, SIGINT})
            ::signal(s, SIG_DFL);
    });
    process.start(ProbePath(), {"book", data, "--probant", "I1", "--edition", "UQ"});
    StoppedBook stopped;
    if (!process.waitForStarted())
        return stopped;
    QElapsedTimer clock;
    clock.start();
    while (pdfFilesUnder(home.path()).isEmpty() && process.state() == QProcess::Running && clock.elapsed() < 60000)
        QThread::usleep(200);
    if (process.state() == QProcess::Running)
        kill(pid_t(process.processId()), signal);
    process.waitForFinished(60000);
    stopped.stoppedPartWay = process.exitStatus() == QProcess::CrashExit;
    stopped.left = pdfFilesUnder(home.path());
    stopped.temporary = QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return stopped;
}

}  // namespace

// A book stopped part way by a plain kill (SIGTERM), a logout (SIGHUP) or
// Ctrl+C (SIGINT) leaves no temporary file beside the books, nor anything
// in the temporary folder. The save may have ended just before the stop:
// then the book is there whole, and nothing else.
TEST(StoppedProbeRun, ABookStoppedPartWayLeavesNothingBesideTheBooks) {
    if (!ProbeBuilt())
        GTEST_SKIP() << "relavo-dev is not built";
    QTemporaryDir dir;
    const QString data = dir.filePath("royal.ged");
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RoyalPedigree::Generate(3000, 22, 17));
    file.close();
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        StoppedBook stopped;
        for (int attempt = 0; attempt < 3 && !stopped.stoppedPartWay; ++attempt)
            stopped = stopBookPartWay(data, signal);
        ASSERT_TRUE(stopped.stoppedPartWay);
        for (const QString& left : stopped.left)
            EXPECT_TRUE(left.endsWith(".pdf")) << left.toStdString();
        EXPECT_LE(stopped.left.size(), 1);
        EXPECT_TRUE(stopped.temporary.isEmpty()) << stopped.temporary.join(", ").toStdString();
    }
}
