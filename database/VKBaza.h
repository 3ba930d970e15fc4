#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "database/UstawieniaSortowania.h"
#include "database/VKComment.h"
#include "database/VKTodoItem.h"

class TDaneOsoby;
class TRodzina;
class TZdjecie;
class TZdarzenie;
class TZrodlo;
class TZrodloOdwolanie;
class TMiejsce;
class TKartaGrobu;
class ZG_Zdjecie;
class TWidokBase;

// An entry of the monograph register: a rich-text file exists for the record.
struct TMonografia {
    int ID = -1;        // the described record
    int Rodzaj = 0;     // 1 person, 2 family, 3 stored view, 4 history event, 5 place
    int Prywatna = 0;   // used as a truth value
    QString Hash;       // "HASH"
};

// The whole family database in memory: one owning list per record kind,
// lookups by ID, the header texts and the ID counter. Records refer to each
// other by ID (-1 none); every lookup answers null when nothing matches and
// callers check for it.
class VKBaza {
public:
    VKBaza();
    ~VKBaza();
    VKBaza(const VKBaza&) = delete;
    VKBaza& operator=(const VKBaza&) = delete;

    // --- Records (owned; filled through the Add operations)
    std::vector<std::unique_ptr<TDaneOsoby>> Osoby;
    std::vector<std::unique_ptr<TRodzina>> Rodziny;
    std::vector<std::unique_ptr<TZdjecie>> Zdjecia;
    std::vector<std::unique_ptr<TZdarzenie>> Zdarzenia;
    std::vector<std::unique_ptr<ZG_Zdjecie>> ZdjeciaGrupowe;
    std::vector<std::unique_ptr<TZrodlo>> Zrodla;
    std::vector<std::unique_ptr<TZrodloOdwolanie>> Odwolania;
    std::vector<std::unique_ptr<TKartaGrobu>> KartyGrobow;
    std::vector<std::unique_ptr<TMiejsce>> Miejsca;
    std::vector<std::unique_ptr<TWidokBase>> Widoki;  // the loader appends directly
    // First record added with each ID (later duplicates are listed, not mapped).
    std::map<int, TDaneOsoby*> MapaOsob;
    std::map<int, TRodzina*> MapaRodzin;

    // --- Header and registers
    int NastepneId = 10000;       // the last ID handed out (NextId increments first)
    QString NazwaPliku;           // the database file the loader read last
    QString Nazwa, Autor, Kontakt, Uwagi, Data, NazwaBackup, GUID;
    bool ToDoListOldVersionLoaded = false;
    QStringList ListaRodzin;      // sorted, without repeats (AddListaRodzin)
    std::vector<int> Historia;    // events that form the history
    std::vector<int> MonografiePrywatne;
    std::vector<TMonografia> Monografie;
    bool MaMonografie = false;
    VKCommentList Komentarze;
    VKTodoItemList ListaToDo;
    bool ZGedcom = false;         // the data came from a GEDCOM file
    bool MaPolaDodatkowe = false; // a person uses one of the custom fields O1..O7

    // --- Change marks
    bool Zmodyfikowana = false;    // modified
    bool ZmienioneDane = false;    // data changed
    bool ZmienioneListy = false;   // record lists changed
    bool ZmienioneZdjecia = false; // photos changed
    void SetModified();            // modified and data changed
    void SetListsChanged();        // lists changed and data changed

    // --- List sort settings, written to the registry at exit
    UstawieniaSortowania SortOsoby, SortZdjecia, SortZG, SortWidoki, SortZrodla, SortKG, SortMiejsca, SortZwiazki;
    // Writes the eight settings under "\Software\Quorvane\Drzewo\Sort...";
    // stops quietly at the first value that cannot be written.
    void SaveSortSettings() const;

    // --- Counting and access by position (0-based, list order). An index
    // outside the list gives null. GetOsobaItem also tells the user about
    // a negative or too large index (not on an empty list).
    int GetOsobaCount() const { return static_cast<int>(Osoby.size()); }
    TDaneOsoby* GetOsobaItem(int index) const;
    int GetRodzinaCount() const { return static_cast<int>(Rodziny.size()); }
    TRodzina* GetRodzinaItem(int index) const;
    int GetZdjecieCount() const { return static_cast<int>(Zdjecia.size()); }
    TZdjecie* GetZdjecieItem(int index) const;
    int GetWidokCount() const { return static_cast<int>(Widoki.size()); }
    TWidokBase* GetWidokItem(int index) const;
    int GetZdjecieGrupoweCount() const { return static_cast<int>(ZdjeciaGrupowe.size()); }
    ZG_Zdjecie* GetZdjecieGrupoweItem(int index) const;
    int GetZrodloCount() const { return static_cast<int>(Zrodla.size()); }
    TZrodlo* GetZrodloItem(int index) const;
    int GetKartaGrobuCount() const { return static_cast<int>(KartyGrobow.size()); }
    TKartaGrobu* GetKartaGrobuItem(int index) const;
    int GetMiejsceCount() const { return static_cast<int>(Miejsca.size()); }
    TMiejsce* GetMiejsceItem(int index) const;
    int GetZdarzenieCount() const { return static_cast<int>(Zdarzenia.size()); }
    TZdarzenie* GetZdarzenieItem(int index) const;
    int GetOdwolanieCount() const { return static_cast<int>(Odwolania.size()); }
    TZrodloOdwolanie* GetOdwolanieItem(int index) const;

