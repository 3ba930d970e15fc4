#pragma once
#include <QString>
#include <vector>

// A data-section filter profile: which parts of a person's and a union's
// data person descriptions take in, how dates appear and how restricted
// persons are treated. Profiles are stored by name in the registry under
// "\Software\Quorvane\Drzewo\Filtr\<name>", one value per field named
// after it with a leading underscore ("_Historia"); the program reads them
// and never writes one.
class FiltrDanych {
public:
    int Historia = 2;
    int Zdarzenia = 2;
    int Dokumentacja = 2;
    int Multimedia = 2;
    int Monografie = 2;
    int MonografieOsob = 1;
    int MonografieZwiazki = 1;
    int MonografieZdarzenia = 1;
    int OdwolaniaZrodla = 2;
    int ZdjeciaGrupowe = 2;
    int ZdjeciaGrupoweWithPerson = 1;
    int KartyGrobu = 1;
    int Komentarze = 0;
    int Zadania = 0;
    int OsobaNotatki = 0;
    int OsobaKartaGrobu = 0;
    int ZwiazkiNotatki = 0;
    int ZwiazkiOpis = 1;
    int ZwiazkiSwiadkowie = 1;
    int ZwiazkiDaneDodatkowe = 1;
    int ZwiazkiDaneWyliczeniowe = 1;
    int ZwiazkiMiejsca = 1;
    int Rodzice = 1;
    int NaglowekOsobyPokazTytul = 1;
    int NaglowekOsobyPokazPrzyrostek = 1;
    int Zwiazki = 1;
    int Rodzenstwo = 1;
    int RodzenstwoPrzyrodnie = 1;
    int Dzieci = 1;
    int DolaczZdjDomyslne = 1;
    int PokazWKolumnach = 0;
    int ZdjeciaBezNazwy = 0;
    int PokazMiejsceUr = 1;
    int PokazMiejsceZg = 1;
    int PokazMiejscePoch = 1;
    int RodzajOpisu = 9;               // index into the person-description list (0..11)
    std::vector<int> KodAtrybutow;     // attribute codes, in stored order, repeats kept
    int KodAtrybutowAll = 0;
    int DataUrZyjacych = 1;            // birth date of the living: 1 full, 2 year
    int DataUrZmarlych = 1;            // birth date of the deceased
    int DataZgonu = 1;                 // death date
    int DatyZwiazkow = 1;
    QString ListaRodzin;
    QString Folder;
    QString PlikStartowy;
    bool UsunDaneZastrzezone = false;  // leave out data marked as restricted
    bool DlaZastrzezonychPokazImieiNazwisko = false;  // restricted persons still named
    int Profil = 1;

    // The registry key of a profile.
    static QString ProfileKey(const QString& name);

    // Reads the profile. False when it is not stored or incomplete (a
    // required value missing, a value of another type, an attribute code
    // that is not a number); the values read before that stay. Never shows
    // anything.
    bool Load(const QString& name);
    // The built-in profile of a description kind; only kind 0 ("everything")
    // exists. KodAtrybutowAll and Profil keep their values.
    void ApplyPreset(int kind);
};
