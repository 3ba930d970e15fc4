#include "TestSupport.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "platform/Registry.h"

// The installed answerer holds `this`, so the object must stay where it is until its destructor
// puts the previous answerer back. Each request is recorded before it is answered, so Texts() also
// lists those that no queued reply was meant for.
ScriptedAnswers::ScriptedAnswers(int fallback) : fallback_(fallback) {
    previous_ = Msg::SetAnswerer([this](const Msg::Request& r) {
        requests_.push_back(r);
        if (!queue_.empty()) {
            Msg::Reply reply = queue_.front();
            queue_.pop_front();
            return reply;
        }
        // With the queue empty, the unattended reply stands, except that a yes/no question takes
        // `fallback_` as its result; Msg::None as the fallback leaves even those untouched.
        Msg::Reply reply = Msg::UnattendedReply(r);
        if (fallback_ != Msg::None && (r.kind == Msg::Kind::YesNo || r.kind == Msg::Kind::YesNoCancel))
            reply.result = fallback_;
        return reply;
    });
}

ScriptedAnswers::~ScriptedAnswers() { Msg::SetAnswerer(previous_); }

void ScriptedAnswers::Push(int result, const QString& text) { queue_.push_back(Msg::Reply{result, text}); }

QStringList ScriptedAnswers::Texts() const {
    QStringList out;
    for (const auto& r : requests_)
        out << Msg::FullText(r);
    return out;
}