    // --- Adding: the database owns the record from then on; the record is
    // returned for convenience (null when null was given).
    TDaneOsoby* AddOsoba(std::unique_ptr<TDaneOsoby> person);
    TRodzina* AddRodzina(std::unique_ptr<TRodzina> family);
    TZdarzenie* AddZdarzenie(std::unique_ptr<TZdarzenie> event);
    TZdjecie* AddZdjecie(std::unique_ptr<TZdjecie> photo);
    TZrodlo* AddZrodlo(std::unique_ptr<TZrodlo> source);
    TZrodloOdwolanie* AddOdwolanie(std::unique_ptr<TZrodloOdwolanie> citation);
    TKartaGrobu* AddKartaGrobu(std::unique_ptr<TKartaGrobu> card);
    ZG_Zdjecie* AddZdjecieGrupowe(std::unique_ptr<ZG_Zdjecie> groupPhoto);
    TMiejsce* AddMiejsce(std::unique_ptr<TMiejsce> place);
    TWidokBase* AddWidok(std::unique_ptr<TWidokBase> view);
    // Adds the name to ListaRodzin unless it is there already (sorted).
    void AddListaRodzin(const QString& name);

    // --- Lookups (null when nothing matches)
    TDaneOsoby* FindPersonById(int id) const;
    TRodzina* FindFamilyById(int id) const;
    TZdjecie* FindPhotoById(int id) const;
    TZrodlo* FindSourceById(int id) const;
    TZdarzenie* FindEventById(int id) const;
    TZrodloOdwolanie* FindCitationById(int id) const;
    // His parents' union: of the unions that list the person as a child
    // (adopted entries only with includeAdopted), the one
    // database/ParentsFamilyChoice.h keeps.
    TRodzina* FindParentFamily(int personId, bool includeAdopted = false) const;
    // The person's unions: the IDs of his own families, in his list's order,
    // less those of families he is a child of (born or adopted) without
    // being their husband or wife. Some Kinmara files list those among a
    // child's own; taken as his unions they would make his brothers and
    // sisters his children and his parents his spouses. The list itself
    // stays as read, and is saved so.
    std::vector<int> UnionsOf(const TDaneOsoby& person) const;
    // Exact, case-sensitive name.
    TMiejsce* FindPlaceByName(const QString& name) const;
    TKartaGrobu* FindKartaGrobuByPerson(int personId) const;
    // Increments NastepneId and returns it; used for every new record.
    int NextId();

    // --- Removing: each takes the record with what hangs on it out of the
    // database and deletes it; null (or a record not in the database) does
    // nothing.
    void RemoveZdjecie(TZdjecie* photo);
    void RemoveZdarzenie(TZdarzenie* event);
    void RemoveRodzina(TRodzina* family);
    void RemoveOsoba(TDaneOsoby* person);
    void RemoveWidok(TWidokBase* view);
    void RemoveZdjecieGrupowe(ZG_Zdjecie* groupPhoto);
    void RemoveKartaGrobu(TKartaGrobu* card);
    void RemoveZrodlo(TZrodlo* source);
    void RemoveMiejsce(TMiejsce* place);
    void RemoveOdwolanie(TZrodloOdwolanie* citation);
    // Takes the citation's ID out of the citation list of the source.
    void DetachOdwolanieFromZrodlo(int citationId, int sourceId);
    // Empties every list, map and register; keeps NastepneId, the header
    // texts, NazwaPliku, ZGedcom, MaMonografie and the sort settings.
    void Clear();

    // --- Monograph register
    // prywatna -1: private when the ID is in MonografiePrywatne.
    void AddMonografia(int id, int rodzaj, int prywatna);
    bool IsPrivateMonograph(int id) const;

    // A stored path "[#]\..." as a file in "multimedia/" beside the database
    // file; any other path unchanged.
    QString ResolveMultimediaPath(const QString& storedPath) const;

    // --- GEDCOM import decisions (database/VKBazaMediaImport.cpp,
    // database/VKBazaWifeSurname.cpp)
    // The path a new photo record stores for an existing media file. Copy
    // mode -1 and an empty folder take the program's settings
    // (database/MediaImportSettings.h); mode 1 keeps the file where it is
    // and returns the path unchanged, mode 2 asks before copying, any other
    // mode copies. The copy goes into the folder under the file's name (or
    // newName) with that name lower-cased; a different file of that name
    // makes " (2)" .. " (30)" go before the extension, an identical one (by
    // SHA-256) is used as it is. "" when the copy fails or every name is
    // taken. With showMessages off no box is shown: mode 2 then keeps the
    // file where it is.
    QString ImportMediaFile(const QString& sourcePath, int copyMode = -1, const QString& folder = QString(),
                            const QString& newName = QString(), bool showMessages = true);
    // The wife of the union (both spouses must be persons of this database)
    // takes the gendered form of her husband's surname ("Lipski" gives
    // "Lipska") and a new update time, unless that form is empty or already
    // her surname. With ask the user confirms the change first.
    void ApplyHusbandSurnameToWife(const TRodzina& family, bool ask = false);

private:
    void removeOsoba(TDaneOsoby* person, bool releaseGodchildren);
    void removePhotos(const std::vector<int>& photoIds);
    void removeEvents(const std::vector<int>& eventIds);
    void removeCitations(const std::vector<int>& citationIds);
};
