#include "database/PersonLineDays.h"

#include <QHash>

#include "core/DeceasedRule.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/VKBaza.h"

namespace {

// The earliest event day of each person (Dotyczy 1) or union (2), in one
// pass over the events.
struct EventDays {
    QHash<int, QDate> persons;
    QHash<int, QDate> unions;
};

EventDays collectEventDays(const VKBaza& db) {
    EventDays days;
    for (const auto& event : db.Zdarzenia) {
        const QDate day = LatestDayOf(event->Data);
        if (!day.isValid())
            continue;
        QHash<int, QDate>* map = event->Dotyczy == 1 ? &days.persons : event->Dotyczy == 2 ? &days.unions : nullptr;
        if (map)
            (*map)[event->IDDotyczy] = EarlierDay(map->value(event->IDDotyczy), day);
    }
    return days;
}

QDate earliestOf(std::initializer_list<const __VKData*> dates) {
    QDate day;
    for (const __VKData* date : dates)
        day = EarlierDay(day, LatestDayOf(*date));
    return day;
}

}  // namespace

LineDates PersonLineDays(const VKBaza& db) {
    const EventDays events = collectEventDays(db);
    return LineDates(
        [&db, events](int id) {
            const TDaneOsoby* person = db.FindPersonById(id);
            if (!person)
                return QDate();
            QDate day = EarlierDay(events.persons.value(id), earliestOf({&person->DataUr, &person->DataChrztu,
                                                                         &person->DataZg, &person->DataPog,
                                                                         &person->DataPoc}));
            for (int familyId : person->Rodziny)
                if (const TRodzina* family = db.FindFamilyById(familyId))
                    day = EarlierDay(day, EarlierDay(events.unions.value(familyId),
                                                     earliestOf({&family->ZareczynyData, &family->Ceremonia1.Data,
                                                                 &family->Ceremonia2.Data, &family->Koniec.Data})));
            return day;
        },
        [&db](int id, std::vector<int>& children) {
            if (const TDaneOsoby* person = db.FindPersonById(id))
                for (int familyId : person->Rodziny)
                    if (const TRodzina* family = db.FindFamilyById(familyId))
                        for (const TDziecko& child : family->Dzieci)
                            if (child.Adopcja == 0)
                                children.push_back(child.IdDziecka);
        });
}
