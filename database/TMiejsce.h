#pragma once
#include <QString>
#include <vector>

#include "database/FieldNames.h"

// One place of the family database: a named locality with its address
// parts, parish, coordinates (kept as text, as written), description and
// photos.
class TMiejsce {
public:
    std::vector<int> Zdjecia;
    bool Zaznaczony = true;
    int ID = 1;  // the loader always replaces it
    QString Nazwa;
    QString Kategoria;  // kind of place
    QString Opis;
    QString Ulica;
    QString Numer;
    QString Miejscowosc;
    QString KodPocztowy;
    QString Poczta;
    QString Parafia;
    QString Wojewodztwo;
    QString Panstwo;
    QString Szerokosc;  // latitude
    QString Dlugosc;    // longitude
    int IdZdjecieDom = -1;

    // Stores an attribute's text by field ID of the place dictionary;
    // unknown IDs change nothing.
    void SetField(int fieldId, const QString& text);
};

// The 14 attribute names of a "Miejsce" element with their field IDs.
void FillMiejsceFieldNames(FieldNameList& list, bool clearFirst);
