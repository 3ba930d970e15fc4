#include "core/LineDates.h"

#include <algorithm>
#include <utility>

QDate EarlierDay(const QDate& a, const QDate& b) {
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return std::min(a, b);
}

QDate LaterDay(const QDate& a, const QDate& b) {
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return std::max(a, b);
}

namespace {
// The bound a child's line gives his parent.
QDate parentBound(const QDate& childDay) {
    return childDay.isValid() ? childDay.addYears(-LineDates::kYearsBeforeChild) : childDay;
}
}  // namespace

LineDates::LineDates(Records records, Children children, ParentsOf parents)
    : records_(std::move(records)), children_(std::move(children)), parents_(std::move(parents)) {}

const LineDates::Node& LineDates::node(int personId) {
    if (nodes_.find(personId) == nodes_.end())
        walk(personId);
    return nodes_.at(personId);
}

QDate LineDates::EarliestDay(int personId) {
    if (personId == -1)
        return {};
    return node(personId).day;
}

QDate LineDates::unionStart(int personId, int unionId) {
    if (personId == -1 || unionId == -1)
        return {};
    for (const auto& [id, day] : node(personId).unionStarts)
        if (id == unionId)
            return day;
    return {};
}

// Upwards, with an explicit stack: a person without dates of his own line
// waits for his parents' estimates.
QDate LineDates::BornBy(int personId) {
    if (personId == -1)
        return {};
    std::vector<int> stack{personId};
    while (!stack.empty()) {
        const int id = stack.back();
        Estimate& estimate = estimates_[id];  // references survive insertions
        if (estimate.done) {
            stack.pop_back();
            continue;
        }
        const Node& own = node(id);
        if (own.birth.isValid() || own.day.isValid()) {
            estimate.day = own.birth.isValid() ? own.birth : own.day;
            estimate.done = true;
            stack.pop_back();
            continue;
        }
        if (!estimate.asked) {
            estimate.asked = true;
            estimate.parents = parents_(id);
            const Parents parents = estimate.parents;
            bool waiting = false;
            for (const int parent : {parents.father, parents.mother}) {
                if (parent == -1)
                    continue;
                // A parent asked but not done is on this person's own line
                // of ancestors: a loop of bad data, which tells nothing.
                const Estimate& known = estimates_[parent];
                if (!known.done && !known.asked) {
                    stack.push_back(parent);
                    waiting = true;
                }
            }
            if (waiting)
                continue;
        }
        const Parents parents = estimate.parents;
        QDate anchor;
        for (const int parent : {parents.father, parents.mother}) {
            if (parent == -1)
                continue;
            if (const Estimate& known = estimates_[parent]; known.done)
                anchor = LaterDay(anchor, known.day);
            anchor = LaterDay(anchor, unionStart(parent, parents.unionId));
        }
        Estimate& finished = estimates_[id];
        finished.day = anchor.isValid() ? anchor.addYears(kYearsAfterParents) : QDate();
        finished.done = true;
        stack.pop_back();
    }
    return estimates_[personId].day;
}

// Strongly connected components (Tarjan), walked with an explicit stack so
// that a line of any depth fits: a component closes after every line below
// it, and takes the earliest bound of its members and of the lines below,
// each line 13 years a generation. Within a loop no years are taken off.
void LineDates::walk(int root) {
    struct Frame {
        int id;
        std::vector<int> children;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    auto enter = [&](int id) {
        Node& node = nodes_[id];
        node.order = node.low = nextOrder_++;
        DatedRecords records;
        records_(id, records);
        node.day = records.EarliestDay();
        node.birth = records.BirthDay();
        for (const DatedRecords::Record& record : records.Items())
            if (record.unionId != -1)
                if (const QDate start = records.UnionStartDay(record.unionId); start.isValid())
                    if (std::none_of(node.unionStarts.begin(), node.unionStarts.end(),
                                     [&](const auto& known) { return known.first == record.unionId; }))
                        node.unionStarts.emplace_back(record.unionId, start);
        open_.push_back(id);
        Frame frame{id, {}};
        children_(id, frame.children);
        stack.push_back(std::move(frame));
    };
    enter(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.children.size()) {
            const int child = frame.children[frame.next++];
            if (child == -1)
                continue;
            const auto found = nodes_.find(child);
            if (found == nodes_.end()) {
                enter(child);  // `frame` is not used after this
                continue;
            }
            Node& node = nodes_.at(frame.id);
            if (found->second.open) {
                node.low = std::min(node.low, found->second.order);
                node.day = EarlierDay(node.day, found->second.day);
            } else {
                node.day = EarlierDay(node.day, parentBound(found->second.day));
            }
            continue;
        }
        const int id = frame.id;
        stack.pop_back();
        Node& node = nodes_.at(id);
        const bool closes = node.low == node.order;
        if (closes) {
            // Close the component: every member gets its earliest day.
            // Searched from the end: the members follow it.
            size_t from = open_.size();
            while (open_[--from] != id) {
            }
            const auto first = open_.begin() + std::ptrdiff_t(from);
            QDate day;
            for (auto it = first; it != open_.end(); ++it)
                day = EarlierDay(day, nodes_.at(*it).day);
            for (auto it = first; it != open_.end(); ++it) {
                Node& member = nodes_.at(*it);
                member.day = day;
                member.open = false;
            }
            open_.erase(first, open_.end());
        }
        if (!stack.empty()) {
            Node& parent = nodes_.at(stack.back().id);
            parent.low = std::min(parent.low, node.low);
            parent.day = EarlierDay(parent.day, closes ? parentBound(node.day) : node.day);
        }
    }
}
