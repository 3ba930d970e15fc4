// Which persons and families make the relatives tree of each tree type: a
// breadth-first walk from the probant, up through parents' families and down
// through own families, in waves. Every family reached is written with its
// husband, wife and the children the tree type takes.
#include "database/DatabaseGlobals.h"
#include "database/ParentsFamilyChoice.h"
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

void VKDrzewo::prepareWalk() {
    // The family that lists the person as a natural child and is his
    // parents': what VKBaza::FindParentFamily answers, without a search of
    // every family for every person.
    rodzinaRodzicow_.clear();
    pokolenieOsoby_.clear();
    pokolenieRodziny_.clear();
    ownFamiliesWalked_.clear();
    if (!gAktualnaBaza)
        return;
    for (const auto& family : gAktualnaBaza->Rodziny) {
        if (!family)
            continue;
        // Marks left by an earlier walk (the measuring pass) would let this
        // walk reach other persons than that one did.
        family->DrzewoTryb = 0;
        family->DrzewoOdOsoby = 0;
        for (const TDziecko& child : family->Dzieci)
            if (child.Adopcja != 1)
                KeepParentsFamily(*gAktualnaBaza, child.IdDziecka, rodzinaRodzicow_[child.IdDziecka],
                                  family.get());
    }
}

bool VKDrzewo::IsWithinGenerationLimits(int generation) const {
    const int up = Ustawienia.OgraniczPokoleniaPrzodkow;
    const int down = Ustawienia.OgraniczPokoleniaPotomkow;
    return (up < 0 || generation <= up) && (down < 0 || generation >= -down);
}

const TRodzina* VKDrzewo::parentFamily(int personId) const {
    const auto found = rodzinaRodzicow_.find(personId);
    return found == rodzinaRodzicow_.end() ? nullptr : found->second;
}

namespace {

// Why the walk cannot start from the probant in the tree type; "" when it can.
QString walkRefusal(int probantId, int treeType, bool parents, bool ownFamilies) {
    const QString id = QString::number(probantId);
    if (!ownFamilies && !parents)
        return QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma powiązań z innymi osobami!");
    if (treeType == 0 && !parents)
        return QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma przodków!");
    if (treeType == 2 && !ownFamilies)
        return QStringLiteral("Osoba o ID: [") + id + QStringLiteral("] nie ma potomków!");
    return QString();
}

}  // namespace

bool VKDrzewo::CollectPersons() {
    VKDrzewoSettings& s = Ustawienia;
    KolejkaRodzin.clear();
    wKolejce_.clear();
    const TDaneOsoby* probant = gAktualnaBaza ? gAktualnaBaza->FindPersonById(s.Probant) : nullptr;
    if (!probant) {
        s.Komunikat = QStringLiteral("Brak danych osoby o ID: ") + QString::number(s.Probant);
        return false;
    }
    prepareWalk();
    pokolenieOsoby_.emplace(probant->ID, 0);
    const TRodzina* parents = parentFamily(probant->ID);
    const std::vector<int> unions = gAktualnaBaza->UnionsOf(*probant);
    if (const QString refusal = walkRefusal(s.Probant, s.TypDrzewa, parents, !unions.empty()); !refusal.isEmpty()) {
        s.Komunikat = refusal;
        return false;
    }
    queueProbantFamilies(*probant, parents, unions);
    if (!walkInWaves())
        return false;
    // The probant has a box also when the limits leave no family to reach
    // him through.
    if (!s.IsPersonWritten(probant->ID)) {
        AddPersonNode(*probant);
        pokolenieOsoby_.try_emplace(probant->ID, 0);
    }
    return true;
}

void VKDrzewo::queueProbantFamilies(const TDaneOsoby& probant, const TRodzina* parents,
                                    const std::vector<int>& unions) {
    VKDrzewoSettings& s = Ustawienia;
    const int highlight = s.GetInt(QStringLiteral("WyroznijZakres"), 1);
    if (highlight == 1)
        s.WyroznioneOsoby.Add(probant.ID);
    if (s.TypDrzewa != 2 && parents) {
        if (IsWithinGenerationLimits(1))
            QueueFamily(parents->ID, kParentsOfProbant, kAnyOrigin, 1);
        s.Malzonkowie.Add(probant.ID);
        if (highlight == 2)
            for (const TDziecko& child : parents->Dzieci)
                s.WyroznioneOsoby.Add(child.IdDziecka);
    }
    if (s.TypDrzewa != 0)
        for (const int familyId : unions)
            QueueFamily(familyId, kReachedDownwards, probant.ID, 0);
}

