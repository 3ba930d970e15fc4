/*
 * Keeps a book's list of persons, finds them by ID, label or ancestor number, and divides the
 * ancestors into schema pages. Appending only extends the list; a lookup first indexes the entries
 * added since the last one of its kind. BuildPages reads the page split and finds persons by
 * number, so the list and SetPageSplit come before it. Reset empties the persons but leaves the
 * pages in place.
 */
#include "projects/OVTree.h"

#include <algorithm>

#include "platform/LargePages.h"

void OV_Page::SetNumbers(const AncestorNumber& root, const AncestorNumber& from, const AncestorNumber& to) {
    Korzen = root;
    Od = from;
    Do = to;
    NumerKorzenia = root.ToInt64();
    NumerOd = from.ToInt64();
    NumerDo = to.ToInt64();
}

bool OV_Page::Contains(const AncestorNumber& n) const {
    // Without this, a page whose numbers are still unset would match an unset number as its root.
    if (!n)
        return false;
    if (n == Korzen || (Od <= n && n <= Do))
        return true;
    if (!(Korzen < n) || Do < n)
        return false;
    // Each step to the father doubles the number, so only numbers of the page's own branch meet
    // its top row. With root 5 and top row 20 to 23, 11 leads to 22 and is held; 12 leads to 24,
    // past the row, and is not.
    for (AncestorNumber m = n.Father(); m <= Do; m = m.Father())
        if (Od <= m)
            return true;
    return false;
}

void OV_Tree::Reset() {
    Osoby.clear();
    MaxPokolenie = 0;
    Statystyki = GenerationStatistics();
    PokoleniaNaPierwszejStronie = 3;
    PokoleniaNaKolejnychStronach = 4;
    // A list refilled to its old length would otherwise pass for already indexed.
    InvalidateIndexes();
}

void OV_Tree::AddPerson(const VK_Osoba& person) { AddPerson(VK_Osoba(person)); }

void OV_Tree::AddPerson(VK_Osoba&& person) {
    MaxPokolenie = std::max(MaxPokolenie, person.Pokolenie);
    person.IndeksNaLiscie = int(Osoby.size());
    Platform::MakeRoomForOneMore(Osoby);
    Osoby.push_back(std::move(person));
}

// Copies only the PersonData part, so the working fields start fresh. The returned reference lasts
// until the list next reallocates.
VK_Osoba& OV_Tree::AddPersonEntry(const VK_Osoba& person, int generation) {
    Platform::MakeRoomForOneMore(Osoby);
    VK_Osoba& entry = Osoby.emplace_back(static_cast<const PersonData&>(person));
    entry.SetAncestorNumber(AncestorNumber(1));
    entry.Pokolenie = generation;
    entry.IndeksNaLiscie = int(Osoby.size()) - 1;
    MaxPokolenie = std::max(MaxPokolenie, generation);
    return entry;
}

VK_Osoba& OV_Tree::AddEmptyEntry(int generation) {
    Platform::MakeRoomForOneMore(Osoby);
    VK_Osoba& entry = Osoby.emplace_back();
    entry.Pokolenie = generation;
    entry.IndeksNaLiscie = int(Osoby.size()) - 1;
    MaxPokolenie = std::max(MaxPokolenie, generation);
    return entry;
}

void OV_Tree::ensureValid() {
    if (indexesValid_)
        return;
    byId_.Clear();
    anyById_.Clear();
    byLabel_.Clear();
    byNumber_.Clear();
    // Set although the maps are empty: Clear put their indexed counts at 0, so each is refilled
    // from the start when next needed.
    indexesValid_ = true;
}

// Entries appended to Osoby directly are indexed too; a list that became
// shorter is indexed again from its start.
void OV_Tree::ensureIds() {
    ensureValid();
    if (byId_.indexed > Osoby.size()) {
        byId_.Clear();
        anyById_.Clear();
    }
    byId_.Reserve(Osoby.size() - byId_.indexed);
    anyById_.Reserve(Osoby.size() - anyById_.indexed);
    for (size_t i = byId_.indexed; i < Osoby.size(); ++i) {
        const VK_Osoba& p = Osoby[i];
        // Spouse entries go into this map alone; FindPersonById falls back on it for a person
        // listed only as a spouse.
        anyById_.Insert(p.ID, i);
        if (!p.KopiaMalzonka)
            byId_.Insert(p.ID, i);
    }
    byId_.indexed = anyById_.indexed = Osoby.size();
}

