/*
 * Checks how photos, events, sources, citations, places and grave cards turn stored attribute text
 * into fields, and which values they fall back on when the text cannot be read. Most tests fill a
 * dictionary for the record type and pass text through setAttribute, so a wrong name and a wrong
 * field ID both show up. The photo tests also cover the change mark set on the current database
 * and the way a stored path resolves against the location of the database file.
 */
#include <gtest/gtest.h>

#include "RecordTestDatabase.h"
#include "database/MultimediaPath.h"
#include "database/TKartaGrobu.h"
#include "database/TMiejsce.h"
#include "database/TZdarzenie.h"
#include "database/TZdjecie.h"
#include "database/TZrodlo.h"
#include "database/TZrodloOdwolanie.h"

// Each record is filled as the loader fills it: attribute name -> field ID
// through the record's dictionary -> SetField.
namespace {
template <typename Record>
void setAttribute(Record& record, const FieldNameList& names, const QString& name, const QString& text) {
    // The lookup answers -1 for an unknown name. The assertion then leaves this helper only, so
    // the calling test goes on with the field unset.
    const int id = names.FindId(name);
    ASSERT_NE(id, -1) << name.toStdString();
    record.SetField(id, text);
}
}  // namespace

TEST(TZdjecie, AttributesAndTheirDefaults) {
    FieldNameList names;
    FillZdjecieFieldNames(names, true);
    EXPECT_EQ(names.Count(), 9);

    TZdjecie untouched;
    EXPECT_EQ(untouched.Prywatne, 0);
    EXPECT_EQ(untouched.Typ, 1);

    TZdjecie p;
    // An empty Prywatne reads as 10 although an untouched photo has 0. The initial value and the
    // fallback for unreadable text are separate and must stay so.
    setAttribute(p, names, "Prywatne", "");
    setAttribute(p, names, "Typ", "x");
    setAttribute(p, names, "Domyslne", "1");
    setAttribute(p, names, "Data", "#700051900");
    setAttribute(p, names, "plik", "[#]\\foto\\a.jpg");
    EXPECT_EQ(p.Prywatne, 10);
    EXPECT_EQ(p.Typ, 1);
    EXPECT_EQ(p.Data.ToStorageText(), "#700051900");
    EXPECT_EQ(p.Plik, "[#]\\foto\\a.jpg");
    EXPECT_EQ(p.Nazwa, "");
}

TEST(TZdjecie, NameAndFileMarkThePhotosOfTheDatabaseChanged) {
    // The setters mark whichever database is current, so one has to be current before they are
    // called.
    CurrentDatabase current;
    TZdjecie p;
    p.SetNazwa("Wesele");
    EXPECT_TRUE(current.db.ZmienioneZdjecia);
    // Cleared in between, so that the second check proves SetPlik sets the mark by itself.
    current.db.ZmienioneZdjecia = false;
    p.SetPlik("a.jpg");
    EXPECT_TRUE(current.db.ZmienioneZdjecia);
    EXPECT_EQ(p.Nazwa, "Wesele");
}

TEST(TZdjecie, StoredPathResolvesIntoTheMediaFolderUnlessRaw) {
    CurrentDatabase current;
    current.db.NazwaPliku = "/dane/rodzina.xml";
    TZdjecie p;
    p.Plik = "[#]\\foto\\a.jpg";
    EXPECT_EQ(p.GetPlikPath(true), "[#]\\foto\\a.jpg");
    // The marker gives way to the multimedia folder beside rodzina.xml, and the backslashes after
    // it become slashes.
    EXPECT_EQ(p.GetPlikPath(false), "/dane/multimedia/foto/a.jpg");
    p.Plik = "/zdjecia/b.jpg";
    EXPECT_EQ(p.GetPlikPath(false), "/zdjecia/b.jpg");
}

