#pragma once
#include <QDate>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/DatedRecords.h"

// The estimate of when a person was born, for the rule of who is deceased
// (core/DeceasedRule.h), as a careful genealogist makes it:
// - his own birth date, when he has one;
// - else the earliest day of his line: a person is born before each of his
//   own dated records, and at least 13 years before each child, so the
//   bound of a child, less 13 years a generation, bounds the parent;
// - else about 20 years after the latest of his parents' estimated births
//   and their union's start (engagement, ceremony).
// Each model feeds it from its own records through three callables (the
// person's list of dated records, his children and his parents); persons
// are named by ID. Each person's records are read once, every walk is
// without recursion (a line of any depth fits), and a loop of descent in
// bad data ends: its members share one bound, the earliest of them all,
// and an ancestor met again on his own line gives no estimate.
class LineDates {
public:
    static constexpr int kYearsBeforeChild = 13;  // a parent is at least this old at a child's birth
    static constexpr int kYearsAfterParents = 20;  // a child is born about this long after his parents

    // The person's parents: father, mother and their union, -1 for none.
    struct Parents {
        int father = -1;
        int mother = -1;
        int unionId = -1;
    };
    // Fills the person's dated records, his own and his unions'.
    using Records = std::function<void(int personId, DatedRecords& records)>;
    // Appends the IDs of the person's children to the list.
    using Children = std::function<void(int personId, std::vector<int>& children)>;
    using ParentsOf = std::function<Parents(int personId)>;

    LineDates(Records records, Children children, ParentsOf parents);

    // The line day: the latest day by which the person is estimated to be
    // born; invalid when nothing in his line or among his ancestors tells.
    QDate BornBy(int personId);
    // The bound of his own records and his descendants' alone (13 years a
    // generation); invalid when none of them is dated.
    QDate EarliestDay(int personId);

private:
    struct Node {
        int order = 0;  // the visit's running number
        int low = 0;    // the earliest order reachable while the walk is open
        bool open = true;
        QDate day;      // the bound of the line
        QDate birth;    // the own birth date
        std::vector<std::pair<int, QDate>> unionStarts;  // union ID, the latest day it was entered
    };
    struct Estimate {
        bool asked = false;  // the parents are being estimated
        bool done = false;
        QDate day;
        Parents parents;
    };
    const Node& node(int personId);
    void walk(int root);
    QDate unionStart(int personId, int unionId);

    Records records_;
    Children children_;
    ParentsOf parents_;
    std::unordered_map<int, Node> nodes_;  // references survive insertions
    std::unordered_map<int, Estimate> estimates_;
    std::vector<int> open_;                // persons of loops not yet closed
    int nextOrder_ = 0;
};

// The earlier of two days; an invalid day stands for none.
QDate EarlierDay(const QDate& a, const QDate& b);
// The later of two days; an invalid day stands for none.
QDate LaterDay(const QDate& a, const QDate& b);
