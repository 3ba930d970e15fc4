#pragma once
#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "core/AncestorNumber.h"
#include "core/DateTime.h"
#include "core/DatedRecords.h"
#include "core/DeceasedRule.h"
#include "core/VKData.h"
#include "sources/SharedIdList.h"

// One extra attribute of a person (e-mail, occupation, notes ...): the
// attribute's name as the Kinmara file stores it and its never-empty value.
struct VK_PersonAtrValue {
    QString Nazwa;
    QString Wartosc;
};

// The data of a person, as the readers fill it: what a book entry copies.
struct PersonData {
    int ID = -1;
    QString GedcomId;  // GEDCOM cross-reference with its at-signs ("@I1@")
    QString Imie;      // given names
    QString Nazwisko;
    QString Rodowe;  // maiden name, may equal the surname
    QString Sufiks;  // name suffix after the surname ("Jr.", "III"); GEDCOM files only
    __VKData DataUr;
    QString MiejsceUr;
    int Zmarla = 0;  // non-zero: deceased
    __VKData DataZg;
    QString MiejsceZg;
    QString MiejscePochowku;
    QString Identyfikator;  // the user's own identifier
    int Plec = 0;           // 0 woman, 1 man, 2 undetermined
    int IdZdjecieDomyslne = -1;
    std::vector<VK_PersonAtrValue> Atrybuty;
    SharedIdList IdRodzin;           // families in which the person is a partner
    std::vector<int> IdMultimediow;  // media linked to the person (GEDCOM)
    // The person's own dated records (birth, baptism, death, burial,
    // cremation, events), as the readers find them; his unions keep theirs
    // (VK_Baza::DatedRecordsOf joins them).
    DatedRecords Daty;
    // The line day: the day by which the person is estimated to be born
    // (core/LineDates.h), invalid when nothing tells: the model's load
    // fills it (VK_Baza::FillLineDays).
    QDate DzienLinii;
};

// The working fields of the publications' person sets (the loaders leave
// them at these values; the person-set builder fills them).
struct PersonSetFields {
    int Dodana = 0;                           // 1: a parent the person-set builder made up itself
    int Pokolenie = -1;                       // generation: probant 1, parents 2
    qint64 Numer = -1;                        // ancestor number: probant 1, father 2n, mother 2n + 1
    int PowtorzonyPrzodek = 0;                // 1: entry standing for a repeated ancestor
    qint64 NumerPierwszegoWystapienia = -1;   // its first entry's number
    int IdRodzinyPotomka = -1;                // family of this ancestor with the person below on the line
    int IndeksNaLiscie = -1;                  // position in the book person list
    int Matka = -1;                           // descendants: wife of the parents' union (person ID)
    int Ojciec = -1;                          // descendants: husband of the parents' union (person ID)
    int IdRodzinyRodzicow = -1;               // descendants: the parents' union
    int NumerZwiazkuRodzica = 1;              // 1-based place of that union among all the parent's unions
    int NrDziecka = 1;                        // 1-based running number under the parent
    int LiczbaDzieci = 0;                     // children listed under the entry
    std::vector<int> RodzinyWsk;              // unions listed with the entry (IDs)
    bool KopiaMalzonka = false;               // a spouse entry
    int IdRodzinyMalzonka = -1;               // in a spouse entry: the union with the descendant
    QString Etykieta;                         // descendant label ("2.1", "2.1.a")
    QString EtykietaRodzica;                  // label of the entry this one is listed under
    // The exact ancestor numbers: Numer and NumerPierwszegoWystapienia hold
    // them only while they fit in 64 bits (-1 beyond generation 63).
    AncestorNumber NumerDokladny;
    AncestorNumber NumerPierwszegoWystapieniaDokladny;

    // --- Written by the book before it is drawn: the name line and the text
    // lines of the person's schema box or descendants entry.
    QString SchemaName;
    QString SchemaText;
};

