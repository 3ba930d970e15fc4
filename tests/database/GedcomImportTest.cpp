/*
 * Imports small GEDCOM files into a fresh database and checks the persons, unions, events, photos,
 * citations and sources that come out. Most tests pass record lines to the fixture's Import, which
 * writes them to a file with header and trailer and runs a silent import that keeps what the
 * database holds. Tests of clearing or of message boxes call ImportGedcomFile themselves: its
 * first argument clears the database first, the second keeps the import silent. The database, the
 * reader and the import belong to one test, so ids, counters and the reader's problem list carry
 * over between imports within that test. Options have to be set before the import they are meant
 * for.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "GedcomImportFixture.h"
#include "GedcomNameForms.h"
#include "ProgramTexts.h"
#include "database/ChartLabels.h"
#include "database/MediaImportSettings.h"
#include "database/PersonLineDays.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"

namespace {

class GedcomImportTest : public ::testing::Test, public GedcomImportFixture {};

// Keeps the order of the list, so comparing the result also checks the order of the children.
std::vector<int> ids(const std::vector<TDziecko>& children) {
    std::vector<int> out;
    for (const TDziecko& c : children)
        out.push_back(c.IdDziecka);
    return out;
}

}  // namespace

TEST_F(GedcomImportTest, IdsComeFromTheDatabaseCounterInRecordOrder) {
    // Sources first; then per individual the person, its events, its photos
    // and its citations; then per family the union, events, citations, photos.
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 SOUR @S1@", "1 CENS", "2 DATE 1900", "1 OBJE",
                        "2 FILE a.jpg", "0 @F1@ FAM", "1 HUSB @I1@", "1 OBJE", "2 FILE b.jpg", "1 SOUR @S1@",
                        "1 EMIG", "0 @S1@ SOUR", "1 TITL Księga"}));
    VKBaza& db = Db();
    ASSERT_EQ(db.GetZrodloCount(), 1);
    // The counter starts at 10000 and is raised before use, so the first id is 10001. The source
    // gets it although its record is the last in the file, because citations need the id of their
    // source.
    EXPECT_EQ(db.GetZrodloItem(0)->ID, 10001);
    const TDaneOsoby* jan = Person("I1");
    ASSERT_TRUE(jan);
    EXPECT_EQ(jan->ID, 10002);
    EXPECT_EQ(jan->Zdarzenia, std::vector<int>{10003});
    EXPECT_EQ(jan->Zdjecia, std::vector<int>{10004});
    EXPECT_EQ(jan->Odwolania, std::vector<int>{10005});
    const TRodzina* family = db.GetRodzinaItem(0);
    EXPECT_EQ(family->ID, 10006);
    EXPECT_EQ(family->Zdarzenia, std::vector<int>{10007});
    EXPECT_EQ(family->Odwolania, std::vector<int>{10008});
    EXPECT_EQ(family->Zdjecia, std::vector<int>{10009});
    // Equal to the id of the last photo: the counter holds the id given out last, not the next
    // free one.
    EXPECT_EQ(db.NastepneId, 10009);
    // The source lists its citations from both sides, the person's 10005 and the union's 10008.
    EXPECT_EQ(db.GetZrodloItem(0)->Odwolania, (std::vector<int>{10005, 10008}));
    // The visible identifiers are numbered from 1 for persons and for unions separately,
    // independent of the ids.
    EXPECT_EQ(jan->Identyfikator, "1");
    EXPECT_EQ(family->UserID, "1");
}

TEST_F(GedcomImportTest, WithoutSourcesTheFirstPersonTakesTheFirstId) {
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NAME Jan /Lis/", "0 INDI", "1 NAME Bez /Odnośnika/", "0 @I2@ INDI"}));
    ASSERT_EQ(Db().GetOsobaCount(), 2);  // the individual without a cross-reference is left out
    EXPECT_EQ(Person("I1")->ID, 10001);
    // The skipped individual uses up neither an id nor an identifier, so @I2@ directly follows
    // @I1@ in both.
    EXPECT_EQ(Person("I2")->ID, 10002);
    EXPECT_EQ(Person("I2")->Identyfikator, "2");
}

TEST_F(GedcomImportTest, ChildrenKeepTheirPlacesAndAdoptedChildrenAreMarked) {
    ASSERT_TRUE(Import({"0 @A@ INDI", "0 @C@ INDI", "0 @D@ INDI", "1 ADOPT", "2 FAMC @F1@", "0 @E@ INDI", "1 ADOPT",
                        "2 FAMC @F1@", "0 @H@ INDI", "1 SEX M", "0 @F1@ FAM", "1 HUSB @NOBODY@", "1 WIFE @A@",
                        "1 CHIL @A@", "1 CHIL @X@", "1 CHIL @C@"}));
    // @A@ is wife and first child of the same family, and @NOBODY@ and @X@ have no record. None of
    // this makes the import fail.
    const TRodzina* family = Db().GetRodzinaItem(0);
    ASSERT_TRUE(family);
    // The unknown CHIL keeps its place: orders 1 and 3. Only the first
    // adopted individual is added, with order 0.
    ASSERT_EQ(family->GetChildCount(), 3);
    // @C@ moves to second place in the list but keeps order 3, since @X@ took number 2. @E@ names
    // the same family in its ADOPT but is not added.
    EXPECT_EQ(ids(family->Dzieci), (std::vector<int>{Person("A")->ID, Person("C")->ID, Person("D")->ID}));
    EXPECT_EQ(family->GetChild(0).Kolejnosc, 1);
    EXPECT_EQ(family->GetChild(1).Kolejnosc, 3);
    EXPECT_EQ(family->GetChild(2).Kolejnosc, 0);
    EXPECT_EQ(family->GetChild(2).Adopcja, 1);
    EXPECT_EQ(family->GetChild(0).Adopcja, 0);
    // No husband, yet the wife lists the union.
    EXPECT_EQ(family->IdMaz, -1);
    EXPECT_EQ(Person("A")->Rodziny, std::vector<int>{family->ID});
    // The second argument decides whether a family counts in which the person is only an adopted
    // child.
    EXPECT_EQ(Db().FindParentFamily(Person("D")->ID, false), nullptr);
    EXPECT_EQ(Db().FindParentFamily(Person("D")->ID, true), family);
}

// A child listed twice (or thousands of times) by one family is one child,
// in the place of its first listing.
TEST_F(GedcomImportTest, AChildListedTwiceIsOneChild) {
    // @C@ is listed first and third, @A@ second and then 5000 times more; only the first listing
    // of each may count.
    QStringList lines = {"0 @A@ INDI", "0 @C@ INDI", "0 @F1@ FAM", "1 CHIL @C@", "1 CHIL @A@", "1 CHIL @C@"};
    for (int i = 0; i < 5000; ++i)
        lines << "1 CHIL @A@";
    ASSERT_TRUE(Import(lines));
    const TRodzina* family = Db().GetRodzinaItem(0);
    ASSERT_TRUE(family);
    EXPECT_EQ(ids(family->Dzieci), (std::vector<int>{Person("C")->ID, Person("A")->ID}));
    // @A@ keeps the order number of its first CHIL line, the second one.
    EXPECT_EQ(family->GetChild(1).Kolejnosc, 2);
}

TEST_F(GedcomImportTest, WivesTakeTheirHusbandsSurnameUnlessTheyHaveAMarriedName) {
    // @W1@ is wife in @F1@ and again in @F3@, so a second renaming to a form of Górecki would
    // show. @W2@ brings a married name of her own through _MARNM.
    ASSERT_TRUE(Import({"0 @H1@ INDI", "1 NAME Jan /Lipski/", "1 SEX M",                     //
                        "0 @W1@ INDI", "1 NAME Anna /Wrona/", "1 SEX F",                      //
                        "0 @H2@ INDI", "1 NAME Piotr /Zawadzki/", "1 SEX M",                  //
                        "0 @W2@ INDI", "1 NAME Ewa /Nowak/", "2 _MARNM Kowal", "1 SEX F",     //
                        "0 @H3@ INDI", "1 NAME Adam /Górecki/", "1 SEX M",                    //
                        "0 @F1@ FAM", "1 HUSB @H1@", "1 WIFE @W1@",                           //
                        "0 @F2@ FAM", "1 HUSB @H2@", "1 WIFE @W2@",                           //
                        "0 @F3@ FAM", "1 HUSB @H3@", "1 WIFE @W1@"}));
    // Anna takes the form from her first union and keeps it.
    EXPECT_EQ(Person("W1")->Nazwisko, "Lipska");
    EXPECT_EQ(Person("W1")->Rodowe, "Wrona");
    // Shows that the renaming also stamps the person as updated.
    EXPECT_GT(Person("W1")->DataAktualizacji, 0);
    // A married name from the file stays, with the surname as maiden name.
    EXPECT_EQ(Person("W2")->Nazwisko, "Kowal");
    EXPECT_EQ(Person("W2")->Rodowe, "Nowak");
    EXPECT_EQ(Person("W2")->GedcomNazwiskoPoSlubie, 1);
    // Only the wife's record changes; the husband keeps the surname hers was formed from.
    EXPECT_EQ(Person("H1")->Nazwisko, "Lipski");
}

TEST_F(GedcomImportTest, MarriedSurnameOptionOffKeepsMaidenNames) {
    import.Opcje.ZmienNazwiskaKobiet = false;
    // The same kind of couple as above; with the option off no feminine form is made and the
    // surname from NAME stays.
    ASSERT_TRUE(Import({"0 @H@ INDI", "1 NAME Jan /Lipski/", "1 SEX M", "0 @W@ INDI", "1 NAME Anna /Wrona/",
                        "1 SEX F", "0 @F1@ FAM", "1 HUSB @H@", "1 WIFE @W@"}));
    EXPECT_EQ(Person("W")->Nazwisko, "Wrona");
}

TEST_F(GedcomImportTest, PersonFields) {
    // The first person carries nearly every field, the second only a baptism with godparents in
    // separate tags, so the two ways of writing godparents can be compared.
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NAME Jan  Józef Maria /Kowalski/", "2 NPFX dr", "1 SEX f", "1 NICK Kowal",
                        "1 BIRT", "2 DATE 5 MAY 1855", "2 PLAC Łódź", "1 CHR", "2 DATE 1856", "2 _GODP Jan Lis, Anna Lis",
                        "1 DEAT", "2 PLAC Kraków", "2 CAUS gruźlica", "2 NOTE zmarł nagle", "1 OCCU kowal",
                        "1 ADDR ul. Długa 5", "2 CITY Gdańsk", "2 POST 80-001", "2 CTRY Polska",
                        "0 @I2@ INDI", "1 NAME Ewa /Nowak/", "1 BAPM", "2 GODFATHER Jan", "2 GODMOTHER Anna"}));
    const TDaneOsoby* p = Person("I1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ImiePierwsze, "Jan");
    // Everything after the first given name goes here, and the two blanks after "Jan" in the file
    // leave no blank at the front.
    EXPECT_EQ(p->ImieDrugie, "Józef Maria");
    EXPECT_EQ(p->Nazwisko, "Kowalski");
    // The file has a lower-case "f", so the letter is compared without regard to case.
    EXPECT_EQ(p->Plec, 2);  // only "F" and "M" count
    EXPECT_EQ(p->Tytul, "dr");
    EXPECT_EQ(p->Nick, "Kowal");
    // Storage text is "#", one digit for the kind of date, then day, month and year: 1, 05, 05,
    // 1855 for 5 MAY 1855.
    EXPECT_EQ(p->DataUr.ToStorageText(), "#105051855");
    EXPECT_EQ(p->MiejsceUr, "Łódź");
    EXPECT_EQ(p->OjciecCh, "Jan Lis");
    // The _GODP text is cut at the comma and the parts are not trimmed, hence the leading blank.
    EXPECT_EQ(p->MatkaCh, " Anna Lis");
    EXPECT_EQ(p->RelC, "Chrzest");
    // The DEAT record has no DATE, so the record alone is enough to mark the person as dead.
    EXPECT_TRUE(p->Zmarla);
    EXPECT_EQ(p->MiejsceZg, "Kraków");
    EXPECT_EQ(p->PrzyczynaZgonu, "gruźlica");
    // A note below an event has no field of its own; it joins the person's notes with the event's
    // name in front.
    EXPECT_EQ(p->Notatki, "Zgon: zmarł nagle");
    EXPECT_EQ(p->ZawodWykonywany, "kowal");
    EXPECT_EQ(p->Ulica, "ul. Długa 5");
    EXPECT_EQ(p->Miejscowosc, "Gdańsk");
    EXPECT_EQ(p->Kod, "80-001");
    EXPECT_EQ(p->Panstwo, "Polska");
    // Equal to its own floor, so the insertion date is a whole number of days without a time of
    // day.
    EXPECT_EQ(p->DataWstawienia, std::floor(p->DataWstawienia));

    // GODFATHER and GODMOTHER are joined with "; ", so both go to the father.
    const TDaneOsoby* ewa = Person("I2");
    EXPECT_EQ(ewa->ImieDrugie, "");
    EXPECT_EQ(ewa->OjciecCh, "Jan; Anna");
    EXPECT_EQ(ewa->MatkaCh, "");
    // BAPM gives the same word as CHR does for the first person.
    EXPECT_EQ(ewa->RelC, "Chrzest");
    EXPECT_EQ(ewa->Notatki, "");
}

// A NAME without slashes is the person's given names in the family
// database too, the first apart from the others; SURN keeps its surname.
TEST_F(GedcomImportTest, NamesWithoutSlashesAreGivenNames) {
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NAME Frodo", "0 @I2@ INDI", "1 NAME   Anna Maria Kowalska  ",
                        "0 @I3@ INDI", "1 NAME 1. Suizei", "0 @I4@ INDI", "1 NAME Rosie Cotton", "2 SURN Cotton",
                        "0 @I5@ INDI", "1 NAME Jan /Kowalski/"}));
    // Expected parts of each name: the first given name ends at the first blank and the rest is
    // the further names. For @I4@ the surname given by SURN is taken out of "Rosie Cotton", so
    // only "Rosie" is left and the further names are empty.
    const struct {
        const char* ref;
        const char* first;
        const char* further;
        const char* surname;
    } persons[] = {
        {"I1", "Frodo", "", ""},
        {"I2", "Anna", "Maria Kowalska", ""},
        {"I3", "1.", "Suizei", ""},
        {"I4", "Rosie", "", "Cotton"},
        {"I5", "Jan", "", "Kowalski"},
    };
    for (const auto& p : persons) {
        const TDaneOsoby* person = Person(p.ref);
        ASSERT_TRUE(person) << p.ref;
        EXPECT_EQ(person->ImiePierwsze, p.first) << p.ref;
        EXPECT_EQ(person->ImieDrugie, p.further) << p.ref;
        EXPECT_EQ(person->Nazwisko, p.surname) << p.ref;
    }
}

// Typed names, suffixes and surname prefixes reach the person records as
// the reader read them; a tree's box that shows the suffix shows the whole
// name as written.
TEST_F(GedcomImportTest, TypedNamesSuffixesAndSurnamePrefixes) {
    // The records and the table of expected forms come from the same header, and the loop relies
    // on both having the same order, with persons numbered from I1.
    ASSERT_TRUE(Import(GedcomNameFormRecords()));
    DaneOsobyDisplayStyle oneLine;
    oneLine.PokazDaneOsobyImieNazwwiskoLinia = true;
    oneLine.PokazDaneOsobyImieFirst = true;
    oneLine.PokazDaneOsobyImieNazwwiskoTylkoRodowe = true;  // the name line alone, no maiden line
    oneLine.PokazDaneOsobySuffix = true;
    oneLine.PokazID = false;
    int n = 0;
    for (const GedcomNameForm& form : GedcomNameForms()) {
        // The counter is raised before use, so the first form belongs to I1 and the pairing holds
        // only if n changes nowhere else in the loop.
        const QString ref = QStringLiteral("I%1").arg(++n);
        const std::string where = form.lines.join(" | ").toStdString();
        const TDaneOsoby* person = Person(ref);
        ASSERT_TRUE(person) << where;
        EXPECT_EQ(person->GetGivenNames(), form.given) << where;
        EXPECT_EQ(person->Nazwisko, form.surname) << where;
        EXPECT_EQ(person->Sufiks, form.suffix) << where;
        EXPECT_EQ(person->Rodowe, form.maiden) << where;
        // The label is compared only where surname and maiden name are the same, because the style
        // asks for the maiden name and would otherwise print another surname than the one in the
        // expected text.
        if (form.maiden == form.surname) {
            // Label lines are separated by CR LF; the name is the first of them.
            EXPECT_EQ(person->GetChartLabel(oneLine, false, false).split("\r\n").first(), form.printed) << where;
        }
    }
}

TEST_F(GedcomImportTest, CitationsAndNotes) {
    // Three kinds of SOUR appear: one below BIRT, one below the person with an EVEN, and one that
    // holds text instead of a reference to a source record.
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NOTE Osoba  ", "1 BIRT", "2 NOTE w domu", "2 SOUR @S1@", "3 PAGE s. 12",
                        "3 QUAY 2", "3 DATA", "4 DATE 3 MAR 1851", "4 TEXT Akt", "1 SOUR Księga parafialna",
                        "2 TEXT wpis 7", "1 SOUR @S1@", "2 EVEN CENS", "0 @F1@ FAM", "1 MARR", "2 NOTE w kościele",
                        "0 @S1@ SOUR", "1 TITL Księga", "1 ABBR KU", "1 AUTH Parafia", "1 REPO", "2 CALN 12/3",
                        "3 MEDI book", "1 TEXT tekst źródła"}));
    const TZrodlo* source = Db().GetZrodloItem(0);
    // The short name comes from ABBR, while TITL fills the title on the next line.
    EXPECT_EQ(source->Nazwa, "KU");
    EXPECT_EQ(source->Tytul, "Księga");
    EXPECT_EQ(source->Autor, "Parafia");
    EXPECT_EQ(source->Numer, "12/3");
    EXPECT_EQ(source->Typ, "book");
    EXPECT_EQ(source->Tekst, "tekst źródła");

    const TDaneOsoby* p = Person("I1");
    // The inline source becomes two lines of the notes, no citation.
    EXPECT_EQ(p->Notatki, "Osoba\r\nUrodziny: w domu\r\nKsięga parafialna\r\nwpis 7");
    // Two citations for three SOUR lines, since the one with plain text went into the notes above.
    ASSERT_EQ(p->Odwolania.size(), 2u);
    const TZrodloOdwolanie* birth = Db().FindCitationById(p->Odwolania[0]);
    // The type names the event the citation stood under; for the citation directly below the
    // person it is taken from EVEN, so "CENS" is expected further down.
    EXPECT_EQ(birth->Typ, "urodzenia");
    EXPECT_EQ(birth->Strona, "s. 12");
    EXPECT_EQ(birth->Wiarygodnosc, 2);
    EXPECT_EQ(birth->WpisData.ToStorageText(), "#103031851");
    EXPECT_EQ(birth->WpisTekst, "Akt");
    // A citation found under an event still belongs to the person and not to an event record.
    EXPECT_EQ(birth->IdObiektu, p->ID);
    EXPECT_EQ(birth->TypObiektu, 1);
    EXPECT_EQ(birth->IdZrodla, source->ID);
    EXPECT_EQ(Db().FindCitationById(p->Odwolania[1])->Typ, "CENS");

    const TRodzina* family = Db().GetRodzinaItem(0);
    EXPECT_EQ(family->Notatki, "Związek: w kościele");
    // The name is set because a MARR record is present, even though it holds no date or place.
    EXPECT_EQ(family->Ceremonia1.Nazwa, "Ślub");
}

TEST_F(GedcomImportTest, UnionFields) {
    // Engagement, marriage and divorce have fields in the union itself; only the EVEN record is
    // left to become an event.
    ASSERT_TRUE(Import({"0 @F1@ FAM", "1 MARR", "2 DATE 12 JUN 1900", "2 PLAC Łódź", "1 ENGA", "2 DATE 1899",
                        "1 DIV", "2 DATE 1910", "2 PLAC Warszawa", "1 EVEN", "2 TYPE Wesele", "2 PLAC Łęczyca",
                        "0 @F2@ FAM"}));
    const TRodzina* family = Db().GetRodzinaItem(0);
    EXPECT_EQ(family->Ceremonia1.Data.ToStorageText(), "#112061900");
    EXPECT_EQ(family->Ceremonia1.Miejsce, "Łódź");
    EXPECT_EQ(family->Zareczyny, 1);
    EXPECT_EQ(family->ZareczynyData.Year(), 1899);
    EXPECT_EQ(family->Koniec.Rodzaj, 2);
    EXPECT_EQ(family->Koniec.Miejsce, "Warszawa");
    // Just one event, so ENGA, MARR and DIV were not stored a second time as events.
    ASSERT_EQ(family->Zdarzenia.size(), 1u);
    const TZdarzenie* event = Db().FindEventById(family->Zdarzenia[0]);
    // The name comes from TYPE, while Grupa keeps the GEDCOM tag.
    EXPECT_EQ(event->Nazwa, "Wesele");
    EXPECT_EQ(event->Grupa, "EVEN");
    EXPECT_EQ(event->Miejsce, "Łęczyca");
    // 2 says that the event belongs to a union; the events of persons carry 1. IDDotyczy has to be
    // read together with it.
    EXPECT_EQ(event->Dotyczy, 2);
    EXPECT_EQ(event->IDDotyczy, family->ID);
    // A family without a marriage record has no ceremony name.
    EXPECT_EQ(Db().GetRodzinaItem(1)->Ceremonia1.Nazwa, "");
    EXPECT_EQ(Db().GetRodzinaItem(1)->Zareczyny, 0);
}

TEST_F(GedcomImportTest, PhotosAndTheDefaultPhoto) {
    // The first person gets three OBJE files and then two linked Picture records, so the photos
    // are, in order, akt.pdf, portret.JPG, grób.png, @P1@ and @P2@.
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 OBJE", "2 FILE akt.pdf", "1 OBJE", "2 FILE portret.JPG", "2 TITL Portret",
                        "1 OBJE", "2 FILE grób.png", "1 PICTURES @P1@, @P2@", "2 PRIMARY @P2@",
                        "0 @I2@ INDI", "1 OBJE", "2 FILE skan", "2 FORM image/png", "1 OBJE", "2 FILE x.jfif",
                        "0 @P1@ Picture", "1 PATH a.jpg", "1 NAME Pierwsze", "0 @P2@ Picture", "1 PATH b.jpg",
                        "1 NAME Drugie", "1 DESCRIPTION opis"}));
    const TDaneOsoby* p = Person("I1");
    ASSERT_EQ(p->Zdjecia.size(), 5u);
    // The ids run on without gaps, so the photos were created one after another in the order of
    // the file.
    for (size_t i = 1; i < p->Zdjecia.size(); ++i)
        EXPECT_EQ(p->Zdjecia[i], p->Zdjecia[0] + int(i));
    // Index 1 and not 0, because akt.pdf is no picture. The upper-case ending of portret.JPG does
    // not matter.
    const TZdjecie* portrait = Db().FindPhotoById(p->Zdjecia[1]);
    EXPECT_EQ(portrait->Nazwa, "Portret");
    EXPECT_EQ(portrait->Prywatne, 10);
    // Only the first image link gets the mark, not every picture of the person.
    EXPECT_NE(Db().FindPhotoById(p->Zdjecia[2])->Prywatne, 10);
    // The PRIMARY picture wins over the first image link.
    const TZdjecie* primary = Db().FindPhotoById(p->Zdjecia[4]);
    // @P2@ is the last photo of the person, yet it is the default one because PRIMARY names it.
    EXPECT_EQ(p->IdZdjecieDomyslne, primary->ID);
    EXPECT_EQ(primary->Nazwa, "Drugie");
    EXPECT_EQ(primary->Opis, "opis");
    EXPECT_EQ(primary->Prywatne, 10);
    // A FORM of image/png makes a picture whatever the file's name.
    const TDaneOsoby* second = Person("I2");
    // "skan" has no ending at all, and it still comes before x.jfif as the default photo.
    EXPECT_EQ(second->IdZdjecieDomyslne, second->Zdjecia[0]);
}

TEST_F(GedcomImportTest, MarkingColourGoesOnPersonsAndUnionsOnly) {
    import.Opcje.Oznacz = true;
    import.Opcje.KolorOznaczenia = 0x00FF00;
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 CENS", "1 OBJE", "2 FILE a.jpg", "0 @F1@ FAM", "1 HUSB @I1@"}));
    // The person and the union get the very number set in the options, without conversion.
    EXPECT_EQ(Person("I1")->SelectColor, 0x00FF00);
    EXPECT_EQ(Db().GetRodzinaItem(0)->SelectColor, 0x00FF00);
}

TEST_F(GedcomImportTest, ImportAddsToWhatTheDatabaseHoldsUnlessClearedFirst) {
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 NAME Jan /Lis/"}));
    // Written under a second name so that it stays apart from the test.ged of the first import.
    const QString second = WriteGedcom({"0 @I9@ INDI"}, "second.ged");
    // The first argument is false, so @I9@ joins @I1@ and the count becomes 2.
    ASSERT_TRUE(import.ImportGedcomFile(false, true, second));
    EXPECT_EQ(Db().GetOsobaCount(), 2);
    // The identifier goes on from the person already in the database instead of starting at 1
    // again.
    EXPECT_EQ(Person("I9")->Identyfikator, "2");
    ASSERT_TRUE(import.ImportGedcomFile(true, true, second));
    ASSERT_EQ(Db().GetOsobaCount(), 1);
    // The counter is not reset by clearing.
    EXPECT_EQ(Person("I9")->ID, 10003);
}

TEST_F(GedcomImportTest, AFileThatCannotBeReadLeavesTheDatabaseAsItWas) {
    // The error messages are taken from the program texts, so these have to be loaded before an
    // import fails.
    LoadProgramTexts();
    ASSERT_TRUE(Import({"0 @I1@ INDI"}));
    ScriptedAnswers answers;
    // Clearing is requested here, yet the old person must survive: the file has to be read
    // successfully before anything is removed.
    EXPECT_FALSE(import.ImportGedcomFile(true, true, dir.filePath("missing.ged")));
    EXPECT_EQ(Db().GetOsobaCount(), 1);
    // A silent failure is reported only through the return value and this text.
    EXPECT_FALSE(import.LastError.isEmpty());
    EXPECT_TRUE(answers.Requests().empty());

    // Interactively the user is told.
    EXPECT_FALSE(import.ImportGedcomFile(true, false, dir.filePath("missing.ged")));
    // The silent attempt above showed no box, so this single one belongs to the interactive
    // attempt.
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_TRUE(answers.Texts()[0].contains("missing.ged"));
    // An empty path fails like a missing file and must not clear the database either.
    EXPECT_FALSE(import.ImportGedcomFile(true, true, QString()));
    EXPECT_EQ(Db().GetOsobaCount(), 1);
}

TEST_F(GedcomImportTest, OnlyTheInteractiveImportShowsBoxes) {
    ScriptedAnswers answers;
    // A record cut off by the end of the file is a problem the reader reports.
    const QString path = WriteFile("cut.ged", "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 NAME Jan /Lis/\r\n");
    // The import succeeds in spite of the missing TRLR, and the last person of the file is kept.
    ASSERT_TRUE(import.ImportGedcomFile(true, true, path));
    EXPECT_TRUE(answers.Requests().empty());
    EXPECT_EQ(Db().GetOsobaCount(), 1);

    ASSERT_TRUE(import.ImportGedcomFile(true, false, path));
    ASSERT_FALSE(answers.Texts().isEmpty());
    // Only the last box is compared, since boxes about problems may come before the completion
    // message.
    EXPECT_EQ(answers.Texts().last(), "Dane z pliku zostały wczytane");
}

TEST_F(GedcomImportTest, NamesOfAFileNotInUtf8StayAsTheReaderDecodedThem) {
    ASSERT_TRUE(import.ImportGedcomFile(true, true, SourcePath("tests/data/gedcom/ansel.ged")));
    // The same number that the header test expects for a file with CHAR ANSEL.
    EXPECT_EQ(import.HeaderCharset, 2);
    ASSERT_EQ(Db().GetOsobaCount(), 1);
    EXPECT_EQ(Db().GetOsobaItem(0)->Nazwisko, "Müller");
    EXPECT_EQ(Db().GetOsobaItem(0)->MiejsceUr, "Łódź");
    // "ANSI" and "IBMPC" in the code page their letters fit, as the reader
    // reads them for the person picker.
    struct Case {
        QString path;
        const char* surname;
        const char* place;
    };
    // The bytes are chosen so that the code page shows. 0xF1 is ñ in Windows-1252 but ń in
    // Windows-1250, and 0x9B is ø in code page 850 but a cent sign in 437. Some literals are
    // split, as in "\x8F" "berg", because a hex escape would otherwise take the letter b as a
    // further digit.
    const Case cases[] = {
        {SourcePath("tests/data/gedcom/cp1250.ged"), "Żółkiewska", "Świętochłowice"},
        {WriteFile("ansi.ged", "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Jos\xE9 /Pe\xF1" "a/\r\n1 BIRT\r\n"
                               "2 PLAC Logro\xF1o\r\n0 TRLR\r\n"),
         "Peña", "Logroño"},
        {WriteFile("dos.ged", "0 HEAD\r\n1 CHAR IBMPC\r\n0 @I1@ INDI\r\n1 NAME Bj\x9Brn /\x8F" "berg/\r\n1 BIRT\r\n"
                              "2 PLAC Troms\x9B\r\n0 TRLR\r\n"),
         "Åberg", "Tromsø"},
    };
    for (const Case& c : cases) {
        // Clears first, so each file leaves exactly one person and item 0 is always the one from
        // the current file.
        ASSERT_TRUE(import.ImportGedcomFile(true, true, c.path)) << c.surname;
        ASSERT_EQ(Db().GetOsobaCount(), 1);
        EXPECT_EQ(Db().GetOsobaItem(0)->Nazwisko, QString::fromUtf8(c.surname));
        EXPECT_EQ(Db().GetOsobaItem(0)->MiejsceUr, QString::fromUtf8(c.place));
    }
}

TEST_F(GedcomImportTest, HeaderRows) {
    // Each case gives the lines of a file, the expected charset number and the expected rows of
    // label and value. Known header tags get a Polish label; tags such as PLAC, FORM, SUBM or COPR
    // yield no row.
    struct Case {
        QStringList lines;
        int charset;
        std::vector<std::pair<QString, QString>> rows;
    } cases[] = {
        {{"0 HEAD", "1 SOUR Prog", "2 VERS 5", "1 CHAR utf-8", "1 PLAC", "2 FORM Miasto", "1 SUBM @U1@",
          "0 @I1@ INDI", "1 NAME X"},
         1,
         {{"HEAD", ""}, {"Źródło", "Prog"}, {"Wersja", "5"}, {"Kodowanie znaków", "utf-8"}}},
        {{"0 HEAD", "1 SOUR P", "2 DATA Dane", "3 DATE 2001", "3 COPR c", "2 CORP Firma", "1 CHAR ANSEL",
          "0 @I1@ INDI"},
         2,
         {{"HEAD", ""}, {"Źródło", "P"}, {"Producent", "Firma"}, {"Kodowanie znaków", "ANSEL"}}},
        // A short header: the lines up to the first record at line six or later.
        {{"0 HEAD", "1 GEDC", "0 @I1@ INDI", "1 SEX M", "0 @I2@ INDI", "0 @I3@ INDI", "1 CHAR ANSEL"},
         1,
         {{"HEAD", ""}, {"Gedcom", ""}, {"@I1@", "INDI"}, {"SEX", "M"}, {"@I2@", "INDI"}}},
    };
    // FillHeaderList is called directly, without an import, so the rows and the charset have to be
    // reset by hand before each case.
    for (const Case& c : cases) {
        import.HeaderRows.clear();
        import.HeaderCharset = 1;
        import.FillHeaderList(c.lines);
        // In the short-header case the listing ends at @I3@ on line six, so the CHAR ANSEL after
        // it is not seen and the charset stays at the 1 set above.
        EXPECT_EQ(import.HeaderCharset, c.charset) << c.lines.join('|').toStdString();
        EXPECT_EQ(import.HeaderRows, c.rows) << c.lines.join('|').toStdString();
    }
}

// With the copy into the media folder switched on, the photos of the file are
// copied (the folder keeps its capitals, the name is lower-cased); the copy
// that asks first asks only in the interactive import, and a copy that fails
// keeps the file where it is.
TEST_F(GedcomImportTest, MediaFilesAreCopiedAsTheCopyModeSays) {
    // The copy settings are global. The destructor puts them back even when a failed ASSERT leaves
    // the test early, so later tests see the old values.
    struct Restore {
        int mode = gTrybKopiowaniaMultimediow;
        QString folder = gFolderMultimediow;
        ~Restore() {
            gTrybKopiowaniaMultimediow = mode;
            gFolderMultimediow = folder;
        }
    } restore;
    QDir(dir.path()).mkpath("Multimedia");
    const QString media = dir.filePath("Multimedia");
    const QString photo = WriteFile("Portret.JPG", "zdjęcie");
    // One photo that exists and one that does not, to show that a missing file keeps its path and
    // is not asked about.
    const QStringList records = {"0 @I1@ INDI", "1 OBJE", "2 FILE " + photo, "1 OBJE",
                                 "2 FILE " + dir.filePath("brak.jpg")};
    // Looks the person up on each call, because every import here clears the database and creates
    // the records anew.
    const auto storedPaths = [&] {
        QStringList paths;
        for (int id : Person("I1")->Zdjecia)
            paths << Db().FindPhotoById(id)->Plik;
        return paths;
    };
    ScriptedAnswers answers;

    // Mode 2 asks before copying. A silent import may not ask, so it leaves both files where they
    // are.
    gTrybKopiowaniaMultimediow = 2;
    gFolderMultimediow = media;
    const QString file = WriteGedcom(records);
    ASSERT_TRUE(import.ImportGedcomFile(true, true, file));
    EXPECT_EQ(storedPaths(), QStringList({photo, dir.filePath("brak.jpg")}));
    EXPECT_TRUE(answers.Requests().empty());

    // Queued for the copy question, which comes up while the import is running.
    answers.Push(Msg::Yes);
    ASSERT_TRUE(import.ImportGedcomFile(true, false, file));
    // Portret.JPG is stored as portret.jpg in the media folder, whose own name Multimedia stays as
    // it is.
    EXPECT_EQ(storedPaths(), QStringList({media + "/portret.jpg", dir.filePath("brak.jpg")}));
    ASSERT_EQ(answers.Requests().size(), 2u);  // the question for the one existing file, then the completion
    EXPECT_TRUE(answers.Texts()[0].startsWith(photo + "\r\n\r\n"));

    // Mode 0 copies without a question. No ordinary file can be created in /proc, so the copy
    // fails and the photo has to keep its first path.
    gTrybKopiowaniaMultimediow = 0;
    gFolderMultimediow = "/proc";
    ASSERT_TRUE(import.ImportGedcomFile(true, true, file));
    EXPECT_EQ(storedPaths().first(), photo);
    // Still the two boxes from the interactive import; the failed copy was silent.
    EXPECT_EQ(answers.Requests().size(), 2u);
}

TEST_F(GedcomImportTest, TheReadersDateAndEventRulesReachTheDatabase) {
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 BIRT", "2 DATE 1188", "1 BIRT", "1 DEAT", "2 DATE 8 MAR 1137/1138",
                        "1 BURI", "2 DATE ABT  968", "0 @F1@ FAM", "1 HUSB @I1@", "1 DIV N", "0 @F2@ FAM",
                        "1 HUSB @I1@", "1 DIV Y"}));
    const TDaneOsoby* p = Person("I1");
    // The second BIRT is empty and must not wipe out the date of the first.
    EXPECT_EQ(p->DataUr.ToStorageText(), "#100001188");
    // Of the double year 1137/1138 the later one is stored, with day 08 and month 03 in front.
    EXPECT_EQ(p->DataZg.ToStorageText(), "#108031138");
    // ABT gives the kind digit 7. Day and month are unknown and become 00, and the year 968 is
    // padded to 0968; the two blanks after ABT do no harm.
    EXPECT_EQ(p->DataPoc.ToStorageText(), "#700000968");
    // "DIV N" says that there was no divorce, so the union has no end; "DIV Y" gives 2 even
    // without a date.
    EXPECT_EQ(Db().GetRodzinaItem(0)->Koniec.Rodzaj, 0);
    EXPECT_EQ(Db().GetRodzinaItem(1)->Koniec.Rodzaj, 2);

    // The larger file is optional: without the shared data the test ends here and passes on the
    // checks above.
    if (!SharedDataAvailable())
        return;
    ASSERT_TRUE(import.ImportGedcomFile(true, true, SharedDataPath("gedcom/royal-subset.ged")));
    int divorces = 0;
    // The comparison adds 1 for each union that ended in divorce.
    for (int i = 0; i < Db().GetRodzinaCount(); ++i)
        divorces += Db().GetRodzinaItem(i)->Koniec.Rodzaj == 2;
    EXPECT_EQ(divorces, 10) << "six DIV N and ten DIV Y";
}

// A dated occupation or residence is an event of the person in the
// database, after his further events; an undated one stays a field.
TEST_F(GedcomImportTest, DatedAttributesBecomeEventsOfThePerson) {
    // OCCU stands before CENS in the file, so the order expected below shows that dated attributes
    // are added after the ordinary events.
    ASSERT_TRUE(Import({"0 @I1@ INDI", "1 OCCU Kowal", "2 DATE 1850", "2 PLAC Łódź", "1 CENS", "2 DATE 1860",
                        "1 RESI", "2 TYPE Dwór", "2 DATE BET 1870 AND 1880", "0 @I2@ INDI", "1 OCCU Rolnik"}));
    const TDaneOsoby* p = Person("I1");
    // The dated occupation still fills the person's field in addition to becoming an event.
    EXPECT_EQ(p->ZawodWykonywany, "Kowal");
    ASSERT_EQ(p->Zdarzenia.size(), 3u);
    // An event is named by its TYPE if it has one, as with "Dwór"; the OCCU without TYPE is named
    // by its tag. BET 1870 AND 1880 is stored as kind 4 with both dates, the second after another
    // "#".
    const struct {
        const char* name;
        const char* tag;
        const char* date;
        const char* place;
    } expected[] = {
        {"Spis ludności", "CENS", "#100001860", ""},
        {"OCCU", "OCCU", "#100001850", "Łódź"},
        {"Dwór", "RESI", "#400001870#00001880", ""},
    };
    // The index pairs each expected row with the event at the same place, so the order is checked
    // along with the contents.
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].tag);
        const TZdarzenie* event = Db().FindEventById(p->Zdarzenia[i]);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->Nazwa, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(event->Grupa, expected[i].tag);
        EXPECT_EQ(event->Data.ToStorageText(), expected[i].date);
        EXPECT_EQ(event->Miejsce, QString::fromUtf8(expected[i].place));
        EXPECT_EQ(event->Dotyczy, 1);
        EXPECT_EQ(event->IDDotyczy, p->ID);
    }
    EXPECT_EQ(Person("I2")->ZawodWykonywany, "Rolnik");
    // Without a date the occupation creates no event and is found only in the field.
    EXPECT_TRUE(Person("I2")->Zdarzenia.empty());
}

// Dates as real files write them reach the database as the genealogy model
// reads them; one that cannot be read is in the import's list of problems
// with its person, a death's date that only says the person died is none,
// and a year before Christ is a date of the line days.
TEST_F(GedcomImportTest, DatesAsRealFilesWriteThemAndThoseThatCannotBeRead) {
    LoadProgramTexts();
    ASSERT_TRUE(import.ImportGedcomFile(true, true, SourcePath("tests/data/gedcom/daty_z_plikow.ged")));
    // For each person the storage text of birth and death, where an empty text means that no date
    // was stored. Years before Christ carry a minus sign before the four digits, so "#10000-0065"
    // reads as kind 1, day 00, month 00, year -65.
    const std::pair<const char*, std::pair<const char*, const char*>> persons[] = {
        {"I1", {"#400001014#00001020", "#800001023#00001032"}},
        {"I4", {"#300000466", "#300000499"}},
        {"I5", {"#104081900", ""}},
        {"I6", {"#10000-0065", "#10000-0008"}},
        {"I7", {"#70000-0990", ""}},
        {"I8", {"", "#900001580"}},
        {"I9", {"#100001945", ""}},
        {"I10", {"#430121849#02011850", ""}},
        {"I11", {"#400061900#00121900", ""}},
    };
    for (const auto& [xref, dates] : persons) {
        const TDaneOsoby* person = Person(xref);
        ASSERT_NE(person, nullptr) << xref;
        EXPECT_EQ(person->DataUr.ToStorageText(), dates.first) << xref;
        EXPECT_EQ(person->DataZg.ToStorageText(), dates.second) << xref;
    }
    // A death's date that says only that the person died.
    for (const char* xref : {"I9", "I10", "I11"})
        EXPECT_TRUE(Person(xref)->Zmarla) << xref;
    EXPECT_EQ(Db().GetRodzinaItem(0)->Ceremonia1.Data.ToStorageText(), "#400001089#00001090");
    // For a date with only a year the last day of that year is used. QDate has no year 0, so -990
    // is 990 BC.
    EXPECT_EQ(PersonDatedRecords(Db(), Person("I7")->ID).BirthDay(), QDate(-990, 12, 31));

    // The test file holds exactly two unreadable dates; the deaths of @I9@ to @I11@ must not add
    // to them.
    ASSERT_EQ(reader.Bledy.size(), 2) << reader.Bledy.join('\n').toStdString();
    // A problem quotes the text from the file and names the record with its xref, so that the user
    // can find the place. @I8@ has no birth date in the table above for this reason.
    EXPECT_TRUE(reader.Bledy[0].contains("(Summer 1537)") && reader.Bledy[0].contains("Anna Lis @I8@"));
    EXPECT_TRUE(reader.Bledy[1].contains("after the war") &&
                reader.Bledy[1].contains("Bolesław Piast & Judyta Czeska @F1@"));
}

// A file with every record written three times under the same xref: each
// person, union, source and child is imported once, and the later copies
// are told in the import's list of problems.
TEST_F(GedcomImportTest, ARecordRepeatedUnderItsXrefIsImportedOnceAndTold) {
    LoadProgramTexts();
    // Five records that refer to one another, so a repeated copy could double the child and the
    // links to the union as well as the records themselves.
    const QStringList once = {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Anna /Lis/",
                              "1 FAMS @F1@", "0 @I3@ INDI",    "1 NAME Piotr /Lis/", "1 FAMC @F1@",
                              "0 @F1@ FAM", "1 HUSB @I1@",      "1 WIFE @I2@",         "1 CHIL @I3@",
                              "0 @S1@ SOUR", "1 TITL Księga"};
    ASSERT_TRUE(Import(once + once + once));
    VKBaza& db = Db();
    EXPECT_EQ(db.GetOsobaCount(), 3);
    ASSERT_EQ(db.GetRodzinaCount(), 1);
    EXPECT_EQ(db.GetZrodloCount(), 1);
    EXPECT_EQ(ids(db.GetRodzinaItem(0)->Dzieci), std::vector<int>{Person("I3")->ID});
    // The union is listed once for each partner, although FAMS and HUSB or WIFE are repeated in
    // each copy.
    EXPECT_EQ(Person("I1")->Rodziny, std::vector<int>{db.GetRodzinaItem(0)->ID});
    EXPECT_EQ(Person("I2")->Rodziny, std::vector<int>{db.GetRodzinaItem(0)->ID});
    // Two later copies of each of the five records.
    ASSERT_EQ(reader.Bledy.size(), 10) << reader.Bledy.join('\n').toStdString();
    // Two messages per xref also means that a message names only its own record and not the ones
    // it refers to.
    for (const char* xref : {"@I1@", "@I2@", "@I3@", "@F1@", "@S1@"})
        EXPECT_EQ(reader.Bledy.filter(xref).size(), 2) << xref;

    // An interactive import shows them.
    ScriptedAnswers answers;
    // Clears first and reads each record twice, so there is one later copy of each to report.
    ASSERT_TRUE(import.ImportGedcomFile(true, false, WriteGedcom(once + once)));
    ASSERT_FALSE(answers.Texts().isEmpty());
    // The problems are shown before the completion message, hence the first box and not the last.
    EXPECT_TRUE(answers.Texts().first().contains("@F1@"));
    EXPECT_EQ(db.GetOsobaCount(), 3);
}
