#include "database/MarriedSurnamePass.h"

#include "database/GedcomImportRules.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/VKBaza.h"

MarriedSurnamePass::MarriedSurnamePass(VKBaza& database) : database_(database) {
    positions_.reserve(database.Osoby.size());
    for (int i = 0; i < int(database.Osoby.size()); ++i) {
        const TDaneOsoby* person = database.Osoby[size_t(i)].get();
        positions_.emplace(person, i);
        if (Qualifies(*person))
            nextWalk_.insert(i);
    }
}

bool MarriedSurnamePass::Qualifies(const TDaneOsoby& person) {
    return person.IsFemale() && !person.Rodziny.empty() && person.GedcomNazwiskoPoSlubie == 0 &&
           EqualAsciiUpper(person.Nazwisko, person.Rodowe);
}

void MarriedSurnamePass::addCandidate(int personId, std::set<int>& walk) const {
    if (const TDaneOsoby* person = database_.FindPersonById(personId)) {
        const auto position = positions_.find(person);
        if (position != positions_.end())
            walk.insert(position->second);
    }
}

void MarriedSurnamePass::AfterUnion(const TRodzina& family) {
    std::set<int> walk;
    walk.swap(nextWalk_);
    addCandidate(family.IdMaz, walk);
    addCandidate(family.IdZona, walk);
    while (!walk.empty()) {
        const int position = *walk.begin();
        walk.erase(walk.begin());
        look(position, walk);
    }
}

void MarriedSurnamePass::look(int position, std::set<int>& walk) {
    TDaneOsoby& person = *database_.Osoby[size_t(position)];
    if (!Qualifies(person))
        return;
    const TRodzina* last = database_.FindFamilyById(person.Rodziny.back());
    if (!last) {
        // Her last union may still come.
        nextWalk_.insert(position);
        return;
    }
    // Only a new union of hers changes who the wife of her last union is.
    if (last->IdZona != person.ID)
        return;
    // The wife the database finds by the ID (she herself, unless a loaded
    // database repeats the ID).
    TDaneOsoby* wife = database_.FindPersonById(last->IdZona);
    const QString before = wife ? wife->Nazwisko : QString();
    database_.ApplyHusbandSurnameToWife(*last, false);
    if (Qualifies(person))
        waitingForHusband_.emplace(last->IdMaz, position);
    if (wife && wife->Nazwisko != before)
        surnameChanged(*wife, position, walk);
}

void MarriedSurnamePass::surnameChanged(const TDaneOsoby& person, int current, std::set<int>& walk) {
    // Whoever is looked at again comes in this walk when later in the list,
    // else after the next union, as a walk over every person would have it.
    const auto schedule = [&](int position) { (position > current ? walk : nextWalk_).insert(position); };
    const auto [first, end] = waitingForHusband_.equal_range(person.ID);
    for (auto waiting = first; waiting != end; ++waiting)
        schedule(waiting->second);
    waitingForHusband_.erase(first, end);
    const auto position = positions_.find(&person);
    if (position != positions_.end() && position->second != current)
        schedule(position->second);
}