void OV_Tree::ensureLabels() {
    ensureValid();
    if (byLabel_.indexed > Osoby.size())
        byLabel_.Clear();
    byLabel_.Reserve(Osoby.size() - byLabel_.indexed);
    for (size_t i = byLabel_.indexed; i < Osoby.size(); ++i) {
        const VK_Osoba& p = Osoby[i];
        if (!p.KopiaMalzonka && !p.Etykieta.isEmpty())
            byLabel_.Insert(p.Etykieta, i);
    }
    byLabel_.indexed = Osoby.size();
}

void OV_Tree::ensureNumbers() {
    ensureValid();
    if (byNumber_.indexed > Osoby.size())
        byNumber_.Clear();
    byNumber_.Reserve(Osoby.size() - byNumber_.indexed);
    for (size_t i = byNumber_.indexed; i < Osoby.size(); ++i) {
        const VK_Osoba& p = Osoby[i];
        // The exact number comes before the 64-bit one, and an entry with neither is left out.
        // AddPersonEntry starts its entries with number 1, so a lookup of 1 finds the earliest
        // entry still carrying it.
        if (p.NumerDokladny)
            byNumber_.Insert(p.NumerDokladny, i);
        else if (p.Numer > 0)
            byNumber_.Insert(AncestorNumber(quint64(p.Numer)), i);
    }
    byNumber_.indexed = Osoby.size();
}

VK_Osoba* OV_Tree::FindPersonById(int personId) {
    ensureIds();
    int i = byId_.Find(personId);
    if (i < 0)
        i = anyById_.Find(personId);
    return i < 0 ? nullptr : &Osoby[size_t(i)];
}

VK_Osoba* OV_Tree::FindPersonByLabel(const QString& label) {
    ensureLabels();
    const int i = byLabel_.Find(label);
    return i < 0 ? nullptr : &Osoby[size_t(i)];
}

VK_Osoba* OV_Tree::FindPersonByNumber(const AncestorNumber& number) {
    if (!number)
        return nullptr;
    ensureNumbers();
    const int i = byNumber_.Find(number);
    return i < 0 ? nullptr : &Osoby[size_t(i)];
}

void OV_Tree::SetPageSplit(int kind, bool siblingsShown) {
    int first = 3;
    int next = 3;
    if (kind == -1)
        first = next = 2;
    else if (kind == 1)
        first = next = 4;
    else if (kind == 2)
        next = 4;
    // Must follow the choice by kind, which it overrides: with siblings, kind 1 becomes 3/4 and
    // kind -1 becomes 3/2.
    if (siblingsShown)
        first = 3;
    PokoleniaNaPierwszejStronie = first;
    PokoleniaNaKolejnychStronach = next;
}

// Adds to the pages already present, so building anew needs ClearPages first.
void OV_Tree::BuildPages() {
    // The top row of a k-generation page lies k - 1 doublings above its root; the lower bound of 1
    // keeps the shift from going negative. A 3/4 split gives shifts 2 and 3: the first page's top
    // row is 4 to 7, and the page that follows from person 5 has 40 to 47.
    const int firstShift = std::max(PokoleniaNaPierwszejStronie, 1) - 1;
    const int nextShift = std::max(PokoleniaNaKolejnychStronach, 1) - 1;
    const quint64 nextWidth = quint64(1) << nextShift;
    const AncestorNumber one(1);
    if (FindPersonByNumber(one) && FindPersonByNumber(one.Father())) {
        OV_Page page;
        const AncestorNumber from = AncestorNumber::PowerOfTwo(firstShift);
        page.SetNumbers(one, from, from.Plus((quint64(1) << firstShift) - 1));
        AddPage(page);
    }
    // Pages appended during a pass are examined in the next one; each page
    // is examined once, so the loop ends.
    size_t next = 0;
    while (next < Strony.size()) {
        const size_t end = Strony.size();
        for (; next < end; ++next) {
            if (Strony[next].Rozwinieta)
                continue;
            Strony[next].Rozwinieta = true;
            // Copies, not references: AddPage below may reallocate Strony while the loop still
            // needs both numbers.
            const AncestorNumber from = Strony[next].Od;
            const AncestorNumber to = Strony[next].Do;
            for (AncestorNumber m = from; m <= to; ++m) {
                if (!FindPersonByNumber(m) || !FindPersonByNumber(m.Father()))
                    continue;
                OV_Page page;
                const AncestorNumber top = m.Shifted(nextShift);
                page.SetNumbers(m, top, top.Plus(nextWidth - 1));
                AddPage(page);
            }
        }
    }
}
