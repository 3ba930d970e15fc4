/*
 * Keeps name and ID pairs in insertion order, with a hash of case-folded names for lookup without
 * a scan.
 */
#include "database/FieldNames.h"

void FieldNameList::Clear() {
    entries_.clear();
    index_.clear();
}

void FieldNameList::Add(const QString& name, int id) {
    const QString key = name.toCaseFolded();
    // Count() is the new entry's position only until the push_back below.
    if (!index_.contains(key))
        index_.insert(key, Count());
    entries_.push_back({name, id});
}

int FieldNameList::FindId(const QString& name, int notFound) const {
    const auto it = index_.constFind(name.toCaseFolded());
    return it == index_.constEnd() ? notFound : entries_[static_cast<size_t>(*it)].id;
}

bool FieldNameList::Contains(const QString& name) const { return index_.contains(name.toCaseFolded()); }
