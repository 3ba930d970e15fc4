#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "sources/IdPositions.h"
#include "sources/ParentsFamilyRule.h"
#include "sources/VKOsoba.h"
#include "sources/VKRodzina.h"

// A place-dictionary entry: the place name as persons use it and its locality.
struct VK_Miejsce {
    QString Miejscowosc;
    QString Nazwa;
};

// A media entry: a file path, a path below the database's multimedia folder
// ("[#]\..."), or an internet address.
struct VK_Miltimedia {
    int ID = -1;
    QString Plik;
};

// The read-only genealogy model: one opened Kinmara database file or GEDCOM
// file. Filled only inside Open, read by the person picker, the person-set
// builder, the charts and the books; nothing writes the source back.
class VK_Baza {
public:
    VK_Baza();

    // Source kinds of RodzajZrodla.
    enum { SourceNone = 0, SourceKinmara = 1, SourceGedcom = 2 };

    // Opens a source: a file whose extension is ".ged" (any case) through the
    // GEDCOM conversion, any other through the Kinmara reader. The same file
    // name as the last successful Open answers true at once and keeps the
    // model; a failed Open leaves the model empty and forgets the name, so
    // the next Open reads the file again. `photoFolder` (ending with "/")
    // receives pictures downloaded from the internet. Never throws; after a
    // failure TekstBledu tells why when the reader knows.
    bool Open(const QString& fileName, bool readPhotos, const QString& photoFolder);
    // Empties persons, families, media and places; nothing else changes.
    void Clear();
    bool IsGedcomSource() const { return RodzajZrodla == SourceGedcom; }

    int PersonCount() const { return int(Osoby.size()); }
    VK_Osoba& PersonAt(int i) { return Osoby.at(size_t(i)); }
    const VK_Osoba& PersonAt(int i) const { return Osoby.at(size_t(i)); }

    // With an empty cross-reference, the first person with the ID (none for
    // -1); otherwise, whatever the ID, the first person whose GedcomId is
    // "@" + xref + "@" or xref itself. Null when nothing matches.
    VK_Osoba* FindPerson(int id, const QString& xref = QString());
    const VK_Osoba* FindPerson(int id, const QString& xref = QString()) const;
    // The same person's position (PersonAt); -1 when nothing matches.
    int FindPersonPosition(int id, const QString& xref = QString()) const { return personIndex(id, xref); }
    // The first family with the ID; null for -1 or when absent.
    VK_Rodzina* FindFamily(int id);
    const VK_Rodzina* FindFamily(int id) const;
    // His parents' family: of the families whose children include the
    // person, the one sources/ParentsFamilyRule.h takes; null for none.
    const VK_Rodzina* FindParentsFamily(int personId) const;
    // The first media entry with the ID; null for -1 or when absent.
    VK_Miltimedia* FindMedia(int id);
    const VK_Miltimedia* FindMedia(int id) const;

    // Raises LicznikId and returns it (the text plays no part).
    int NewId(const QString& unused = QString());
    // Appends a media entry with this ID and no path yet, unless the ID is -1.
    void RegisterMedia(int id);
    void AddPerson(VK_Osoba person);
    void AddFamily(VK_Rodzina family);
    void AddMedia(int id, const QString& path);
    void AddPlace(const QString& locality, const QString& name);
    // With WczytajMscZMiejsc: the locality of the first dictionary entry of
    // exactly that name (even when empty); otherwise the text unchanged.
    QString LocalityOfPlace(const QString& place) const;
    // The person's list of dated records: his own and his unions' (empty
    // for an unknown ID).
    DatedRecords DatedRecordsOf(int personId) const;
    // The same list into `records` (emptied first), reusing its room.
    void FillDatedRecords(int personId, DatedRecords& records) const;
    // Sets every person's DzienLinii from the dated records of the persons
    // and their families (core/LineDates.h: children, adopted ones too,
    // parents, those who adopted a child without parents in the file, and
    // spouses, the other partners of his unions); the loaders call it once
    // the file is read.
    void FillLineDays();
    // Lookups keep indexes; code that changes IDs or cross-references of
    // records already added calls this afterwards.
    void InvalidateIndexes();

