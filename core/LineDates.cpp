#include "core/LineDates.h"

#include <algorithm>
#include <cstdint>
#include <functional>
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

}  // namespace

// A list of lists by vertex, in two flat arrays.
class LineDates::Lists {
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
    size_t Size() const { return items_.size(); }

private:
    std::vector<size_t> start_;
    std::vector<int> items_;
};

LineDates::LineDates(Records records, Children children, ParentsOf parents, Spouses spouses)
    : records_(std::move(records)),
      children_(std::move(children)),
      parents_(std::move(parents)),
      spouses_(std::move(spouses)) {}

void LineDates::Reserve(size_t persons) { nodes_.reserve(persons); }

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

int LineDates::NodeIndex::FindOrAdd(int personId, int fresh) {
    // Kept at most half full; a multiplicative hash spreads IDs that come
    // in runs.
    if (2 * (used_ + 1) > ids_.size()) {
        std::vector<int> ids = std::move(ids_);
        std::vector<int> nodes = std::move(nodes_);
        ids_.assign(std::max<size_t>(64, 2 * ids.size()), 0);
        nodes_.assign(ids_.size(), -1);
        used_ = 0;
        for (size_t i = 0; i < ids.size(); ++i)
            if (nodes[i] != -1)
                FindOrAdd(ids[i], nodes[i]);
    }
    const size_t mask = ids_.size() - 1;
    for (size_t i = (uint32_t(personId) * 2654435769u) & mask;; i = (i + 1) & mask) {
        if (nodes_[i] == -1) {
            ids_[i] = personId;
            nodes_[i] = fresh;
            ++used_;
            return fresh;
        }
        if (ids_[i] == personId)
            return nodes_[i];
    }
}

// Reads the person's records and relatives once.
int LineDates::nodeOf(int personId) {
    const int fresh = int(nodes_.size());
    const int found = index_.FindOrAdd(personId, fresh);
    if (found != fresh)
        return found;
    Node node;
    read_.Clear();
    records_(personId, read_);
    node.own = read_.EarliestDay();
    node.birth = read_.BirthDay();
    node.unionStarts = int(unionStarts_.size());
    node.unionStartCount = addUnionStarts(read_);
    node.links = int(links_.size());
    children_(personId, links_);
    node.childCount = int(links_.size()) - node.links;
    spouses_(personId, links_);
    node.spouseCount = int(links_.size()) - node.links - node.childCount;
    const Parents parents = parents_(personId);
    node.father = parents.father;
    node.mother = parents.mother;
    node.unionId = parents.unionId;
    nodes_.push_back(node);
    return fresh;
}

