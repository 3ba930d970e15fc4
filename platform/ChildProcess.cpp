#include "platform/ChildProcess.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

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
}

}  // namespace Platform
