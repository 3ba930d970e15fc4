// One individual of the GEDCOM reader into a person record, and the event
// and photo rules that persons and unions share.
#include <cmath>

#include "core/DateTime.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/GedcomImport.h"
#include "database/GedcomImportRules.h"
#include "database/TDaneOsoby.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/VKBaza.h"
#include "sources/GedcomReader.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

// The person is built outside the database and added by importPersons. Its events and photos are
// stored at once and refer to it by ID or are listed in it, so the ID is taken before them.
std::unique_ptr<TDaneOsoby> GedcomImport::ImportPerson(int index) {
    // The name parts are completed on a copy: the reader's record stays as
    // read.
    _Osoba individual = reader_.Osoby[size_t(index)];
    // Must come before the name fields are read below.
    individual.SplitName(reader_.AgelongTree);
    if (individual.Xref.isEmpty())
        return nullptr;

    auto person = std::make_unique<TDaneOsoby>();
    // "@I12@" becomes "I12". The text is copied first because remove changes the string it is
    // called on.
    person->GedcomRef = QString(individual.Xref).remove(QLatin1Char('@'));
    if (Opcje.Oznacz)
        person->SelectColor = Opcje.KolorOznaczenia;
    person->ID = database_.NextId();
    person->Identyfikator = nextPersonUserId(*person);
    // Only the date is kept here, while photos keep the time as well.
    person->DataWstawienia = std::floor(NowDateTime());

    person->SetSurname(individual.CurrentSurname());
    person->Rodowe = individual.NazwiskoRodowe;
    SplitGivenNames(individual.Imiona, person->ImiePierwsze, person->ImieDrugie);
    // Someone marked as bearing a husband's surname, with no birth surname given, gets Nazwisko as
    // the birth surname. The test reads the Rodowe set above, so a birth surname from the file is
    // not replaced.
    if (individual.MaNazwiskoPoMezu && person->Rodowe.isEmpty())
        person->Rodowe = individual.Nazwisko;
    person->DataUr.ParseLegacyText(individual.DataUr);
    person->MiejsceUr = individual.MiejsceUr;
    person->GedcomNazwiskoPoSlubie = individual.MaNazwiskoPoMezu ? 1 : 0;
    person->DataChrztu.ParseLegacyText(individual.DataChrztu);
    person->MiejsceChrztu = individual.MiejsceChrztu;
    SplitGodparents(individual.Chrzestni, person->OjciecCh, person->MatkaCh);
    // One of the three is enough. The texts of the file are tested, not the parsed date, so a date
    // that cannot be understood counts too.
    if (!individual.MiejsceChrztu.isEmpty() || !individual.DataChrztu.isEmpty() || !individual.Chrzestni.isEmpty())
        person->RelC = QStringLiteral("Chrzest");
    person->DataZg.ParseLegacyText(individual.DataZg);
    person->Zmarla = individual.Zmarla;
    person->MiejsceZg = individual.MiejsceZg;
    person->PrzyczynaZgonu = individual.PrzyczynaZgonu;
    person->DataPoc.ParseLegacyText(individual.DataPochowku);
    person->MiejscePochowku = individual.MiejscePochowku;
    person->ZawodWykonywany = individual.Zawod;
    person->Nick = individual.Przydomek;
    person->Tytul = individual.Prefiks;
    person->Sufiks = individual.Sufiks;
    person->Nar = individual.Narodowosc;
    person->Rel = individual.Religia;
    person->Miejscowosc = individual.Adres.Miasto;
    person->Kod = individual.Adres.KodPocztowy;
    person->Panstwo = individual.Adres.Kraj;
    person->Woj = individual.Adres.Wojewodztwo;
    person->SetStreetPart(1, individual.Adres.Ulica);

    // General notes come first, then those of birth, baptism, death and burial under their
    // prefixes. Inline sources follow later, when importPersons adds the citations.
    QString notes = TrimTrailingBlanks(individual.Notatki);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Urodziny: "), individual.NotatkaUr);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Chrzest: "), individual.NotatkaChrztu);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Zgon: "), individual.NotatkaZg);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Pochówek: "), individual.NotatkaPochowku);
    person->Notatki = notes;

    // addPhoto takes a picture as default only while this is -1, so it must be set before the
    // links are handled.
    person->IdZdjecieDomyslne = -1;
    person->Plec = GedcomSexCode(individual.Plec);

    // The person keeps only the IDs; the events themselves belong to the database.
    for (const _event& event : individual.Zdarzenia)
        person->Zdarzenia.push_back(addEvent(event, 1, person->ID));
    // A dated occupation, residence, education, ... is an event of the
    // person in the database.
    for (const _event& record : individual.DatowaneZapisy)
        person->Zdarzenia.push_back(addEvent(record, 1, person->ID));
    // The database has no field of a cremation: it keeps it as an event.
    if (!individual.DataKremacji.isEmpty() || !individual.MiejsceKremacji.isEmpty())
        person->Zdarzenia.push_back(addEvent(_event{QStringLiteral("CREM"), QString(), QStringLiteral("Kremacja"),
                                                    individual.DataKremacji, individual.MiejsceKremacji, QString()},
                                             1, person->ID));
    // The links go before the picture records, so that a PRIMARY picture can replace the default
    // chosen here.
    for (const _Multimedia& link : individual.Multimedia)
        addPhoto(link, person->IdZdjecieDomyslne, person->Zdjecia);
    addPictureRecords(individual.Zdjecia, individual.ZdjecieGlowne, *person);
    return person;
}

