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

LineDates::LineDates(OwnDay ownDay, Children children) : ownDay_(std::move(ownDay)), children_(std::move(children)) {}

QDate LineDates::EarliestDay(int personId) {
    if (personId == -1)
        return {};
    if (nodes_.find(personId) == nodes_.end())
        walk(personId);
    return nodes_.at(personId).day;
}

// Strongly connected components (Tarjan), walked with an explicit stack so
// that a line of any depth fits: a component closes after every line below
// it, and takes the earliest day of its members and of the lines below.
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
        node.day = ownDay_(id);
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
            if (found->second.open)
                node.low = std::min(node.low, found->second.order);
            node.day = EarlierDay(node.day, found->second.day);
            continue;
        }
        const int id = frame.id;
        stack.pop_back();
        Node& node = nodes_.at(id);
        if (node.low == node.order) {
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
            parent.day = EarlierDay(parent.day, node.day);
        }
    }
}
