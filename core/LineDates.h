#pragma once
#include <QDate>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/DatedRecords.h"

// The estimate of when a person was born, for the rule of who is deceased
// (core/DeceasedRule.h), as a careful genealogist makes it. A person's
// estimate is the latest day by which he is born:
// - his own birth date, when he has one;
// - else the earliest of these bounds:
//   - his own dated records (he is born before each of them), and his
//     descendants' records, 13 years a generation;
//   - his children's estimates, less 13 years: a parent is at least 13
//     years old at a child's birth, whatever the child's estimate comes
//     from (his other parent, his union, his spouse);
//   - his spouses' estimates (their birth dates when they have them), plus
//     20 years: spouses are born within about 20 years of each other;
//   - only when neither he nor his descendants have a dated record: about
//     20 years after the later of his parents' estimates and their union's
//     start (engagement, ceremony).
// The estimates settle together: every bound, whatever it was itself
// derived from, goes on bounding the persons it reaches (a wife dated by her
// husband dates her father, he his father, and so on up), until no estimate
// moves. The bounds only ever make an estimate earlier than his line alone
// makes it (his records, his descendants' and his ancestors'), and the
// result is the same whatever the order of the persons, their children or
// their unions.
//
// Each model feeds it from its own records through four callables (the
// person's list of dated records, his children, his parents and his
// spouses); persons are named by ID. Each person's records are read once;
// the first question about a person settles every person his family
// reaches, without recursion (a line of any depth fits), in time linear in
// the family. Loops of bad data end: within a loop of descent no years are
// taken off (its members share one bound, the earliest of their records);
// an ancestor met again on his own line gives his descendant no estimate.
// The guesses give way where they would run round for ever (two lines from
// one ancestor, 6 and 19 generations long, whose ends marry): every guess
// there leans on the parents' estimates as their records, spouses and
// ancestors make them, not their children. The bounds of children and
// spouses hold everywhere but among the persons round whom they themselves
// would run for ever (a man married to his granddaughter: 13 years off
// twice, 20 years on once): there a child bounds his parents by his
// estimate before his own children's, 13 years less, and never lets a
// parent be estimated after himself.
class LineDates {
public:
    static constexpr int kYearsBeforeChild = 13;    // a parent is at least this old at a child's birth
    static constexpr int kYearsAfterParents = 20;   // a child is born about this long after his parents
    static constexpr int kYearsBetweenSpouses = 20; // spouses are born within about this long of each other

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
    // Appends the IDs of the person's spouses (the other partners of his
    // unions) to the list.
    using Spouses = std::function<void(int personId, std::vector<int>& spouses)>;

    LineDates(Records records, Children children, ParentsOf parents, Spouses spouses);

    // The line day: the latest day by which the person is estimated to be
    // born; invalid when nothing in his family tells.
    QDate BornBy(int personId);
    // The bound of his own records and his descendants' alone (13 years a
    // generation); invalid when none of them is dated.
    QDate EarliestDay(int personId);
    // Makes room for this many persons at once, for a caller that will ask
    // about all of them.
    void Reserve(size_t persons);

private:
    // A person's relatives and dates, in flat lists: persons are many, and
    // most have few relatives and fewer dated unions.
    struct Node {
        QDate birth;   // the own birth date
        QDate own;     // the earliest own record
        QDate line;    // the bound of his records and his descendants'
        QDate alone;   // the estimate of his line alone: birth, else `line`, else from his ancestors
        QDate bound;   // where his settling starts; then his estimate before his children's bounds
        QDate bornBy;  // the settled estimate
        int height = 0;        // the generations of his longest line of descent (a loop counts once)
        int links = 0;         // his first relative in links_: the children, then the spouses
        int childCount = 0;
        int spouseCount = 0;
        int unionStarts = 0;   // his first union in unionStarts_
        int unionStartCount = 0;
        int father = -1;       // as the relatives
        int mother = -1;
        int unionId = -1;      // the parents' union
        int slot = -1;         // the place in the family being settled
        bool linked = false;
        bool settled = false;

