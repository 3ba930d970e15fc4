// A probe run killed half way leaves its temporary folder; the next run of
// the probe removes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "TestSupport.h"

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
