#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "sources/ChildPedigree.h"

// The records of the GEDCOM reader: plain structures that mirror the file,
// still as GEDCOM text (cross-references with their at signs, places and
// notes as written, dates already turned into the program's date text by
// GedcomReader::ConvertDate). They are filled by GedcomReader::Parse and read
// by the conversions into the genealogy model and into the family database;
// those write their own IDs back into the ID fields.

// The address of an individual (its level-1 ADDR block).
struct _Adres {
    QString Ulica;        // ADR1, else a nested ADDR, else the ADDR line's own value
    QString Miasto;       // CITY, else PLAC below the ADDR line
    QString Wojewodztwo;  // STAE
    QString KodPocztowy;  // POST
    QString Kraj;         // CTRY

    void Clear() { *this = _Adres(); }
};

// One source citation (a SOUR line) of an individual or a family.
struct _ODWOLANIE {
    QString Zrodlo;     // the SOUR value: a source record's xref, or inline text
    int Jakosc = 0;     // QUAY when it is a whole number
    QString Strona;     // PAGE
    QString Zdarzenie;  // the label of the event the citation stands under, or its EVEN value
    QString Data;       // DATE of the citation's DATA, converted
    QString Tekst;      // TEXT lines and the SOUR line's own continuation, joined by CR LF
};

// One OBJE link of an individual or a family. A link that names a level-0
// OBJE record (GEDCOM 5.5.1) is filled from that record.
struct _Multimedia {
    QString Format;   // FORM
    QString Plik;     // FILE, as GedcomReader::ResolveMediaFile found it
    QString Tytul;    // TITL
    QString Notatka;  // the link's NOTE
};

// One further event (a tag of the reader's extra event table) of an
// individual or a family.
struct _event {
    QString Tag;       // "CENS", "EMIG", ...
    QString Typ;       // TYPE
    QString Etykieta;  // the table's Polish label; for EVEN with a TYPE, the type
    QString Data;      // DATE, converted like every other date
    QString Miejsce;   // PLAC
    QString Notatka;   // NOTE below the event
};

// Given names as the conversions keep them: the first and the rest one
// blank apart, no blanks at the ends.
QString GedcomGivenNames(const QString& text);

// The fields of an individual (a level-0 INDI record); _Osoba adds its ID.
struct _OsobaDane {
    QString Nazwa;           // NAME value of the first name without a type (or of a birth type), else of the first other one
    QString NazwiskoRodowe;  // maiden name: NAME/SURN of TYPE MAIDEN, else the surname
    QString Xref;            // "@I1@", as written
    QString Imiona;          // GIVN (+ MIDDLE), or the given part of NAME
    QString Nazwisko;        // SURN after its SPFX, or the surname part of NAME
    QString Prefiks;         // NPFX
    QString Sufiks;          // NSFX, or the text after the surname in NAME ("Jr", "III")
    QString Narodowosc;      // NATI
    QString Religia;         // RELI
    QString Przydomek;       // NICK
    QString NazwiskoPoMezu;  // _MARNM or _MAR
    QString Plec;            // SEX value as written
    QString DataUr;
    QString MiejsceUr;
    QString NotatkaUr;
    QString DataChrztu;      // BAPM, BAPTISM or CHR
    QString MiejsceChrztu;
    QString Chrzestni;       // _GODP, else GODFATHER; GODMOTHER
    QString NotatkaChrztu;
    QString DataZg;
    QString MiejsceZg;
    QString PrzyczynaZgonu;  // CAUS
    QString NotatkaZg;
    QString Zawod;           // OCCU
    QString DataPochowku;
    QString MiejscePochowku;
    QString NotatkaPochowku;
    QString DataKremacji;    // CREM
    QString MiejsceKremacji;
    QString Zdjecia;         // PICTURES: comma-separated xrefs of Picture records
    QString ZdjecieGlowne;   // PRIMARY below PICTURES
    QString RodzinaAdopcyjna;  // FAMC below ADOPT
    // The families he is not simply a child of: (FAMC value, kind) for a
    // level-1 FAMC with a PEDI other than birth and for the FAMC below an
    // ADOP or ADOPT record. Most persons have none.
    std::vector<std::pair<QString, ChildPedigree>> Rodowody;
    QString Notatki;         // level-1 NOTE texts joined by CR LF
    _Adres Adres;
    int Slot = 0;            // free for a conversion's own bookkeeping; the reader leaves it 0
    std::vector<_ODWOLANIE> Odwolania;
    std::vector<_Multimedia> Multimedia;
    std::vector<_event> Zdarzenia;
    // The dated attributes and events that the reader keeps nowhere else
    // (GedcomReader::IsDatedRecordTag: OCCU, RESI, EDUC, ...), read like
    // the further events; the label is the TYPE, else the tag.
    std::vector<_event> DatowaneZapisy;
    int PierwszaLinia = -1;  // index in the line list of the line after the head line
    int OstatniaLinia = -1;  // index of the record's last line
    // The flags together, after the numbers: a large file holds tens of
    // thousands of these records at once.
    bool MaNazwiskoPoMezu = false;  // of NazwiskoPoMezu
    bool Zmarla = false;            // the record has a DEAT line
};