// Stores the event and returns its ID for the owner's list. The label becomes its name and the
// GEDCOM tag its group.
int GedcomImport::addEvent(const _event& source, int ownerKind, int ownerId) {
    auto event = std::make_unique<TZdarzenie>();
    event->ID = database_.NextId();
    event->Nazwa = source.Etykieta;
    event->Grupa = source.Tag;
    event->Data.ParseLegacyText(source.Data);
    event->Miejsce = source.Miejsce;
    event->Opis = source.Notatka;
    // The kind, 1 for a person and 2 for a union, tells which sort of record the owner ID belongs
    // to.
    event->Dotyczy = ownerKind;
    event->IDDotyczy = ownerId;
    // Read before the move, after which `event` is null.
    const int id = event->ID;
    database_.AddZdarzenie(std::move(event));
    return id;
}

QString GedcomImport::importedMediaPath(const QString& path) {
    // A missing file is no failure: its path stays as written, and the photo record is still made.
    if (!SafeFileExists(path))
        return path;
    const QString imported = database_.ImportMediaFile(path, -1, QString(), QString(), !Silent);
    // An empty answer means that no path came back from the import, so the photo goes on pointing
    // to the original file.
    return imported.isEmpty() ? path : imported;
}

void GedcomImport::addPhoto(const _Multimedia& link, int& defaultPhotoId, std::vector<int>& photoIds) {
    auto photo = std::make_unique<TZdjecie>();
    photo->ID = database_.NextId();
    photo->SetNazwa(link.Tytul);
    photo->SetPlik(link.Plik);
    const QString stored = importedMediaPath(link.Plik);
    // The path of the file is already set, so a second call is needed only when the import gave a
    // different one.
    if (stored != link.Plik)
        photo->SetPlik(stored);
    photo->Typ = 1;
    photo->Opis = TrimTrailingBlanks(link.Notatka);
    photo->DataWstawienia = photo->DataAktualizacji = NowDateTime();
    // Every link becomes a photo; the first picture among them is the
    // owner's default photo.
    if (defaultPhotoId == -1 && IsImportedImageLink(link)) {
        // Written through the reference into the owner's field, so later links find a default.
        // With a text file, a picture and a second picture, all three become photos and the first
        // picture is the default.
        defaultPhotoId = photo->ID;
        photo->Prywatne = 10;
    }
    // The ID goes to the owner before the move empties `photo`.
    photoIds.push_back(photo->ID);
    database_.AddZdjecie(std::move(photo));
}

void GedcomImport::addPictureRecords(const QString& references, const QString& primary, TDaneOsoby& person) {
    for (const QString& xref : SplitPictureReferences(references)) {
        const _PICTURE* picture = reader_.FindPictureByXref(xref);
        // A reference that names no picture record is passed over before an ID is taken.
        if (!picture)
            continue;
        auto photo = std::make_unique<TZdjecie>();
        photo->ID = database_.NextId();
        photo->SetNazwa(picture->Nazwa);
        photo->SetPlik(picture->Sciezka);
        const QString stored = importedMediaPath(picture->Sciezka);
        if (stored != picture->Sciezka)
            photo->SetPlik(stored);
        photo->Typ = 1;
        photo->Opis = picture->Opis;
        photo->DataWstawienia = photo->DataAktualizacji = NowDateTime();
        person.Zdjecia.push_back(photo->ID);
        // The PRIMARY picture wins over a default chosen from the links.
        if (picture->Xref == primary) {
            // Set without looking at the present value, unlike in addPhoto, so it replaces a
            // default from the links. Without a match that default stays, or -1 if there was none.
            person.IdZdjecieDomyslne = photo->ID;
            photo->Prywatne = 10;
        }
        database_.AddZdjecie(std::move(photo));
    }
}
