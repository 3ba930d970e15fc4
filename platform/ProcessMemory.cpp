/*
 * Turns the peak that getrusage reports, in KiB on Linux, into MiB.
 */
#include "platform/ProcessMemory.h"

#include <sys/resource.h>

namespace Platform {

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace Platform
