#pragma once
#include <QString>
#include <vector>

// A free comment of a person or union: a name and its value, kept in file
// order ("CM_N_" and "CM_V_" with an index in the database file).
struct VKComment {
    QString Nazwa;
    QString Wartosc;
};

class VKCommentList {
public:
    void Clear() { items_.clear(); }
    void Add(const QString& name, const QString& value) { items_.push_back({name, value}); }
    int Count() const { return static_cast<int>(items_.size()); }
    const VKComment& At(int index) const { return items_[static_cast<size_t>(index)]; }
    const std::vector<VKComment>& Items() const { return items_; }

private:
    std::vector<VKComment> items_;
};
