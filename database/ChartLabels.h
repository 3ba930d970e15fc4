#pragma once
#include <QString>

// What the person and union boxes of the relatives tree show. The chart's
// settings window fills the program-wide instance from its check boxes and
// the program options; every label call takes a copy.
// (TDaneOsoby::GetChartLabel and TRodzina::GetChartLabel, ChartLabels.cpp.)
struct DaneOsobyDisplayStyle {
    bool PokazDaneOsobyUkryjDane = false;                 // only the first letter of the given name and the ID
    bool PokazDaneOsobyImieNazwwiskoLinia = false;        // title, names and suffix on one line
    bool PokazDaneOsobyImieFirst = false;                 // given names before the surname
    bool PokazDaneOsobyImieNazwwiskoTylkoRodowe = false;  // the maiden name stands for the surname
    bool PokazDaneOsobyTytul = false;
    bool PokazDaneOsobySuffix = false;
    bool PokazUrMiejsce = false;
    bool PokazUrTylkoRokZma = false;  // birth year only, deceased persons
    bool PokazUrTylkoRokZyj = false;  // birth year only, living persons
    bool PokazZgMiejsce = false;
    bool PokazPochowekMiejsce = false;
    bool PokazZgTylkoRok = false;
    bool PokazZwMiejsce = false;       // places of the ceremony and of the end of a union
    bool PokazZwTylkoRok = false;      // year-only dates in union boxes
    bool PokazZwZakonczenie = false;   // the end of a union
    bool PokazID = false;              // an ID line ends the person box
    bool PokazIDUser = false;          // ... showing the user identifier
    QString FormatPrefiksDataUr;       // before the birth data (FormatPrefiksDataUrGlobal)
    QString FormatPrefiksDataZg;       // before the death data (FormatPrefiksDataZgGlobal)
    QString FormatDaty;                // date pattern of the labels (FormatDatyGlobal)
    QString PrefiksMiejscePochowku;    // before the burial place
};

extern DaneOsobyDisplayStyle gDaneOsobyDisplayStyle;
