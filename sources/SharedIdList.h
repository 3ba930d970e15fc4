#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

// A list of record IDs whose copies share one store until one of them is
// changed. A book entry copies its person's data, and a person in many
// unions (the same wife recorded in 20,000 unions of one man) has an entry
// for each of them: with a list of its own per entry, the copies grow with
// the square of the unions.
class SharedIdList {
public:
    SharedIdList() = default;
    SharedIdList(std::initializer_list<int> ids) : SharedIdList(std::vector<int>(ids)) {}
    explicit SharedIdList(std::vector<int> ids)
        : ids_(ids.empty() ? nullptr : std::make_shared<std::vector<int>>(std::move(ids))) {}

    void push_back(int id) { own().push_back(id); }
    // Takes every `id` out; a list without it stays as it is (shared).
    void RemoveAll(int id) {
        if (std::find(begin(), end(), id) != end())
            std::erase(own(), id);
    }

    size_t size() const { return ids_ ? ids_->size() : 0; }
    bool empty() const { return size() == 0; }
    int at(size_t i) const { return values().at(i); }
    std::vector<int>::const_iterator begin() const { return values().begin(); }
    std::vector<int>::const_iterator end() const { return values().end(); }
    const std::vector<int>& values() const {
        static const std::vector<int> none;
        return ids_ ? *ids_ : none;
    }
    // True when both hold their IDs in one store (a copy not changed since).
    bool SharesStoreWith(const SharedIdList& other) const { return ids_ != nullptr && ids_ == other.ids_; }

    friend bool operator==(const SharedIdList& a, const SharedIdList& b) { return a.values() == b.values(); }
    friend bool operator==(const SharedIdList& a, const std::vector<int>& b) { return a.values() == b; }

private:
    // The store, made for this list alone before it changes.
    std::vector<int>& own() {
        if (!ids_)
            ids_ = std::make_shared<std::vector<int>>();
        else if (ids_.use_count() > 1)
            ids_ = std::make_shared<std::vector<int>>(*ids_);
        return *ids_;
    }

    std::shared_ptr<std::vector<int>> ids_;
};