TempHome::TempHome() {
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    oldRegistryStore_ = Registry::StoreFile();
    // The old values are read above, before this first change. The registry store is moved
    // separately below, and the destructor restores it in the same way.
    qputenv("HOME", dir_.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QDir().mkpath(ConfigFolder());
    QDir().mkpath(DocumentsFolder());
    Registry::SetStoreFile(ConfigFolder() + "/quorvane/registry.ini");
}

TempHome::~TempHome() {
    qputenv("HOME", oldHome_);
    if (oldConfig_.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    Registry::SetStoreFile(oldRegistryStore_);
}

namespace {
void restoreVariable(const char* name, const QByteArray& value) {
    // Tests for null, not empty: a variable that was set to an empty value is set again, not
    // removed.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}
}  // namespace

StandInDesktop::StandInDesktop() {
    // Null when unset, so that the variable is unset again at the end.
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        oldDataHome_ = qgetenv("XDG_DATA_HOME");
    if (qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
        oldDataDirs_ = qgetenv("XDG_DATA_DIRS");
    QDir().mkpath(dir_.filePath(QStringLiteral("home/applications")));
    // Left without entries, so that a search along these variables finds just what AddEntry wrote
    // and nothing installed on the machine.
    QDir().mkpath(dir_.filePath(QStringLiteral("system")));
    qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", dir_.filePath(QStringLiteral("system")).toLocal8Bit());
}

StandInDesktop::~StandInDesktop() {
    restoreVariable("XDG_DATA_HOME", oldDataHome_);
    restoreVariable("XDG_DATA_DIRS", oldDataDirs_);
}

QString StandInDesktop::AddEntry(const QString& relativePath, const QString& text) {
    const QString path = dir_.filePath(QStringLiteral("home/applications/") + relativePath);
    // `relativePath` may hold subfolders: "a/b.desktop" first needs "home/applications/a". The
    // path is returned even when the file could not be opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

QString SharedDataPath(const QString& relative) { return QStringLiteral(RELAVO_SHARED_DATA) + "/" + relative; }

bool SharedDataAvailable() { return QFileInfo(QStringLiteral(RELAVO_SHARED_DATA)).isDir(); }

QString SourcePath(const QString& relative) { return QStringLiteral(RELAVO_SOURCE_DIR) + "/" + relative; }

QString ProgramFolderPath(const QString& relative) { return QStringLiteral(RELAVO_BUILD_DIR) + "/" + relative; }

QString ProbePath() { return QStringLiteral(RELAVO_BUILD_DIR) + "/relavo-dev"; }

bool ProbeBuilt() { return QFileInfo(ProbePath()).isExecutable(); }

// Starts this same test program again with a filter for one test, so a crash or a changed
// environment stays in the child. On a timeout, crash or failed start `status` keeps its initial
// value, while the output written so far is still returned.
TestRun RunTestAlone(const QString& test, const QProcessEnvironment& environment, int seconds) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    TestRun run;
    const bool ended = child.waitForFinished(seconds * 1000) && child.exitStatus() == QProcess::NormalExit;
    if (!ended) {
        child.kill();
        child.waitForFinished();
    } else {
        run.status = child.exitCode();
    }
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

namespace {

void startProbe(QProcess& process, const QString& home, const QStringList& args, const ProbeBounds& bounds) {
    if (bounds.memoryBytes > 0) {
        const rlim_t memory = rlim_t(bounds.memoryBytes);
        // Runs in the child before the probe replaces it, so the limit binds the probe and not the
        // tests. It bounds address space, not resident memory, and must be set before start().
        process.setChildProcessModifier([memory] {
            const struct rlimit limit = {memory, memory};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home);  // private (0700): Qt warns of nothing
    process.setProcessEnvironment(env);
    process.start(ProbePath(), args);
}

ProbeRun endOfProbe(QProcess& process, QDeadlineTimer deadline) {
    ProbeRun run;
    // A negative time would make waitForFinished wait without limit, so the time left is held at 0
    // or more.
    if (!process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 0))) ||
        process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed process to be gone before its QProcess is destroyed. The run is
        // returned as initialised, without any output.
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace

ProbeRun RunProbe(const QStringList& args, const ProbeBounds& bounds) {
    TempHome home;
    QProcess process;
    startProbe(process, home.Path(), args, bounds);
    return endOfProbe(process, QDeadlineTimer(bounds.seconds * 1000));
}

std::vector<ProbeRun> RunProbesTogether(const QString& home, const std::vector<QStringList>& runs,
                                        const ProbeBounds& bounds) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& args : runs) {
        // QProcess can be neither copied nor moved, so the growing vector holds pointers.
        processes.push_back(std::make_unique<QProcess>());
        startProbe(*processes.back(), home, args, bounds);
    }
    // One deadline for all runs, not one each: with 10 seconds, if the first wait takes 7, the
    // second has 3 left. Results keep the order of `runs`.
    const QDeadlineTimer deadline(bounds.seconds * 1000);
    std::vector<ProbeRun> ended;
    for (auto& process : processes)
        ended.push_back(endOfProbe(*process, deadline));
    return ended;
}

StandInOpener::StandInOpener(const QString& behaviour, const QString& mimeQuery) {
    oldPath_ = qgetenv("PATH");
    const QString log = dir_.filePath(QStringLiteral("opened.txt"));
    const auto place = [this](const QString& name, const QString& script) {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(script.toUtf8());
            file.close();
            // The search along PATH passes over files that cannot be executed.
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    };
    // Both places are filled in one arg() call, so a "%2" inside the log path is not taken for a
    // place. The script logs its first argument before `behaviour` runs, so an opening that then
    // fails is still recorded.
    place(QStringLiteral("xdg-open"), QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n%2\n").arg(log, behaviour));
    place(QStringLiteral("xdg-mime"), QStringLiteral("#!/bin/sh\n%1\n").arg(mimeQuery));
    qputenv("PATH", (dir_.path() + ":" + QString::fromLocal8Bit(oldPath_)).toLocal8Bit());
}

StandInOpener::~StandInOpener() { qputenv("PATH", oldPath_); }

QStringList StandInOpener::Opened() const {
    QFile file(dir_.filePath(QStringLiteral("opened.txt")));
    // The log first appears when something is opened, so no file means an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool PageAfterWords(const QString& message, const QString& lead, double& width, double& height) {
    QRegularExpressionMatch last;
    const QRegularExpression page(QRegularExpression::escape(lead) + " ([\\d.,]+) × ([\\d.,]+) cm");
    // Later matches replace earlier ones: with the lead "to", "to 10 × 15 cm, to 21 × 29.7 cm"
    // gives 21 and 29.7. Without a match `width` and `height` stay unchanged.
    for (auto it = page.globalMatch(message); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return false;
    // In the locale that wrote it: this program's (the default one), or a
    // probe's, which runs in the C locale whatever locale a test set here.
    const auto number = [](const QString& text, double& value) {
        bool ok = false;
        value = QLocale().toDouble(text, &ok);
        if (!ok)
            value = QLocale::c().toDouble(text, &ok);
        return ok;
    };
    return number(last.captured(1), width) && number(last.captured(2), height);
}

bool PageNamedByRefusal(const QString& message, double& width, double& height) {
    // The last size of the message: the page named comes after the refused one.
    return PageAfterWords(message, QStringLiteral("to"), width, height);
}
