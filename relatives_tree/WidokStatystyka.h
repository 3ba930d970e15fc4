#pragma once
#include <QDate>

#include "core/VKData.h"

class TDaneOsoby;

// What a laid-out relatives tree shows: persons by sex, living persons,
// persons with a photo, families, the earliest birth year and the oldest
// and youngest person. The run fills the title-panel placeholders and the
// summary of the generation window from it.
struct WidokStatystyka {
    int LiczbaKobiet = 0;
    int LiczbaMezczyzn = 0;
    int LiczbaRodzin = 0;
    int LiczbaNieznanejPlci = 0;
    int LiczbaZyjacych = 0;
    int LiczbaZeZdjeciem = 0;
    int NajwczesniejszyRokUrodzenia = 99999;  // 99999: no birth year known
    int IdNajstarszejOsoby = -1;
    int IdNajmlodszejOsoby = -1;
    __VKData DataUrodzeniaNajstarszej;
    __VKData DataUrodzeniaNajmlodszej;

    void Reset();
    bool HasEarliestYear() const { return NajwczesniejszyRokUrodzenia != 99999; }
};

// Whether the statistics count a person among the living: the contrary of
// the publications' rule of the deceased (core/DeceasedRule.h), with the
// person's line day (database/PersonLineDays.h).
bool CountsAsLiving(const TDaneOsoby& person, const QDate& lineDay, const QDate& today);
