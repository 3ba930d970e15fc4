#pragma once

namespace Platform {

// The peak resident memory of the process so far, in megabytes (MiB).
double PeakMemoryMb();

}  // namespace Platform
