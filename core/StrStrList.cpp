/*
 * Holds the pairs in a sorted map and serves them by key or by position; the two position readers
 * share at(), whose end iterator they turn into "".
 */
#include "core/StrStrList.h"

#include <iterator>

void UTILStrStrList::Add(const QString& key, const QString& value) { pairs_.emplace(key, value); }

bool UTILStrStrList::Contains(const QString& key) const { return pairs_.find(key) != pairs_.end(); }

UTILStrStrList::Map::const_iterator UTILStrStrList::at(int position) const {
    if (position < 0 || position >= Count())
        return pairs_.end();
    // Map iterators only step one by one, so the cost grows with the position.
    return std::next(pairs_.begin(), position);
}

QString UTILStrStrList::KeyAt(int position) const {
    const auto it = at(position);
    return it == pairs_.end() ? QString() : it->first;
}

QString UTILStrStrList::ValueAt(int position) const {
    const auto it = at(position);
    return it == pairs_.end() ? QString() : it->second;
}

void UTILStrStrList::SetValueAt(int position, const QString& value) {
    if (position < 0 || position >= Count())
        return;
    // Only the value changes, so key order and positions stay valid.
    std::next(pairs_.begin(), position)->second = value;
}

QString UTILStrStrList::ValueOf(const QString& key) const {
    const auto it = pairs_.find(key);
    return it == pairs_.end() ? QString() : it->second;
}
