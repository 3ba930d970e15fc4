#include "projects/OVTree.h"

#include <algorithm>

void OV_Page::SetNumbers(const AncestorNumber& root, const AncestorNumber& from, const AncestorNumber& to) {
    Korzen = root;
    Od = from;
    Do = to;
    NumerKorzenia = root.ToInt64();
    NumerOd = from.ToInt64();
    NumerDo = to.ToInt64();
}

bool OV_Page::Contains(const AncestorNumber& n) const {
    if (!n)
        return false;
    if (n == Korzen || (Od <= n && n <= Do))
        return true;
    if (!(Korzen < n) || Do < n)
        return false;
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
    InvalidateIndexes();
}

void OV_Tree::AddPerson(const VK_Osoba& person) { AddPerson(VK_Osoba(person)); }

void OV_Tree::AddPerson(VK_Osoba&& person) {
    ensureIndexes();
    MaxPokolenie = std::max(MaxPokolenie, person.Pokolenie);
    person.IndeksNaLiscie = int(Osoby.size());
    Osoby.push_back(std::move(person));
    index(Osoby.size() - 1);
    indexed_ = Osoby.size();
}

void OV_Tree::index(size_t i) {
    const VK_Osoba& p = Osoby[i];
    const int position = int(i);
    // The first entry wins: emplace only where the key is new.
    auto first = [position](auto& map, const auto& key) {
        if (!map.contains(key))
            map.insert(key, position);
    };
    first(anyById_, p.ID);
    if (!p.KopiaMalzonka) {
        first(byId_, p.ID);
        if (!p.Etykieta.isEmpty())
            first(byLabel_, p.Etykieta);
    }
    const AncestorNumber number = p.ExactNumber();
    if (number)
        first(byNumber_, number);
}

void OV_Tree::ensureIndexes() {
    if (!indexesValid_ || indexed_ > Osoby.size()) {
        byId_.clear();
        anyById_.clear();
        byLabel_.clear();
        byNumber_.clear();
        indexed_ = 0;
        indexesValid_ = true;
    }
    // Entries appended to Osoby directly are indexed here.
    for (; indexed_ < Osoby.size(); ++indexed_)
        index(indexed_);
}

VK_Osoba* OV_Tree::FindPersonById(int personId) {
    ensureIndexes();
    auto it = byId_.constFind(personId);
    if (it == byId_.cend()) {
        it = anyById_.constFind(personId);
        if (it == anyById_.cend())
            return nullptr;
    }
    return &Osoby[size_t(*it)];
}

VK_Osoba* OV_Tree::FindPersonByLabel(const QString& label) {
    ensureIndexes();
    const auto it = byLabel_.constFind(label);
    return it == byLabel_.cend() ? nullptr : &Osoby[size_t(*it)];
}

VK_Osoba* OV_Tree::FindPersonByNumber(const AncestorNumber& number) {
    if (!number)
        return nullptr;
    ensureIndexes();
    const auto it = byNumber_.constFind(number);
    return it == byNumber_.cend() ? nullptr : &Osoby[size_t(*it)];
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
    if (siblingsShown)
        first = 3;
    PokoleniaNaPierwszejStronie = first;
    PokoleniaNaKolejnychStronach = next;
}

void OV_Tree::BuildPages() {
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

QString OV_Tree::ChartTexts() const {
    QString text;
    for (const KR_StatWykres& chart : Wykresy)
        text += chart.AllTexts();
    return text + QStringLiteral("skidzkickiSKIDZKICKI/skadzkackaSKADZKACKA");
}
