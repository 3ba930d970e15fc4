#pragma once
#include <QString>
#include <array>
#include <vector>

#include "core/VKData.h"
#include "database/FieldNames.h"
#include "database/VKComment.h"

struct VK_OpisOsoby;
struct DaneOsobyDisplayStyle;

// One person of the family database. Filled by the loader attribute by
// attribute (FillOsobaFieldNames / SetField) or by the GEDCOM import field by
// field; other records name a person by its ID, never by pointer.
class TDaneOsoby {
public:
    TDaneOsoby();

    QString Nazwisko;                     // "Nazwisko"; set through SetSurname
    QString Ulica;                        // "Ulica"
    QString UlicaNumer;                   // "UlicaNumer"
    int GedcomNazwiskoPoSlubie = 0;       // 1: made from a GEDCOM individual with a married name
    int IdRodzinyRodzicow = -1;           // union in which the person is a child (set by the chart)
    bool Zaznaczona = true;               // marked for counting
    QString Publikacja;                   // "+" when restricted from publication
    int ID = -1;
    int IdMatkaCh = -1;                   // godmother's person ID
    int IdOjciecCh = -1;                  // godfather's person ID
    int SelectColor = 0;
    QString MatkaCh;                      // godmother's name as written
    QString OjciecCh;                     // godfather's name as written
    __VKData DataChrztu;                  // baptism
    QString MiejsceChrztu;
    QString Rel;
    QString RelC;
    QString Nar;
    QString Tytul;
    QString Sufiks;                       // name suffix (Jr., II, ...)
    int DaneKompletne = 0;
    int BezCh = 0;
    int BezWsp = 0;
    int Rocznice = 0;
    double DataWstawienia = 0;            // insert time (date-time number)
    double DataAktualizacji = 0;          // update time
    QString Identyfikator;                // the user's own identifier
    QString Grupa;
    QString Rodowe;                       // maiden name
    QString ImiePierwsze;
    QString ImieDrugie;
    QString MiejsceUr;
    QString PrzyczynaZgonu;               // cause of death, codes turned into words
    QString MiejsceZg;
    QString MiejscePochowku;              // burial place
    QString MiejscePog;                   // funeral place
    int FormaPoch = 0;
    QString OpisZgonu;
    QString Poczta;
    std::array<QString, 7> O;             // custom fields "O1".."O7" (index 0 = O1)
    std::array<QString, 7> OP;            // their companions "O1P".."O7P"
    std::array<QString, 4> AtrName;       // "AtrName1".."AtrName4"
    std::array<QString, 4> AtrValue;      // "AtrValue1".."AtrValue4"
    std::array<QString, 7> OTekst;        // "O1Tekst".."O7Tekst"
    QString Notatki;
    VKCommentList Komentarze;
    QString OpisWidok;
    __VKData DataUr;
    __VKData DataZg;
    __VKData DataPog;                     // funeral
    __VKData DataPoc;                     // burial
    int Plec = 0;                         // 0 female, 1 male, 2 undetermined (any read integer kept)
    bool Zmarla = false;                  // deceased
    QString Miejscowosc;
    QString Kod;
    QString Panstwo;
    QString Woj;
    QString Telefon;
    QString Telefon2;
    QString Email;
    QString EMail2;
    QString WWW;
    QString GedcomRef;                    // GEDCOM cross-reference without "@"
    QString ZawodWyuczony;
    QString ZawodWykonywany;
    QString Wyksztalcenie;
    QString Nick;
    QString ObecnyStatus;
    QString DataImienin;                  // name day, kept as text
    QString GrupaKrwi;
    QString Zainteresowania;
    std::array<QString, 4> Pole;          // user fields "Pole1".."Pole4"
    std::vector<int> Zdjecia;             // photo IDs, file order
    std::vector<int> Zdarzenia;           // event IDs
    std::vector<int> Odwolania;           // citation IDs
    std::vector<int> Rodziny;             // own unions (as a spouse); add through AddRodzinaId
    int IdZdjecieDomyslne = -1;           // default photo
    int IdPowiazania = -1;                // grave card that names the person

    // --- Questions (display options of database/DisplayOptions.h apply)
    bool IsMale() const { return Plec == 1; }
    bool IsFemale() const { return Plec == 0; }
    bool IsDeceased() const { return Zmarla; }
    bool IsPrivate() const { return !Publikacja.isEmpty(); }
    bool IsPublic() const { return !IsPrivate(); }
    // 1 living, 2 deceased, 3 maiden name set and different from the surname
    // (compared with only a-z upper-cased); any other kind matches everyone.
    bool MatchesKind(int kind) const;
    // "ID: 42" / "42" ("-" for an ID of 0 or below); with
    // gShowUserIDZamiastSystemID the user identifier, "Id: " before it only
    // when it is not empty.
    QString GetIdText(bool withPrefix) const;
    QString GetMaidenNameCased() const;
    // First and second given name joined by a blank.
    QString GetGivenNames() const;
    // The baptism date when gPokazDateChrztu is on and no birth date is known.
    __VKData GetBirthOrBaptismDate() const;
    // Number of the custom fields O1..O7 that are not empty.
    int CountCustomFields() const;

    // --- Changes
    void SetSurname(const QString& text) { Nazwisko = text; }
    // Part 1 the street, part 2 the street number; returns the text set, or
    // "" for any other part (which changes nothing).
    QString SetStreetPart(int part, const QString& text);
    // Appends to the own unions and marks the current database modified.
    void AddRodzinaId(int familyId);
    // One more than the largest integer user identifier of the current
    // database's persons ("1" when there is none).
    void AssignNextUserId();
    // Stores one attribute's text by field ID (FillOsobaFieldNames); an
    // unknown ID changes nothing. Unreadable numbers give the field default.
    void SetField(int fieldId, const QString& text);
    // The cause of death with its numeric codes 0..11 turned into words;
    // "" for a living person or code -1.
    QString CauseOfDeathText() const;

    // --- Texts (database/PersonTexts.cpp)
    // The one-line description under a description setting; with
    // suppressYearSuffix dates carry no " r." (the program-wide switch is
    // restored afterwards).
    QString GetDescription(const VK_OpisOsoby& setting, bool suppressYearSuffix) const;
    // The birth part: BirthSymbol (when `symbol` is not empty), the date by
    // the mode for the living or the deceased (1 full, 2 year), then
    // placePrefix and the birth place; "" when nothing was added or when
    // checkPrivate and the person is private.
    QString GetBirthText(int modeLiving, int modeDeceased, bool withPlace, bool checkPrivate, const QString& symbol,
                         const QString& placePrefix) const;
    // The death part of a deceased person: DeathSymbol, the date by mode,
    // placePrefix and the death place, " /burial place/"; the symbol alone
    // when nothing is known; "" for the living (and for private persons
    // with checkPrivate).
    QString GetDeathText(int mode, bool withDeathPlace, bool withBurialPlace, bool checkPrivate,
                         const QString& symbol, const QString& placePrefix) const;

    // The text of the person's box in the relatives tree
    // (database/ChartLabels.cpp).
    QString GetChartLabel(const DaneOsobyDisplayStyle& style, bool htmlBreaks, bool sample) const;
};

// The text upper-cased when `apply` and gDuzeLitery are both on.
QString ApplySurnameCase(const QString& text, bool apply);

// The 94 attribute names of an "Osoba" element with their field IDs, in
// the file's documented order; clearFirst empties the list first.
void FillOsobaFieldNames(FieldNameList& list, bool clearFirst);