        int ChildrenEnd() const { return links + childCount; }
        int SpousesEnd() const { return links + childCount + spouseCount; }
    };
    // Person ID -> node, in one open table: one is asked for every relative
    // of every person.
    class NodeIndex {
    public:
        // The node of the ID, or `fresh` entered as it.
        int FindOrAdd(int personId, int fresh);

    private:
        std::vector<int> ids_;
        std::vector<int> nodes_;  // -1 for a free slot
        size_t used_ = 0;
    };

    int nodeOf(int personId);
    void link(int node);
    void settleFamilyOf(int node);
    std::vector<int> fillLines(const std::vector<int>& family);
    void fillAlone(const std::vector<int>& family);
    void settle(const std::vector<int>& family, const std::vector<int>& loopOf);
    // Who leans on whose estimate, by place in the family.
    class Lists;
    // What the person leaned on is to the one who leans on him.
    enum Lean { OnSpouse, OnChild, OnParent };
    // Which bounds a group's settling carries.
    enum Carrying {
        AllBounds,   // every bound, his parents' guess too
        FromAbove,   // those of his spouses and his parents' guess
        HardBounds,  // those of his children and spouses
        // Those of his children and spouses where they run round for ever: a
        // child bounds his parents by his estimate before his own children's,
        // 13 years less, and by his estimate itself (a parent is never
        // estimated after his child).
        RoundALoop,
    };
    // What `leanOn` moved.
    enum Moved { EstimateMoved = 1, BoundMoved = 2 };
    // A group without a loop of bad data settles in about one step for each
    // person and each bound between two persons; one whose bounds run round
    // a loop never does.
    static constexpr size_t kCarryStepsPerBound = 16;
    static constexpr int64_t kDaysPerGeneration = 4749;  // 13 years, rounded up
    int leanCount(const Node& person) const;
    int leanedOn(const std::vector<int>& family, const std::vector<int>& loopOf, int v, int i, Lean& how) const;
    Lists leansOf(const std::vector<int>& family, const std::vector<int>& loopOf) const;
    static size_t stepsFor(const std::vector<int>& members, const Lists& leans);
    // Numbers the members as one group, each starting from `start(place)`.
    template <typename Start>
    void startGroup(const std::vector<int>& family, const std::vector<int>& members, Start start);
    void endGroup(const std::vector<int>& family, const std::vector<int>& members);
    void settleByHardBounds(const std::vector<int>& family, const std::vector<int>& loopOf,
                            const std::vector<int>& members, const Lists& leans);
    int leanOn(Node& person, const Node& on, Lean lean, Carrying carrying) const;
    class Carrier;
    bool carry(const std::vector<int>& family, const std::vector<int>& loopOf, const std::vector<int>& members,
               const Lists& leans, Carrying carrying, size_t budget);
    int addUnionStarts(const DatedRecords& records);
    QDate unionStart(int node, int unionId) const;
    QDate parentsGuess(const Node& node) const;

    Records records_;
    Children children_;
    ParentsOf parents_;
    Spouses spouses_;
    std::vector<Node> nodes_;
    std::vector<int> links_;  // person IDs until their node is linked, then node indices (-1 none)
    std::vector<std::pair<int, QDate>> unionStarts_;  // union ID, the latest day it was entered; by ID per person
    DatedRecords read_;       // the one list every person's records are read into
    std::vector<std::pair<int64_t, int>> waiting_;  // the estimates and bounds to carry: key, what (see `carry`)
    std::vector<int> groupOf_;                      // by place: the group settled with him
    std::vector<int> placeInGroup_;                 // by place: his place in the group settled by hard bounds
    int groups_ = 0;
    NodeIndex index_;
};

// The earlier of two days; an invalid day stands for none.
QDate EarlierDay(const QDate& a, const QDate& b);
// The later of two days; an invalid day stands for none.
QDate LaterDay(const QDate& a, const QDate& b);
