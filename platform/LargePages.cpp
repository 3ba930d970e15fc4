#include "platform/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace Platform {

void PreferLargePages(void* start, size_t bytes) {
#ifdef MADV_HUGEPAGE
    // Only the whole large pages inside the block can be advised.
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace Platform
