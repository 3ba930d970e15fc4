#include "platform/CleanStop.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/FolderRemoval.h"

namespace {

struct Listed {
    std::mutex mutex;  // held for good once a stop is being handled
    std::vector<std::pair<QByteArray, Platform::TemporaryKind>> temporaries;
    std::vector<pid_t> children;
};

// Never destroyed: the stop may come while the program's statics go.
Listed& listed() {
    static Listed* list = new Listed;
    return *list;
}

int stopPipe[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onStopSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(stopPipe[1], &number, 1);
    errno = saved;
}

// Whether `pid` is still a child of this process (an ID given again to
// another process is left alone).
bool isOurChild(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    // After the command name: the state, then the parent's ID.
    const QList<QByteArray> fields = close < 0 ? QList<QByteArray>() : line.mid(close + 2).split(' ');
    return fields.size() > 1 && fields[1].toLongLong() == getpid();
}

// Ends the listed programs and waits (a while at most) until they are gone,
// so that none writes into a folder while it is removed. They are not
// reaped: the process ends next.
void endChildren(const std::vector<pid_t>& children) {
    for (const pid_t pid : children)
        if (isOurChild(pid))
            kill(pid, SIGKILL);
    for (const pid_t pid : children) {
        for (int tries = 0; tries < 200; ++tries) {
            siginfo_t info{};
            if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT | __WALL) != 0 || info.si_pid == pid)
                break;
            usleep(10000);
        }
    }
}

[[noreturn]] void endCleanly(int signal) {
    Listed& list = listed();
    list.mutex.lock();  // kept: nothing is listed any more
    endChildren(list.children);
    for (const auto& [path, kind] : list.temporaries) {
        // Through the folder's handle (the paths listed name it), never
        // following a link: a folder swapped for one costs its target
        // nothing.
        if (kind == Platform::TemporaryKind::Folder)
            Platform::RemoveFolderAtPath(path);
        else
            unlink(path.constData());
    }
    // The end the signal would have brought: the shell and the desktop see
    // the run stopped by it.
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void watchForStop() {
    for (;;) {
        unsigned char number = 0;
        const ssize_t got = read(stopPipe[0], &number, 1);
        if (got == 1)
            endCleanly(number);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
    }
}

}  // namespace

namespace Platform {

QByteArray MakeListedTemporary(TemporaryKind kind, const std::function<QByteArray()>& make) {
    Listed& list = listed();
    const std::lock_guard lock(list.mutex);
    QByteArray path = make();
    if (!path.isEmpty())
        list.temporaries.emplace_back(path, kind);
    return path;
}

void UnlistTemporary(const QByteArray& path) {
    Listed& list = listed();
    const std::lock_guard lock(list.mutex);
    auto& t = list.temporaries;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const auto& entry) { return entry.first == path; }), t.end());
}

void ListEndingChild(pid_t pid) {
    Listed& list = listed();
    const std::lock_guard lock(list.mutex);
    list.children.push_back(pid);
}

void UnlistEndingChild(pid_t pid) {
    Listed& list = listed();
    const std::lock_guard lock(list.mutex);
    list.children.erase(std::remove(list.children.begin(), list.children.end(), pid), list.children.end());
}

void EndCleanlyOnStop() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (pipe2(stopPipe, O_CLOEXEC) != 0)
            return;
        fcntl(stopPipe[1], F_SETFL, O_NONBLOCK);
        std::thread(watchForStop).detach();
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        // Calls of the program's threads go on as if nothing came.
        action.sa_flags = SA_RESTART;
        for (const int signal : kStopSignals) {
            // A signal the program was started to ignore (nohup, a
            // background job's Ctrl+C) stays ignored.
            struct sigaction before {};
            if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            sigaction(signal, &action, nullptr);
        }
    });
}

}  // namespace Platform
