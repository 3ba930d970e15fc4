#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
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

// When the last scope ends the limits the process started with are back
// (here the C library's own, the test running without settings of its own
// in the environment): a large block is mapped for itself again, and freed
// it leaves nothing behind.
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

// Started by TheUsersOwnLimitsAreBackAfterTheLastScope in a process whose
// environment sets the heap's limits: blocks from 4 MB on mapped, 64 MB of
// free memory kept at the heap's top.
TEST(SteadyHeap, UsersLimitsProcess) {
    if (qEnvironmentVariableIsEmpty("RELAVO_TEST_USERS_HEAP"))
        GTEST_SKIP() << "started by TheUsersOwnLimitsAreBackAfterTheLastScope";
#if defined(__GLIBC__)
    { const Platform::SteadyHeapScope scope; takeAndFree(); }
    const size_t mapped = mallinfo2().hblks;
    char* heapBlock = static_cast<char*>(std::malloc(size_t(1) << 20));  // below the user's 4 MB
    ASSERT_NE(heapBlock, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped) << "a block below the user's limit comes from the heap";
    char* mappedBlock = static_cast<char*>(std::malloc(kWriterBlock));
    ASSERT_NE(mappedBlock, nullptr);
    EXPECT_EQ(mallinfo2().hblks, mapped + 1) << "a block from the user's limit on is mapped";
    std::free(mappedBlock);
    std::free(heapBlock);
    EXPECT_GE(mallinfo2().fordblks, size_t(1) << 20) << "the user's trim limit keeps the freed block";
#endif
}

// A user who set the heap's limits in the environment (GLIBC_TUNABLES or the
// older MALLOC_..._ variables) has them back when the last scope ends, not
// the C library's defaults.
TEST(SteadyHeap, TheUsersOwnLimitsAreBackAfterTheLastScope) {
#if defined(__GLIBC__)
    const char* const settings[][2] = {
        {"GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=4194304:glibc.malloc.trim_threshold=67108864"},
        {"MALLOC_MMAP_THRESHOLD_", "0x400000"},
    };
    for (const auto& setting : settings) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"GLIBC_TUNABLES", "MALLOC_MMAP_THRESHOLD_", "MALLOC_TRIM_THRESHOLD_"})
            env.remove(name);
        env.insert(setting[0], setting[1]);
        if (QByteArray(setting[0]) == "MALLOC_MMAP_THRESHOLD_")
            env.insert("MALLOC_TRIM_THRESHOLD_", "67108864");
        env.insert("RELAVO_TEST_USERS_HEAP", "1");
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SteadyHeap.UsersLimitsProcess"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << setting[0] << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
#else
    GTEST_SKIP() << "no heap settings on this C library";
#endif
}

// The limits the C library took from the environment: GLIBC_TUNABLES before
// the older variables, numbers as the library reads them, anything else
// leaving the default.
TEST(SteadyHeap, UsersLimitsAreReadAsTheLibraryReadsThem) {
    struct Case {
        const char *tunables, *map, *trim;
        size_t mapFrom, trimFrom;
    };
    constexpr size_t kDefault = 128 << 10;
    const Case cases[] = {
        {"", "", "", kDefault, kDefault},
        {"glibc.malloc.mmap_threshold=1048576", "", "", 1048576, kDefault},
        {"glibc.malloc.arena_max=2:glibc.malloc.trim_threshold=0x100000", "", "", kDefault, 0x100000},
        {"glibc.malloc.mmap_threshold=1048576:glibc.malloc.mmap_threshold=2097152", "", "", 2097152, kDefault},
        {"glibc.malloc.mmap_threshold=2097152", "65536", "65536", 2097152, 65536},
        {"", "65536", "262144", 65536, 262144},
        {"glibc.malloc.mmap_threshold=many:glibc.malloc.trim_threshold", "x", "-1", kDefault, kDefault},
        {"glibc.malloc.trim_threshold=4096kB", "", "", kDefault, 4096},
    };
    for (const Case& c : cases) {
        const Platform::HeapLimits limits = Platform::HeapLimitsOf(c.tunables, c.map, c.trim);
        EXPECT_EQ(limits.mapFrom, c.mapFrom) << c.tunables << " | " << c.map;
        EXPECT_EQ(limits.trimFrom, c.trimFrom) << c.tunables << " | " << c.trim;
    }
}
