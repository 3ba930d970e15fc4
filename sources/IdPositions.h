#pragma once
#include <QHash>
#include <algorithm>
#include <vector>

// The position of the first record with each integer key (a person's,
// family's or picture's ID). The readers number records from 1, so the
// keys usually lie close together: then the positions are kept in a table
// by key, which a lookup reads in one step (the person sets look up every
// entry's person and family); keys spread wider go to a hash.
class IdPositions {
public:
    // Indexes every key of `records`: keysOf(record, add) calls add(key)
    // for each key of the record. A key of several records keeps the first,
    // or with `takenBefore(i, j, key)` the position i it prefers to j for
    // that key.
    template <typename Records, typename KeysOf>
    void Build(const Records& records, KeysOf keysOf) {
        Build(records, keysOf, [](size_t, size_t, int) { return false; });
    }
    template <typename Records, typename KeysOf, typename TakenBefore>
    void Build(const Records& records, KeysOf keysOf, TakenBefore takenBefore) {
        table_.clear();
        hash_.clear();
        qint64 low = 0;
        qint64 high = -1;
        size_t count = 0;
        for (const auto& record : records)
            keysOf(record, [&](int key) {
                low = count == 0 ? key : std::min<qint64>(low, key);
                high = count == 0 ? key : std::max<qint64>(high, key);
                ++count;
            });
        low_ = low;
        // A table at most a few times the number of keys.
        const bool dense = count > 0 && high - low < 4 * qint64(count) + 64;
        if (dense)
            table_.assign(size_t(high - low + 1), -1);
        else
            hash_.reserve(qsizetype(count));
        for (size_t i = 0; i < records.size(); ++i)
            keysOf(records[i], [&](int key) {
                int* position = dense ? &table_[size_t(key - low)] : nullptr;
                if (!dense) {
                    const auto found = hash_.find(key);
                    position = found == hash_.end() ? &hash_.insert(key, -1).value() : &found.value();
                }
                if (*position == -1 || takenBefore(i, size_t(*position), key))
                    *position = int(i);
            });
    }

    // -1 when no record has the key.
    int Find(int key) const {
        if (table_.empty())
            return hash_.value(key, -1);
        const qint64 i = qint64(key) - low_;
        return i >= 0 && i < qint64(table_.size()) ? table_[size_t(i)] : -1;
    }

private:
    qint64 low_ = 0;
    std::vector<int> table_;  // by key - low_; -1 for none
    QHash<int, int> hash_;
};
