#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DesktopEntry.h"
#include "platform/WaitCursor.h"

namespace Platform {

namespace {
ShellOpener& opener() {
    static ShellOpener o;
    return o;
}

int& defaultProgramQueryLimit() {
    static int limit = kDefaultProgramQueryLimit;
    return limit;
}

int& busyLimit() {
    static int limit = kShellOpenBusyLimit;
    return limit;
}

void waitForChild(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Starts `program argument` outside this process: a watcher in a session of
// its own runs it and writes its exit code (one byte) into a pipe, so the
// opener and a viewer it keeps in the foreground outlive the program and
// leave no zombie behind. The program reads nothing and writes nowhere
// (/dev/null). Returns the pipe's read end, -1 when nothing could be
// started. Between fork and exec only async-signal-safe calls are made: the
// program has threads.
int startWatched(const QByteArray& program, const QByteArray& argument) {
    const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nowhere < 0)
        return -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        close(nowhere);
        return -1;
    }
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        close(nowhere);
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        const pid_t watcher = fork();
        if (watcher != 0)
            _exit(watcher < 0 ? 1 : 0);  // the watcher goes on as an orphan
        setsid();
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGCHLD, SIG_DFL);
        const pid_t run = fork();
        if (run == 0) {
            dup2(nowhere, STDIN_FILENO);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            execv(argv[0], argv);
            _exit(127);
        }
        signal(SIGPIPE, SIG_IGN);  // the program may have stopped listening
        unsigned char code = 255;
        if (run > 0) {
            int status = 0;
            waitForChild(run, status);
            if (WIFEXITED(status))
                code = static_cast<unsigned char>(WEXITSTATUS(status));
            else if (WIFSIGNALED(status))
                code = static_cast<unsigned char>(std::min(128 + WTERMSIG(status), 254));
        }
        const ssize_t written = write(fds[1], &code, 1);
        _exit(written == 1 ? 0 : 1);
    }
    close(nowhere);
    close(fds[1]);
    int status = 0;
    waitForChild(child, status);
    return fds[0];
}

// xdg-open's own failures: 1 it was called wrongly, 2 no such file, 3 no
// program opens it, 5 and 6 it may not read or write it; 126 and 127 it
// could not be started (the watcher writes 255 when it could not run it,
// and 128 + n when it was killed by signal n). Its 4 tells that the program
// it started ended with a failure: without a desktop it runs the viewer in
// the foreground, and a viewer closed by a signal or crashing gives 4 after
// the document was shown; it gives 4 as well when the desktop's own opener
// finds no program set for the type, and when the program set cannot be
// started at all (its entry names a program that is missing or not
// executable: "Permission denied"). Only the system's answer about the
// program set, and that program's entry, tell these apart (OpenerWatch).
constexpr int kActionFailed = 4;

bool isOpenerFailure(int status) {
    switch (status) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 126:
    case 127:
    case 255:
        return true;
    default:
        return false;
    }
}

// The opener's exit status from the watcher's pipe; 255 when the watcher
// died without writing it.
int readStatus(int fd) {
    unsigned char code = 255;
    const ssize_t n = read(fd, &code, 1);
    close(fd);
    return n == 1 ? code : 255;
}

// Without an application: the verdict within the wait, true while none.
bool awaitVerdict(int fd) {
    pollfd watched{fd, POLLIN, 0};
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 left = kShellOpenVerdictWait - clock.elapsed();
        if (left <= 0) {
            close(fd);
            return true;
        }
        const int ready = poll(&watched, 1, int(left));
        if (ready > 0)
            return !isOpenerFailure(readStatus(fd));
        if (ready < 0 && errno != EINTR) {
            close(fd);
            return true;  // nothing more to learn
        }
    }
}

// Listens for the verdict of an opener at work, with the busy cursor shown
// until the verdict, until another program's window takes the focus (the
// viewer came up) or until the limit. A failure long after the start is no
// longer the search for a program: xdg-open without a desktop tries other
// ways once a viewer it kept in the foreground is closed with an error,
// and that is not told. An early 4 is left untold only when the system
// names a program set to open the target (xdg-mime) that can start: it ran,
// and was ended. No program set, one whose desktop entry starts a program
// that cannot be started, and no answer at all (no xdg-mime, a query that
// fails or takes longer than the limit, which is ended) are told.
class OpenerWatch : public QObject {
public:
    OpenerWatch(int fd, QString target, bool address, std::function<void(ShellOpenFailure)> failed)
        : QObject(QCoreApplication::instance()), fd_(fd), target_(std::move(target)), address_(address),
          failed_(std::move(failed)), busy_(std::make_unique<TWaitCursor>(true)) {
        clock_.start();
        auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            notifier->setEnabled(false);
            verdict(readStatus(fd_));
        });
        QTimer::singleShot(busyLimit(), this, [this] {
            if (!asking_)
                busy_.reset();
        });
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    busy_.reset();
            });
    }

