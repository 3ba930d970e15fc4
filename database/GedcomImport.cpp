/*
 * Converts a parsed GEDCOM file into records of the family database. ImportGedcomFile has the
 * reader load the file, empties the database if asked, collects the header rows, parses, and then
 * runs ImportFamilies. There the order is fixed: sources, persons, families. The first two steps
 * write the new database IDs back into the reader's records, and later steps turn cross-references
 * into IDs through them. The user-number counters and the adoption table are members that
 * ImportFamilies sets afresh for its run.
 */
#include "database/GedcomImport.h"

#include <cmath>

#include "core/DateTime.h"
#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/TextConversion.h"
#include "core/TextHelpers.h"
#include "database/DatabaseGlobals.h"
#include "database/GedcomImportRules.h"
#include "database/MarriedSurnamePass.h"
#include "database/TDaneOsoby.h"
#include "database/TRodzina.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"
#include "database/VKBaza.h"
#include "platform/MessageService.h"
#include "platform/WaitCursor.h"
#include "sources/DataFile.h"
#include "sources/GedcomReader.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The record operations (user identifiers, change marks) work on the
// current database, so the import makes its target current while it runs.
class CurrentDatabaseScope {
public:
    explicit CurrentDatabaseScope(VKBaza& database) : previous_(gAktualnaBaza) { gAktualnaBaza = &database; }
    // Runs on an early return or an exception too, so the previous database is current again in
    // either case.
    ~CurrentDatabaseScope() { gAktualnaBaza = previous_; }
    // A copy would put the old pointer back a second time, at the end of its own life.
    CurrentDatabaseScope(const CurrentDatabaseScope&) = delete;
    CurrentDatabaseScope& operator=(const CurrentDatabaseScope&) = delete;

private:
    VKBaza* previous_;
};

// The reader shows its problems only in an interactive import.
class ReaderMessagesScope {
public:
    // The old flag is taken in the initialiser list, before the body overwrites it.
    ReaderMessagesScope(GedcomReader& reader, bool show) : reader_(reader), previous_(reader.PokazBledy) {
        reader_.PokazBledy = show;
    }
    ~ReaderMessagesScope() { reader_.PokazBledy = previous_; }
    ReaderMessagesScope(const ReaderMessagesScope&) = delete;
    ReaderMessagesScope& operator=(const ReaderMessagesScope&) = delete;

private:
    GedcomReader& reader_;
    bool previous_;
};

// Floor cuts off the time of day: 45000.75 becomes 45000.
double today() { return std::floor(NowDateTime()); }

// An identifier that is not a number counts as 0, so the numbering after it goes on with 1.
int userIdNumber(const QString& text) {
    int value = 0;
    return TryStrToInt(text, value) ? value : 0;
}

}  // namespace

// Both are held by reference and must outlive the import.
GedcomImport::GedcomImport(VKBaza& database, GedcomReader& reader) : database_(database), reader_(reader) {}

// Defined here, where MarriedSurnamePass is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete type.
GedcomImport::~GedcomImport() = default;

bool GedcomImport::ImportGedcomFile(bool clearFirst, bool silent, const QString& fileName) {
    Silent = silent;
    LastError.clear();
    HeaderRows.clear();
    // Fails before the reader is touched, so its content stays. Unlike a read failure this shows
    // no box, even in an interactive import; only LastError tells.
    if (fileName.isEmpty()) {
        LastError = GetResourceText(42);
        return false;
    }
    const TWaitCursor wait;
    reader_.Clear();
    // Stands when the header has no CHAR line, as FillHeaderList sets it only there.
    HeaderCharset = 1;
    setCitationLabels();
    // The file is read before anything is emptied: a file that cannot be
    // read leaves the database as it was.
    if (!reader_.LoadFile(fileName)) {
        LastError = DataFileReadFailure(fileName, reader_.TekstBledu);
        if (!Silent)
            TellDataFileProblem(LastError);
        return false;
    }
    if (clearFirst)
        database_.Clear();
    // Needs just the loaded lines, not the parsed records.
    FillHeaderList(reader_.Linie);
    // The reader has decoded the lines by the header's character set
    // already (ANSEL and the Windows code pages included), exactly as the
    // person picker sees them, so a header that is not UTF-8 needs no second
    // reading of the file.
    {
        // The block gives the reader its own message setting back right after Parse, before the
        // conversion starts.
        const ReaderMessagesScope messages(reader_, !Silent);
        reader_.Parse();
    }
    ImportFamilies();
    // Problems met while parsing do not change the result: once the file has been read, the import
    // counts as done.
    return true;
}