// A person of the read-only genealogy model: its data and the working
// fields of the person sets. Copied whole wherever a list of persons is
// made; a book entry takes only the data and fills its own working fields.
// Persons and families refer to each other by ID, -1 for none.
class VK_Osoba : public PersonData, public PersonSetFields {
public:
    VK_Osoba() = default;
    // A book entry of the person: its data, fresh working fields.
    explicit VK_Osoba(const PersonData& data) : PersonData(data) {}

    // Name layouts of FormatName (see there).
    enum NameMode {
        NameThreeLines = -200,
        NameGivenSurname = 1,
        NameSurnameGiven = 2,
        NameSurnameGivenMaiden = 3,
        NameGivenSurnameMaiden = 4,
        NameBirthSurname = 5,
        NameNumberedBirth = 100,
        NameGivenBirth = 101,
        NameGivenBirthOrQuestion = 110,
        NameForBooks = 120,
        NameNone = 200,
        NameGivenBirth500 = 500,
    };

    // True for sex code 0, which is also what a person without a stored sex has.
    bool IsFemale() const { return Plec == 0; }
    bool IsDeceased() const { return Zmarla != 0; }
    // Deceased as the publications count a person (core/DeceasedRule.h):
    // marked deceased, or born more than 110 years before `today`: on his
    // birth date, else by his line day.
    bool CountsAsDeceased(const QDate& today = Today()) const {
        return ::CountsAsDeceased(IsDeceased(), DataUr, DzienLinii, today);
    }
    // Appends unless the value is empty or, for "Dataimienin", a lone "-".
    // The value is taken over (readers hand in strings they share).
    void AddAttribute(const QString& name, QString value);
    void AddFamilyId(int id) { IdRodzin.push_back(id); }
    void AddMediaId(int id) { IdMultimediow.push_back(id); }
    int GetUnionCount() const { return int(IdRodzin.size()); }
    int GetUnionId(int i) const { return IdRodzin.at(size_t(i)); }
    // The value of an extra attribute, "" when the person has none.
    QString AttributeValue(const QString& name) const;

    // The person's name in one of the layouts of NameMode; `separateLines`
    // puts the maiden-name part on its own line (modes 3, 4 and 120).
    // Every layout of given names and a surname ends them with the suffix
    // ("Joseph Patrick Kennedy Jr.", "Kennedy Joseph Patrick Jr."), before
    // the maiden name. Any other mode gives "".
    QString FormatName(int mode, bool separateLines = false) const;
    // "z d. Kowalska" in Polish (MaidenPrefix + Rodowe), "(Kowalska)" in
    // any other interface language.
    QString MaidenNameText() const;
    // True when a maiden name is stored and differs from the surname,
    // ignoring blanks around them and the case of the letters a to z.
    bool MaidenDiffers() const;

    // The words before a maiden name in Polish, and the interface language:
    // the main window sets both whenever it refreshes its texts.
    static inline QString MaidenPrefix = QStringLiteral("z d. ");
    static inline QString LanguageCode = QStringLiteral("PL");

    // Sets the exact number and its 64-bit field. The number is taken by
    // value and moved in: a copy of a temporary through a reference makes
    // GCC's optimiser see the small array's unused words as read.
    void SetAncestorNumber(AncestorNumber number) {
        Numer = number.ToInt64();
        NumerDokladny = std::move(number);
    }
    void SetFirstOccurrence(AncestorNumber number) {
        NumerPierwszegoWystapienia = number.ToInt64();
        NumerPierwszegoWystapieniaDokladny = std::move(number);
    }
    // The exact number; from Numer for a record that only has the 64-bit one.
    AncestorNumber ExactNumber() const { return NumerDokladny ? NumerDokladny : AncestorNumber::FromInt64(Numer); }
    // Puts every working field back to its default (a new build starts clean).
    void ClearWorkingFields() { static_cast<PersonSetFields&>(*this) = PersonSetFields(); }
};
