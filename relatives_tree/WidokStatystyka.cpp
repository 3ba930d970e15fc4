/*
 * Counts the persons and families of a laid-out tree and finds the earliest birth year and the
 * oldest and youngest person in one pass. Each person of the tree is looked up by ID in the open
 * database, and the rule of the deceased decides who is living. The results go to Statystyka, from
 * which the view's own person totals are partly taken.
 */
#include "relatives_tree/WidokStatystyka.h"

#include <algorithm>
#include <optional>

#include "core/DeceasedRule.h"
#include "database/DatabaseGlobals.h"
#include "database/PersonLineDays.h"
#include "database/TDaneOsoby.h"
#include "relatives_tree/TWidok.h"

// Brings back the starting marks too, 99999 for the year and -1 for the IDs, which the search
// below relies on.
void WidokStatystyka::Reset() { *this = WidokStatystyka(); }

bool CountsAsLiving(const TDaneOsoby& person, const QDate& lineDay, const QDate& today) {
    return !CountsAsDeceased(person.IsDeceased(), person.DataUr, lineDay, today);
}

void TWidok::ComputeStatistics() {
    WidokStatystyka& st = Statystyka;
    st.Reset();
    const int n = Drzewo.GetPersonCount();
    const QDate today = QDate::currentDate();
    std::optional<LineDates> lines;
    // A person is found only with an open database, so lines holds a value wherever the loop
    // reaches BornBy.
    if (gAktualnaBaza)
        lines.emplace(PersonLineDays(*gAktualnaBaza));
    st.LiczbaRodzin = Drzewo.GetFamilyCount();
    for (int i = 0; i < n; ++i) {
        const TDaneOsoby* person =
            gAktualnaBaza ? gAktualnaBaza->FindPersonById(Drzewo.GetPerson(i).IdOsoby) : nullptr;
        if (!person)
            continue;
        if (person->IsMale())
            ++st.LiczbaMezczyzn;
        if (person->IsFemale())
            ++st.LiczbaKobiet;
        if (CountsAsLiving(*person, lines->BornBy(person->ID), today))
            ++st.LiczbaZyjacych;
        if (person->IdZdjecieDomyslne != -1)
            ++st.LiczbaZeZdjeciem;
        const __VKData& born = person->DataUr;
        // 0: no year (a negative one is before Christ).
        if (born.First.Year != 0)
            st.NajwczesniejszyRokUrodzenia = std::min(st.NajwczesniejszyRokUrodzenia, born.First.Year);
        // A date marked unknown makes no one the oldest.
        if (born.IsEmpty() || born.NNMark)
            continue;
        // The first dated person opens both ends of the range. The comparisons are strict, so on
        // equal dates the person met first stays.
        if (st.IdNajstarszejOsoby == -1) {
            st.IdNajstarszejOsoby = st.IdNajmlodszejOsoby = person->ID;
            st.DataUrodzeniaNajstarszej = st.DataUrodzeniaNajmlodszej = born;
        } else if (born.SortValue() < st.DataUrodzeniaNajstarszej.SortValue()) {
            st.IdNajstarszejOsoby = person->ID;
            st.DataUrodzeniaNajstarszej = born;
        } else if (born.SortValue() > st.DataUrodzeniaNajmlodszej.SortValue()) {
            st.IdNajmlodszejOsoby = person->ID;
            st.DataUrodzeniaNajmlodszej = born;
        }
    }
    // Persons not found in the database end up here as well: 10 in the tree with 4 men and 5 women
    // leaves 1.
    st.LiczbaNieznanejPlci = n - st.LiczbaMezczyzn - st.LiczbaKobiet;
    LiczbaOsob = n;
    LiczbaOsobV = n;
    LiczbaOsobZ = st.LiczbaZeZdjeciem;
}
