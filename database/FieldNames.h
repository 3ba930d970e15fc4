#pragma once
#include <QHash>
#include <QString>
#include <vector>

// The attribute dictionary of one record kind: the attribute names of its
// element in the database file, each with the field ID that the record's
// SetField understands. The loader looks every attribute up by name (letter
// case ignored, first entry wins) and passes the ID on.
struct FieldNameEntry {
    QString name;
    int id = 0;
};

class FieldNameList {
public:
    void Clear();
    void Add(const QString& name, int id);
    int Count() const { return static_cast<int>(entries_.size()); }
    const FieldNameEntry& At(int index) const { return entries_[static_cast<size_t>(index)]; }
    // The field ID of the first entry named `name` (letter case ignored);
    // `notFound` when the name is not in the list.
    int FindId(const QString& name, int notFound = -1) const;
    bool Contains(const QString& name) const;

private:
    std::vector<FieldNameEntry> entries_;
    QHash<QString, int> index_;  // case-folded name -> position of its first entry
};
