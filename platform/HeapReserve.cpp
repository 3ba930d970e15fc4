#include "platform/HeapReserve.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <mutex>
#include <vector>
#endif

namespace Platform {

namespace {

std::atomic<bool> allowed{true};
std::atomic<std::size_t> heldNow{0};

// The library's least mapping limit, where it starts.
constexpr std::size_t kLeastMappingLimit = 128 << 10;

// A number as the C library reads its settings: decimal, or hexadecimal
// after "0x", or octal after "0"; what follows the digits is ignored.
bool readSize(std::string_view text, std::size_t& value) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    const std::string digits(text);
    value = std::size_t(std::strtoull(digits.c_str(), nullptr, 0));
    return true;
}

#if defined(__GLIBC__)
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The reserve is taken in blocks of this size: below the mapping limit, so
// that the heap hands them out from its top one after the other (a block
// mapped for itself would, freed, slide the library's limits); a user's
// lower limit makes them smaller, and under a very low one the reserve would
// take too many blocks to be worth it.
constexpr std::size_t kPiece = 120 << 10;
constexpr std::size_t kLeastPiece = 8 << 10;

std::size_t pieceSize() {
    static const std::size_t piece = [] {
        const std::size_t limit =
            MappingLimitOf(environment("GLIBC_TUNABLES"), environment("MALLOC_MMAP_THRESHOLD_"));
        return std::min(kPiece, limit - limit / 16);
    }();
    return piece;
}

// Whether `next` lies right after `block` in the heap: it begins one word
// (the library's note of its size) after the usable bytes of `block` end.
bool followsRightAfter(void* block, void* next) {
    return static_cast<char*>(block) + malloc_usable_size(block) + sizeof(std::size_t) == next;
}

// The heap a block was carved from: 0 for the process's main heap, else the
// start of the thread heap holding it. The library marks a block of a thread
// heap in the word before it (the note of its size, bit 4), and puts its
// thread heaps at multiples of their largest size (64 MB on 64 bits).
constexpr std::uintptr_t kThreadHeapSize = 2 * 4 * 1024 * 1024 * sizeof(long);
constexpr std::size_t kInThreadHeap = 4;

std::uintptr_t heapOf(void* block) {
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(block);
    const std::size_t sizeNote = *reinterpret_cast<const std::size_t*>(address - sizeof(std::size_t));
    if ((sizeNote & kInThreadHeap) == 0)
        return 0;
    return address & ~(kThreadHeapSize - 1);
}

// The heaps holding a reserve now. Reserves of two threads in one heap (the
// user limited the heaps, MALLOC_ARENA_MAX, or there are more threads than
// the library makes heaps for) would lie one over the other: what each
// frees at its end would stay under blocks the other thread still holds.
std::mutex heapsMutex;
std::vector<std::uintptr_t> heapsHeld;

bool isMainThread() { return gettid() == getpid(); }

// Claims the heap for a reserve: only where no other reserve lies, and the
// main heap only on the main thread, whose heap it is (a thread there shares
// it with the windows).
bool claimHeap(std::uintptr_t heap) {
    if (heap == 0 && !isMainThread())
        return false;
    const std::lock_guard lock(heapsMutex);
    if (std::find(heapsHeld.begin(), heapsHeld.end(), heap) != heapsHeld.end())
        return false;
    heapsHeld.push_back(heap);
    return true;
}

void releaseHeap(std::uintptr_t heap) {
    const std::lock_guard lock(heapsMutex);
    const auto found = std::find(heapsHeld.begin(), heapsHeld.end(), heap);
    if (found != heapsHeld.end())
        heapsHeld.erase(found);
}
#endif

}  // namespace

HeapReserve::HeapReserve(std::size_t bytes) {
#if defined(__GLIBC__)
    const std::size_t piece = pieceSize();
    if (!allowed || bytes == 0 || piece < kLeastPiece)
        return;
    // The heap the thread takes its blocks from, asked of a block of the
    // reserve's size: a thread's first block may be what gives it its heap.
    void* probe = std::malloc(piece);
    if (!probe)
        return;
    const std::uintptr_t heap = heapOf(probe);
    std::free(probe);
    if (!claimHeap(heap))
        return;
    // Blocks are taken until the last ones taken lie one after the other
    // over `bytes`: the first ones may fill free places lower in the heap.
    // Each block holds the address of the one taken before it.
    const std::size_t most = 4 * (bytes / piece + 1);
    void* last = nullptr;
    std::size_t run = 0;  // bytes of the blocks lying right below `last`
    for (std::size_t taken = 0; taken < most && run < bytes; ++taken) {
        void* block = std::malloc(piece);
        if (!block)
            break;
        *static_cast<void**>(block) = last;
        run = last && followsRightAfter(last, block) ? run + malloc_usable_size(last) + sizeof(std::size_t) : 0;
        last = block;
    }
    // The last one is kept; freed, the others below it run together into
    // one free piece, which the heap keeps while the kept block lies above.
    // Where no such run was found all are freed.
    const bool holds = run >= bytes;
    void* block = last;
    if (holds) {
        kept_ = last;
        held_ = run;
        heap_ = heap;
        heldNow += held_;
        block = *static_cast<void**>(last);
    } else {
        releaseHeap(heap);
    }
    while (block) {
        void* before = *static_cast<void**>(block);
        std::free(block);
        block = before;
    }
#else
    (void)bytes;
#endif
}

HeapReserve::~HeapReserve() {
    heldNow -= held_;
    std::free(kept_);
#if defined(__GLIBC__)
    if (kept_)
        releaseHeap(heap_);
#endif
}

std::size_t HeapReservesHeld() { return heldNow; }

void AllowHeapReserves(bool allow) { allowed = allow; }

std::size_t MappingLimitOf(std::string_view tunables, std::string_view mapVariable) {
    std::size_t limit = kLeastMappingLimit;
    bool given = false;
    // "name=value:name=value"; a later entry of the same name wins.
    while (!tunables.empty()) {
        const std::size_t colon = tunables.find(':');
        const std::string_view entry = tunables.substr(0, colon);
        tunables = colon == std::string_view::npos ? std::string_view() : tunables.substr(colon + 1);
        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos && entry.substr(0, equals) == "glibc.malloc.mmap_threshold")
            given = readSize(entry.substr(equals + 1), limit) || given;
    }
    if (!given)
        readSize(mapVariable, limit);
    return limit;
}

}  // namespace Platform
