#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/SteadyHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr size_t kWriterBlock = size_t(10) << 20;  // what Qt's PDF writer takes per page

// One page of the writer: a large block taken, partly written and freed.
void takeAndFree() {
    char* block = static_cast<char*>(std::malloc(kWriterBlock));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, 64 << 10);
    std::free(block);
}

}  // namespace

// Inside the scope a large block freed stays in the heap, so the next one of
// the same size neither maps nor grows anything: the heap's size stays put
// page after page. When the scope ends, the free memory goes back.
TEST(SteadyHeap, LargeBlocksTakenAndFreedKeepTheHeapAsItIs) {
#if defined(__GLIBC__)
    size_t heapInScope = 0;
    {
        const Platform::SteadyHeapScope scope;
        takeAndFree();
        const struct mallinfo2 first = mallinfo2();
        heapInScope = first.arena;
        EXPECT_GE(first.fordblks, kWriterBlock);  // kept free in the heap, not unmapped
        for (int page = 0; page < 20; ++page) {
            takeAndFree();
            const struct mallinfo2 now = mallinfo2();
            ASSERT_EQ(now.arena, first.arena) << "page " << page;
            ASSERT_EQ(now.hblks, first.hblks) << "page " << page;
        }
    }
    EXPECT_LE(mallinfo2().arena, heapInScope);
    EXPECT_LT(mallinfo2().fordblks, kWriterBlock);
#else
    GTEST_SKIP() << "no heap settings on this C library";
#endif
}

// When the last scope ends the C library's own limits are back: a large
// block is mapped for itself again, and freed it leaves nothing behind.
TEST(SteadyHeap, TheLibrarysLimitsAreBackAfterTheLastScope) {
#if defined(__GLIBC__)
    { const Platform::SteadyHeapScope scope; takeAndFree(); }
    const size_t mapped = mallinfo2().hblks;
    char* block = static_cast<char*>(std::malloc(kWriterBlock));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped + 1);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblks, mapped);
    EXPECT_LT(mallinfo2().fordblks, kWriterBlock);
#else
    GTEST_SKIP() << "no heap settings on this C library";
#endif
}

// Scopes nest: the inner one ending leaves the outer one's settings.
TEST(SteadyHeap, NestedScopesKeepTheOuterOne) {
#if defined(__GLIBC__)
    const Platform::SteadyHeapScope outer;
    takeAndFree();
    { const Platform::SteadyHeapScope inner; }
    const size_t heap = mallinfo2().arena;
    takeAndFree();
    EXPECT_EQ(mallinfo2().arena, heap);
    EXPECT_GE(mallinfo2().fordblks, kWriterBlock);
#else
    GTEST_SKIP() << "no heap settings on this C library";
#endif
}
