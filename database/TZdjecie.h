#pragma once
#include <QString>

#include "core/VKData.h"
#include "database/FieldNames.h"

// One photo or other media file of the family database. Persons, unions,
// events, places, sources and grave cards name it by its ID.
class TZdjecie {
public:
    TZdjecie();

    QString Plik;  // stored path; may begin with "[#]" (the database's media folder)
    QString Nazwa;  // caption
    bool Zaznaczony = true;
    QString Hash;
    int ID = -1;
    __VKData Data;
    int Prywatne = 0;
    QString Opis;
    QString Kategoria;
    int Typ = 1;  // the loader turns 3 into 2; other values kept as read
    double DataWstawienia = 0;
    double DataAktualizacji = 0;

    // Stores an attribute's text by field ID of the photo dictionary;
    // "Domyslne" (11) and unknown IDs change nothing.
    void SetField(int fieldId, const QString& text);
    // These two also tell the current database that its photos changed.
    void SetPlik(const QString& path);
    void SetNazwa(const QString& name);
    // raw: the stored path; otherwise a "[#]" path resolved into the open
    // database's media folder (other paths unchanged).
    QString GetPlikPath(bool raw) const;
};

// The 9 attribute names of a "Zdjecie" element with their field IDs.
void FillZdjecieFieldNames(FieldNameList& list, bool clearFirst);
