#include "core/LineDates.h"

#include <algorithm>
#include <deque>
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

QDate yearsAfter(const QDate& day, int years) { return day.isValid() ? day.addYears(years) : day; }

// The strongly connected components of the vertices 0 .. count-1 under the
// edges `degree(v)` and `edge(v, i)` (-1 for an edge that leads out of the
// set), found without recursion (Tarjan). Each component is handed to
// `close` with its members once every component it reaches has been.
template <typename Degree, typename Edge, typename Close>
void forEachComponent(int count, Degree degree, Edge edge, Close close) {
    std::vector<int> order(size_t(count), -1);
    std::vector<int> low(size_t(count), 0);
    std::vector<char> onStack(size_t(count), 0);
    std::vector<int> open;
    std::vector<std::pair<int, int>> calls;  // vertex, its next edge
    std::vector<int> members;
    int visits = 0;
    const auto enter = [&](int v) {
        order[size_t(v)] = low[size_t(v)] = visits++;
        open.push_back(v);
        onStack[size_t(v)] = 1;
        calls.emplace_back(v, 0);
    };
    for (int root = 0; root < count; ++root) {
        if (order[size_t(root)] != -1)
            continue;
        enter(root);
        while (!calls.empty()) {
            const int v = calls.back().first;
            if (calls.back().second < degree(v)) {
                const int w = edge(v, calls.back().second++);
                if (w < 0)
                    continue;
                if (order[size_t(w)] == -1)
                    enter(w);
                else if (onStack[size_t(w)])
                    low[size_t(v)] = std::min(low[size_t(v)], order[size_t(w)]);
                continue;
            }
            calls.pop_back();
            if (!calls.empty()) {
                int& caller = low[size_t(calls.back().first)];
                caller = std::min(caller, low[size_t(v)]);
            }
            if (low[size_t(v)] != order[size_t(v)])
                continue;
            members.clear();
            int w = -1;
            while (w != v) {
                w = open.back();
                open.pop_back();
                onStack[size_t(w)] = 0;
                members.push_back(w);
            }
            close(members);
        }
    }
}

// A list of lists by vertex, in two flat arrays.
class Lists {
public:
    explicit Lists(size_t count) : start_(count + 2, 0) {}
    // First every entry is counted, then added.
    void Count(int vertex) { ++start_[size_t(vertex) + 2]; }
    void Add(int vertex, int item) {
        if (items_.empty()) {
            for (size_t i = 2; i < start_.size(); ++i)
                start_[i] += start_[i - 1];
            items_.resize(start_.back());
        }
        items_[start_[size_t(vertex) + 1]++] = item;
    }
    const int* begin(int vertex) const { return items_.data() + start_[size_t(vertex)]; }
    const int* end(int vertex) const { return items_.data() + start_[size_t(vertex) + 1]; }

private:
    std::vector<size_t> start_;
    std::vector<int> items_;
};

}  // namespace

LineDates::LineDates(Records records, Children children, ParentsOf parents, Spouses spouses)
    : records_(std::move(records)),
      children_(std::move(children)),
      parents_(std::move(parents)),
      spouses_(std::move(spouses)) {}

QDate LineDates::BornBy(int personId) {
    if (personId == -1)
        return {};
    const int node = nodeOf(personId);
    settleFamilyOf(node);
    return nodes_[size_t(node)].bornBy;
}

QDate LineDates::EarliestDay(int personId) {
    if (personId == -1)
        return {};
    const int node = nodeOf(personId);
    settleFamilyOf(node);
    return nodes_[size_t(node)].line;
}

// Reads the person's records and relatives once.
int LineDates::nodeOf(int personId) {
    const auto [found, added] = index_.try_emplace(personId, int(nodes_.size()));
    if (!added)
        return found->second;
    Node node;
    DatedRecords records;
    records_(personId, records);
    node.own = records.EarliestDay();
    node.birth = records.BirthDay();
    for (const DatedRecords::Record& record : records.Items())
        if (record.unionId != -1)
            if (const QDate start = records.UnionStartDay(record.unionId); start.isValid())
                if (std::none_of(node.unionStarts.begin(), node.unionStarts.end(),
                                 [&](const auto& known) { return known.first == record.unionId; }))
                    node.unionStarts.emplace_back(record.unionId, start);
    children_(personId, node.children);
    spouses_(personId, node.spouses);
    const Parents parents = parents_(personId);
    node.father = parents.father;
    node.mother = parents.mother;
    node.unionId = parents.unionId;
    nodes_.push_back(std::move(node));
    return found->second;
}