bool VKDrzewo::walkInWaves() {
    for (;;) {
        const std::vector<int> wave = std::move(KolejkaRodzin);
        KolejkaRodzin.clear();
        wKolejce_.clear();
        for (const int familyId : wave)
            AddFamily(familyId, nullptr);
        if (KolejkaRodzin.empty())
            return true;
        if (IsAborted())
            return false;
    }
}

bool VKDrzewo::QueueFamily(int familyId, int kind, int origin, int generation) {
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
    pokolenieRodziny_.try_emplace(familyId, generation);
    if (Ustawienia.ZapisaneRodziny.Contains(familyId))
        return false;
    // Asked for every own family of every child reached: a set, not a
    // search of the queue.
    if (wKolejce_.insert(familyId).second)
        KolejkaRodzin.push_back(familyId);
    return true;
}

int VKDrzewo::generationOf(int personId, int fallback) const {
    const auto found = pokolenieOsoby_.find(personId);
    return found == pokolenieOsoby_.end() ? fallback : found->second;
}

bool VKDrzewo::AddFamily(int familyId, TRodzina* family) {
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
    const auto queued = pokolenieRodziny_.find(F->ID);
    const int generation = queued == pokolenieRodziny_.end() ? 0 : queued->second;
    for (TDaneOsoby* spouse : {husband, wife})
        if (spouse)
            addSpouse(*F, *spouse, generation);
    for (const TDziecko& entry : F->Dzieci)
        if (TDaneOsoby* child = gAktualnaBaza->FindPersonById(entry.IdDziecka))
            addChild(*F, *child, generation);
    return true;
}

void VKDrzewo::addSpouse(const TRodzina& F, TDaneOsoby& spouse, int generation) {
    VKDrzewoSettings& s = Ustawienia;
    // A person keeps the generation in which the walk first wrote him.
    const int spouseGeneration = generationOf(spouse.ID, generation);
    AddPersonNode(spouse);
    pokolenieOsoby_.try_emplace(spouse.ID, spouseGeneration);
    AddEdge(true, spouse.ID, F.ID);
    s.Malzonkowie.Add(spouse.ID);
    if (s.TypDrzewa == 2 || (F.DrzewoOdOsoby != kAnyOrigin && F.DrzewoOdOsoby != spouse.ID) ||
        !IsWithinGenerationLimits(spouseGeneration + 1))
        return;
    const TRodzina* grandparents = parentFamily(spouse.ID);
    // A family written already gets its edge to the spouse now; a queued
    // one writes it when it is added. A person listed as his own child gets
    // no line (the family's children count it).
    const bool ownChild = grandparents && (grandparents->IdMaz == spouse.ID || grandparents->IdZona == spouse.ID);
    if (grandparents && !ownChild &&
        !QueueFamily(grandparents->ID, kReachedUpwards, kAnyOrigin, spouseGeneration + 1))
        AddEdge(false, grandparents->ID, spouse.ID);
}

void VKDrzewo::addChild(const TRodzina& F, TDaneOsoby& child, int generation) {
    VKDrzewoSettings& s = Ustawienia;
    const bool relatives = s.TypDrzewa == 3 || s.TypDrzewa == 4;
    bool included = false;
    int kind = kReachedDownwards;
    bool walkOwn = false;
    switch (F.DrzewoTryb) {
    case kParentsOfProbant:
        included = child.ID == s.Probant || s.ProbantRodzenstwo || relatives;
        walkOwn = s.TypDrzewa != 0;
        break;
    case kReachedUpwards:
        included = s.Malzonkowie.Contains(child.ID) || relatives;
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
        return;
    if (child.ID == F.IdMaz || child.ID == F.IdZona) {
        // Listed as his own child: a line from the family up to its own
        // husband or wife would make a loop. The summary counts it with the
        // lines running upwards; his other families are walked.
        ++s.LiczbaRelacjiWGore;
    } else {
        const int childGeneration = generationOf(child.ID, generation - 1);
        if (!IsWithinGenerationLimits(childGeneration))
            return;
        AddEdge(false, F.ID, child.ID);
        AddPersonNode(child);
        pokolenieOsoby_.try_emplace(child.ID, childGeneration);
    }
    // A child listed in many families has his own families walked once
    // for each way the walk reaches him.
    if (walkOwn && ownFamiliesWalked_.insert(std::pair(child.ID, kind)).second)
        for (const int ownFamily : gAktualnaBaza->UnionsOf(child))
            QueueFamily(ownFamily, kind, child.ID, generationOf(child.ID, generation - 1));
}