// The relatives' IDs become nodes (which reads their records), children
// first, then spouses, father and mother.
void LineDates::link(int node) {
    if (nodes_[size_t(node)].linked)
        return;
    nodes_[size_t(node)].linked = true;
    const auto nodeOrNone = [this](int id) { return id == -1 ? -1 : nodeOf(id); };
    // Indexed, not held: reading a relative adds to both lists.
    const int links = nodes_[size_t(node)].links;
    const int end = nodes_[size_t(node)].SpousesEnd();
    for (int i = links; i < end; ++i) {
        const int relative = nodeOrNone(links_[size_t(i)]);
        links_[size_t(i)] = relative;
    }
    const int father = nodeOrNone(nodes_[size_t(node)].father);
    const int mother = nodeOrNone(nodes_[size_t(node)].mother);
    nodes_[size_t(node)].father = father;
    nodes_[size_t(node)].mother = mother;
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
        for (int k = person.links; k < person.SpousesEnd(); ++k)
            reach(links_[size_t(k)]);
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
        int(family.size()), [&](int v) { return nodes_[size_t(family[size_t(v)])].childCount; },
        [&](int v, int i) {
            const int child = links_[size_t(nodes_[size_t(family[size_t(v)])].links + i)];
            return child < 0 ? -1 : nodes_[size_t(child)].slot;
        },
        [&](const std::vector<int>& members) {
            const int component = components++;
            for (const int member : members)
                componentOf[size_t(member)] = component;
            QDate day;
            int height = 0;
            for (const int member : members) {
                const Node& person = nodes_[size_t(family[size_t(member)])];
                day = EarlierDay(day, person.own);
                for (int k = person.links; k < person.ChildrenEnd(); ++k) {
                    const int child = links_[size_t(k)];
                    if (child < 0)
                        continue;
                    const Node& below = nodes_[size_t(child)];
                    if (below.slot >= 0 && componentOf[size_t(below.slot)] == component)
                        continue;  // a member of the loop: counted by his own records
                    day = EarlierDay(day, yearsAfter(below.line, -kYearsBeforeChild));
                    height = std::max(height, below.height + 1);
                }
            }
            for (const int member : members) {
                nodes_[size_t(family[size_t(member)])].line = day;
                nodes_[size_t(family[size_t(member)])].height = height;
            }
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

// The bounds of children, spouses and parents, carried to the end of every
// chain. Each estimate starts from his line alone and only ever gets
// earlier, so the result is the latest that keeps every bound, whatever the
// order of the work. The persons who lean on each other's estimates, in a
// circle, settle together (a group), after every group they lean on.
// The guesses, 20 years a generation down, can make a chain of bounds run
// round for ever, each round earlier: two lines from one ancestor, one much
// longer than the other, whose ends marry (down the short line 20 years a
// generation, across to the spouse and up the long line 13 years a
// generation). Such a group runs out of its steps, linear in the group, and
// is settled by its hard bounds (`settleByHardBounds`): the guesses give
// way.
void LineDates::settle(const std::vector<int>& family, const std::vector<int>& loopOf) {
    const Lists leans = leansOf(family, loopOf);
    groupOf_.assign(family.size(), -1);
    placeInGroup_.assign(family.size(), -1);
    groups_ = 0;
    Lean how;
    forEachComponent(
        int(family.size()), [&](int v) { return leanCount(nodes_[size_t(family[size_t(v)])]); },
        [&](int v, int i) { return leanedOn(family, loopOf, v, i, how); },
        [&](const std::vector<int>& members) {
            startGroup(family, members, [&](int v) { return nodes_[size_t(family[size_t(v)])].alone; });
            if (!carry(family, loopOf, members, leans, AllBounds, stepsFor(members, leans)))
                settleByHardBounds(family, loopOf, members, leans);
            endGroup(family, members);
        });
}

size_t LineDates::stepsFor(const std::vector<int>& members, const Lists& leans) {
    // A group whose bounds do not run round needs about one step for each
    // person and each bound between two persons.
    size_t bounds = members.size();
    for (const int v : members)
        bounds += size_t(leans.end(v) - leans.begin(v));
    return kCarryStepsPerBound * bounds;
}

template <typename Start>
void LineDates::startGroup(const std::vector<int>& family, const std::vector<int>& members, Start start) {
    const int group = groups_++;
    for (const int v : members) {
        groupOf_[size_t(v)] = group;
        nodes_[size_t(family[size_t(v)])].bound = start(v);
    }
}

// What bounds the later groups is the settled estimate.
void LineDates::endGroup(const std::vector<int>& family, const std::vector<int>& members) {
    for (const int v : members) {
        Node& person = nodes_[size_t(family[size_t(v)])];
        person.bound = person.bornBy;
    }
}

// A group whose guesses run round: each guess leans on the parents'
// estimates as their records, their spouses and their own parents' guesses
// make them (`FromAbove`), not as their children's bounds make them; from
// there the hard bounds (a parent at least 13 years before his child,
// spouses within 20 years) are carried to the end of every chain. The
// members whose hard bounds themselves run round (bad data: a man married
// to his granddaughter) settle by `RoundALoop` among themselves.
void LineDates::settleByHardBounds(const std::vector<int>& family, const std::vector<int>& loopOf,
                                   const std::vector<int>& members, const Lists& leans) {
    startGroup(family, members, [&](int v) { return nodes_[size_t(family[size_t(v)])].alone; });
    carry(family, loopOf, members, leans, FromAbove, 0);
    for (size_t k = 0; k < members.size(); ++k)
        placeInGroup_[size_t(members[k])] = int(k);
    std::vector<QDate> starts(members.size());  // by place in the group
    for (size_t k = 0; k < members.size(); ++k)
        starts[k] = nodes_[size_t(family[size_t(members[k])])].bornBy;
    const auto startOf = [&](int v) { return starts[size_t(placeInGroup_[size_t(v)])]; };
    // The members who lean on each other by hard bounds, in circles, each
    // settled after those it leans on.
    Lean how;
    forEachComponent(
        int(members.size()), [&](int k) { return leanCount(nodes_[size_t(family[size_t(members[size_t(k)])])]); },
        [&](int k, int i) {
            const int slot = leanedOn(family, loopOf, members[size_t(k)], i, how);
            return slot < 0 || how == OnParent ? -1 : placeInGroup_[size_t(slot)];
        },
        [&](const std::vector<int>& places) {
            std::vector<int> circle;
            circle.reserve(places.size());
            for (const int k : places)
                circle.push_back(members[size_t(k)]);
            startGroup(family, circle, startOf);
            if (!carry(family, loopOf, circle, leans, HardBounds, stepsFor(circle, leans))) {
                startGroup(family, circle, startOf);
                carry(family, loopOf, circle, leans, RoundALoop, 0);
            }
            endGroup(family, circle);
        });
    for (const int v : members)
        placeInGroup_[size_t(v)] = -1;
}

int LineDates::leanCount(const Node& person) const {
    return person.birth.isValid() ? 0 : person.childCount + person.spouseCount + 2;
}

// The place of the person's relative `i` of `leanCount` (his children, his
// spouses, his father and his mother) and how he leans on him; -1 when he
// does not: a child of his own loop of descent bounds no one there, a man
// married to himself does not bound himself, and his parents bound him only
// when neither he nor his descendants have a dated record.
int LineDates::leanedOn(const std::vector<int>& family, const std::vector<int>& loopOf, int v, int i,
                        Lean& how) const {
    const Node& person = nodes_[size_t(family[size_t(v)])];
    int relative = -1;
    if (i < person.childCount) {
        how = OnChild;
        relative = links_[size_t(person.links + i)];
    } else if (i < person.childCount + person.spouseCount) {
        how = OnSpouse;
        relative = links_[size_t(person.links + i)];
        if (relative == family[size_t(v)])
            return -1;
    } else {
        how = OnParent;
        if (person.line.isValid())
            return -1;
        relative = i == person.childCount + person.spouseCount ? person.father : person.mother;
    }
    const int slot = relative < 0 ? -1 : nodes_[size_t(relative)].slot;
    if (how == OnChild && slot >= 0 && loopOf[size_t(slot)] == loopOf[size_t(v)])
        return -1;
    return slot;
}

// Who leans on whose estimate, by place in the family, with how: each item
// is the place of the one who leans, times four, and his `Lean`.
LineDates::Lists LineDates::leansOf(const std::vector<int>& family, const std::vector<int>& loopOf) const {
    Lists leans(family.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int v = 0; v < int(family.size()); ++v) {
            const int count = leanCount(nodes_[size_t(family[size_t(v)])]);
            Lean how;
            for (int i = 0; i < count; ++i)
                if (const int slot = leanedOn(family, loopOf, v, i, how); slot >= 0) {
                    if (pass == 0)
                        leans.Count(slot);
                    else
                        leans.Add(slot, v * 4 + how);
                }
        }
    return leans;
}

// Bounds the person by the estimate of one he leans on; tells which of his
// estimate and his bound moved.
int LineDates::leanOn(Node& person, const Node& on, Lean lean, Carrying carrying) const {
    QDate bound = person.bound;
    QDate bornBy = person.bornBy;
    switch (lean) {
    case OnSpouse:
        bound = EarlierDay(bound, yearsAfter(on.bornBy, kYearsBetweenSpouses));
        break;
    case OnParent:
        bound = EarlierDay(bound, parentsGuess(person));
        break;
    case OnChild:
        if (carrying == RoundALoop) {
            bornBy = EarlierDay(bornBy, yearsAfter(on.bound, -kYearsBeforeChild));
            bornBy = EarlierDay(bornBy, on.bornBy);
        } else {
            bornBy = EarlierDay(bornBy, yearsAfter(on.bornBy, -kYearsBeforeChild));
        }
        break;
    }
    bornBy = EarlierDay(bornBy, bound);
    const int moved = (bornBy != person.bornBy ? EstimateMoved : 0) | (bound != person.bound ? BoundMoved : 0);
    person.bound = bound;
    person.bornBy = bornBy;
    return moved;
}

// Settles a group: each member starts from the day left in his `bound`,
// bound by every estimate he leans on as `carrying` says, and every
// estimate that moves is carried to the members who lean on it, the
// earliest first. `AllBounds` and `HardBounds` count the days with 13 years
// for each generation of descent below the person, so that a line is
// walked up once; `FromAbove` and `RoundALoop` carry bounds that never make
// a day earlier than the one they come from (`RoundALoop` counting a bound
// by 13 years less), so each estimate and bound is carried once. False
// when `budget` steps were not enough (0: no limit).
// One carrying of a group's estimates and bounds (`carry`).
class LineDates::Carrier {
public:
    Carrier(LineDates& dates, const std::vector<int>& family, const std::vector<int>& loopOf, const Lists& leans,
            Carrying carrying)
        : d_(dates), family_(family), loopOf_(loopOf), leans_(leans), carrying_(carrying) {}

    // Each member starts from his bound and takes what he leans on; in a
    // group of more than one what he holds then waits to be carried on.
    void Start(const std::vector<int>& members) {
        d_.waiting_.clear();
        for (const int v : members) {
            Node& person = node(v);
            person.bornBy = person.bound;
        }
        Lean how;
        for (const int v : members) {
            Node& person = node(v);
            for (int i = 0; i < d_.leanCount(person); ++i)
                if (const int slot = d_.leanedOn(family_, loopOf_, v, i, how); slot >= 0 && leansHere(how))
                    d_.leanOn(person, node(slot), how, carrying_);
            // Alone in his group, he is settled: what he leans on is settled,
            // and his own estimate bounds himself only through his parents'
            // guess, 20 years later.
            if (members.size() > 1)
                wait(v, EstimateMoved | BoundMoved);
        }
    }

    // What waits, the earliest first, carried on to those of the group who
    // lean on it, until nothing moves; false when that takes more than
    // `budget` steps (0: no limit).
    bool CarryWaiting(size_t budget) {
        std::vector<std::pair<int64_t, int>>& waiting = d_.waiting_;
        size_t steps = 0;
        while (!waiting.empty()) {
            std::pop_heap(waiting.begin(), waiting.end(), std::greater<>());
            const auto [key, item] = waiting.back();
            waiting.pop_back();
            if (key != keyOf(item))
                continue;  // waited again, earlier
            const int v = item / 2;
            const Node& person = node(v);
            for (const int* lean = leans_.begin(v); lean != leans_.end(v); ++lean) {
                const int w = *lean / 4;
                if (d_.groupOf_[size_t(w)] != d_.groupOf_[size_t(v)] || !leansHere(Lean(*lean % 4)))
                    continue;  // a later group's, which takes the settled estimate
                if (budget != 0 && ++steps > budget)
                    return false;
                if (const int moved = d_.leanOn(node(w), person, Lean(*lean % 4), carrying_))
                    wait(w, moved);
            }
        }
        return true;
    }

private:
    Node& node(int v) const { return d_.nodes_[size_t(family_[size_t(v)])]; }

    bool leansHere(Lean lean) const {
        return carrying_ == AllBounds || (carrying_ == FromAbove ? lean != OnChild : lean != OnParent);
    }

    // What is waiting: twice the place, and 1 for his bound.
    int64_t keyOf(int item) const {
        const Node& person = node(item / 2);
        if (item % 2 == 1)
            return int64_t(person.bound.toJulianDay()) - kDaysPerGeneration;
        const bool byHeight = carrying_ == AllBounds || carrying_ == HardBounds;
        return int64_t(person.bornBy.toJulianDay()) + (byHeight ? kDaysPerGeneration * person.height : 0);
    }

    void wait(int v, int moved) {
        const Node& person = node(v);
        for (const int item : {2 * v, 2 * v + 1}) {
            const bool isBound = item % 2 == 1;
            if (!(moved & (isBound ? BoundMoved : EstimateMoved)) || (isBound && carrying_ != RoundALoop) ||
                !(isBound ? person.bound : person.bornBy).isValid())
                continue;
            d_.waiting_.emplace_back(keyOf(item), item);
            std::push_heap(d_.waiting_.begin(), d_.waiting_.end(), std::greater<>());
        }
    }

    LineDates& d_;
    const std::vector<int>& family_;
    const std::vector<int>& loopOf_;
    const Lists& leans_;
    const Carrying carrying_;
};

bool LineDates::carry(const std::vector<int>& family, const std::vector<int>& loopOf, const std::vector<int>& members,
                      const Lists& leans, Carrying carrying, size_t budget) {
    Carrier carrier(*this, family, loopOf, leans, carrying);
    carrier.Start(members);
    return carrier.CarryWaiting(budget);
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

// A person in 40,000 unions is read once and asked about by each child of
// each union: his unions' starts are gathered in one pass and found by
// halving.
int LineDates::addUnionStarts(const DatedRecords& records) {
    const auto first = unionStarts_.size();
    for (const DatedRecords::Record& record : records.Items())
        if (record.unionId != -1 && (record.kind == DatedRecords::Engagement || record.kind == DatedRecords::Marriage))
            unionStarts_.emplace_back(record.unionId, record.day);
    const auto begin = unionStarts_.begin() + std::ptrdiff_t(first);
    // By union, the latest day first: the first of each union is kept.
    std::sort(begin, unionStarts_.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    unionStarts_.erase(std::unique(begin, unionStarts_.end(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; }),
                       unionStarts_.end());
    return int(unionStarts_.size() - first);
}

QDate LineDates::unionStart(int node, int unionId) const {
    if (node < 0 || unionId == -1)
        return {};
    const Node& parent = nodes_[size_t(node)];
    const auto begin = unionStarts_.begin() + parent.unionStarts;
    const auto end = begin + parent.unionStartCount;
    const auto found = std::lower_bound(begin, end, unionId, [](const auto& start, int id) { return start.first < id; });
    return found != end && found->first == unionId ? found->second : QDate();
}
