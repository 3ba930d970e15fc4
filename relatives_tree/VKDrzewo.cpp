/*
 * Holds the boxes and relations of a tree, finds boxes by name and converts their inches into
 * chart points. Adding or deleting a box only marks the name index stale, and the next lookup
 * rebuilds it once, so a long run of additions costs no repeated indexing. Relations refer to
 * boxes by name, so they survive shifts in box positions.
 */
#include "relatives_tree/VKDrzewo.h"

#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "relatives_tree/TreeTextMeasurer.h"

VKDrzewo::VKDrzewo() = default;
VKDrzewo::~VKDrzewo() = default;

void VKDrzewo::Clear() {
    osoby_.clear();
    rodziny_.clear();
    relacje_.clear();
    indeksAktualny_ = false;
    Ustawienia.ResetBuildState();
    Szerokosc = 0;
    Wysokosc = 0;
}

// The reference points into a vector, so it holds only until the next person box is added or
// deleted; fill the box in before that.
VKDrzewoItem& VKDrzewo::AddPersonItem(const TDaneOsoby& person) {
    VKDrzewoItem item;
    item.Nazwa = QString::number(person.ID);
    item.IdOsoby = person.ID;
    osoby_.push_back(item);
    indeksAktualny_ = false;
    return osoby_.back();
}

VKDrzewoItem& VKDrzewo::AddFamilyItem(const TRodzina& family) {
    VKDrzewoItem item;
    item.Nazwa = QStringLiteral("f_") + QString::number(family.ID);
    item.IdRodziny = family.ID;
    rodziny_.push_back(item);
    indeksAktualny_ = false;
    return rodziny_.back();
}

// Relations are not indexed, so the box index stays valid here. Neither name is checked against
// the boxes.
VKDrzewoRelation& VKDrzewo::AddRelation(const QString& tailName, const QString& headName) {
    VKDrzewoRelation relation;
    relation.NazwaPoczatku = tailName;
    relation.NazwaKonca = headName;
    relacje_.push_back(relation);
    return relacje_.back();
}

// Boxes behind the deleted one move down a place, which makes their indexed positions wrong. An
// index out of range is ignored.
void VKDrzewo::DeletePersonItem(int i) {
    if (i < 0 || i >= GetPersonCount())
        return;
    osoby_.erase(osoby_.begin() + i);
    indeksAktualny_ = false;
}

void VKDrzewo::DeleteFamilyItem(int i) {
    if (i < 0 || i >= GetFamilyCount())
        return;
    rodziny_.erase(rodziny_.begin() + i);
    indeksAktualny_ = false;
}

void VKDrzewo::DeleteRelation(int i) {
    if (i < 0 || i >= GetRelationCount())
        return;
    relacje_.erase(relacje_.begin() + i);
}

void VKDrzewo::rebuildIndex() const {
    // Running backwards lets the first box of a repeated name win, since insert replaces the
    // earlier value: with the name at 1 and 4, 4 goes in first and 1 overwrites it.
    indeksOsob_.clear();
    indeksRodzin_.clear();
    for (int i = GetPersonCount() - 1; i >= 0; --i)
        indeksOsob_.insert(osoby_[static_cast<size_t>(i)].Nazwa, i);
    for (int i = GetFamilyCount() - 1; i >= 0; --i)
        indeksRodzin_.insert(rodziny_[static_cast<size_t>(i)].Nazwa, i);
    indeksAktualny_ = true;
}

const VKDrzewoItem* VKDrzewo::FindItem(const QString& name) const {
    if (!indeksAktualny_)
        rebuildIndex();
    const bool family = name.startsWith(QLatin1Char('f'));
    const QHash<QString, int>& index = family ? indeksRodzin_ : indeksOsob_;
    const auto found = index.constFind(name);
    if (found == index.constEnd())
        return nullptr;
    return family ? &rodziny_[static_cast<size_t>(found.value())] : &osoby_[static_cast<size_t>(found.value())];
}

const VKDrzewoItem* VKDrzewo::FindFamilyItem(int familyId) const {
    return FindItem(QStringLiteral("f_") + QString::number(familyId));
}

const VKDrzewoItem* VKDrzewo::FindPersonItem(int personId) const { return FindItem(QString::number(personId)); }

VKDrzewoItem* VKDrzewo::FindPersonItem(int personId) {
    // The cast only takes off the const added for sharing the lookup; this object is not const
    // here.
    return const_cast<VKDrzewoItem*>(static_cast<const VKDrzewo*>(this)->FindPersonItem(personId));
}

// There are 72 points to an inch: an offset of 0.5 and an X of 1 give 108.
double VKDrzewo::GetItemX(const VKDrzewoItem& item) const { return (Ustawienia.GetLeftOffset() + item.X) * 72; }

double VKDrzewo::GetItemY(const VKDrzewoItem& item) const { return (Ustawienia.GetTopMargin() + item.Y) * 72; }

double VKDrzewo::GetItemBaseY(const VKDrzewoItem& item) const {
    return (Ustawienia.GetTopMargin() + item.BazoweY) * 72;
}

void VKDrzewo::SetTextMeasurer(std::shared_ptr<TreeTextMeasurer> measurer) { measurer_ = std::move(measurer); }

TreeTextMeasurer& VKDrzewo::Measurer() {
    // Made on first use and then kept, so later calls get the same measurer until another is set.
    if (!measurer_)
        measurer_ = TreeTextMeasurer::Create();
    return *measurer_;
}

void VKDrzewo::ShowProgress(const QString& text, int position, int maximum) const {
    if (progress_)
        progress_(text, position, maximum);
}
