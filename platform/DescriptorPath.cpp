/*
 * Builds /proc paths as text from descriptor numbers, opening nothing; a negative folder handle
 * yields the fallback.
 */
#include "platform/DescriptorPath.h"

#include <unistd.h>

namespace Platform {

bool HasDescriptorPaths() {
    // Checked at the first call only; the answer holds for the whole run.
    static const bool proc = access("/proc/self/fd", X_OK) == 0;
    return proc;
}

QByteArray DescriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

QByteArray DescriptorPathForChild(int folder, const QByteArray& name, const QByteArray& fallback) {
    if (!HasDescriptorPaths() || folder < 0)
        return fallback;
    // Handle 7 of process 42 with "a.dot" gives "/proc/42/fd/7/a.dot", which works only while this
    // process keeps 7 open.
    return "/proc/" + QByteArray::number(qint64(getpid())) + "/fd/" + QByteArray::number(folder) + '/' + name;
}

QByteArray HandlePath(int folder, const QByteArray& name, const QByteArray& fallback) {
    if (!HasDescriptorPaths() || folder < 0)
        return fallback;
    return DescriptorPath(folder) + '/' + name;
}

}  // namespace Platform
