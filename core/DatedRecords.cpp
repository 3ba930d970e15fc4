/*
 * Gathers one person's dated records and finds the earliest day among the births or among all of
 * them. The dated Add resolves its date to a day and hands it to the other Add, the one place that
 * drops invalid days.
 */
#include "core/DatedRecords.h"

#include "core/DeceasedRule.h"
#include "core/LineDates.h"

DatedRecords::Kind DatedRecords::EventKind(const QString& tag) {
    return tag.compare(QLatin1String("CREM"), Qt::CaseInsensitive) == 0 ? Cremation : Event;
}

void DatedRecords::Add(Kind kind, const __VKData& date, int unionId) { Add(kind, LatestDayOf(date), unionId); }

void DatedRecords::Add(Kind kind, const QDate& day, int unionId) {
    if (day.isValid())
        items_.push_back(Record{kind, day, unionId});
}

void DatedRecords::AddUnion(const DatedRecords& unionRecords, int unionId) {
    // The source must be another list, since push_back may move the items being walked.
    for (const Record& record : unionRecords.items_)
        items_.push_back(Record{record.kind, record.day, unionId});
}

QDate DatedRecords::BirthDay() const {
    QDate day;
    for (const Record& record : items_)
        if (record.kind == Birth)
            day = EarlierDay(day, record.day);
    return day;
}

QDate DatedRecords::EarliestDay() const {
    QDate day;
    for (const Record& record : items_)
        day = EarlierDay(day, record.day);
    return day;
}

