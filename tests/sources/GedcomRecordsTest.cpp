// What the record passes read from individuals, families, notes, sources and
// pictures.
#include <gtest/gtest.h>

#include <QDir>

#include "GedcomNameForms.h"
#include "GedcomTestSupport.h"
#include "ProgramTexts.h"

namespace {

// Most tests here pass GEDCOM lines through this helper, which has GedcomLines build the file's
// lines from the records, writes them through files and hands back the reader that ReadGedcom
// returns. The folder object stays with the caller, so a test can still compare paths with
// files.Folder() once the reading is done. Tests that need their own header, a given file name or
// a broken ending call ReadGedcom directly instead.
std::unique_ptr<GedcomReader> readRecords(GedcomFiles& files, const QStringList& records) {
    return ReadGedcom(files.WriteLines(GedcomLines(records)));
}

}  // namespace

// Each row is the part of one INDI record below its level-0 line, with the four name fields
// expected from it. The maiden name repeats the surname unless a second NAME typed MAIDEN in
// capitals replaces it, and then its text comes over whole: "Anna Nowak", not "Nowak". The same
// type in small letters leaves "Kowalska" in place.
TEST(GedcomRecords, NameParts) {
    struct Case {
        QStringList lines;
        const char* given;
        const char* surname;
        const char* suffix;
        const char* maiden;
    };
    // GIVN and SURN win over what NAME says, and a part they leave out still comes from NAME. The
    // GIVN row ",Jan,,Maria, " shows the comma rule at its edges: the pieces are empty, Jan,
    // empty, Maria and a blank, and the two with text are joined by one space into "Jan Maria".
    const Case cases[] = {
        {{"1 NAME John /Smith/ Jr"}, "John", "Smith", "Jr", "Smith"},
        {{"1 NAME John /Smith/"}, "John", "Smith", "", "Smith"},
        {{"1 NAME John /Smith/", "2 NSFX III"}, "John", "Smith", "III", "Smith"},
        {{"1 NAME John /Smith/", "2 GIVN Jan"}, "Jan", "Smith", "", "Smith"},  // missing parts from NAME
        {{"1 NAME John /Smith/", "2 SURN Kowalski"}, "John", "Kowalski", "", "Kowalski"},
        {{"1 NAME Anna /Kowalska/", "1 NAME Anna Nowak", "2 TYPE MAIDEN"}, "Anna", "Kowalska", "", "Anna Nowak"},
        {{"1 NAME Anna /Kowalska/", "1 NAME /Nowak/", "2 TYPE maiden", "2 SURN Nowak"}, "Anna", "Kowalska", "", "Kowalska"},
        {{"1 NAME Anna /Kowalska/", "2 TYPE birth"}, "Anna", "Kowalska", "", "Kowalska"},
        // A second name without a type is another name, not the person's.
        {{"1 NAME Henry /Tudor/", "2 SURN Tudor", "1 NAME Henry /VII Tudor/", "2 SURN VII Tudor"}, "Henry", "Tudor", "",
         "Tudor"},
        {{"1 NAME Jan", "2 GIVN Jan", "2 MIDDLE Paweł"}, "Jan Paweł", "", "", ""},
        // GIVN separates given names with commas.
        {{"1 NAME John Fitzgerald /Kennedy/", "2 GIVN John, Fitzgerald"}, "John Fitzgerald", "Kennedy", "", "Kennedy"},
        {{"1 NAME Rosemary /Kennedy/", "2 GIVN Rosemary, (Rose, Marie)"}, "Rosemary (Rose Marie)", "Kennedy", "",
         "Kennedy"},
        {{"1 NAME Jan /Nowak/", "2 GIVN ,Jan,,Maria, "}, "Jan Maria", "Nowak", "", "Nowak"},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        auto reader = readRecords(files, QStringList{"0 @I1@ INDI"} + c.lines);
        // This has to be an ASSERT because the next line takes element 0 of the vector. The field
        // checks after it are EXPECTs, so one bad field does not hide the others of the same row.
        ASSERT_EQ(reader->Osoby.size(), 1u) << c.lines.join(" | ").toStdString();
        const _Osoba& p = reader->Osoby[0];
        const std::string where = c.lines.join(" | ").toStdString();
        EXPECT_EQ(p.Imiona, QString::fromUtf8(c.given)) << where;
        EXPECT_EQ(p.Nazwisko, c.surname) << where;
        EXPECT_EQ(p.Sufiks, c.suffix) << where;
        EXPECT_EQ(p.NazwiskoRodowe, c.maiden) << where;
    }
}

