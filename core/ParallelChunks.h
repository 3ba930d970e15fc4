#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Runs work(begin, end, chunk) over the items 0..count-1 cut into
// consecutive chunks, one chunk per processor core, the first on the
// calling thread; returns the number of chunks once all are done. Fewer
// than minPerChunk items per core make fewer chunks, down to one run on
// the calling thread alone, so small inputs pay nothing for threads.
// The work must not throw: a chunk that can fail keeps its own outcome.
size_t ForEachChunk(size_t count, size_t minPerChunk,
                    const std::function<void(size_t begin, size_t end, size_t chunk)>& work);

// Runs work(task, thread) for the tasks 0..count-1 on up to
// TaskThreadCount() threads (thread 0 the calling one), each thread taking
// the next task not yet taken, so that tasks of uneven length keep every
// core busy. The work must not throw.
void ForEachTask(size_t count, const std::function<void(size_t task, size_t thread)>& work);
size_t TaskThreadCount();

// How many chunks ForEachChunk makes of count items.
size_t ChunkCount(size_t count, size_t minPerChunk);

// Destroys the items of a large owning list on every core and empties it:
// freeing a large database record by record takes a good part of the time
// that reading it does.
template <typename T>
void ReleaseSideBySide(std::vector<std::unique_ptr<T>>& items) {
    ForEachChunk(items.size(), 1024, [&items](size_t begin, size_t end, size_t) {
        for (size_t i = begin; i < end; ++i)
            items[i].reset();
    });
    items.clear();
}
