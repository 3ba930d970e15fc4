#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "platform/HeapReserve.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
#endif

namespace {

constexpr size_t kWriterBlock = size_t(10) << 20;  // what Qt's PDF writer takes twice per page
constexpr size_t kReserve = size_t(24) << 20;

#if defined(__GLIBC__)
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// One page of the writer: its two large blocks and a compressor's tables
// taken, partly written and freed.
void WritePage() {
    char* out = static_cast<char*>(std::malloc(kWriterBlock));
    char* in = static_cast<char*>(std::malloc(kWriterBlock));
    void* tables[4];
    for (void*& table : tables) {
        table = std::malloc(64 << 10);
        std::memset(table, 3, 64 << 10);
    }
    ASSERT_NE(out, nullptr);
    ASSERT_NE(in, nullptr);
    std::memset(out, 1, 64 << 10);
    std::memset(in, 2, 256 << 10);
    for (void* table : tables)
        std::free(table);
    std::free(out);
    std::free(in);
}

// Pages written under a reserve: it holds what was asked in one piece,
// taking it mapped nothing for itself (so the library's limits do not
// slide), and the pages' blocks come out of it: the heap neither grows nor
// maps, and after the first page their memory is in place.
void WritePagesInAReserve() {
    const size_t mappedBefore = mallinfo2().hblks;
    const Platform::HeapReserve reserve(kReserve);
    EXPECT_GE(reserve.Held(), kReserve);
    EXPECT_GE(Platform::HeapReservesHeld(), reserve.Held());
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
    WritePage();
    const struct mallinfo2 first = mallinfo2();
    const long faults = PageFaults();
    for (int page = 0; page < 20; ++page) {
        WritePage();
        const struct mallinfo2 now = mallinfo2();
        ASSERT_EQ(now.arena, first.arena) << "page " << page;
        ASSERT_EQ(now.hblks, mappedBefore) << "page " << page;
    }
    EXPECT_LE(PageFaults() - faults, 20);  // a page's blocks alone are 100 pages
}
#endif

}  // namespace

// On the calling thread and on a thread of its own (each thread has a heap
// of its own, as each of the PDF save's writers does).
TEST(HeapReserve, HoldsThePagesLargeBlocksOfItsThread) {
#if defined(__GLIBC__)
    WritePagesInAReserve();
    std::thread writer(WritePagesInAReserve);
    writer.join();
    EXPECT_EQ(Platform::HeapReservesHeld(), 0u);
#else
    GTEST_SKIP() << "reserves are held in the GNU C library's heap";
#endif
}

// Started by TheUsersOwnLimitsHold in a process whose environment sets the
// heap's limits: blocks from 64 KB on mapped, free memory beyond 128 KB at
// the heap's top given back.
TEST(HeapReserve, UsersLimitsProcess) {
    if (qEnvironmentVariableIsEmpty("RELAVO_TEST_USERS_HEAP"))
        GTEST_SKIP() << "started by TheUsersOwnLimitsHold";
#if defined(__GLIBC__)
    const size_t heapBefore = mallinfo2().arena;
    {
        // Taken in blocks below the user's mapping limit.
        const Platform::HeapReserve reserve(kReserve);
        EXPECT_GE(reserve.Held(), kReserve);
        EXPECT_GE(mallinfo2().fordblks, kReserve);
    }
    // Ended, it is free memory at the heap's top, which the library gives
    // back as the user's trim limit says.
    EXPECT_LT(mallinfo2().arena, heapBefore + (1 << 20));
    EXPECT_LT(mallinfo2().fordblks, size_t(1) << 20);
    // And a block from the user's mapping limit on is mapped, as before.
    const size_t mapped = mallinfo2().hblks;
    char* block = static_cast<char*>(std::malloc(size_t(1) << 20));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped + 1);
    std::free(block);
#endif
}