void GedcomImport::setCitationLabels() {
    reader_.EtykietaMalzenstwa = GetResourceText(499);
    reader_.EtykietaZareczyn = GetResourceText(500);
    reader_.EtykietaAnulowania = GetResourceText(501);
    reader_.EtykietaRozwodu = GetResourceText(502);
    reader_.EtykietaUrodzenia = GetResourceText(503);
    reader_.EtykietaChrztu = GetResourceText(504);
    reader_.EtykietaZgonu = GetResourceText(505);
    reader_.EtykietaPochowku = GetResourceText(506);
    reader_.EtykietaAdopcji = GetResourceText(507);
}

// Appends to HeaderRows without clearing them; ImportGedcomFile does that beforehand.
void GedcomImport::FillHeaderList(const GedcomLineList& lines) {
    QString level, tag, value;
    const int count = int(lines.size());
    int i = 0;
    while (i < count) {
        reader_.SplitLine(lines[i], level, tag, value);
        // From here on i is the index of the following line. After the fifth line it is 5, so a
        // level 0 there does not end the header; after the sixth it is 6 and a level 0 does.
        ++i;
        // The header ends at the first record at line six or later; the
        // first five lines are always shown.
        if (level == QLatin1String("0") && i > 5)
            break;
        // Drops the PLAC line and the one after it: i already points to that next line, and the
        // extra step passes over it.
        if (tag == QLatin1String("PLAC")) {
            ++i;
            continue;
        }
        if (tag == QLatin1String("SUBM") || tag == QLatin1String("SUBN"))
            continue;
        if (tag == QLatin1String("DATA")) {
            // Skips everything below the DATA line. With DATA at level 2, lines of level 3 and
            // deeper are passed; the first one at level 2 or less is left for the outer loop,
            // because i moves on only after the test.
            const int dataLevel = level.toInt();
            QString subLevel, subTag, subValue;
            while (i < count) {
                reader_.SplitLine(lines[i], subLevel, subTag, subValue);
                if (subLevel.toInt() <= dataLevel)
                    break;
                ++i;
            }
            continue;
        }
        // Only the spelling UTF-8, in any letter case, gives 1; UTF8 or ANSEL gives 2. The line
        // still gets its row below.
        if (tag == QLatin1String("CHAR"))
            HeaderCharset = value.toUpper() == QLatin1String("UTF-8") ? 1 : 2;
        HeaderRows.emplace_back(GedcomReader::HeaderTagLabel(tag), value);
    }
}

void GedcomImport::ImportFamilies() {
    const TWaitCursor wait;
    const CurrentDatabaseScope current(database_);
    // A negative counter makes the first person and the first union ask the database for the next
    // identifier. A number left from an earlier run could be out of date, for instance after the
    // database was emptied.
    lastPersonUserId_ = -1;
    lastFamilyUserId_ = -1;
    importSources();
    importPersons();
    // Holds indexes into the reader's individuals, not IDs; importFamily looks the ID up when it
    // needs it.
    adoptions_ = reader_.AdoptionsByFamily();
    if (Opcje.ZmienNazwiskaKobiet)
        marriedSurnames_ = std::make_unique<MarriedSurnamePass>(database_);
    for (int i = 0; i < int(reader_.Rodziny.size()); ++i)
        importFamily(i);
    // Without this, a later run with the option off would find the pointer still set, and
    // importFamily would go on using it.
    marriedSurnames_.reset();
    if (!Silent)
        Msg::ShowMessage(GetResourceText(43));
}