    // --- Loaders
    // Reads a Kinmara database file (root "BazaVK8" or "BazaVKGeno"). With
    // `force` clear, a file equal to PlikBazy answers true without reading.
    bool LoadXmlDatabase(const QString& fileName, bool readPhotos, bool force);
    // Reads a GEDCOM file through the GEDCOM reader.
    bool LoadGedcom(const QString& fileName, bool readPhotos);
    // For the GEDCOM conversion: the model ID given to the reader's
    // individual with exactly this cross-reference, and its sex code (0 "F",
    // 1 "M", 2 otherwise); -1, sex untouched, when there is none.
    int GedcomPersonId(const QString& xref, int& sex) const;

    // --- Sorting (the person picker's columns). Modes: 0 photo file, 2 name,
    // 3 birth date, 4 death date, 5 identifier, 6 sex, 10 birth place,
    // 11 death place, 20 maiden name; any other mode orders by ID.
    void SortPersons(int mode, bool ascending);
    // True when a comes before b under the last mode and direction.
    bool ComparePersons(const VK_Osoba& a, const VK_Osoba& b) const;

    // --- Photos
    // The file of a media entry: the stored path, or for an internet address
    // (when downloads are on and allowed here) the cached copy in
    // FolderZdjec, downloaded after the user agrees. "" for an unknown ID.
    QString GetPhotoFile(int mediaId, bool mayDownload);
    // Asks whether to download a picture: 100 "Tak", 101 "Tak na wszystkie",
    // 102 "Nie", 103 "Nie na wszystkie", -1 when closed.
    int AskDownloadPhoto(const QString& address);
    // "[#]\a\b.jpg" becomes <folder of OtwartyPlik>/multimedia/a/b.jpg; any
    // other path comes back unchanged.
    QString ResolveMediaPath(const QString& storedPath) const;

    QString PlikBazy;          // Kinmara file last read successfully (kept by Clear)
    bool DodajImieDrugie = false;    // append the second given name
    bool WczytajMscZMiejsc = false;  // replace places by their locality
    QStringList NazwyAtrybutow;      // the 26 extra person attribute names
    QString TekstBledu;        // why the last read failed
    std::vector<VK_Rodzina> Rodziny;
    std::vector<VK_Osoba> Osoby;
    std::vector<VK_Miltimedia> Multimedia;
    std::vector<VK_Miejsce> Miejsca;
    QString Pole1, Pole2, Pole3, Pole4;  // captions of the four user fields
    int LicznikId = 0;         // after a Kinmara read: the highest person ID
    QString OtwartyPlik;       // the opened source; base of "[#]" paths
    QString FolderZdjec;       // where downloaded pictures are kept
    int RodzajZrodla = SourceNone;
    bool TakNaWszystkie = false;     // "Tak na wszystkie" was answered
    bool PobieranieWlaczone = true;  // cleared by "Nie na wszystkie"
    int SortMode = -1;               // last sort, -1 before any
    bool SortAscending = true;

private:
    // First position of each ID; rebuilt when records were added or reordered.
    struct IdIndex {
        IdPositions byId;
        size_t indexed = 0;
        bool valid = false;
    };
    void ensurePersonIndex() const;
    void ensureFamilyIndex() const;
    void ensureMediaIndex() const;
    int personIndex(int id, const QString& xref) const;
    int familyIndex(int id) const;
    int mediaIndex(int id) const;
    ParentsFamilyKey parentsKeyOf(const VK_Rodzina& family, int childId) const;
    // The family the person is a child of (his parents', else of those who
    // adopted him the one sources/ParentsFamilyRule.h takes); null for none.
    const VK_Rodzina* raisedIn(int personId) const;
    // Takes out of every person's own families those he is a child of
    // (born or adopted) without being their husband or wife: some Kinmara
    // files list them there too, and taken as his unions they would make
    // his brothers and sisters his children, his parents his spouses, and
    // every one of many children come again below each of the others. The
    // Kinmara reader calls it once the families are read.
    void leaveOutFamiliesChildrenAreOf();
    // Calls `visit` with each of the person's unions: the families of his
    // list that are in the file.
    template <typename Visit>
    void forEachUnionOf(const VK_Osoba& person, Visit visit) const;

    mutable IdIndex persons_;
    mutable QHash<QString, int> personsByXref_;
    mutable IdIndex families_;
    mutable IdPositions parentsFamily_;   // child ID -> his parents' family position
    mutable IdPositions adoptiveFamily_;  // adopted child ID -> the family position of those who adopted him
    mutable IdIndex media_;
    struct NameIndex {
        QHash<QString, int> byName;
        size_t indexed = 0;
        bool valid = false;
    };
    mutable NameIndex places_;  // place name -> first dictionary entry
};

// The program's one genealogy model.
VK_Baza& GenealogyModel();