// Surnames are marked by slashes only where there is one: a NAME without
// them is the person's given names, whatever GIVN and SURN add.
TEST(GedcomRecords, NamesWithAndWithoutSlashes) {
    struct Case {
        QStringList lines;
        QString given;
        const char* surname;
        const char* suffix;
        const char* maiden;
    };
    // 125 letters, a space and 124 letters make 250 characters. The row that uses it expects all
    // of them back as given names, neither cut nor split at the space.
    const QString longName = QString(125, QLatin1Char('a')) + QLatin1Char(' ') + QString(124, QLatin1Char('b'));
    // With no slashes, SURN is looked for among the words of NAME and taken out of the given
    // names, whatever its letter case and wherever it stands: "Jan Maria Rokita z Krakowa" with
    // Rokita leaves "Jan Maria z Krakowa". The match is on a whole word, so "Kowalskiego" stays
    // although it begins with Kowalski. The surname keeps the spelling of SURN, as in "kowalska".
    const Case cases[] = {
        {{"1 NAME Frodo"}, "Frodo", "", "", ""},
        {{"1 NAME Jimmu"}, "Jimmu", "", "", ""},
        {{"1 NAME 1. Suizei"}, "1. Suizei", "", "", ""},
        {{"1 NAME Anna Maria Kowalska"}, "Anna Maria Kowalska", "", "", ""},
        {{"1 NAME    Anna Maria   "}, "Anna Maria", "", "", ""},
        {{"1 NAME"}, "", "", "", ""},
        {{"1 NAME    "}, "", "", "", ""},
        {{"1 NAME " + longName}, longName, "", "", ""},
        // What the lines below the name give stays theirs.
        {{"1 NAME Anna Maria Kowalska", "2 GIVN Anna"}, "Anna", "", "", ""},
        {{"1 NAME Frodo", "2 GIVN Frodo", "2 SURN Baggins"}, "Frodo", "Baggins", "", "Baggins"},
        {{"1 NAME Frodo", "2 SURN Baggins"}, "Frodo", "Baggins", "", "Baggins"},
        {{"1 NAME Frodo Baggins", "2 SURN Baggins"}, "Frodo", "Baggins", "", "Baggins"},
        {{"1 NAME Anna Maria Kowalska", "2 SURN kowalska"}, "Anna Maria", "kowalska", "", "kowalska"},
        {{"1 NAME Jan Maria Rokita z Krakowa", "2 SURN Rokita"}, "Jan Maria z Krakowa", "Rokita", "", "Rokita"},
        {{"1 NAME Kowalski", "2 SURN Kowalski"}, "", "Kowalski", "", "Kowalski"},
        {{"1 NAME Jan Kowalskiego", "2 SURN Kowalski"}, "Jan Kowalskiego", "Kowalski", "", "Kowalski"},
        {{"1 NAME Anna Maria", "2 NSFX Jr"}, "Anna Maria", "", "Jr", ""},
        {{"1 NAME Anna", "1 NAME Anna Nowak", "2 TYPE MAIDEN"}, "Anna", "", "", "Anna Nowak"},
        {{"1 NAME Frodo", "1 NAME Frodo Baggins", "2 TYPE aka"}, "Frodo", "", "", ""},
        // Slashes split as they always did.
        {{"1 NAME Jan /Kowalski/"}, "Jan", "Kowalski", "", "Kowalski"},
        {{"1 NAME /Kowalski/"}, "", "Kowalski", "", "Kowalski"},
        {{"1 NAME Jan //"}, "Jan", "", "", ""},
        {{"1 NAME //"}, "", "", "", ""},
        {{"1 NAME Jan /Kowalski"}, "Jan", "Kowalski", "", "Kowalski"},
        {{"1 NAME Jan Maria /Kowalski/ III"}, "Jan Maria", "Kowalski", "III", "Kowalski"},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        auto reader = readRecords(files, QStringList{"0 @I1@ INDI"} + c.lines);
        const std::string where = c.lines.join(" | ").toStdString();
        ASSERT_EQ(reader->Osoby.size(), 1u) << where;
        // Taken by value, because SplitName below changes the object it is called on and the
        // reader's own person should stay as it was read.
        _Osoba p = reader->Osoby[0];
        EXPECT_EQ(p.Imiona, c.given) << where;
        EXPECT_EQ(p.Nazwisko, c.surname) << where;
        EXPECT_EQ(p.Sufiks, c.suffix) << where;
        EXPECT_EQ(p.NazwiskoRodowe, c.maiden) << where;
        // A second split must find nothing more to do. "Anna Maria Kowalska" was read without a
        // surname, and would fail here if the split moved its last word into Nazwisko.
        p.SplitName(false);  // the conversions split their copies again
        EXPECT_EQ(p.Imiona, c.given) << where;
        EXPECT_EQ(p.Nazwisko, c.surname) << where;
    }
}

// Names typed otherwise than as a birth name, suffixes and surname prefixes
// as the reader keeps them, each record read alone and all in one file; the
// conversions' second split changes nothing.
TEST(GedcomRecords, TypedNamesSuffixesAndSurnamePrefixes) {
    // The forms and the records from GedcomNameFormRecords must run in the same order, one person
    // for each form, since person i of the joint file is held against form i.
    const std::vector<GedcomNameForm> forms = GedcomNameForms();
    GedcomFiles files;
    auto all = readRecords(files, GedcomNameFormRecords());
    // Equal sizes make the index i valid in both lists below. Without this stop a record left out
    // would shift the later persons against their forms, or end in a read past the vector.
    ASSERT_EQ(all->Osoby.size(), forms.size());
    for (size_t i = 0; i < forms.size(); ++i) {
        const GedcomNameForm& form = forms[i];
        const std::string where = form.lines.join(" | ").toStdString();
        auto alone = readRecords(files, QStringList{"0 @I1@ INDI"} + form.lines);
        ASSERT_EQ(alone->Osoby.size(), 1u) << where;
        // The braces copy both persons and p copies them again, so SplitName touches neither
        // reader. Reading the record both ways shows that nothing carries over from one person to
        // the next in the joint file.
        for (_Osoba p : {alone->Osoby[0], all->Osoby[i]}) {
            EXPECT_EQ(p.Imiona, form.given) << where;
            EXPECT_EQ(p.Nazwisko, form.surname) << where;
            EXPECT_EQ(p.Sufiks, form.suffix) << where;
            EXPECT_EQ(p.NazwiskoRodowe, form.maiden) << where;
            // The printed name is compared before SplitName runs, so it is checked on the person
            // just as the reader left it.
            EXPECT_EQ(p.PrintedName(), form.printed) << where;
            p.SplitName(false);
            EXPECT_EQ(p.Imiona, form.given) << where;
            EXPECT_EQ(p.Nazwisko, form.surname) << where;
            EXPECT_EQ(p.Sufiks, form.suffix) << where;
        }
    }
}

// AgelongTree's own layout reads a name without slashes as given names too.
TEST(GedcomRecords, AgelongTreeNamesWithoutSlashes) {
    struct Case {
        const char* name;
        const char* given;
        const char* surname;
        const char* maiden;
    };
    // In this layout a maiden name stands in brackets inside the slashes: "Kowalska (Nowak)" gives
    // the surname Kowalska and the maiden name Nowak. Without brackets the maiden name stays
    // empty, where the ordinary layout would repeat the surname.
    const Case cases[] = {
        {"Frodo", "Frodo", "", ""},
        {"  Anna Maria  ", "Anna Maria", "", ""},
        {"//", "", "", ""},
        {"Anna /Kowalska (Nowak)/", "Anna", "Kowalska", "Nowak"},
        {"Jan /Kowalski/", "Jan", "Kowalski", ""},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        // The lines are written out whole, because the SOUR line in the header has to name the
        // program for this layout to apply. Each file also carries "2 SURN X", and X is expected
        // in no field: here the name comes from the NAME line alone.
        auto reader = ReadGedcom(files.WriteLines(
            {"0 HEAD", "1 SOUR AgelongTree", "0 @I1@ INDI", QStringLiteral("1 NAME ") + c.name, "2 SURN X", "0 TRLR"}));
        // If the layout were not recognised, the ordinary name rules would apply and the failures
        // below would mislead, so the flag is settled first.
        ASSERT_TRUE(reader->AgelongTree);
        ASSERT_EQ(reader->Osoby.size(), 1u) << c.name;
        const _Osoba& p = reader->Osoby[0];
        EXPECT_EQ(p.Imiona, c.given) << c.name;
        EXPECT_EQ(p.Nazwisko, c.surname) << c.name;
        EXPECT_EQ(p.NazwiskoRodowe, c.maiden) << c.name;
    }
}