void GedcomImport::importSources() {
    for (_SOURCE& record : reader_.Zrodla) {
        auto source = std::make_unique<TZrodlo>();
        source->ID = database_.NextId();
        source->Nazwa = record.Skrot;
        source->Tytul = record.Tytul;
        source->Autor = record.Autor;
        source->Publikacja = record.Publikacja;
        source->Numer = record.Sygnatura;
        source->Typ = record.Nosnik;
        source->Tekst = TrimTrailingBlanks(record.Tekst);
        // Written back into the reader's record, because a citation names its source by
        // cross-reference and addCitation asks the reader for the ID. It must be read before the
        // move below empties `source`.
        record.ID = source->ID;
        database_.AddZrodlo(std::move(source));
    }
}

void GedcomImport::importPersons() {
    for (int i = 0; i < int(reader_.Osoby.size()); ++i) {
        std::unique_ptr<TDaneOsoby> made = ImportPerson(i);
        if (!made)
            continue;
        // `made` is empty after the move; from here on the stored record is used.
        TDaneOsoby* person = database_.AddOsoba(std::move(made));
        _Osoba& individual = reader_.Osoby[size_t(i)];
        // Lets GedcomPersonId and the child lists of the families translate a cross-reference into
        // this person.
        individual.ID = person->ID;
        // Notes and citation list are passed by reference, so addCitation changes the stored
        // person in place. Owner kind 1 is a person, 2 a union.
        for (const _ODWOLANIE& citation : individual.Odwolania)
            addCitation(citation, person->ID, 1, person->Notatki, person->Odwolania);
    }
}

int GedcomImport::GedcomPersonId(const QString& xref, int* sex) const {
    const int index = reader_.FindIndividualByXref(xref);
    if (index < 0)
        return -1;
    const _Osoba& individual = reader_.Osoby[size_t(index)];
    if (sex)
        *sex = GedcomSexCode(individual.Plec);
    return individual.ID;
}

void GedcomImport::importFamily(int index) {
    const _Fam& record = reader_.Rodziny[size_t(index)];
    auto family = std::make_unique<TRodzina>();
    family->ID = database_.NextId();
    family->UserID = nextFamilyUserId(*family);
    family->DataWstawienia = today();
    if (Opcje.Oznacz)
        family->SelectColor = Opcje.KolorOznaczenia;

    // An unknown spouse gives -1. The link is kept on both sides: the union holds the spouses'
    // IDs, and each spouse found in the database gets the union's ID.
    family->IdMaz = GedcomPersonId(record.MazXref);
    family->IdZona = GedcomPersonId(record.ZonaXref);
    if (TDaneOsoby* husband = database_.FindPersonById(family->IdMaz))
        husband->AddRodzinaId(family->ID);
    if (TDaneOsoby* wife = database_.FindPersonById(family->IdZona))
        wife->AddRodzinaId(family->ID);

    if (record.Slub)
        family->Ceremonia1.Nazwa = QStringLiteral("Ślub");
    family->Ceremonia1.Data.ParseLegacyText(record.DataSlubu);
    family->Ceremonia1.Miejsce = record.MiejsceSlubu;
    family->TypZwiazku = 1;
    family->Zareczyny = record.Zareczyny ? 1 : 0;
    family->ZareczynyData.ParseLegacyText(record.DataZareczyn);
    family->ZareczynyMiejsce = record.MiejsceZareczyn;
    family->Koniec.Rodzaj = record.Koniec;
    family->Koniec.Data.ParseLegacyText(record.DataKonca);
    family->Koniec.Miejsce = record.MiejsceKonca;

    QString notes = TrimTrailingBlanks(record.Notatki);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Związek: "), record.NotatkaSlubu);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Zaręczyny: "), record.NotatkaZareczyn);
    notes = AppendWithSeparatorPrefix(notes, kCrLf, QStringLiteral("Zakończenie: "), record.NotatkaKonca);
    // Set before the citations are added, since addCitation appends inline sources to this text.
    family->Notatki = notes;
    // Means no default photo yet; addPhoto chooses one only while this is -1.
    family->IdZdjecieDom = -1;

    // The events go into the database before the union does; its ID is already fixed, so they can
    // refer to it.
    for (const _event& event : record.Zdarzenia)
        family->Zdarzenia.push_back(addEvent(event, 2, family->ID));

    // A CHIL value that names nobody leaves its place in the order.
    int order = 0;
    for (const QString& child : record.Dzieci) {
        // Counted before the lookup: of three CHIL values with the second unknown, the children
        // get the places 1 and 3.
        ++order;
        const int individual = reader_.FindIndividualByXref(child);
        const int childId = individual < 0 ? -1 : reader_.Osoby[size_t(individual)].ID;
        if (childId != -1)
            family->AddDziecko(
                TDziecko{childId, order, 0, 0, reader_.Osoby[size_t(individual)].PedigreeIn(record.Xref)});
    }
    // Without a cross-reference the family cannot be named under an ADOPT record, so an empty text
    // is not looked up.
    if (!record.Xref.isEmpty()) {
        const auto adopted = adoptions_.constFind(record.Xref);
        if (adopted != adoptions_.cend()) {
            // This child comes from its own ADOPT record, not from a CHIL line. It is added after
            // the others with place 0 and a third value of 1, where CHIL children have 0.
            const int childId = reader_.Osoby[size_t(*adopted)].ID;
            if (childId != -1)
                family->AddDziecko(TDziecko{childId, 0, 1, 0});
        }
    }

    for (const _ODWOLANIE& citation : record.Odwolania)
        addCitation(citation, family->ID, 2, family->Notatki, family->Odwolania);
    for (const _Multimedia& link : record.Multimedia)
        addPhoto(link, family->IdZdjecieDom, family->Zdjecia);

    // The move empties `family`; the surname pass needs the stored union.
    const TRodzina* added = database_.AddRodzina(std::move(family));
    if (marriedSurnames_)
        marriedSurnames_->AfterUnion(*added);
}

