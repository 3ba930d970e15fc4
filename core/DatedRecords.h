#pragma once
#include <QDate>
#include <QString>
#include <vector>

class __VKData;

// The dated records of one person that tell when he lived: his birth,
// baptism, death, burial, cremation, events and dated attributes (an
// occupation, a residence, an education: events too), and the records of
// his unions (engagement, ceremonies, end, the union's events). Each record
// counts by the latest day its date can stand for (LatestDayOf,
// core/DeceasedRule.h); a record without a day tells nothing and is not
// kept. Both models hand a person's dates to the estimate of his birth
// (core/LineDates.h) only through this list, so the relatives tree and the
// books read the same records.
class DatedRecords {
public:
    enum Kind { Birth, Baptism, Death, Burial, Cremation, Event, Engagement, Marriage, UnionEnd };
    struct Record {
        Kind kind;
        QDate day;
        int unionId;  // the union a union's record belongs to, -1 for the person's own

        bool operator==(const Record&) const = default;
    };

    // The kind of an event record by its GEDCOM tag: "CREM" a cremation,
    // any other an event.
    static Kind EventKind(const QString& tag);

    // Adds the record when its date has a day.
    void Add(Kind kind, const __VKData& date, int unionId = -1);
    void Add(Kind kind, const QDate& day, int unionId = -1);
    // Adds every record of a union's list, as records of union `unionId`.
    void AddUnion(const DatedRecords& unionRecords, int unionId);

    const std::vector<Record>& Items() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }
    // Empties the list and keeps its room, for the next person's records.
    void Clear() { items_.clear(); }
    // The earliest day of the birth records, invalid for none.
    QDate BirthDay() const;
    // The earliest day of all the records, invalid for none.
    QDate EarliestDay() const;

private:
    std::vector<Record> items_;
};
