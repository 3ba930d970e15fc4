// Which persons and families make the relatives tree of each tree type: a
// breadth-first walk from the probant, up through parents' families and down
// through own families, in waves. Every family reached is written with its
// husband, wife and the children the tree type takes.
#include <algorithm>

#include "database/DatabaseGlobals.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "relatives_tree/VKDrzewo.h"

namespace {
// Walk kinds stored on the family records.
constexpr int kParentsOfProbant = 0;
constexpr int kReachedUpwards = 1;
constexpr int kReachedDownwards = 3;
// Origin: reached from several persons, or from nobody in particular.
constexpr int kAnyOrigin = -100;
}  // namespace

void VKDrzewo::buildParentIndex() {
    // The first family in the database's order that lists the person as a
    // natural child: what VKBaza::FindParentFamily answers, without a search
    // of every family for every person.
    rodzinaRodzicow_.clear();
    if (!gAktualnaBaza)
        return;
    for (const auto& family : gAktualnaBaza->Rodziny) {
        if (!family)
            continue;
        for (const TDziecko& child : family->Dzieci)
            if (child.Adopcja != 1)
                rodzinaRodzicow_.try_emplace(child.IdDziecka, family->ID);
    }
}

TRodzina* VKDrzewo::parentFamily(int personId) const {
    const auto found = rodzinaRodzicow_.find(personId);
    return found == rodzinaRodzicow_.end() ? nullptr : gAktualnaBaza->FindFamilyById(found->second);
}

bool VKDrzewo::CollectPersons() {
    VKDrzewoSettings& s = Ustawienia;
    KolejkaRodzin.clear();
    const TDaneOsoby* probant = gAktualnaBaza ? gAktualnaBaza->FindPersonById(s.Probant) : nullptr;
    const QString id = QString::number(s.Probant);
    if (!probant) {
        s.Komunikat = QStringLiteral("Brak danych osoby o ID: ") + id;
        return false;
    }
    buildParentIndex();
    const TRodzina* parents = parentFamily(probant->ID);
    const bool ownFamilies = !probant->Rodziny.empty();
    if (!ownFamilies && !parents) {
        s.Komunikat = QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma powiązań z innymi osobami!");
        return false;
    }
    if (s.TypDrzewa == 0 && !parents) {
        s.Komunikat = QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma przodków!");
        return false;
    }
    if (s.TypDrzewa == 2 && !ownFamilies) {
        s.Komunikat = QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma potomków!");
        return false;
    }

    const int highlight = s.GetInt(QStringLiteral("WyroznijZakres"), 1);
    if (highlight == 1)
        s.WyroznioneOsoby.Add(probant->ID);
    if (s.TypDrzewa != 2 && parents) {
        QueueFamily(parents->ID, kParentsOfProbant, kAnyOrigin);
        s.Malzonkowie.Add(probant->ID);
        if (highlight == 2)
            for (const TDziecko& child : parents->Dzieci)
                s.WyroznioneOsoby.Add(child.IdDziecka);
    }
    if (s.TypDrzewa != 0)
        for (const int familyId : probant->Rodziny)
            QueueFamily(familyId, kReachedDownwards, probant->ID);

    for (;;) {
        const std::vector<int> wave = std::move(KolejkaRodzin);
        KolejkaRodzin.clear();
        for (const int familyId : wave)
            AddFamily(familyId, nullptr);
        if (KolejkaRodzin.empty())
            return true;
        if (IsAborted())
            return false;
    }
}

bool VKDrzewo::QueueFamily(int familyId, int kind, int origin) {
    TRodzina* family = gAktualnaBaza ? gAktualnaBaza->FindFamilyById(familyId) : nullptr;
    if (!family)
        return false;  // an own-family ID that names no family leads nowhere
    if (family->DrzewoOdOsoby <= 0 || family->DrzewoOdOsoby == origin)
        family->DrzewoOdOsoby = origin;
    else
        family->DrzewoOdOsoby = kAnyOrigin;
    // With in-laws both partners of every family are walked upwards.
    if (Ustawienia.TypDrzewa == 4)
        family->DrzewoOdOsoby = kAnyOrigin;
    family->DrzewoTryb = kind;
    if (Ustawienia.ZapisaneRodziny.Contains(familyId))
        return false;
    if (std::find(KolejkaRodzin.begin(), KolejkaRodzin.end(), familyId) != KolejkaRodzin.end())
        return true;
    KolejkaRodzin.push_back(familyId);
    return true;
}

bool VKDrzewo::AddFamily(int familyId, TRodzina* family) {
    VKDrzewoSettings& s = Ustawienia;
    if (!gAktualnaBaza)
        return false;
    TRodzina* F = family ? family : gAktualnaBaza->FindFamilyById(familyId);
    if (!F)
        return false;
    TDaneOsoby* husband = gAktualnaBaza->FindPersonById(F->IdMaz);
    TDaneOsoby* wife = gAktualnaBaza->FindPersonById(F->IdZona);
    if (!husband && !wife)
        return false;
    ShowProgress(QStringLiteral("Dodawanie do drzewa rodziny o ID: ") + QString::number(F->ID), 0, 0);
    AddFamilyNode(*F);

    for (TDaneOsoby* spouse : {husband, wife}) {
        if (!spouse)
            continue;
        AddPersonNode(*spouse);
        AddEdge(true, spouse->ID, F->ID);
        s.Malzonkowie.Add(spouse->ID);
        if (s.TypDrzewa != 2 && (F->DrzewoOdOsoby == kAnyOrigin || F->DrzewoOdOsoby == spouse->ID)) {
            const TRodzina* grandparents = parentFamily(spouse->ID);
            // A family written already gets its edge to the spouse now; a
            // queued one writes it when it is added.
            if (grandparents && !QueueFamily(grandparents->ID, kReachedUpwards, kAnyOrigin))
                AddEdge(false, grandparents->ID, spouse->ID);
        }
    }

    const bool relatives = s.TypDrzewa == 3 || s.TypDrzewa == 4;
    for (const TDziecko& entry : F->Dzieci) {
        TDaneOsoby* child = gAktualnaBaza->FindPersonById(entry.IdDziecka);
        if (!child)
            continue;
        bool included = false;
        int kind = kReachedDownwards;
        bool walkOwn = false;
        switch (F->DrzewoTryb) {
        case kParentsOfProbant:
            included = child->ID == s.Probant || s.ProbantRodzenstwo || relatives;
            walkOwn = s.TypDrzewa != 0;
            break;
        case kReachedUpwards:
            included = s.Malzonkowie.Contains(child->ID) || relatives;
            kind = kReachedUpwards;
            walkOwn = relatives;
            break;
        case kReachedDownwards:
            included = true;
            walkOwn = true;
            break;
        default:
            break;
        }
        if (!included)
            continue;
        AddEdge(false, F->ID, child->ID);
        AddPersonNode(*child);
        if (walkOwn)
            for (const int ownFamily : child->Rodziny)
                QueueFamily(ownFamily, kind, child->ID);
    }
    return true;
}
