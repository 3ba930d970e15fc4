#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/ParallelChunks.h"

namespace {

// Every task of ForEachTask runs once, on a thread numbered below
// TaskThreadCount(); a task may itself run work side by side.
void checkTasks(size_t count, bool nested) {
    std::vector<std::atomic<int>> runs(count);
    std::atomic<bool> goodThreads{true};
    ForEachTask(count, [&](size_t task, size_t thread) {
        if (thread >= TaskThreadCount())
            goodThreads = false;
        if (nested) {
            std::atomic<size_t> inner{0};
            ForEachChunk(4000, 100, [&](size_t begin, size_t end, size_t) { inner += end - begin; });
            if (inner != 4000)
                goodThreads = false;
        }
        ++runs[task];
    });
    EXPECT_TRUE(goodThreads);
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(runs[i], 1) << i;
}

}  // namespace

// Many calls in a row, calls from within work and calls from two threads
// at once all cover every item exactly once.
TEST(ParallelChunks, EveryItemOnceThroughRepeatedNestedAndConcurrentCalls) {
    for (int round = 0; round < 200; ++round) {
        const size_t count = size_t(round * 37 % 5000);
        std::vector<int> seen(count, 0);
        size_t covered = 0;
        const size_t chunks = ForEachChunk(count, 64, [&](size_t begin, size_t end, size_t) {
            for (size_t i = begin; i < end; ++i)
                ++seen[i];
        });
        EXPECT_EQ(chunks, ChunkCount(count, 64));
        for (int s : seen)
            covered += s == 1;
        ASSERT_EQ(covered, count) << round;
    }
    checkTasks(0, false);
    checkTasks(1, false);
    checkTasks(100, false);
    checkTasks(50, true);
    std::thread other([] { checkTasks(300, true); });
    checkTasks(300, false);
    other.join();
}
