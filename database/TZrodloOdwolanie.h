#pragma once
#include <QString>

#include "core/VKData.h"

// One citation: a reference from a person (TypObiektu 1) or a union (2) to a
// source, with the page, the record number, the transcribed entry and up to
// two attached files. Citations have no attribute dictionary: the loader
// reads each attribute by name.
class TZrodloOdwolanie {
public:
    QString Plik;   // stored media paths; may begin with "[#]"
    QString Plik2;
    int ID = -1;
    int IdObiektu = -1;
    QString PlikHash1;
    QString PlikHash2;
    // Every creator sets it; 0 until then (neither a person nor a union).
    int TypObiektu = 0;
    int IdZrodla = -1;
    QString Strona;
    QString NumerAktu;
    int Wiarygodnosc = 0;
    int Prywatne = 10;
    QString Typ;
    __VKData WpisData;
    QString WpisTekst;
    QString WpisUwagi;

    // Stores the path as file 1 or file 2; any other number changes nothing.
    void SetPlik(int fileNumber, const QString& path);
};