// A user who set the heap's limits in the environment (GLIBC_TUNABLES or the
// older MALLOC_..._ variables) keeps them through a reserve.
TEST(HeapReserve, TheUsersOwnLimitsHold) {
#if defined(__GLIBC__)
    const char* const settings[][2] = {
        {"GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=65536:glibc.malloc.trim_threshold=131072"},
        {"MALLOC_MMAP_THRESHOLD_", "0x10000"},
    };
    for (const auto& setting : settings) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"GLIBC_TUNABLES", "MALLOC_MMAP_THRESHOLD_", "MALLOC_TRIM_THRESHOLD_"})
            env.remove(name);
        env.insert(setting[0], setting[1]);
        if (QByteArray(setting[0]) == "MALLOC_MMAP_THRESHOLD_")
            env.insert("MALLOC_TRIM_THRESHOLD_", "131072");
        env.insert("RELAVO_TEST_USERS_HEAP", "1");
        const TestRun run = RunTestAlone("HeapReserve.UsersLimitsProcess", env);
        EXPECT_EQ(run.status, 0) << setting[0] << "\n" << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
    }
#else
    GTEST_SKIP() << "reserves are held in the GNU C library's heap";
#endif
}

// Started by WritersSharingOneHeapHoldNoReserves in a process whose
// threads share one heap (MALLOC_ARENA_MAX=1): four writers side by side
// writing pages, as the save's writers do. None holds a reserve: each would
// lie over the others' and over the blocks the main thread takes meanwhile,
// and what they free would stay under blocks still in use after the save.
// The main thread's reserve, in the heap of its own, holds.
TEST(HeapReserve, OneHeapProcess) {
    if (qEnvironmentVariableIsEmpty("RELAVO_TEST_ONE_HEAP"))
        GTEST_SKIP() << "started by WritersSharingOneHeapHoldNoReserves";
#if defined(__GLIBC__)
    constexpr int kWriters = 4;
    std::atomic<int> started{0};
    std::atomic<int> ended{0};
    std::atomic<size_t> heldByWriters{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&] {
            const Platform::HeapReserve reserve(kReserve);
            heldByWriters += reserve.Held();
            // All reserves live at once, as the save's writers' do.
            ++started;
            while (started < kWriters)
                std::this_thread::yield();
            for (int page = 0; page < 5; ++page)
                WritePage();
            ++ended;
            while (ended < kWriters)
                std::this_thread::yield();
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(heldByWriters, 0u);
    EXPECT_EQ(Platform::HeapReservesHeld(), 0u);
    const Platform::HeapReserve own(kReserve);
    EXPECT_GE(own.Held(), kReserve);
#endif
}

TEST(HeapReserve, WritersSharingOneHeapHoldNoReserves) {
#if defined(__GLIBC__)
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MALLOC_ARENA_MAX", "1");
    env.insert("RELAVO_TEST_ONE_HEAP", "1");
    const TestRun run = RunTestAlone("HeapReserve.OneHeapProcess", env);
    EXPECT_EQ(run.status, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
#else
    GTEST_SKIP() << "reserves are held in the GNU C library's heap";
#endif
}

// The mapping limit the C library took from the environment: GLIBC_TUNABLES
// before the older variable, numbers as the library reads them, anything
// else leaving the library's own.
TEST(HeapReserve, UsersMappingLimitIsReadAsTheLibraryReadsIt) {
    struct Case {
        const char *tunables, *map;
        size_t limit;
    };
    constexpr size_t kDefault = 128 << 10;
    const Case cases[] = {
        {"", "", kDefault},
        {"glibc.malloc.mmap_threshold=1048576", "", 1048576},
        {"glibc.malloc.arena_max=2:glibc.malloc.trim_threshold=0x100000", "", kDefault},
        {"glibc.malloc.mmap_threshold=1048576:glibc.malloc.mmap_threshold=2097152", "", 2097152},
        {"glibc.malloc.mmap_threshold=2097152", "65536", 2097152},
        {"", "65536", 65536},
        {"", "0x10000", 65536},
        {"glibc.malloc.mmap_threshold=many:glibc.malloc.trim_threshold", "x", kDefault},
        {"", "-1", kDefault},
        {"glibc.malloc.mmap_threshold=4096kB", "", 4096},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::MappingLimitOf(c.tunables, c.map), c.limit) << c.tunables << " | " << c.map;
}