TEST(GedcomRecords, IndividualEventsAndDetails) {
    GedcomFiles files;
    // The nesting matters here. Under BIRT the citation comes first and has a DATE of its own at
    // level 4, while the event's DATE follows at level 2; a reader that took the first DATE it met
    // would store 1851 as the birth.
    auto reader = readRecords(files, {
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "2 _MARNM Nowak", "1 SEX M",
        "1 BIRT", "2 SOUR @S1@", "3 DATA", "4 DATE 2 FEB 1851", "2 DATE 1 JAN 1850", "2 PLAC Łódź",
        "2 NOTE Urodzony", "3 CONC  w domu",
        "1 CHR", "2 DATE 5 JAN 1850", "2 GODFATHER Piotr",
        "1 DEAT", "2 CAUS Gruźlica",
        "1 EMIG", "2 DATE ABT 1880", "2 PLAC Hamburg",
        "1 EVEN", "2 TYPE Przeprowadzka",
        "1 cens",
        "1 ADDR ul. Długa 5", "2 CITY Gdańsk", "2 POST 80-001",
        "1 ADOPT", "2 FAMC @F9@",
        "1 OCCU Kowal", "1 RELI rzymskokatolickie"});
    ASSERT_EQ(reader->Osoby.size(), 1u);
    const _Osoba& p = reader->Osoby[0];
    EXPECT_EQ(p.DataUr, "01-01-1850") << "the event's own DATE, not its citation's";
    EXPECT_EQ(p.MiejsceUr, "Łódź");
    // CONC joins without adding a space. The one before "w" is in the file: of the two blanks
    // after the tag, the first separates and the second belongs to the value.
    EXPECT_EQ(p.NotatkaUr, "Urodzony w domu");
    EXPECT_EQ(p.DataChrztu, "05-01-1850");
    EXPECT_EQ(p.Chrzestni, "Piotr");
    // The DEAT here has a cause but neither date nor place, and still marks the person as
    // deceased.
    EXPECT_TRUE(p.Zmarla);
    EXPECT_EQ(p.PrzyczynaZgonu, "Gruźlica");
    EXPECT_TRUE(p.MaNazwiskoPoMezu);
    EXPECT_EQ(p.NazwiskoPoMezu, "Nowak");
    // BIRT, CHR, DEAT and ADOPT go to fields of their own, so EMIG and EVEN are what remains in
    // this list. EMIG gets its label from the tag, EVEN from its TYPE line.
    ASSERT_EQ(p.Zdarzenia.size(), 2u) << "a lower-case tag is not an event";
    EXPECT_EQ(p.Zdarzenia[0].Etykieta, "Emigracja");
    EXPECT_EQ(p.Zdarzenia[0].Data, "około 1880") << "extra events' dates are converted too";
    EXPECT_EQ(p.Zdarzenia[0].Miejsce, "Hamburg");
    EXPECT_EQ(p.Zdarzenia[1].Etykieta, "Przeprowadzka");
    EXPECT_EQ(p.Adres.Ulica, "ul. Długa 5");
    EXPECT_EQ(p.Adres.Miasto, "Gdańsk");
    EXPECT_EQ(p.Adres.KodPocztowy, "80-001");
    EXPECT_EQ(p.RodzinaAdopcyjna, "@F9@");
    EXPECT_EQ(p.Zawod, "Kowal");
    ASSERT_EQ(p.Odwolania.size(), 1u);
    // The citation stands under BIRT, and its label is how it keeps that link once it lies in the
    // person's common list. Its date is converted like an event's: 2 FEB 1851 becomes 02-02-1851.
    EXPECT_EQ(p.Odwolania[0].Zdarzenie, "dot. urodzenia");
    EXPECT_EQ(p.Odwolania[0].Data, "02-02-1851");
}

// An occupation, a residence, an education and the like tell, when dated,
// that the person lived then; record keeping and undated ones do not.
TEST(GedcomRecords, DatedAttributesAreKeptWithTheirDates) {
    GedcomFiles files;
    // A line is kept for its date when its tag is one of the attributes and it has a DATE. RELI
    // has none and TITL has just a place, so both drop out; CHAN and BAPL are dated but say
    // nothing of the person's life; "occu" fails on its small letters. EMIG is dated too, but
    // belongs to Zdarzenia.
    auto reader = readRecords(files, {
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/",
        "1 OCCU Kowal", "2 DATE 1850", "2 PLAC Łódź",
        "1 RESI", "2 DATE BET 1860 AND 1870",
        "1 EDUC Gimnazjum", "2 TYPE Szkoła", "2 DATE ABT 1840",
        "1 _MILT", "2 DATE 1855",
        "1 RELI rzymskokatolickie",
        "1 TITL Hrabia", "2 PLAC Kraków",
        "1 CHAN", "2 DATE 1 JAN 2024",
        "1 BAPL", "2 DATE 1990",
        "1 occu", "2 DATE 1700",
        "1 EMIG", "2 DATE 1880"});
    ASSERT_EQ(reader->Osoby.size(), 1u);
    const _Osoba& p = reader->Osoby[0];
    EXPECT_EQ(p.Zawod, "Kowal") << "the occupation's name is kept as before";
    EXPECT_EQ(p.Religia, "rzymskokatolickie");
    ASSERT_EQ(p.Zdarzenia.size(), 1u) << "a further event stays a further event";
    // The label is the TYPE where there is one, as with "Szkoła", and otherwise the bare tag.
    // Dates come out in the program's own form: BET 1860 AND 1870 becomes "1860 - 1870", and ABT
    // 1840 becomes "około 1840".
    const struct {
        const char* tag;
        const char* label;
        const char* date;
        const char* place;
    } expected[] = {
        {"OCCU", "OCCU", "1850", "Łódź"},
        {"RESI", "RESI", "1860 - 1870", ""},
        {"EDUC", "Szkoła", "około 1840", ""},
        {"_MILT", "_MILT", "1855", ""},
    };
    // Checked before the loop, which indexes both lists with the same i.
    ASSERT_EQ(p.DatowaneZapisy.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].tag);
        EXPECT_EQ(p.DatowaneZapisy[i].Tag, expected[i].tag);
        EXPECT_EQ(p.DatowaneZapisy[i].Etykieta, QString::fromUtf8(expected[i].label));
        EXPECT_EQ(p.DatowaneZapisy[i].Data, QString::fromUtf8(expected[i].date));
        EXPECT_EQ(p.DatowaneZapisy[i].Miejsce, QString::fromUtf8(expected[i].place));
    }
}

