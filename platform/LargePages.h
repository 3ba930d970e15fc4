#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Platform {

// Asks the system to back a block that is not yet touched with large pages
// where it can: a walk over a long list then misses the processor's address
// cache far less often. Only a hint; where it is not supported nothing
// happens.
void PreferLargePages(void* start, size_t bytes);

// Makes room for one more element of a list that grows one by one: a full
// list moves into a block twice its size, which prefers large pages.
template <typename T>
void MakeRoomForOneMore(std::vector<T>& list) {
    if (list.size() < list.capacity())
        return;
    const size_t capacity = std::max<size_t>(64, 2 * list.capacity());
    std::vector<T> grown;
    grown.reserve(capacity);
    PreferLargePages(grown.data(), capacity * sizeof(T));
    std::move(list.begin(), list.end(), std::back_inserter(grown));
    list.swap(grown);
}

}  // namespace Platform
