#pragma once
#include <unordered_set>
#include <vector>

// Removes the later copies of items whose keys are equal, keeping the first
// of each where it stands. Linear in the list's length: a short list is
// compared directly, a long one through a set of the keys seen.
template <typename List, typename KeyOf>
void DropRepeated(List& items, KeyOf keyOf) {
    constexpr size_t kCompareDirectly = 16;
    const size_t size = size_t(items.size());
    if (size < 2)
        return;
    size_t kept = 0;
    if (size <= kCompareDirectly) {
        for (size_t i = 0; i < size; ++i) {
            bool seen = false;
            for (size_t j = 0; j < kept && !seen; ++j)
                seen = keyOf(items[j]) == keyOf(items[i]);
            if (!seen)
                items[kept++] = items[i];
        }
    } else {
        using Key = std::decay_t<decltype(keyOf(items[0]))>;
        std::unordered_set<Key> keys;
        keys.reserve(size);
        for (size_t i = 0; i < size; ++i)
            if (keys.insert(keyOf(items[i])).second)
                items[kept++] = items[i];
    }
    items.erase(items.begin() + kept, items.end());
}
