#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Platform {

// Free memory held in the calling thread's heap while one lives, for work on
// that thread that takes and frees the same large blocks over and over (Qt's
// PDF writer takes two blocks of 10 MB and a compressor's tables for every
// page). The heap hands out a block from the free memory it holds before it
// maps a block for itself or grows, so those blocks are carved from the
// reserve and go back into it page after page, and the memory they touched
// stays in place. Without it the C library gives each page's blocks back to
// the system when they are freed, and the next page faults them in anew (a
// book of 3,000 pages: 190,000 page faults instead of 52,000, and twice the
// time).
//
// Nothing changes for the rest of the process: no setting of the C library
// is touched, and the reserve is taken as blocks the heap hands out itself,
// each below the library's mapping limit, so the library's own sliding
// limits move as they would without it. The last block taken stays taken
// for the reserve's life and keeps the others, freed below it, from being
// given back; when the reserve ends they are free memory at the heap's top,
// which the library gives back by its own rules. Where the C library is not
// the GNU one nothing is held.
//
// A reserve is held only in a heap of its thread's own: threads that share
// one heap (the user limited their number, MALLOC_ARENA_MAX, or there are
// more threads than the library makes heaps for) would lay their reserves
// one over the other, and what each frees at its end would stay under the
// blocks the others still hold, long after the work. So a reserve holds
// nothing in a heap another reserve holds, nor, on a thread other than the
// main one, in the main heap, which the windows use.
class HeapReserve {
public:
    explicit HeapReserve(std::size_t bytes);
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // The bytes held free in one piece right below the kept block: at least
    // those asked for, or 0 where nothing is held.
    std::size_t Held() const { return held_; }

private:
    void* kept_ = nullptr;
    std::size_t held_ = 0;
    std::uintptr_t heap_ = 0;  // the heap it holds, 0 the main one
};

// The bytes all reserves living now hold, in every thread.
std::size_t HeapReservesHeld();

// Reserves begun while this is off hold nothing (it is on unless turned
// off); benchmarks turn it off to show what the reserves save.
void AllowHeapReserves(bool allowed);

// The size from which the C library maps a block for itself rather than
// taking it from the heap, as the process's environment set it at start:
// the entry glibc.malloc.mmap_threshold of `tunables` (the value of
// GLIBC_TUNABLES), else the older variable's value `mapVariable`
// (MALLOC_MMAP_THRESHOLD_); given by neither, or not a number, it is the
// library's least one, 128 KB, from which its limit only slides upwards.
std::size_t MappingLimitOf(std::string_view tunables, std::string_view mapVariable);

}  // namespace Platform
