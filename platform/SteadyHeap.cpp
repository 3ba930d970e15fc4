#include "platform/SteadyHeap.h"

#include <atomic>
#include <climits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

namespace {
#if defined(__GLIBC__)
// The largest block the heap hands out itself; larger ones are mapped.
constexpr int kHeapBlockLimit = 32 << 20;
// Free memory at the heap's top beyond this goes back to the system:
// twice the block limit, as the C library's sliding limits keep it.
constexpr int kTrimThreshold = 2 * kHeapBlockLimit;
#endif
std::atomic<int> scopes{0};
}  // namespace

SteadyHeapScope::SteadyHeapScope() {
    if (scopes.fetch_add(1) != 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
#endif
}

SteadyHeapScope::~SteadyHeapScope() {
    if (scopes.fetch_sub(1) != 1)
        return;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    malloc_trim(0);
#endif
}

}  // namespace Platform
