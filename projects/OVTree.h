#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/AncestorNumber.h"
#include "projects/GenerationStatistics.h"
#include "projects/KRStatWykres.h"
#include "sources/VKOsoba.h"

// A pedigree-schema page of an ancestors book: the persons from the root up
// to the page's top generation, whose numbers are NumerOd ... NumerDo (the
// 2^(k-1) numbers of the top row of a k-generation page). The 64-bit fields
// hold the numbers while they fit (else -1); the exact ones always.
struct OV_Page {
    qint64 NumerKorzenia = -1;
    qint64 NumerOd = -1;
    qint64 NumerDo = -1;
    bool Rozwinieta = false;  // the top row has been examined for follow-on pages
    QString Opis1, Opis2;     // for the drawing of the page
    QStringList Opisy;
    AncestorNumber Korzen, Od, Do;

    void SetNumbers(const AncestorNumber& root, const AncestorNumber& from, const AncestorNumber& to);
    // The page holds n: its root, a number of its outermost generation, or
    // any ancestor between them (n above the root whose fathers' line
    // reaches the outermost generation).
    bool Contains(const AncestorNumber& n) const;
};

// The person set of a book: the book persons (copies of model persons with
// their working fields: generation, ancestor number, labels), the division
// of the ancestors into schema pages, the statistics charts and the colour
// palette of the statistics bars.
class OV_Tree {
public:
    // --- Book persons
    // Empties the persons, MaxPokolenie 0, page split 3/4.
    void Reset();
    // Appends a copy with IndeksNaLiscie set to its position; raises MaxPokolenie.
    void AddPerson(const VK_Osoba& person);
    void AddPerson(VK_Osoba&& person);
    // Appends an entry made in place (the list is long and its entries
    // large) and returns it for the caller to fill, without changing its
    // generation: for a model person, a copy of its data with fresh working
    // fields and ancestor number 1; else an empty entry. Both with
    // generation and IndeksNaLiscie set; MaxPokolenie raised.
    VK_Osoba& AddPersonEntry(const VK_Osoba& person, int generation);
    VK_Osoba& AddEmptyEntry(int generation);
    int GetPersonCount() const { return int(Osoby.size()); }
    VK_Osoba& GetPerson(int i) { return Osoby.at(size_t(i)); }
    const VK_Osoba& GetPerson(int i) const { return Osoby.at(size_t(i)); }
    // The first entry of the person that is not a spouse entry, else its
    // first entry; null when none.
    VK_Osoba* FindPersonById(int personId);
    // The first entry with this descendant label that is not a spouse entry.
    VK_Osoba* FindPersonByLabel(const QString& label);
    // The first entry with this ancestor number (repeats and empty slots included).
    VK_Osoba* FindPersonByNumber(const AncestorNumber& number);
    VK_Osoba* FindPersonByNumber(qint64 number) { return FindPersonByNumber(AncestorNumber::FromInt64(number)); }
    const VK_Osoba* FindPersonById(int personId) const { return const_cast<OV_Tree*>(this)->FindPersonById(personId); }
    const VK_Osoba* FindPersonByLabel(const QString& label) const {
        return const_cast<OV_Tree*>(this)->FindPersonByLabel(label);
    }
    const VK_Osoba* FindPersonByNumber(const AncestorNumber& number) const {
        return const_cast<OV_Tree*>(this)->FindPersonByNumber(number);
    }
    const VK_Osoba* FindPersonByNumber(qint64 number) const {
        return FindPersonByNumber(AncestorNumber::FromInt64(number));
    }
    // The lookups index the list as entries are added; call this after
    // changing the ID, number, label or spouse flag of an entry in place.
    void InvalidateIndexes() { indexesValid_ = false; }

    // --- Schema pages
    // Generations on the first and on each following page: kind -1 2/2,
    // 1 4/4, 2 3/4, any other 3/3; siblings shown put 3 on the first page.
    void SetPageSplit(int kind, bool siblingsShown);
    void ClearPages() { Strony.clear(); }
    void AddPage(const OV_Page& page) { Strony.push_back(page); }
    // Divides the ancestors into pages: the first page when persons 1 and 2
    // are listed, then a follow-on page above every top-row person m whose
    // father (2m) is listed, pass by pass until a pass adds none.
    void BuildPages();
    int PageCount() const { return int(Strony.size()); }
    OV_Page& Page(int i) { return Strony.at(size_t(i)); }
    const OV_Page& Page(int i) const { return Strony.at(size_t(i)); }

    // --- Generation statistics of the person list (the book wizard computes
    // both before a book or its introduction; the statistics section
    // recomputes the per-generation part)
    void ComputeGenerationStatistics() { Statystyki.Compute(Osoby, MaxPokolenie); }
    void ComputeGenerationTotals() { Statystyki.ComputeTotals(); }
    QString GenerationCellText(int g, int type, int kind, int currentYear) const {
        return Statystyki.CellText(g, type, kind, currentYear);
    }
    GenerationStatistics Statystyki;

    // --- Statistics charts and bar colours
    void AddPaletteColor(int colour) { PaletaStatystyk.push_back(colour); }
    // Colour i of the palette; black beyond its end.
    int GetBarColor(int i) const { return i >= 0 && size_t(i) < PaletaStatystyk.size() ? PaletaStatystyk[size_t(i)] : 0; }
    int GetChartCount() const { return int(Wykresy.size()); }
    KR_StatWykres& GetChart(int i) { return Wykresy.at(size_t(i)); }
    const KR_StatWykres& GetChart(int i) const { return Wykresy.at(size_t(i)); }

    std::vector<OV_Page> Strony;
    int PokoleniaNaPierwszejStronie = 3;
    int PokoleniaNaKolejnychStronach = 4;
    int MaxPokolenie = 0;
    std::vector<KR_StatWykres> Wykresy;
    // Colour i for bar i; the book defaults append the same 34 colours at
    // every reset, so an index keeps its colour.
    std::vector<int> PaletaStatystyk;
    std::vector<VK_Osoba> Osoby;

private:
    // A lookup map of the list: the first entry (position + 1, so that a
    // new key's default 0 tells it is new) of each key. It is filled up to
    // the end of Osoby only when a lookup of its kind comes, so building
    // the list pays for no map it does not use.
    template <typename Key>
    struct FirstEntries {
        QHash<Key, int> positions;
        size_t indexed = 0;  // entries of Osoby already in the map

        void Clear() {
            positions.clear();
            indexed = 0;
        }
        // Room for the keys of `entries` more entries at most, so that a
        // long list is indexed without growing the map step by step.
        void Reserve(size_t entries) {
            if (entries > 0)
                positions.reserve(positions.size() + qsizetype(entries));
        }
        void Insert(const Key& key, size_t position) {
            int& first = positions[key];
            if (first == 0)
                first = int(position) + 1;
        }
        // The position of the key's first entry, -1 when none.
        int Find(const Key& key) const { return positions.value(key, 0) - 1; }
    };
    void ensureValid();
    void ensureIds();
    void ensureLabels();
    void ensureNumbers();

    bool indexesValid_ = true;
    FirstEntries<int> byId_;     // first entry of the ID that is not a spouse entry
    FirstEntries<int> anyById_;  // first entry of the ID (indexed together with byId_)
    FirstEntries<QString> byLabel_;  // first non-spouse entry of the label
    FirstEntries<AncestorNumber> byNumber_;  // hashes each number once per lookup
};