// A reader that needs only the dated records' dates gets the same dates,
// person by person, and the same problems, with no events kept.
TEST(GedcomRecords, DatedAttributesReadForTheirDatesAlone) {
    GedcomFiles files;
    // One file is written and read twice, so any difference between the two readers comes from the
    // mode alone. It mixes the awkward cases: an empty DATE before a filled one, a person with no
    // dated attribute, a date that is plain words, and a second @I1@ record.
    const QString path = files.WriteLines(GedcomLines({
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/",
        "1 OCCU Kowal", "2 DATE 1850", "2 PLAC Łódź",
        "1 RESI", "2 DATE", "2 DATE 1860",
        "1 EDUC Gimnazjum", "2 TYPE Szkoła", "2 DATE ABT 1840",
        "1 CHAN", "2 DATE 1 JAN 2024",
        "0 @I2@ INDI", "1 NAME Anna /Nowak/",
        "1 EMIG", "2 DATE 1880",
        "0 @I3@ INDI", "1 NAME Ewa /Wójcik/",
        "1 RESI", "2 DATE w czasie wojny",
        "1 _MILT", "2 DATE BET 1914 AND 1918",
        "0 @I1@ INDI", "1 NAME Jan /Powtórzony/", "1 OCCU Kowal", "2 DATE 1900"}));
    const auto events = ReadGedcom(path);
    const auto dates = ReadGedcom(path, GedcomReader::DatedRecordsKept::DatesOnly);
    ASSERT_EQ(dates->Osoby.size(), 3u);
    ASSERT_EQ(events->Osoby.size(), 3u);
    EXPECT_EQ(dates->Bledy, events->Bledy);
    EXPECT_FALSE(events->Bledy.isEmpty()) << "the unreadable date and the repeated xref are problems";
    // The first person's RESI gives nothing, since its first DATE is empty and the 1860 after it
    // does not step in. The second person has just an EMIG, which is an event and not a dated
    // record. A date that cannot be read is kept in capitals. The 1900 of the repeated @I1@ must
    // not show up under the first person.
    const QStringList expected[] = {{"1850", "około 1840"}, {}, {"W CZASIE WOJNY", "1914 - 1918"}};
    // The lambda captures by reference, so the second call sees what the reader holds after it has
    // been cleared and parsed again.
    const auto check = [&] {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QStringList kept;
            for (const _event& record : events->Osoby[i].DatowaneZapisy)
                kept << record.Data;
            QStringList read;
            // The dates are handed over one by one as string views. The callback makes its own
            // string at once, so nothing depends on how long the viewed text lives.
            dates->DatedRecordDates(dates->Osoby[i], [&](QStringView date) { read << date.toString(); });
            EXPECT_EQ(read, kept);
            // The line above shows that both modes agree; this one pins the values, so the two
            // cannot pass by being wrong in the same way.
            EXPECT_EQ(read, expected[i]);
            // In this mode the person's own list stays empty. The dates have to be asked of the
            // reader, which is why DatedRecordDates is called on it with the person as an
            // argument.
            EXPECT_TRUE(dates->Osoby[i].DatowaneZapisy.empty());
        }
    };
    check();
    // A file read again by the same reader gives its dates once.
    dates->Clear();
    // Clear has to come first. If dates of the first reading were left behind, the first person
    // would give four of them instead of two. The mode is passed to Parse again, as at the first
    // reading.
    ASSERT_TRUE(dates->LoadFile(path));
    dates->Parse(GedcomReader::DatedRecordsKept::DatesOnly);
    check();
}

TEST(GedcomRecords, Citations) {
    GedcomFiles files;
    // The three citations come back in file order: the person's own, the one under OCCU and the
    // one under DEAT. The NOTE and its CONC after the TEXT lines check that a continuation follows
    // the line it stands under and not the last text read.
    auto reader = readRecords(files, {
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/",
        "1 SOUR @S1@", "2 PAGE s. 4", "3 CONC 5", "2 QUAY 2", "2 DATA", "3 TEXT Wpis", "4 CONT drugi wiersz",
        "3 TEXT Drugi wpis", "2 NOTE nie do tekstu", "3 CONC nie",
        "1 OCCU Kowal", "2 SOUR @S2@", "2 QUAY x",
        "1 DEAT", "2 SOUR Księga zgonów", "3 CONC  1890", "3 TEXT wpis 12", "3 EVEN DEAT",
        "1 EVEN", "2 TYPE inne"});
    const auto& c = reader->Osoby.at(0).Odwolania;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].Zrodlo, "@S1@");
    // CONC adds no space, so "s. 4" and "5" become "s. 45".
    EXPECT_EQ(c[0].Strona, "s. 45");
    EXPECT_EQ(c[0].Jakosc, 2);
    EXPECT_EQ(c[0].Zdarzenie, "") << "a level-1 citation belongs to no event";
    // Both a CONT line and a second TEXT start a new line in the same field, so the three pieces
    // are joined by two line breaks.
    EXPECT_EQ(c[0].Tekst, "Wpis\r\ndrugi wiersz\r\nDrugi wpis");
    // An occupation is an attribute and not an event, so its citation has an empty label, just
    // like one at level 1.
    EXPECT_EQ(c[1].Zdarzenie, "");
    // QUAY "x" is not a number and is read as 0.
    EXPECT_EQ(c[1].Jakosc, 0);
    // An inline source: its text goes on in the citation text.
    EXPECT_EQ(c[2].Zrodlo, "Księga zgonów");
    // The CONC of an inline source goes to the text and not to the source's name, and it keeps the
    // blank it begins with. TEXT then follows on a new line.
    EXPECT_EQ(c[2].Tekst, " 1890\r\nwpis 12");
    EXPECT_EQ(c[2].Zdarzenie, "DEAT") << "its own EVEN, not the level-1 EVEN after it";
}