// The relatives' IDs become nodes (which reads their records).
void LineDates::link(int node) {
    if (nodes_[size_t(node)].linked)
        return;
    nodes_[size_t(node)].linked = true;
    const auto nodeOrNone = [this](int id) { return id == -1 ? -1 : nodeOf(id); };
    std::vector<int> children = std::move(nodes_[size_t(node)].children);
    for (int& child : children)
        child = nodeOrNone(child);
    std::vector<int> spouses = std::move(nodes_[size_t(node)].spouses);
    for (int& spouse : spouses)
        spouse = nodeOrNone(spouse);
    const int father = nodeOrNone(nodes_[size_t(node)].father);
    const int mother = nodeOrNone(nodes_[size_t(node)].mother);
    Node& linked = nodes_[size_t(node)];
    linked.children = std::move(children);
    linked.spouses = std::move(spouses);
    linked.father = father;
    linked.mother = mother;
}

// Every person the family reaches from this one (children, parents,
// spouses) and not settled before is settled with him: the persons settled
// before reach only persons settled with them, so the estimates do not
// depend on which person is asked about first.
void LineDates::settleFamilyOf(int start) {
    if (nodes_[size_t(start)].settled)
        return;
    std::vector<int> family{start};
    nodes_[size_t(start)].slot = 0;
    for (size_t i = 0; i < family.size(); ++i) {
        const int node = family[i];
        link(node);
        const auto reach = [&](int other) {
            if (other < 0)
                return;
            Node& relative = nodes_[size_t(other)];
            if (relative.settled || relative.slot >= 0)
                return;
            relative.slot = int(family.size());
            family.push_back(other);
        };
        const Node& person = nodes_[size_t(node)];
        for (const int child : person.children)
            reach(child);
        for (const int spouse : person.spouses)
            reach(spouse);
        reach(person.father);
        reach(person.mother);
    }
    const std::vector<int> loopOf = fillLines(family);
    fillAlone(family);
    settle(family, loopOf);
    for (const int node : family) {
        nodes_[size_t(node)].settled = true;
        nodes_[size_t(node)].slot = -1;
    }
}

// The bound of each person's records and his descendants': a loop of
// descent closes after every line below it and takes the earliest bound of
// its members and of the lines below, each line 13 years a generation;
// within a loop no years are taken off. Gives each person's loop (his
// component of descent) by his place in the family.
std::vector<int> LineDates::fillLines(const std::vector<int>& family) {
    std::vector<int> componentOf(family.size(), -1);
    int components = 0;
    forEachComponent(
        int(family.size()), [&](int v) { return int(nodes_[size_t(family[size_t(v)])].children.size()); },
        [&](int v, int i) {
            const int child = nodes_[size_t(family[size_t(v)])].children[size_t(i)];
            return child < 0 ? -1 : nodes_[size_t(child)].slot;
        },
        [&](const std::vector<int>& members) {
            const int component = components++;
            for (const int member : members)
                componentOf[size_t(member)] = component;
            QDate day;
            for (const int member : members) {
                const Node& person = nodes_[size_t(family[size_t(member)])];
                day = EarlierDay(day, person.own);
                for (const int child : person.children) {
                    if (child < 0)
                        continue;
                    const Node& below = nodes_[size_t(child)];
                    if (below.slot >= 0 && componentOf[size_t(below.slot)] == component)
                        continue;  // a member of the loop: counted by his own records
                    day = EarlierDay(day, yearsAfter(below.line, -kYearsBeforeChild));
                }
            }
            for (const int member : members)
                nodes_[size_t(family[size_t(member)])].line = day;
        });
    return componentOf;
}

// The estimate of each person's line alone: his birth, else the bound of
// his records and his descendants', else 20 years after the later of his
// parents' estimates and their union's start. Ancestors come first; a
// parent on his child's own line of ancestors (a loop of bad data) gives
// the child nothing unless his own records date him.
void LineDates::fillAlone(const std::vector<int>& family) {
    std::vector<QDate> guesses;
    forEachComponent(
        int(family.size()), [](int) { return 2; },
        [&](int v, int i) {
            const Node& person = nodes_[size_t(family[size_t(v)])];
            const int parent = i == 0 ? person.father : person.mother;
            return parent < 0 ? -1 : nodes_[size_t(parent)].slot;
        },
        [&](const std::vector<int>& members) {
            // The members dated by themselves first; the others' guesses
            // are all made before any is kept, so that no member of a loop
            // leans on another's guess (his estimate is not known yet).
            for (const int member : members) {
                Node& person = nodes_[size_t(family[size_t(member)])];
                person.alone = person.birth.isValid() ? person.birth : person.line;
            }
            guesses.assign(members.size(), QDate());
            for (size_t k = 0; k < members.size(); ++k) {
                const Node& person = nodes_[size_t(family[size_t(members[k])])];
                if (person.alone.isValid())
                    continue;
                QDate anchor;
                for (const int parent : {person.father, person.mother}) {
                    if (parent < 0)
                        continue;
                    anchor = LaterDay(anchor, nodes_[size_t(parent)].alone);
                    anchor = LaterDay(anchor, unionStart(parent, person.unionId));
                }
                guesses[k] = yearsAfter(anchor, kYearsAfterParents);
            }
            for (size_t k = 0; k < members.size(); ++k)
                if (guesses[k].isValid())
                    nodes_[size_t(family[size_t(members[k])])].alone = guesses[k];
        });
}

