#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Platform {

namespace {
ShellOpener& opener() {
    static ShellOpener o;
    return o;
}

void waitForChild(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Starts `program argument` outside this process: a watcher in a session of
// its own runs it and writes its exit code (one byte) into a pipe, so the
// opener and a viewer it keeps in the foreground outlive the program and
// leave no zombie behind. Returns the pipe's read end, -1 when nothing could
// be started. Between fork and exec only async-signal-safe calls are made:
// the program has threads.
int startWatched(const QByteArray& program, const QByteArray& argument) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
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
            execv(argv[0], argv);
            _exit(127);
        }
        signal(SIGPIPE, SIG_IGN);  // the program may have stopped listening
        unsigned char code = 255;
        if (run > 0) {
            int status = 0;
            waitForChild(run, status);
            code = WIFEXITED(status) ? static_cast<unsigned char>(WEXITSTATUS(status)) : 255;
        }
        const ssize_t written = write(fds[1], &code, 1);
        _exit(written == 1 ? 0 : 1);
    }
    close(fds[1]);
    int status = 0;
    waitForChild(child, status);
    return fds[0];
}

enum class Verdict { Opened, Failed, Pending };

Verdict readVerdict(int fd) {
    unsigned char code = 255;
    const ssize_t n = read(fd, &code, 1);
    close(fd);
    return n == 1 && code == 0 ? Verdict::Opened : Verdict::Failed;
}

// The opener's exit code 0 is success, any other code (or a watcher that
// died) failure. The window keeps being painted meanwhile; what the user
// does waits until the verdict or the end of the wait.
Verdict awaitVerdict(int fd) {
    QElapsedTimer clock;
    clock.start();
    pollfd watched{fd, POLLIN, 0};
    for (;;) {
        const qint64 left = kShellOpenVerdictWait - clock.elapsed();
        if (left <= 0)
            return Verdict::Pending;
        const int ready = poll(&watched, 1, int(std::min<qint64>(left, 40)));
        if (ready > 0)
            return readVerdict(fd);
        if (ready < 0 && errno != EINTR) {
            close(fd);
            return Verdict::Opened;  // nothing more to learn
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// Goes on listening for a verdict that did not come within the wait. A
// failure long after it is no longer the search for a program: xdg-open
// without a desktop tries other ways once the viewer it kept in the
// foreground is closed with an error, and that is not told.
void awaitLateVerdict(int fd, const std::function<void()>& failedLater) {
    if (!QCoreApplication::instance()) {
        close(fd);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd, failedLater, clock] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        if (readVerdict(fd) == Verdict::Failed && failedLater && clock.elapsed() < kShellOpenLateVerdictLimit)
            failedLater();
    });
}
}  // namespace

ShellOpener SetShellOpener(ShellOpener o) {
    ShellOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

bool IsAddress(const QString& pathOrUrl) {
    return pathOrUrl.contains(QLatin1String("://")) || pathOrUrl.startsWith(QLatin1String("mailto:"));
}

bool ShellOpen(const QString& pathOrUrl, const std::function<void()>& failedLater) {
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
    switch (awaitVerdict(fd)) {
    case Verdict::Opened:
        return true;
    case Verdict::Failed:
        return false;
    case Verdict::Pending:
        awaitLateVerdict(fd, failedLater);
        return true;
    }
    return true;
}

}  // namespace Platform