TEST(GedcomRecords, NotesInlineAndByReference) {
    LoadProgramTexts();  // the problem told names the record
    GedcomFiles files;
    // @N1@ has no text on its own line, and its first CONT must not leave an empty line in front.
    // "1 CONT poza" comes after a SOUR line and no longer belongs to the note. In @N3@ the CONT
    // stands at level 2 straight under level 0, so the record is kept with an empty text.
    auto reader = readRecords(files, {
        "0 @N1@ NOTE", "1 CONT Pierwsza", "1 CONT druga", "1 CONC  i trzecia", "1 SOUR @S1@", "2 PAGE 3", "1 CONT poza",
        "0 @N2@ NOTE Tekst w nagłówku", "1 CONC  notatki",
        "0 @N3@ NOTE", "2 CONT za głęboko",
        "0 @N1@ NOTE drugi rekord o tym samym odnośniku",
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/",
        "1 NOTE @N1@", "1 NOTE Notatka w wierszu", "2 CONT ciąg dalszy", "1 NOTE @N404@", "1 NOTE @N2@",
        "1 DEAT", "2 NOTE @N2@",
        "0 @F1@ FAM", "1 NOTE Rodzinna"});
    // The second record under @N1@ is told and left out.
    ASSERT_EQ(reader->Notatki.size(), 3u);
    // The filter picks the problems that contain this cross-reference, so a repeat has to be told
    // exactly once.
    EXPECT_EQ(reader->Bledy.filter("@N1@").size(), 1);
    EXPECT_EQ(reader->Notatki[0].Tekst, "Pierwsza\r\ndruga i trzecia");
    EXPECT_EQ(reader->Notatki[1].Tekst, "Tekst w nagłówku notatki");
    EXPECT_EQ(reader->Notatki[2].Tekst, "");
    EXPECT_EQ(reader->NoteTextByXref("@N1@"), "Pierwsza\r\ndruga i trzecia") << "the first record wins";
    const _Osoba& p = reader->Osoby.at(0);
    // Inline and referenced notes are joined in file order with line breaks between them. The
    // reference to @N404@ finds no record and leaves nothing behind, not even an empty line.
    EXPECT_EQ(p.Notatki, "Pierwsza\r\ndruga i trzecia\r\nNotatka w wierszu\r\nciąg dalszy\r\nTekst w nagłówku notatki");
    EXPECT_EQ(p.NotatkaZg, "Tekst w nagłówku notatki");
    EXPECT_EQ(reader->Rodziny.at(0).Notatki, "Rodzinna");
}

TEST(GedcomRecords, Families) {
    GedcomFiles files;
    // The first family mixes levels on purpose: the citation under HUSB belongs to the family's
    // list, and the CHIL at level 2 is no child of it. ANUL comes after DIV and has its own date
    // and place, so the two ends compete for the same fields.
    auto reader = readRecords(files, {
        "0 @F1@ FAM", "1 HUSB @I1@", "2 SOUR @S1@", "1 WIFE @I2@", "1 CHIL @I5@", "1 CHIL @I3@", "2 CHIL @I9@",
        "1 CHIL @I4@", "1 MARR", "2 DATE 3 MAY 1900", "2 PLAC Kraków", "2 SOUR @S2@", "2 NOTE Ślub kościelny",
        "1 MARB", "1 DIV", "2 DATE 1910", "1 ANUL", "2 DATE 1911", "2 PLAC Rzym",
        "0 @F2@ FAM", "1 MARR"});
    ASSERT_EQ(reader->Rodziny.size(), 2u);
    const _Fam& f = reader->Rodziny[0];
    EXPECT_EQ(f.MazXref, "@I1@");
    EXPECT_EQ(f.ZonaXref, "@I2@");
    // Children keep the order of the file and are not sorted: @I5@ comes before @I3@.
    EXPECT_EQ(f.Dzieci, (std::vector<QString>{"@I5@", "@I3@", "@I4@"}));
    EXPECT_EQ(f.Slub, 1);
    EXPECT_EQ(f.DataSlubu, "03-05-1900");
    EXPECT_EQ(f.NotatkaSlubu, "Ślub kościelny");
    EXPECT_EQ(f.Koniec, 1) << "the later of DIV and ANUL decides";
    EXPECT_EQ(f.DataKonca, "1911");
    EXPECT_EQ(f.MiejsceKonca, "Rzym");
    // Marriage, divorce and annulment have fields of their own, which leaves MARB as the one
    // further event.
    ASSERT_EQ(f.Zdarzenia.size(), 1u);
    EXPECT_EQ(f.Zdarzenia[0].Etykieta, "Zapowiedzi");
    ASSERT_EQ(f.Odwolania.size(), 2u);
    EXPECT_EQ(f.Odwolania[0].Zdarzenie, "");
    EXPECT_EQ(f.Odwolania[1].Zdarzenie, "dot. małżeństwa");
    // A bare MARR is enough to record a marriage. Slub is therefore the field to test, since an
    // empty DataSlubu does not mean unmarried.
    EXPECT_EQ(reader->Rodziny[1].Slub, 1);
    EXPECT_EQ(reader->Rodziny[1].DataSlubu, "");
}

TEST(GedcomRecords, SourcesPicturesAndMedia) {
    GedcomFiles files;
    // The file has to exist before the reading, because media paths are looked up on disk while
    // the GEDCOM file is read.
    files.Write("jpeg", "zdjecie.jpg");
    auto reader = readRecords(files, {
        "0 @S1@ SOUR", "1 TITL Księga", "2 CONC  chrztów", "1 TEXT Treść", "2 CONC  dalej", "2 CONT wiersz",
        "1 NOTE uwaga", "2 CONT nie", "1 REPO @R1@", "2 CALN 12/3", "3 MEDI Book", "1 ABBR KCh",
        "0 @P1@ Picture", "1 PATH c:\\foto\\a.jpg", "1 NAME Portret", "1 DESCRIPTION Opis",
        "0 @P2@ PICTURE", "1 PATH b.jpg",
        "0 @M1@ OBJE", "1 FILE zdjecie.jpg", "2 FORM jpg", "2 TITL Z rekordu",
        "0 @I1@ INDI", "1 NAME Jan /Kowalski/", "1 PICTURES @P1@,", "2 CONC @P2@", "2 PRIMARY @P1@",
        "1 OBJE", "2 FILE sub\\brak.png", "2 FORM image/png", "2 TITL Zdjęcie",
        "1 OBJE @M1@"});
    ASSERT_EQ(reader->Zrodla.size(), 1u);
    const _SOURCE& s = reader->Zrodla[0];
    EXPECT_EQ(s.Tytul, "Księga chrztów");
    // The CONC and CONT under TEXT continue it. The "nie" further down stands under NOTE and must
    // not reach this field.
    EXPECT_EQ(s.Tekst, "Treść dalej\r\nwiersz");
    EXPECT_EQ(s.Sygnatura, "12/3");
    EXPECT_EQ(s.Nosnik, "Book");
    EXPECT_EQ(s.Skrot, "KCh");
    // The answer is -1 for @S1@, which was read, as well as for @S2@, which is not in the file.
    // Right after reading, -1 here does not mean that the source record is absent.
    EXPECT_EQ(reader->FindSourceIdByXref("@S1@"), -1);
    EXPECT_EQ(reader->FindSourceIdByXref("@S2@"), -1);

    ASSERT_EQ(reader->Obrazy.size(), 1u) << "only \"Picture\" records, in that letter case";
    EXPECT_EQ(reader->FindPictureByXref("@P1@")->Nazwa, "Portret");
    EXPECT_EQ(reader->FindPictureByXref("@P2@"), nullptr);

    const _Osoba& p = reader->Osoby.at(0);
    // The list is one string continued by CONC. The comma between the two references is the one
    // that ends the first line; joining adds none.
    EXPECT_EQ(p.Zdjecia, "@P1@,@P2@");
    EXPECT_EQ(p.ZdjecieGlowne, "@P1@");
    // An OBJE written out in place and one that refers to a record both end up here, in file
    // order. The pictures named by PICTURES stay in their own field.
    ASSERT_EQ(p.Multimedia.size(), 2u);
    EXPECT_EQ(p.Multimedia[0].Plik, "sub\\brak.png") << "a file found nowhere stays as written";
    EXPECT_EQ(p.Multimedia[0].Format, "image/png");
    EXPECT_EQ(p.Multimedia[1].Plik, files.Folder() + "/zdjecie.jpg") << "found beside the GEDCOM file";
    EXPECT_EQ(p.Multimedia[1].Tytul, "Z rekordu");
    EXPECT_EQ(p.Multimedia[1].Format, "jpg");
}

