#pragma once
#include <QString>
#include <vector>

#include "core/VKData.h"
#include "database/FieldNames.h"

// One event of the family database: something that happened to a person
// (Dotyczy 1), to a union (2), or to the family as a whole (-1, the general
// history).
class TZdarzenie {
public:
    // The loader's mark for "no default photo given yet"; it picks one after
    // the whole file is read.
    static constexpr int kZdjDomNotGiven = -100;

    int ID = -1;
    int ZdjDom = -1;
    QString Nazwa;
    QString Miejsce;
    QString Grupa;
    QString Rodzina;
    __VKData Data;
    QString Opis;
    int Prywatne = 0;
    int Dotyczy = -1;
    int IDDotyczy = -1;
    std::vector<int> Zdjecia;

    // Stores an attribute's text by field ID of the event dictionary;
    // "Kategoria" (4), "Wynik" (6) and unknown IDs change nothing.
    void SetField(int fieldId, const QString& text);
};

// The 12 attribute names of a "Zdarzenie" element with their field IDs.
void FillZdarzenieFieldNames(FieldNameList& list, bool clearFirst);
