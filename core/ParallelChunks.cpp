/*
 * Spreads work over threads in two ways: fixed consecutive ranges, or single tasks drawn from a
 * shared counter. Both give the calling thread a share as number 0 and join the helpers before
 * returning, so the work may refer to the caller's locals.
 */
#include "core/ParallelChunks.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

size_t ChunkCount(size_t count, size_t minPerChunk) {
    // hardware_concurrency may return 0 when the core count is unknown.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    // Rounded down: 5000 items with a minimum of 1024 allow at most 4 chunks.
    const size_t bySize = count / std::max<size_t>(1, minPerChunk);
    return std::max<size_t>(1, std::min(cores, bySize));
}

size_t ForEachChunk(size_t count, size_t minPerChunk,
                    const std::function<void(size_t begin, size_t end, size_t chunk)>& work) {
    const size_t chunks = ChunkCount(count, minPerChunk);
    // Each chunk ends where the next begins: 10 items in 3 chunks split at 0, 3, 6 and 10.
    auto bounds = [&](size_t chunk) { return count * chunk / chunks; };
    std::vector<std::thread> threads;
    threads.reserve(chunks - 1);
    for (size_t c = 1; c < chunks; ++c)
        threads.emplace_back([&, c] { work(bounds(c), bounds(c + 1), c); });
    work(0, bounds(1), 0);
    for (std::thread& t : threads)
        t.join();
    return chunks;
}

size_t TaskThreadCount() { return std::max<size_t>(1, std::thread::hardware_concurrency()); }

void ForEachTask(size_t count, const std::function<void(size_t task, size_t thread)>& work) {
    const size_t threads = std::min(count, TaskThreadCount());
    std::atomic<size_t> next{0};
    auto run = [&](size_t thread) {
        // The atomic increment hands each task number to one thread only.
        for (size_t task = next++; task < count; task = next++)
            work(task, thread);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads > 0 ? threads - 1 : 0);
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run, t);
    run(0);
    for (std::thread& t : helpers)
        t.join();
}
