#pragma once
#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "sources/GedcomLineList.h"

class GedcomReader;
class MarriedSurnamePass;
class TDaneOsoby;
class TRodzina;
class VKBaza;
struct _Multimedia;
struct _ODWOLANIE;
struct _event;

// The options of a GEDCOM import, as the import window offers them.
struct GedcomImportOptions {
    // Every imported person and union gets the marking colour as its
    // selection colour.
    bool Oznacz = false;
    int KolorOznaczenia = 255;  // stored colour (0x00BBGGRR): red
    // A woman without a married surname takes the gendered form of her
    // husband's surname from her first union.
    bool ZmienNazwiskaKobiet = true;
};

// The GEDCOM import into the family database: the reader reads and parses
// the file, then sources, individuals (with their events, photos and
// citations) and families (with events, children, citations and photos)
// become records of the database, each with a new ID from VKBaza::NextId.
// The database keeps what it held unless it is emptied first. While the
// import runs the database is the current one (gAktualnaBaza), which the
// record operations use.
class GedcomImport {
public:
    GedcomImport(VKBaza& database, GedcomReader& reader);
    ~GedcomImport();

    GedcomImportOptions Opcje;
    // The current import shows no box at all (no completion message, no
    // reader problems, no media question or error).
    bool Silent = false;
    // 1 when the header declares UTF-8 or no character set, 2 otherwise.
    int HeaderCharset = 1;
    // The header lines as shown by the import window: label and value.
    std::vector<std::pair<QString, QString>> HeaderRows;
    // Why the last import failed ("" after a successful one).
    QString LastError;

    // Reads the file and converts it. False for an empty file name and for a
    // file that cannot be read; the database is then unchanged (clearFirst
    // empties it only once the file has been read). An interactive import
    // reports a read failure and its completion in a message box.
    bool ImportGedcomFile(bool clearFirst, bool silent, const QString& fileName);
    // The header rows of the reader's lines (see HeaderRows); sets
    // HeaderCharset from the CHAR line.
    void FillHeaderList(const GedcomLineList& lines);
    // Converts what the reader has parsed into the database.
    void ImportFamilies();
    // A new person made from the reader's individual at `index`, with its
    // events and photos already in the database; null (taking no ID) for an
    // individual without a cross-reference.
    std::unique_ptr<TDaneOsoby> ImportPerson(int index);
    // The converted ID of the first individual with exactly this
    // cross-reference; -1 when none. `sex` gets its sex code when found.
    int GedcomPersonId(const QString& xref, int* sex = nullptr) const;

private:
    void importSources();
    void importPersons();
    void importFamily(int index);
    void addCitation(const _ODWOLANIE& citation, int ownerId, int ownerKind, QString& notes,
                     std::vector<int>& citationIds);
    // The event and photo rules, shared by persons and unions.
    int addEvent(const _event& event, int ownerKind, int ownerId);
    void addPhoto(const _Multimedia& link, int& defaultPhotoId, std::vector<int>& photoIds);
    void addPictureRecords(const QString& references, const QString& primary, TDaneOsoby& person);
    QString importedMediaPath(const QString& path);
    void setCitationLabels();
    // User identifiers continue from the largest one in the database.
    QString nextPersonUserId(TDaneOsoby& person);
    QString nextFamilyUserId(TRodzina& family);

    VKBaza& database_;
    GedcomReader& reader_;
    int lastPersonUserId_ = -1;
    int lastFamilyUserId_ = -1;
    // Individual index by the family named under its ADOPT record (the first
    // such individual of the file).
    QHash<QString, int> adoptions_;
    // Set while the unions are imported with the married-surname option on.
    std::unique_ptr<MarriedSurnamePass> marriedSurnames_;
};
