#pragma once
#include <QDate>
#include <functional>
#include <unordered_map>
#include <vector>

// The earliest day of a person's line: of his own dated records and of
// every descendant's. A person is born before all of them, so the day
// bounds his birth from above where the data gives him no birth date.
// Each model feeds it from its own records through two callables; persons
// are named by ID. Each person is computed once (a large file stays
// linear), and a loop of descent in bad data ends: its members share one
// day, the earliest of them all.
class LineDates {
public:
    // The earliest day of the person's own dated records, invalid for none.
    using OwnDay = std::function<QDate(int personId)>;
    // Appends the IDs of the person's children to the list.
    using Children = std::function<void(int personId, std::vector<int>& children)>;

    LineDates(OwnDay ownDay, Children children);

    // Invalid when neither the person nor any descendant has a dated record.
    QDate EarliestDay(int personId);

private:
    struct Node {
        int order = 0;  // the visit's running number
        int low = 0;    // the earliest order reachable while the walk is open
        bool open = true;
        QDate day;
    };
    void walk(int root);

    OwnDay ownDay_;
    Children children_;
    std::unordered_map<int, Node> nodes_;  // references survive insertions
    std::vector<int> open_;                // persons of loops not yet closed
    int nextOrder_ = 0;
};

// The earlier of two days; an invalid day stands for none.
QDate EarlierDay(const QDate& a, const QDate& b);
