#include "database/PersonLineDays.h"

#include <QHash>
#include <QSet>
#include <memory>

#include "database/ParentsFamilyChoice.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "database/VKBaza.h"

namespace {

// What the estimate asks of the database, gathered in one pass over the
// events and one over the unions.
struct DatabaseLines {
    QHash<int, std::vector<const TZdarzenie*>> personEvents;  // Dotyczy 1
    QHash<int, std::vector<const TZdarzenie*>> unionEvents;   // Dotyczy 2
    // Child ID -> the union he is born of, else of those who adopted him
    // (database/ParentsFamilyChoice.h).
    QHash<int, const TRodzina*> parentsUnion;

    explicit DatabaseLines(const VKBaza& db) {
        for (const auto& event : db.Zdarzenia) {
            if (event->Dotyczy == 1)
                personEvents[event->IDDotyczy].push_back(event.get());
            else if (event->Dotyczy == 2)
                unionEvents[event->IDDotyczy].push_back(event.get());
        }
        QSet<int> born;  // the children with a union they are born of
        for (const bool adopted : {false, true})
            for (const auto& family : db.Rodziny)
                for (const TDziecko& child : family->Dzieci)
                    if ((child.Adopcja != 0) == adopted && (!adopted || !born.contains(child.IdDziecka))) {
                        KeepParentsFamily(db, child.IdDziecka, parentsUnion[child.IdDziecka], family.get());
                        if (!adopted)
                            born.insert(child.IdDziecka);
                    }
    }
};

// Calls `visit` with each of the person's unions (VKBaza::UnionsOf) that is
// in the database, read in place.
template <typename Visit>
void forEachUnionOf(const VKBaza& db, const TDaneOsoby& person, Visit visit) {
    for (int familyId : person.Rodziny)
        if (const TRodzina* family = db.FindFamilyById(familyId); family && family->MayBeUnionOf(person.ID))
            visit(*family);
}

// The events of a person or union, read in place.
void addEvents(DatedRecords& records, const QHash<int, std::vector<const TZdarzenie*>>& events, int ownerId,
               int unionId) {
    const auto found = events.constFind(ownerId);
    if (found == events.constEnd())
        return;
    for (const TZdarzenie* event : *found)
        records.Add(DatedRecords::EventKind(event->Grupa), event->Data, unionId);
}

// The one place the database's records of a person become his list
// (added to `records`).
void addRecordsOf(const VKBaza& db, int personId, const DatabaseLines& lines, DatedRecords& records) {
    const TDaneOsoby* person = db.FindPersonById(personId);
    if (!person)
        return;
    records.Add(DatedRecords::Birth, person->DataUr);
    records.Add(DatedRecords::Baptism, person->DataChrztu);
    records.Add(DatedRecords::Death, person->DataZg);
    records.Add(DatedRecords::Burial, person->DataPog);
    records.Add(DatedRecords::Burial, person->DataPoc);
    addEvents(records, lines.personEvents, personId, -1);
    forEachUnionOf(db, *person, [&](const TRodzina& family) {
        records.Add(DatedRecords::Engagement, family.ZareczynyData, family.ID);
        records.Add(DatedRecords::Marriage, family.Ceremonia1.Data, family.ID);
        records.Add(DatedRecords::Marriage, family.Ceremonia2.Data, family.ID);
        records.Add(DatedRecords::UnionEnd, family.Koniec.Data, family.ID);
        addEvents(records, lines.unionEvents, family.ID, family.ID);
    });
}

}  // namespace

DatedRecords PersonDatedRecords(const VKBaza& db, int personId) {
    DatedRecords records;
    addRecordsOf(db, personId, DatabaseLines(db), records);
    return records;
}

LineDates PersonLineDays(const VKBaza& db) {
    auto lines = std::make_shared<const DatabaseLines>(db);
    return LineDates(
        [&db, lines](int id, DatedRecords& records) { addRecordsOf(db, id, *lines, records); },
        [&db, lines](int id, std::vector<int>& children) {
            if (const TDaneOsoby* person = db.FindPersonById(id))
                forEachUnionOf(db, *person, [&children](const TRodzina& family) {
                    // An adopted child bounds those who raised him.
                    for (const TDziecko& child : family.Dzieci)
                        children.push_back(child.IdDziecka);
                });
        },
        [lines](int id) {
            const TRodzina* family = lines->parentsUnion.value(id);
            return family ? LineDates::Parents{family->IdMaz, family->IdZona, family->ID} : LineDates::Parents{};
        },
        [&db, lines](int id, std::vector<int>& spouses) {
            if (const TDaneOsoby* person = db.FindPersonById(id))
                forEachUnionOf(db, *person, [id, &spouses](const TRodzina& family) {
                    for (const int partner : {family.IdMaz, family.IdZona})
                        if (partner != -1 && partner != id)
                            spouses.push_back(partner);
                });
        });
}