TEST(GedcomRecords, FileEndingInsideARecordKeepsWhatWasRead) {
    auto reader = ReadGedcom(GedcomFixture("cut-off.ged"));
    ASSERT_EQ(reader->Osoby.size(), 2u);
    EXPECT_EQ(reader->Osoby[1].Nazwisko, "Nowak");
    EXPECT_EQ(reader->Osoby[1].OstatniaLinia, 6);
    EXPECT_EQ(reader->Bledy, QStringList{"Error GEDCOM! Ewa Nowak line: 5"});

    // The same problem shown to the user.
    ScriptedAnswers answers;
    // This reader is used directly, so its problems go to the user and not just into a list. The
    // ScriptedAnswers object is made before it and must be in place when Parse asks, since it
    // takes the request and lets the test look at it.
    GedcomReader shown;
    ASSERT_TRUE(shown.LoadFile(GedcomFixture("cut-off.ged")));
    shown.Parse();
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].choices, QStringList{"Error GEDCOM! Ewa Nowak line: 5"});

    // A note record cut off as well, and a line that continues nothing.
    GedcomFiles files;
    auto note = ReadGedcom(files.Write("0 HEAD\r\n0 @N1@ NOTE abc\r\n1 CONT def"));
    ASSERT_EQ(note->Notatki.size(), 1u);
    EXPECT_EQ(note->Notatki[0].Tekst, "abc\r\ndef");
    EXPECT_EQ(note->Bledy, QStringList{"Error GEDCOM! @N1@ line: 2"});

    // The lines are put in by hand, with no file loaded. Clear then drops the records and problems
    // of the first reading but leaves Linie alone, so Parse works on these four lines and the list
    // of problems starts empty.
    note->Linie = QStringList{"bez poziomu", "0 @I1@ INDI", "1 NAME Jan /X/", "0 TRLR"};
    note->Clear();
    note->Parse();
    EXPECT_EQ(note->Osoby.size(), 1u);
    // The stray line comes before any record, so the place of the name in the message is empty and
    // two spaces stand side by side. The person after it is still read.
    EXPECT_EQ(note->Bledy, QStringList{"Error GEDCOM!  line: 0"});
}

TEST(GedcomRecords, CopiesAndResets) {
    _Osoba person;
    person.ID = 7;
    person.Xref = "@I1@";
    person.RodzinaAdopcyjna = "@F1@";
    person.Zdarzenia.push_back({"CENS", "", "Spis ludności", "1900", "", ""});
    const _Osoba copy(person);
    EXPECT_EQ(copy.ID, -1) << "the converted ID stays with the original";
    EXPECT_EQ(copy.Xref, "@I1@");
    EXPECT_EQ(copy.Zdarzenia.size(), 1u);
    // A move takes the ID along, unlike the copy above. From here on person is moved from and is
    // not used again.
    _Osoba moved(std::move(person));
    EXPECT_EQ(moved.ID, 7);
    moved.Reset();
    EXPECT_EQ(moved.ID, -1);
    EXPECT_TRUE(moved.RodzinaAdopcyjna.isEmpty());
    EXPECT_TRUE(moved.Zdarzenia.empty());

    GedcomFiles files;
    auto reader = ReadGedcom(GedcomFixture("rodzina.ged"));
    // The lines are copied out before Clear, so the later comparison is with a list of its own and
    // not with the reader's current state.
    const QStringList lines = reader->Linie.toList();
    reader->Clear();
    EXPECT_TRUE(reader->Osoby.empty());
    EXPECT_TRUE(reader->Rodziny.empty());
    EXPECT_TRUE(reader->Notatki.empty());
    EXPECT_EQ(reader->Linie.toList(), lines);
    // The lookup has to be emptied together with the persons. A leftover entry would give an index
    // into a vector that is now empty.
    EXPECT_EQ(reader->FindIndividualByXref("@I1@"), -1);
}

// Individuals are found by cross-reference however many there are; the
// first of two records with one cross-reference keeps it.
TEST(GedcomLookups, IndividualsByCrossReference) {
    GedcomFiles files;
    QStringList lines;
    for (int i = 1; i <= 1000; ++i)
        lines << QStringLiteral("0 @I%1@ INDI").arg(i) << QStringLiteral("1 NAME Osoba /Numer%1/").arg(i);
    // The repeat comes last, after 1000 good records. If it replaced the first one, the loop below
    // would fail at @I7@, which has to give 6.
    lines << "0 @I7@ INDI" << "1 NAME Druga /Siódemka/";
    auto reader = readRecords(files, lines);
    ASSERT_EQ(reader->Osoby.size(), 1000u);  // the second @I7@ is left out
    // The lookup returns the position in Osoby and not the number in the reference: @I1@ gives 0
    // and @I1000@ gives 999.
    for (int i = 1; i <= 1000; ++i)
        ASSERT_EQ(reader->FindIndividualByXref(QStringLiteral("@I%1@").arg(i)), i - 1);
    // The match is exact: the at signs are part of the key, letter case counts, and an empty
    // reference finds nobody.
    for (const char* absent : {"@I0@", "@I1001@", "I7", "@i7@", ""})
        EXPECT_EQ(reader->FindIndividualByXref(absent), -1) << absent;
}