// The bounds of children, spouses and parents, until no estimate moves.
// Each estimate starts from his line alone and only ever gets earlier, so
// the result is the latest that keeps every bound, whatever the order of
// the work. A chain of bounds runs round no loop for ever: a child's
// estimate reaches his parents only as it is before his own children's
// estimates bound it, so every step up a generation (13 years less) follows
// a step to a spouse or down to a child (20 years more).
void LineDates::settle(const std::vector<int>& family, const std::vector<int>& loopOf) {
    const size_t count = family.size();
    const auto slotOf = [this](int node) { return node < 0 ? -1 : nodes_[size_t(node)].slot; };
    // A child of his own loop of descent bounds no one there.
    const auto sameLoop = [&](int v, int node) {
        const int slot = slotOf(node);
        return slot >= 0 && loopOf[size_t(slot)] == loopOf[size_t(v)];
    };
    // Who leans on whose estimate: a parent on his children's (before their
    // own children bound them), a person on his spouses' and his parents'.
    Lists leansOnBound(count);
    Lists leansOnBornBy(count);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t v = 0; v < count; ++v) {
            const Node& person = nodes_[size_t(family[v])];
            const auto note = [&](Lists& lists, int node) {
                const int slot = slotOf(node);
                if (slot < 0)
                    return;
                if (pass == 0)
                    lists.Count(slot);
                else
                    lists.Add(slot, int(v));
            };
            for (const int child : person.children)
                if (!sameLoop(int(v), child))
                    note(leansOnBound, child);
            for (const int spouse : person.spouses)
                note(leansOnBornBy, spouse);
            note(leansOnBornBy, person.father);
            note(leansOnBornBy, person.mother);
        }
    }

    for (const int node : family) {
        Node& person = nodes_[size_t(node)];
        person.bound = person.bornBy = person.alone;
    }
    std::deque<int> queue;
    std::vector<char> queued(count, 1);
    for (size_t v = 0; v < count; ++v)
        queue.push_back(int(v));
    const auto wake = [&](const Lists& lists, int v) {
        for (const int* other = lists.begin(v); other != lists.end(v); ++other)
            if (!queued[size_t(*other)]) {
                queued[size_t(*other)] = 1;
                queue.push_back(*other);
            }
    };
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        queued[size_t(v)] = 0;
        const int node = family[size_t(v)];
        Node& person = nodes_[size_t(node)];
        if (person.birth.isValid())
            continue;
        QDate bound = person.bound;
        for (const int spouse : person.spouses)
            if (spouse >= 0 && spouse != node)
                bound = EarlierDay(bound, yearsAfter(nodes_[size_t(spouse)].bornBy, kYearsBetweenSpouses));
        if (!person.line.isValid())
            bound = EarlierDay(bound, parentsGuess(person));
        QDate bornBy = EarlierDay(person.bornBy, bound);
        for (const int child : person.children)
            if (child >= 0 && !sameLoop(v, child))
                bornBy = EarlierDay(bornBy, yearsAfter(nodes_[size_t(child)].bound, -kYearsBeforeChild));
        if (bound != person.bound) {
            person.bound = bound;
            wake(leansOnBound, v);
        }
        if (bornBy != person.bornBy) {
            person.bornBy = bornBy;
            wake(leansOnBornBy, v);
        }
    }
}

// 20 years after the later of the parents' estimates and their union's
// start; nothing while a parent's estimate is not known.
QDate LineDates::parentsGuess(const Node& person) const {
    QDate anchor;
    for (const int parent : {person.father, person.mother}) {
        if (parent < 0)
            continue;
        const QDate parentBornBy = nodes_[size_t(parent)].bornBy;
        if (!parentBornBy.isValid())
            return {};
        anchor = LaterDay(anchor, parentBornBy);
        anchor = LaterDay(anchor, unionStart(parent, person.unionId));
    }
    return yearsAfter(anchor, kYearsAfterParents);
}

QDate LineDates::unionStart(int node, int unionId) const {
    if (node < 0 || unionId == -1)
        return {};
    for (const auto& [id, day] : nodes_[size_t(node)].unionStarts)
        if (id == unionId)
            return day;
    return {};
}
