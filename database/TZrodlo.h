#pragma once
#include <QString>
#include <vector>

#include "database/FieldNames.h"

// One genealogical source (a parish register, a publication, an archive
// unit) with the citations that refer to it and its photos.
class TZrodlo {
public:
    bool Zaznaczony = true;
    int ID = -1;
    QString Nazwa;
    QString Tytul;
    QString Autor;
    QString Publikacja;
    QString Numer;  // call mark
    QString Typ;
    QString Tekst;
    QString Uwagi;
    QString ZespolKod;  // code of the archive's record group
    QString ZespolNazwa;
    QString Miejsce;  // where the source is kept
    QString MiejsceAdres;
    int IdDomyslne = -1;  // default photo
    std::vector<int> Zdjecia;
    std::vector<int> Odwolania;

    // Stores an attribute's text by field ID of the source dictionary;
    // unknown IDs change nothing.
    void SetField(int fieldId, const QString& text);
};

// Clears the list and adds the 13 attribute names of a "Zrodlo" element
// with their field IDs.
void FillZrodloFieldNames(FieldNameList& list);
