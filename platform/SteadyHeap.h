#pragma once

namespace Platform {

// While one lives, blocks the process frees stay in its heap instead of
// going back to the system, and blocks below 32 MB come from the heap.
// For a writer that takes and frees the same large blocks over and over
// (Qt's PDF writer takes two blocks of 10 MB for every page it writes):
// without it each page maps, touches and unmaps them anew. When the last
// one goes, the free memory goes back to the system and the C library's
// own limits are set again (it has no way to tell its settings, so these
// are its documented defaults; only its sliding of them after large blocks
// stays off). Where the C library has no such settings nothing happens.
class SteadyHeapScope {
public:
    SteadyHeapScope();
    ~SteadyHeapScope();
    SteadyHeapScope(const SteadyHeapScope&) = delete;
    SteadyHeapScope& operator=(const SteadyHeapScope&) = delete;
};

}  // namespace Platform
