#pragma once
#include <QString>
#include <vector>

#include "core/VKData.h"
#include "database/FieldNames.h"
#include "database/VKComment.h"
#include "sources/ChildPedigree.h"

class TDaneOsoby;
struct DaneOsobyDisplayStyle;

// One child of a union, in the order of the source data.
struct TDziecko {
    int IdDziecka = -1;  // person ID of the child
    int Kolejnosc = 0;   // position in the union's child list from 1; 0 when not given
    int Adopcja = 0;     // 1 when the child is adopted
    int Watpliwe = 0;    // 1 when the relationship is doubtful
    // How the union is the child's, besides Adopcja (GEDCOM's PEDI and ADOP).
    ChildPedigree Rodowod = ChildPedigree::Birth;
};

// A dated event of a union: ceremony #1, ceremony #2, or the end of the union
// (then Rodzaj is the end value and Nazwa the union's description).
struct TCeremonial {
    int Rodzaj = 0;
    __VKData Data;
    QString Miejsce;
    QString Nazwa;

    // Stores the kind and empties date, place and name.
    void Reset(int kind);
    // A date or a place is recorded.
    bool HasData() const;
};

// One union of the family database: a couple with its children. Spouses,
// children and witnesses are person IDs (-1 for none); an ID that names no
// person is kept as read and simply skipped where the union is read.
class TRodzina {
public:
    TRodzina();

    std::vector<TDziecko> Dzieci;  // in file order; add through AddDziecko
    int ID = -1;
    // Working marks of the relatives tree's walk (how the union was reached
    // and from whom); the chart zeroes them before every run.
    int DrzewoTryb = 0;
    int DrzewoOdOsoby = 0;
    int SelectColor = 0;
    int IdMaz = -1;
    int IdZona = -1;
    VKCommentList Komentarze;
    QString UserID;
    QString Grupa;
    int IdZdjecieDom = -1;
    int DaneZa = 0;
    int TypZwiazku = 1;  // 1 is a marriage; other values are kept as read
    int Zareczyny = 0;   // 1 when an engagement is recorded
    __VKData ZareczynyData;
    QString ZareczynyMiejsce;
    TCeremonial Ceremonia1;  // by default the civil wedding
    TCeremonial Ceremonia2;  // by default the church wedding
    // The end of the union: Rodzaj 0 while the union lasts (1 annulment and
    // 2 divorce from GEDCOM; other values kept as read), Nazwa the
    // union's description ("Opis").
    TCeremonial Koniec;
    QString Notatki;
    int DaneKompletne = 0;
    int BezCh = 0;  // childless
    int SwMID = -1;
    int SwZID = -1;
    QString SwMTXT;
    QString SwZTXT;
    QString MName;
    QString ZName;
    QString Atr1N;
    QString Atr2N;
    QString Atr1V;
    QString Atr2V;
    double DataAktualizacji = 0;
    double DataWstawienia = 0;
    std::vector<int> Zdjecia;
    std::vector<int> Zdarzenia;
    std::vector<int> Odwolania;
    bool Zaznaczony = true;

    // Stores an attribute's text by field ID of the union dictionary;
    // unknown IDs change nothing. Unreadable numbers give the field's default.
    void SetField(int fieldId, const QString& text);

    // Appends the child and marks the global database as modified.
    void AddDziecko(const TDziecko& child);
    int GetChildCount() const { return static_cast<int>(Dzieci.size()); }
    // index in 0 .. GetChildCount() - 1.
    const TDziecko& GetChild(int index) const { return Dzieci[static_cast<size_t>(index)]; }
    // A child entry names the person; adopted entries count only when asked.
    bool HasChild(int personId, bool includeAdopted) const;
    // How the union is the child's: of all his entries, the kind that comes
    // last in the order of ChildPedigree (an adopted entry is Adopted);
    // Birth when none says otherwise.
    ChildPedigree PedigreeOf(int personId) const;
    // The union may be the person's own: he is its husband or wife, or not
    // its child (born or adopted). A family he is a child of is never his
    // union, though his own list names it (VKBaza::UnionsOf).
    bool MayBeUnionOf(int personId) const {
        return IdMaz == personId || IdZona == personId || !HasChild(personId, true);
    }

    // The spouses, looked up by ID in the global database each time they are
    // asked for: null for -1, for an ID that names no person, or when there
    // is no database. Nothing needs resolving after loading.
    TDaneOsoby* GetMaz() const;
    TDaneOsoby* GetZona() const;

    // Sets the user identifier to one more than the largest numeric user
    // identifier of all unions of the global database ("1" when none).
    void AssignNextUserId();

    // Without useOption: ceremony #1 for selector 1, else ceremony #2. With
    // useOption the display option AdvComboBoxOpisZwiazku chooses.
    const TCeremonial& GetCeremonial(int selector, bool useOption) const;

    // The one-line text of the union's box in the relatives tree
    // (database/ChartLabels.cpp).
    QString GetChartLabel(const DaneOsobyDisplayStyle& style) const;
};

// The 36 attribute names of a "Rodzina" element with their field IDs.
void FillRodzinaFieldNames(FieldNameList& list, bool clearFirst);