TEST(GedcomRecords, EmptyPlacePartsAreDroppedWithTheirCommas) {
    GedcomFiles files;
    // The empty parts stand in the middle, at the start and at the end, and in one place there is
    // nothing else. ", , , , Ireland" leaves "Ireland", and ", ," leaves an empty string. The
    // places of further events and of marriages follow the same rule as those of birth and death.
    auto reader = readRecords(files, {
        "0 @I1@ INDI", "1 NAME John /Kennedy/",
        "1 BIRT", "2 PLAC Boston, , Suffolk County, MA, USA",
        "1 CHR", "2 PLAC Brookline,MA",
        "1 DEAT", "2 PLAC , , , , Ireland",
        "1 BURI", "2 PLAC , ,",
        "1 EMIG", "2 PLAC Hyannis Port, , Barnstable County, ",
        "1 FAMS @F1@",
        "0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 PLAC Newport, , RI"});
    ASSERT_EQ(reader->Osoby.size(), 1u);
    const _Osoba& p = reader->Osoby[0];
    EXPECT_EQ(p.MiejsceUr, "Boston, Suffolk County, MA, USA");
    EXPECT_EQ(p.MiejsceChrztu, "Brookline,MA");  // parts with text stay as written
    EXPECT_EQ(p.MiejsceZg, "Ireland");
    EXPECT_EQ(p.MiejscePochowku, "");
    ASSERT_EQ(p.Zdarzenia.size(), 1u);
    EXPECT_EQ(p.Zdarzenia[0].Miejsce, "Hyannis Port, Barnstable County");
    ASSERT_EQ(reader->Rodziny.size(), 1u);
    EXPECT_EQ(reader->Rodziny[0].MiejsceSlubu, "Newport, RI");
}

TEST(GedcomRecords, DeathBurialOrCremationMarkTheDeceased) {
    const struct {
        QStringList lines;
        bool deceased;
    } cases[] = {
        {{"1 DEAT Y"}, true},
        {{"1 DEAT", "2 DATE 1900"}, true},
        {{"1 BURI"}, true},
        {{"1 BURI", "2 PLAC Kraków"}, true},
        {{"1 CREM", "2 DATE 1950"}, true},
        {{"1 BIRT", "2 DATE 1800"}, false},
    };
    GedcomFiles files;
    for (const auto& c : cases) {
        auto reader = readRecords(files, QStringList{"0 @I1@ INDI", "1 NAME Jan /Nowak/"} + c.lines);
        ASSERT_EQ(reader->Osoby.size(), 1u);
        EXPECT_EQ(reader->Osoby[0].Zmarla, c.deceased) << c.lines.join(" | ").toStdString();
    }
}

TEST(GedcomRecords, ARepeatedEventKeepsTheDataOfTheFirst) {
    struct Case {
        QStringList lines;
        const char* birthDate;
        const char* birthPlace;
        const char* deathDate;
        const char* burialPlace;
    };
    // The merging goes field by field and not event by event. With 1188 first and then 1190 with
    // Paryż, the date stays 1188 while the place, empty until then, is taken from the repeat. A
    // bare CREM after BURI leaves the burial place as it was.
    const Case cases[] = {
        // A bare repeat erases nothing.
        {{"1 BIRT", "2 DATE 1188", "1 BIRT"}, "1188", "", "", ""},
        {{"1 BIRT", "2 DATE 1188", "2 PLAC Paryż", "1 BIRT", "2 NOTE inne"}, "1188", "Paryż", "", ""},
        {{"1 DEAT", "2 DATE 5 MAY 1250", "1 DEAT Y"}, "", "", "05-05-1250", ""},
        {{"1 BURI", "2 PLAC Opactwo", "1 BURI", "1 CREM"}, "", "", "", "Opactwo"},
        // A repeat fills what the first left empty; what the first gave stays.
        {{"1 BIRT", "2 DATE 1188", "1 BIRT", "2 PLAC Paryż"}, "1188", "Paryż", "", ""},
        {{"1 BIRT", "2 DATE 1188", "1 BIRT", "2 DATE 1190", "2 PLAC Paryż"}, "1188", "Paryż", "", ""},
        {{"1 BIRT", "1 BIRT", "2 DATE 1190"}, "1190", "", "", ""},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        auto reader = readRecords(files, QStringList{"0 @I1@ INDI", "1 NAME Jan /Nowak/"} + c.lines);
        ASSERT_EQ(reader->Osoby.size(), 1u);
        const _Osoba& p = reader->Osoby[0];
        const std::string where = c.lines.join(" | ").toStdString();
        EXPECT_EQ(p.DataUr, QString::fromUtf8(c.birthDate)) << where;
        EXPECT_EQ(p.MiejsceUr, QString::fromUtf8(c.birthPlace)) << where;
        EXPECT_EQ(p.DataZg, QString::fromUtf8(c.deathDate)) << where;
        EXPECT_EQ(p.MiejscePochowku, QString::fromUtf8(c.burialPlace)) << where;
    }

    // The same for a union's marriage and engagement.
    auto reader = readRecords(files, {"0 @F1@ FAM", "1 MARR", "2 DATE 1900", "2 PLAC Kraków", "1 MARR", "1 ENGA",
                                      "1 ENGA", "2 PLAC Wilno"});
    ASSERT_EQ(reader->Rodziny.size(), 1u);
    // The marriage shows the keeping half of the rule, as the bare second MARR leaves date and
    // place alone. The engagement shows the filling half: the first ENGA is empty and the second
    // gives Wilno.
    const _Fam& f = reader->Rodziny[0];
    EXPECT_EQ(f.DataSlubu, "1900");
    EXPECT_EQ(f.MiejsceSlubu, "Kraków");
    EXPECT_EQ(f.MiejsceZareczyn, "Wilno");
}

TEST(GedcomRecords, DivorceWithTheValueNoIsNoDivorce) {
    struct Case {
        QStringList lines;
        int end;
        const char* date;
    };
    // The end is 0 for none, 1 for an annulment and 2 for a divorce. N, n and NO cancel the line
    // they stand on, while Y, an empty value or just lines below it count as a divorce. Extra
    // blanks between level and tag change nothing.
    const Case cases[] = {
        {{"1 DIV N"}, 0, ""},
        {{"1   DIV N"}, 0, ""},
        {{"1 DIV NO"}, 0, ""},
        {{"1 DIV n"}, 0, ""},
        {{"1 ANUL N"}, 0, ""},
        {{"1 DIV Y"}, 2, ""},
        {{"1 DIV"}, 2, ""},
        {{"1 DIV", "2 DATE 1910"}, 2, "1910"},
        {{"1 DIV", "2 PLAC Reno"}, 2, ""},
        // "No divorce" after an annulment leaves the annulment.
        {{"1 ANUL", "2 DATE 1911", "1 DIV N"}, 1, "1911"},
    };
    GedcomFiles files;
    for (const Case& c : cases) {
        auto reader = readRecords(files, QStringList{"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR"} + c.lines);
        ASSERT_EQ(reader->Rodziny.size(), 1u);
        const std::string where = c.lines.join(" | ").toStdString();
        EXPECT_EQ(reader->Rodziny[0].Koniec, c.end) << where;
        EXPECT_EQ(reader->Rodziny[0].DataKonca, QString::fromUtf8(c.date)) << where;
    }
}