// One individual.
struct _Osoba : _OsobaDane {
    _Osoba() = default;
    // A copy starts without a converted ID: the ID belongs to the record the
    // conversion made from the original. Moving keeps it.
    _Osoba(const _Osoba& other) : _OsobaDane(other) {}
    _Osoba& operator=(const _Osoba& other) {
        _OsobaDane::operator=(other);
        ID = -1;
        return *this;
    }
    _Osoba(_Osoba&&) noexcept = default;
    _Osoba& operator=(_Osoba&&) noexcept = default;

    // Every field back to its initial value.
    void Reset() { *this = _Osoba(); }
    // Completes given names, surname, suffix and maiden name from the NAME
    // value ("John /Smith/ Jr"); a value without slashes is given names alone
    // ("Frodo"), less a surname that SURN gave. The words after the closing
    // slash are the suffix that no NSFX gave, unless they are the given
    // names of a NAME written surname first ("/Kovács/ János"). With `agelongTree` the name
    // is read the way AgelongTree writes it ("Anna /Kowalska (Nowak)/"),
    // one without slashes again as given names alone. Calling it again
    // changes nothing. The overload without an argument takes the flag of
    // the program's GEDCOM reader.
    void SplitName(bool agelongTree);
    void SplitName();
    // The surname the person goes by: the married one when the file gives
    // it, else the surname.
    QString CurrentSurname() const { return NazwiskoPoMezu.isEmpty() ? Nazwisko : NazwiskoPoMezu; }
    // The name as the books print it, after SplitName: the given names
    // (GedcomGivenNames), the current surname and the suffix, without the
    // slashes of the NAME value ("Margaret Percy" for "Margaret /Percy/",
    // "John Smith Jr" for "John /Smith/ Jr").
    QString PrintedName() const;
    // How the family with the cross-reference `familyXref` is his
    // (Rodowody): Birth unless the file says otherwise.
    ChildPedigree PedigreeIn(const QString& familyXref) const;

    int ID = -1;  // set by the conversions: the ID of what they made from it
};

// One family (a level-0 FAM record).
struct _Fam {
    void Reset() { *this = _Fam(); }

    QString Xref;
    QString MazXref;   // HUSB (the last one)
    QString ZonaXref;  // WIFE (the last one)
    int Slub = 0;      // 1 when the family has a MARR line
    QString DataSlubu;
    QString MiejsceSlubu;
    QString NotatkaSlubu;
    int Zareczyny = 0;  // 1 when the family has an ENGA line
    QString DataZareczyn;
    QString MiejsceZareczyn;
    QString NotatkaZareczyn;
    int Koniec = 0;  // 1 annulment (ANUL), 2 divorce (DIV); the later line wins
    QString DataKonca;
    QString MiejsceKonca;
    QString NotatkaKonca;
    QString Notatki;  // level-1 NOTE texts joined by CR LF
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
    std::vector<QString> Dzieci;  // CHIL xrefs in file order
    std::vector<_ODWOLANIE> Odwolania;
    std::vector<_Multimedia> Multimedia;
    std::vector<_event> Zdarzenia;
};

// One source record (a level-0 SOUR record).
struct _SOURCE {
    void Reset() { *this = _SOURCE(); }

    int ID = -1;  // set by the family-database conversion
    QString Xref;
    QString Tytul;       // TITL with its continuations
    QString Publikacja;  // PUBL with its continuations
    QString Autor;       // AUTH with its continuations
    QString Skrot;       // ABBR
    QString Sygnatura;   // CALN below REPO
    QString Nosnik;      // MEDI below REPO
    QString Tekst;       // TEXT with its continuations
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
};

// One "Picture" record, which some exporters write for the pictures of
// individuals (PICTURES / PRIMARY lines refer to them).
struct _PICTURE {
    void Reset() { *this = _PICTURE(); }

    int ID = -1;  // for the conversions' use
    QString Xref;
    QString Sciezka;  // PATH
    QString Nazwa;    // NAME
    QString Opis;     // DESCRIPTION
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
};

// One note record (a level-0 NOTE record).
struct _NOTE {
    void Reset() { *this = _NOTE(); }

    QString Xref;
    QString Tekst;  // text of the head line and its level-1 CONC/CONT lines
    int PierwszaLinia = -1;
    int OstatniaLinia = -1;
};

// One row of the extra event table: a GEDCOM tag and its Polish label.
struct _gedcom_event {
    QString Tag;
    QString Etykieta;
};
using _gedcom_events = std::vector<_gedcom_event>;