void GedcomImport::addCitation(const _ODWOLANIE& citation, int ownerId, int ownerKind, QString& notes,
                               std::vector<int>& citationIds) {
    const int sourceId = reader_.FindSourceIdByXref(citation.Zrodlo);
    if (sourceId == -1) {
        // A source written inline after SOUR: its text is kept in the notes.
        notes = AppendWithSeparator(notes, kCrLf, citation.Zrodlo);
        notes = AppendWithSeparator(notes, kCrLf, TrimTrailingBlanks(citation.Tekst));
        return;
    }
    TZrodlo* source = database_.FindSourceById(sourceId);
    // With no such source in the database the citation is dropped, and nothing goes into the
    // notes.
    if (!source)
        return;
    auto made = std::make_unique<TZrodloOdwolanie>();
    made->ID = database_.NextId();
    made->IdObiektu = ownerId;
    made->TypObiektu = ownerKind;
    made->IdZrodla = sourceId;
    made->Strona = citation.Strona;
    made->Typ = citation.Zdarzenie;
    made->Wiarygodnosc = citation.Jakosc;
    made->WpisData.ParseLegacyText(citation.Data);
    made->WpisTekst = TrimTrailingBlanks(citation.Tekst);
    // The citation is linked from both ends: its source and its owner list its ID, and it holds
    // theirs. Both lists are filled before the move empties `made`.
    source->Odwolania.push_back(made->ID);
    citationIds.push_back(made->ID);
    database_.AddOdwolanie(std::move(made));
}

QString GedcomImport::nextPersonUserId(TDaneOsoby& person) {
    // Each new record would otherwise look at every record before it.
    if (lastPersonUserId_ < 0) {
        // Writes the identifier into the record, and its number starts the counter: if the first
        // person gets 120, the next ones get 121 and 122 without another search.
        person.AssignNextUserId();
        lastPersonUserId_ = userIdNumber(person.Identyfikator);
        return person.Identyfikator;
    }
    // Only returns the number; storing it in the record is left to the caller.
    return QString::number(++lastPersonUserId_);
}

// The same scheme as for persons, with a counter of its own.
QString GedcomImport::nextFamilyUserId(TRodzina& family) {
    if (lastFamilyUserId_ < 0) {
        family.AssignNextUserId();
        lastFamilyUserId_ = userIdNumber(family.UserID);
        return family.UserID;
    }
    return QString::number(++lastFamilyUserId_);
}
