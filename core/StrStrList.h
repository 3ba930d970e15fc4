#pragma once
#include <QString>
#include <map>

// Form fields of a request and the reply keys a caller wants back: an ordered
// text-to-text list with unique keys. Keys are ordered by their UTF-16 code
// units (case-sensitive, so "A" comes before "a"), which is also the order in
// which the fields are sent. Positions count in that key order.
class UTILStrStrList {
public:
    // Adds the pair unless the key is present; an existing key keeps its value.
    void Add(const QString& key, const QString& value);
    bool Contains(const QString& key) const;
    int Count() const { return static_cast<int>(pairs_.size()); }
    // "" when the position is outside 0..Count()-1.
    QString KeyAt(int position) const;
    QString ValueAt(int position) const;
    // Nothing happens when the position is outside 0..Count()-1.
    void SetValueAt(int position, const QString& value);
    // "" when the key is absent.
    QString ValueOf(const QString& key) const;
    void Clear() { pairs_.clear(); }

private:
    struct CodeUnitLess {
        bool operator()(const QString& a, const QString& b) const {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        }
    };
    using Map = std::map<QString, QString, CodeUnitLess>;
    Map::const_iterator at(int position) const;

    Map pairs_;
};