TEST(MultimediaPath, MarkerPathsLieBesideTheDatabaseFile) {
    struct Case {
        const char* database;
        const char* stored;
        const char* expected;
    };
    // The folder part of the database path keeps its own separators, so a Windows path ends up
    // mixed: "C:\Dane\" plus "multimedia/foto/a.jpg". A bare marker yields the folder with its
    // closing slash, and a path without the marker is returned unchanged, backslashes included.
    const Case cases[] = {
        {"/dane/rodzina.xml", "[#]\\foto\\a.jpg", "/dane/multimedia/foto/a.jpg"},
        {"/dane/rodzina.xml", "[#]", "/dane/multimedia/"},
        {"C:\\Dane\\rodzina.xml", "[#]\\foto\\a.jpg", "C:\\Dane\\multimedia/foto/a.jpg"},
        {"/dane/rodzina.xml", "C:\\x.jpg", "C:\\x.jpg"},
        {"/dane/rodzina.xml", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveMultimediaPath(c.database, c.stored), c.expected) << c.stored;
}

TEST(TZdarzenie, AttributesAndTheirDefaults) {
    FieldNameList names;
    FillZdarzenieFieldNames(names, true);
    EXPECT_EQ(names.Count(), 12);

    TZdarzenie e;
    EXPECT_EQ(e.Prywatne, 0);
    e.Nazwa = "Chrzest";
    setAttribute(e, names, "Kategoria", "x");
    setAttribute(e, names, "Wynik", "x");
    setAttribute(e, names, "Dotyczy", "osoba");
    setAttribute(e, names, "IDDotyczy", "12");
    setAttribute(e, names, "ZdjDom", "?");
    // Unreadable text gives 0 here, so the photo's fallback of 10 must not be shared with events.
    setAttribute(e, names, "Prywatne", "x");
    // The digit after '#' is kept as a character, hence '3' and not the number 3.
    setAttribute(e, names, "Data", "#300001914");
    EXPECT_EQ(e.Nazwa, "Chrzest");
    EXPECT_EQ(e.Dotyczy, -1);  // part of the general history
    EXPECT_EQ(e.IDDotyczy, 12);
    EXPECT_EQ(e.ZdjDom, -1);
    EXPECT_EQ(e.Prywatne, 0);
    EXPECT_EQ(e.Data.Qualifier, '3');
}

TEST(TZrodlo, AttributesAndTheirDefaults) {
    FieldNameList names;
    names.Add("stale", 1);
    FillZrodloFieldNames(names);
    EXPECT_EQ(names.Count(), 13);

    TZrodlo s;
    setAttribute(s, names, "IdDomyslne", "x");
    EXPECT_EQ(s.IdDomyslne, -1);
    setAttribute(s, names, "IdDomyslne", "12");
    // Blanks around the text are part of the value and must survive.
    setAttribute(s, names, "Numer", "  sygn. 5 ");
    setAttribute(s, names, "Autor", "J. Nowak");
    setAttribute(s, names, "MiejsceAdres", "ul. Długa 1");
    EXPECT_EQ(s.IdDomyslne, 12);
    EXPECT_EQ(s.Numer, "  sygn. 5 ");
    EXPECT_EQ(s.Autor, "J. Nowak");
    EXPECT_EQ(s.MiejsceAdres, "ul. Długa 1");
}

TEST(TZrodloOdwolanie, DefaultsAndAttachedFiles) {
    TZrodloOdwolanie c;
    EXPECT_EQ(c.Wiarygodnosc, 0);
    EXPECT_EQ(c.Prywatne, 10);
    EXPECT_EQ(c.IdZrodla, -1);
    EXPECT_EQ(c.IdObiektu, -1);
    c.SetPlik(1, "[#]\\akt.jpg");
    c.SetPlik(2, "b.jpg");
    // There are two file slots. A number outside them changes neither, which the two checks below
    // rely on.
    c.SetPlik(3, "c.jpg");
    EXPECT_EQ(c.Plik, "[#]\\akt.jpg");
    EXPECT_EQ(c.Plik2, "b.jpg");
}

TEST(TMiejsce, AttributesStayTextExceptTheDefaultPhoto) {
    FieldNameList names;
    FillMiejsceFieldNames(names, true);
    EXPECT_EQ(names.Count(), 14);

    TMiejsce m;
    // Coordinates are kept as text, so the decimal comma does not depend on any number format.
    setAttribute(m, names, "SZ", "50,0614");
    setAttribute(m, names, "NAZ", "Kraków");
    setAttribute(m, names, "PARAFIA", "św. Anny");
    setAttribute(m, names, "ZDJ_DOM", "x");
    EXPECT_EQ(m.Szerokosc, "50,0614");
    EXPECT_EQ(m.Nazwa, "Kraków");
    EXPECT_EQ(m.Parafia, "św. Anny");
    EXPECT_EQ(m.IdZdjecieDom, -1);
    // The same attribute in lower case finds the same field, and a readable number replaces the
    // -1.
    setAttribute(m, names, "zdj_dom", "12");
    EXPECT_EQ(m.IdZdjecieDom, 12);
}

TEST(TKartaGrobu, AttributesAndBuriedPersons) {
    FieldNameList names;
    FillKartaGrobuFieldNames(names);
    EXPECT_EQ(names.Count(), 19);

    TKartaGrobu k;
    setAttribute(k, names, "IdDomyslne", "x");
    setAttribute(k, names, "Fi", "50,0614");
    setAttribute(k, names, "DataOplacenia", "do 2030");
    setAttribute(k, names, "CmKwatera", "XII-3");
    EXPECT_EQ(k.IdDomyslne, -1);
    EXPECT_EQ(k.Fi, "50,0614");
    EXPECT_EQ(k.DataOplacenia, "do 2030");
    EXPECT_EQ(k.CmKwatera, "XII-3");

    k.Osoby = {4, 7, 4};
    EXPECT_TRUE(k.HasPerson(7));
    // Removes one entry, not every match: {4, 7, 4} loses its first 4 and becomes {7, 4}. An ID
    // that is not there changes nothing.
    k.RemovePerson(4);
    EXPECT_EQ(k.Osoby, (std::vector<int>{7, 4}));
    k.RemovePerson(99);
    EXPECT_EQ(k.Osoby, (std::vector<int>{7, 4}));
}