// However the GEDCOM file is named (its whole path, or a path relative to
// the working folder from any folder) every person's links resolve alike:
// relative paths beside the file or, found only there, in the working folder
// with its whole path; absolute paths and files found nowhere as written.
TEST(GedcomRecords, MediaPathsResolveAlikeWhateverTheFileIsNamedBy) {
    GedcomFiles files;
    const QString root = files.Folder();
    QDir(root).mkpath("drzewo/photos");
    files.Write("jpeg", "drzewo/photos/a.jpg");
    files.Write("jpeg", "abs.jpg");
    // This file lies in the root folder and not beside the GEDCOM file in drzewo, so it can be
    // found through the working folder alone.
    files.Write("jpeg", "tylko_tu.jpg");
    QStringList records = {"0 @P1@ Picture", "1 PATH photos/a.jpg"};
    // Three persons get the same six links, so that a path which resolves for the first person but
    // differently for a later one is caught.
    for (int i = 1; i <= 3; ++i)
        records << QStringLiteral("0 @I%1@ INDI").arg(i) << "1 OBJE" << "2 FILE photos/a.jpg" << "1 OBJE"
                << "2 FILE photos\\a.jpg" << "1 OBJE" << "2 FILE " + root + "/abs.jpg" << "1 OBJE"
                << "2 FILE /nie/ma/x.jpg" << "1 OBJE" << "2 FILE photos/brak.jpg" << "1 OBJE" << "2 FILE tylko_tu.jpg";
    const QString gedcom = files.WriteLines(GedcomLines(records), "drzewo/test.ged");
    const QString photo = root + "/drzewo/photos/a.jpg";

    struct Case {
        QString workingFolder, name;
    };
    // All five rows name the same file. The expected paths are the same for each of them and hold
    // no "..", even where the name given does.
    const Case cases[] = {
        {root, gedcom},
        {root, "drzewo/test.ged"},
        {root, "./drzewo/../drzewo/test.ged"},
        {root + "/drzewo", "test.ged"},
        {root + "/drzewo/photos", "../test.ged"},
    };
    // The working folder belongs to the whole process. It is changed just around the reading and
    // put back before the first check on the result, so a failed ASSERT cannot leave later tests
    // in another folder.
    const QString before = QDir::currentPath();
    for (const Case& c : cases) {
        ASSERT_TRUE(QDir::setCurrent(c.workingFolder));
        auto reader = ReadGedcom(c.name);
        QDir::setCurrent(before);
        const std::string where = (c.workingFolder + " " + c.name).toStdString();
        ASSERT_EQ(reader->Osoby.size(), 3u) << where;
        ASSERT_EQ(reader->Obrazy.size(), 1u) << where;
        EXPECT_EQ(reader->Obrazy[0].Sciezka, photo) << where;
        for (const _Osoba& person : reader->Osoby) {
            const std::vector<_Multimedia>& links = person.Multimedia;
            ASSERT_EQ(links.size(), 6u) << where;
            EXPECT_EQ(links[0].Plik, photo) << where;
            // The link written with a backslash has to find the same file as the one with a slash,
            // and comes back with slashes.
            EXPECT_EQ(links[1].Plik, photo) << where;
            EXPECT_EQ(links[2].Plik, root + "/abs.jpg") << where;
            EXPECT_EQ(links[3].Plik, "/nie/ma/x.jpg") << where;
            EXPECT_EQ(links[4].Plik, "photos/brak.jpg") << where;
            // With the working folder at root the file is found there and gets its whole path.
            // From drzewo or drzewo/photos it is in neither place looked at, so the link stays as
            // written.
            EXPECT_EQ(links[5].Plik, c.workingFolder == root ? root + "/tylko_tu.jpg" : "tylko_tu.jpg") << where;
        }
    }
}

TEST(GedcomRecords, RelativeMediaPathsAreFoundBesideTheGedcomFileFirst) {
    // The working folder holds files of the same names: they are not the
    // GEDCOM file's photos.
    GedcomFiles files;
    // A second folder of its own, which plays the working folder in the first round below.
    GedcomFiles elsewhere;
    // Both folders get files of the same names and content, so the path that comes back is the one
    // thing that tells which of them was chosen.
    for (GedcomFiles* folder : {&files, &elsewhere}) {
        QDir(folder->Folder()).mkpath("photos");
        folder->Write("jpeg", "photos/a.jpg");
        folder->Write("jpeg", "photos/p.jpg");
    }
    elsewhere.Write("jpeg", "tylko_tu.jpg");
    const QString gedcom = files.WriteLines(GedcomLines({
        "0 @P1@ Picture", "1 PATH photos/p.jpg",
        "0 @I1@ INDI", "1 OBJE", "2 FILE photos/a.jpg", "1 OBJE", "2 FILE photos\\a.jpg", "1 OBJE",
        "2 FILE tylko_tu.jpg", "1 OBJE", "2 FILE photos/brak.jpg", "1 PICTURES @P1@"}));
    const QString before = QDir::currentPath();
    // The first round puts the rival files into the working folder; the second makes the GEDCOM
    // file's own folder the working one. The links to photos/a.jpg and photos/p.jpg must come out
    // the same in both.
    for (const QString& workingFolder : {elsewhere.Folder(), files.Folder()}) {
        ASSERT_TRUE(QDir::setCurrent(workingFolder));
        auto reader = ReadGedcom(gedcom);
        QDir::setCurrent(before);
        ASSERT_EQ(reader->Osoby.size(), 1u);
        const std::vector<_Multimedia>& links = reader->Osoby[0].Multimedia;
        ASSERT_EQ(links.size(), 4u);
        const std::string where = workingFolder.toStdString();
        EXPECT_EQ(links[0].Plik, files.Folder() + "/photos/a.jpg") << where;
        EXPECT_EQ(links[1].Plik, files.Folder() + "/photos/a.jpg") << where;
        EXPECT_EQ(links[3].Plik, "photos/brak.jpg") << "a file found nowhere stays as written";
        ASSERT_EQ(reader->Obrazy.size(), 1u);
        EXPECT_EQ(reader->Obrazy[0].Sciezka, files.Folder() + "/photos/p.jpg") << where;
        // Only in the working folder: found there, and held with its whole
        // path so that it stays found when the working folder changes.
        if (workingFolder == elsewhere.Folder()) {
            EXPECT_EQ(links[2].Plik, elsewhere.Folder() + "/tylko_tu.jpg");
        }
    }
}
