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
// The C library's own settings: blocks from 128 KiB on are mapped, and free
// memory beyond 128 KiB at the heap's top goes back to the system.
constexpr int kLibraryMapThreshold = 128 << 10;
constexpr int kLibraryTrimThreshold = 128 << 10;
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
    mallopt(M_MMAP_THRESHOLD, kLibraryMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kLibraryTrimThreshold);
    malloc_trim(0);
#endif
}

}  // namespace Platform