private:
    void verdict(int status) {
        const bool early = failed_ && clock_.elapsed() < kShellOpenLateVerdictLimit;
        if (early && status == kActionFailed)
            askForDefaultProgram();
        else
            finish(early && isOpenerFailure(status));
    }

    // The program set for the target, as xdg-mime names it ("" none): none
    // set is the opener's failure, and so is one that cannot start.
    void judgeDefaultProgram(const QString& desktopId) {
        if (desktopId.isEmpty())
            return finish(true);
        if (DesktopProgramCannotStart(desktopId))
            return finish(true, ShellOpenFailure::ProgramNotStarted);
        finish(false);
    }

    void askForDefaultProgram() {
        // The answer decides whether the user hears of a failure: the busy
        // cursor, gone after its limit while the opener searched, shows
        // again until then.
        asking_ = true;
        if (!busy_)
            busy_ = std::make_unique<TWaitCursor>(true);
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            return unexplained();
        QTimer::singleShot(defaultProgramQueryLimit(), this, [this] { unexplained(); });
        const auto askDefault = [this, xdgMime](const QString& type) {
            if (type.isEmpty())
                return unexplained();
            query(xdgMime, {QStringLiteral("default"), type}, [this](const QString& program) {
                judgeDefaultProgram(program.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed());
            });
        };
        if (address_)
            return askDefault(QStringLiteral("x-scheme-handler/") + QUrl(target_).scheme());
        query(xdgMime, {QStringLiteral("filetype"), target_},
              [askDefault](const QString& type) { askDefault(type.section(QLatin1Char(';'), 0, 0).trimmed()); });
    }

    // Runs `xdg-mime query ...`; its answer (a line, maybe empty) goes to
    // `answered`, a failed query leaves the failure unexplained.
    void query(const QString& xdgMime, const QStringList& what, std::function<void(const QString&)> answered) {
        auto* process = new QProcess(this);
        process->setStandardErrorFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, this,
                [this, process, answered = std::move(answered)](int code, QProcess::ExitStatus how) {
                    const QString answer = QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
                    process->deleteLater();
                    if (how == QProcess::NormalExit && code == 0)
                        answered(answer);
                    else
                        unexplained();
                });
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                unexplained();
        });
        process->start(xdgMime, QStringList{QStringLiteral("query")} + what);
    }

    // The opener failed and the system does not say why: the user still
    // hears that the target did not open.
    void unexplained() { finish(true, ShellOpenFailure::Unexplained); }

    void finish(bool told, ShellOpenFailure what = ShellOpenFailure::NotOpened) {
        if (finished_)
            return;
        finished_ = true;
        for (QProcess* process : findChildren<QProcess*>()) {
            process->disconnect(this);
            process->kill();
            process->waitForFinished(1000);
        }
        busy_.reset();
        if (told)
            failed_(what);
        deleteLater();
    }

    int fd_;
    QString target_;
    bool address_;
    bool finished_ = false;
    bool asking_ = false;  // the system is asked for the program set
    std::function<void(ShellOpenFailure)> failed_;
    std::unique_ptr<TWaitCursor> busy_;
    QElapsedTimer clock_;
};
}  // namespace

int SetDefaultProgramQueryLimit(int milliseconds) {
    return std::exchange(defaultProgramQueryLimit(), milliseconds);
}

int SetShellOpenBusyLimit(int milliseconds) { return std::exchange(busyLimit(), milliseconds); }

ShellOpener SetShellOpener(ShellOpener o) {
    ShellOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

bool IsAddress(const QString& pathOrUrl) {
    return pathOrUrl.contains(QLatin1String("://")) || pathOrUrl.startsWith(QLatin1String("mailto:"));
}

bool ShellOpen(const QString& pathOrUrl, const std::function<void(ShellOpenFailure)>& failed) {
    if (opener())
        return opener()(pathOrUrl);
    const bool address = IsAddress(pathOrUrl);
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // No desktop opener: Qt looks for a browser of its own and reports
        // whether it could start one.
        return QDesktopServices::openUrl(address ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl));
    }
    const QString target = address ? pathOrUrl : QFileInfo(pathOrUrl).absoluteFilePath();
    const int fd = startWatched(QFile::encodeName(xdgOpen), QFile::encodeName(target));
    if (fd < 0)
        return false;
    if (!QCoreApplication::instance())
        return awaitVerdict(fd);
    new OpenerWatch(fd, target, address, failed);
    return true;
}

}  // namespace Platform
