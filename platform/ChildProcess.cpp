#include "platform/ChildProcess.h"

#include <QProcess>

#include <csignal>
#include <memory>
#include <utility>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/CleanStop.h"

namespace Platform {

void EndWithThisProgram(QProcess& process) {
    const pid_t program = getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    // Should the program have died before the request took effect, the
    // child already has another parent and must not run at all.
    process.setChildProcessModifier([program] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != program)
            _exit(127);
    });
    // A stop (SIGTERM, SIGHUP, SIGINT) ends it before the program's
    // temporary folders go, so that it writes nothing into them after.
    // Its ID is gone from the process once it has ended: kept here.
    auto started = std::make_shared<pid_t>(0);
    QObject::connect(&process, &QProcess::started, [&process, started] {
        *started = pid_t(process.processId());
        ListEndingChild(*started);
    });
    QObject::connect(&process, &QProcess::stateChanged, [started](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning && *started > 0)
            UnlistEndingChild(std::exchange(*started, 0));
    });
}

}  // namespace Platform
