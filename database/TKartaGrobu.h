#pragma once
#include <QString>
#include <vector>

#include "database/FieldNames.h"

// One grave card: the grave's cemetery, location, inscription and caretaker,
// the persons buried in it and its photos. Dates and coordinates stay text
// exactly as written in the file.
class TKartaGrobu {
public:
    bool Zaznaczony = true;
    int ID = -1;
    QString Nazwa;
    QString Chara1;
    QString Chara2;
    QString Chara3;
    QString Rodzina;
    QString CmNazwa;
    QString CmAdres;
    QString CmKwatera;  // location (plot) in the cemetery
    QString CmKartaNr;
    QString CmTyp1;
    QString CmTyp2;
    QString CmTyp3;
    QString Inskrypcja;
    QString Opiekun;
    QString DataOplacenia;
    QString Uwagi;
    QString Fi;  // latitude
    QString La;  // longitude
    std::vector<int> Osoby;  // persons buried in the grave ("Dotyczy"), repeats kept
    std::vector<int> Zdjecia;
    int IdDomyslne = -1;  // default photo

    // Stores an attribute's text by field ID of the grave card dictionary;
    // unknown IDs change nothing.
    void SetField(int fieldId, const QString& text);
    bool HasPerson(int personId) const;
    // Erases the first occurrence of the person; nothing when absent.
    void RemovePerson(int personId);
};

// Clears the list and adds the 19 attribute names of a "KartaG" element
// with their field IDs.
void FillKartaGrobuFieldNames(FieldNameList& list);
