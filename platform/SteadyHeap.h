#pragma once
#include <cstddef>
#include <string_view>

namespace Platform {

// While one lives, blocks the process frees stay in its heap instead of
// going back to the system, and blocks below 32 MB come from the heap.
// For work that takes and frees the same large blocks over and over (Qt's
// PDF writer takes two blocks of 10 MB and a compressor's tables for every
// page, on every writer thread; the finishing reads and writes the parts
// through large buffers): without it each page maps, touches and gives back
// its blocks anew (a book of 3,300 pages: 191,000 page faults instead of
// 54,000, and five times the system time). When the last one goes, the free memory goes back to the
// system and the heap has the limits the user's system gave the process
// again: those set in its environment (GLIBC_TUNABLES, MALLOC_MMAP_THRESHOLD_,
// MALLOC_TRIM_THRESHOLD_), else the C library's documented defaults (it has
// no way to tell its settings, and its sliding of them after large blocks
// stays off once they are set). Where the C library has no such settings
// nothing happens.
class SteadyHeapScope {
public:
    SteadyHeapScope();
    ~SteadyHeapScope();
    SteadyHeapScope(const SteadyHeapScope&) = delete;
    SteadyHeapScope& operator=(const SteadyHeapScope&) = delete;
};

// Whether a scope holds the heap steady now.
bool SteadyHeapHeld();

// Scopes begun while this is off do nothing (it is on unless turned off);
// benchmarks turn it off to show what the steady heap saves.
void AllowSteadyHeap(bool allowed);

// The heap's limits outside the scopes, in bytes: blocks from `mapFrom` on
// are mapped for themselves, and free memory beyond `trimFrom` at the heap's
// top goes back to the system.
struct HeapLimits {
    std::size_t mapFrom = 128 << 10;
    std::size_t trimFrom = 128 << 10;
};

// The limits the C library took from the process's environment at start:
// the entries glibc.malloc.mmap_threshold and glibc.malloc.trim_threshold of
// `tunables` (the value of GLIBC_TUNABLES), else the older variables' values
// `mapVariable` and `trimVariable`; a limit given by none, or not a number,
// keeps its default.
HeapLimits HeapLimitsOf(std::string_view tunables, std::string_view mapVariable, std::string_view trimVariable);

}  // namespace Platform
