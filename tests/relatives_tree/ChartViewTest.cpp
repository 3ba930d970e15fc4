/*
 * Checks the chart view TWidok in two halves: its settings, which arrive as numbered fields with
 * text values, and the statistics it computes from the persons and families put in its tree. The
 * statistics tests build a small database, add its persons to a view and call ComputeStatistics,
 * which fills both Statystyka and the view's own person counts. Whether a person is living is also
 * checked directly through CountsAsLiving, which takes the person, a day from the dates of the
 * family lines and the day to judge by. Passing that last day in keeps the 110-year limit exact,
 * whenever the tests run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "TreeTestSupport.h"
#include "database/FamilyDatabaseFile.h"
#include "database/FieldNames.h"
#include "database/PersonLineDays.h"
#include "database/TRodzina.h"
#include "database/TZdarzenie.h"
#include "relatives_tree/TWidok.h"
#include "relatives_tree/WidokStatystyka.h"

TEST(ChartView, DefaultsOfANewView) {
    const TWidok v;
    EXPECT_EQ(v.ID, -1);
    EXPECT_EQ(v.Nazwa, "Drzewo Przodków i Potomków");
    EXPECT_EQ(v.Ustawienia.Skala, 75);
    EXPECT_EQ(v.Ustawienia.OrientacjaGrafuDrzewa, 5);
    EXPECT_EQ(v.Ustawienia.Tryb, 3);
    EXPECT_FALSE(v.Ustawienia.IsGraphvizView());
    EXPECT_EQ(v.MaxPrzodkow, 10);
    EXPECT_EQ(v.DataAkt, -1);
    EXPECT_FALSE(v.Statystyka.HasEarliestYear());
    EXPECT_TRUE(v.Bitmapa.isNull());
}

TEST(ChartView, SetFieldStoresAttributesByTheirRules) {
    struct Case {
        int field;
        QString text;
        // Where one field number sets two values, the reader packs both into one number, so that a
        // single expected value checks the pair: 101102 means SzerokoscOrg 101 and Szerokosc 102.
        std::function<int(const TWidok&)> read;
        int expected;
    };
    const auto skala = [](const TWidok& v) { return v.Ustawienia.Skala; };
    const auto orient = [](const TWidok& v) { return v.Ustawienia.OrientacjaGrafuDrzewa; };
    // A value outside a field's range is replaced, not clamped to the nearest limit: for field 6
    // both "24" and "201" give 100. The fraction is dropped before the range is checked, so
    // "200.9" passes as 200. The replacement need not be the default of a new view, whose Skala is
    // 75.
    const Case cases[] = {
        {6, "24", skala, 100},
        {6, "25.7", skala, 25},
        {6, "200.9", skala, 200},
        {6, "201", skala, 100},
        {6, "abc", skala, 100},
        {11, "10", [](const TWidok& v) { return v.Ustawienia.MarginesDrzewaXOrg * 1000 + v.Ustawienia.MarginesDrzewaX; }, 30030},
        {13, "3", orient, 1},
        {13, "4", orient, 5},
        {13, "6", orient, 5},
        {13, "2", orient, 2},
        {19, "101", [](const TWidok& v) { return v.Ustawienia.SzerokoscOrg * 1000 + v.Ustawienia.Szerokosc; }, 101102},
        {19, "50", [](const TWidok& v) { return v.Ustawienia.SzerokoscOrg * 1000 + v.Ustawienia.Szerokosc; }, 100100},
        {17, "60", [](const TWidok& v) { return v.Ustawienia.WysNag * 1000 + v.Ustawienia.WysNagAkt; }, 16016},
        {1800, "41", [](const TWidok& v) { return v.Ustawienia.WysWierszOpisZ; }, 16},
        {1900, "30", [](const TWidok& v) { return v.Ustawienia.SzerokoscOrgPicture * 1000 + v.Ustawienia.SzerokoscPicture; }, 40040},
        {174, "0", [](const TWidok& v) { return v.Ustawienia.PokazWspOsoby * 10 + v.Ustawienia.Zdjecia; }, 1},
        {210, "x", [](const TWidok& v) { return int(v.Ustawienia.CentrujOpisy); }, 1},
        {41, "2", [](const TWidok& v) { return int(v.Ustawienia.StopkaDa); }, 1},
        {9, "12", [](const TWidok& v) { return v.cIdOsoby; }, 12},
        {256, "", [](const TWidok& v) { return v.MaxPotomkow; }, 10},
        {302, "255", [](const TWidok& v) { return v.Ustawienia.Metryka.MetrykaLC; }, 255},
    };
    for (const Case& c : cases) {
        // A fresh view for each case, so that a value left by an earlier case cannot make a later
        // one pass.
        TWidok v;
        v.SetField(c.field, c.text);
        EXPECT_EQ(c.read(v), c.expected) << c.field << " " << c.text.toStdString();
    }
}

TEST(ChartView, IgnoredNumbersTextsAndTitleBlockStyles) {
    TWidok v;
    const int lines = v.Ustawienia.OpisZwLiczbaLinii;
    // Neither these two numbers nor one that names no field may touch the line count. It is
    // compared with its value before the calls, so the test does not depend on what the default
    // is.
    v.SetField(150, "9");
    v.SetField(151, "9");
    v.SetField(99999, "9");
    EXPECT_EQ(v.Ustawienia.OpisZwLiczbaLinii, lines);

    // Lone line feeds become CR LF only in a text that has no CR LF yet. The second text already
    // has one, so it is kept as it is, its last lone line feed included.
    v.SetField(281, "a\nb");
    EXPECT_EQ(v.Ustawienia.MetrykaTytul, "a\r\nb");
    v.SetField(281, "a\r\nb\nc");
    EXPECT_EQ(v.Ustawienia.MetrykaTytul, "a\r\nb\nc");
    v.SetField(1, "Widok 1");
    v.SetField(31, "Nagłówek");
    EXPECT_EQ(v.Nazwa, "Widok 1");
    EXPECT_EQ(v.Ustawienia.NaglowekT, "Nagłówek");

    // Five parts separated by "#": font, colour, space before, alignment and height. The font's
    // own comma does not split it, and "0,5" and "3.0" are both read, whichever decimal separator
    // they use.
    v.SetField(291, "Arial, 20pt#255#0,5#2#3.0");
    const TMetrykaItem& t = v.Ustawienia.Metryka.Pozycje[0];
    EXPECT_EQ(t.Czcionka, "Arial, 20pt");
    EXPECT_EQ(t.Kolor, 255);
    EXPECT_DOUBLE_EQ(t.OdstepPrzed, 0.5);
    EXPECT_EQ(t.Wyrownanie, 2);
    EXPECT_DOUBLE_EQ(t.Wysokosc, 3.0);

    TMetrykaItem item;
    item.Czcionka = "Tahoma";
    // Five parts are enough for Parse to return true, but the unreadable colour "x" keeps the
    // whole text from being applied: the font stays "Tahoma" and the spacing 0. So true does not
    // mean that the values were taken. With four parts the result is false.
    EXPECT_TRUE(item.Parse("Arial#x#1#2#3"));
    EXPECT_EQ(item.Czcionka, "Tahoma");
    EXPECT_EQ(item.OdstepPrzed, 0);
    EXPECT_FALSE(item.Parse("Arial#0#1#2"));
    // The second argument is the result for a blank or unreadable text.
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("   ", 7.0), 7.0);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("2,5", 0), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("2.5", 0), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloatAnySeparator("abc", 1), 1);
}

TEST(ChartView, TheFactoryMakesChartViewsForTheLoader) {
    // The factory is a static member shared by the whole test program, so it is saved here and put
    // back at the end for the tests that run later.
    const auto saved = TWidokBase::Factory;
    RegisterChartViewFactory();
    const std::unique_ptr<TWidokBase> view = TWidokBase::Create();
    auto* chart = dynamic_cast<TWidok*>(view.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Ustawienia.OpisZwLiczbaLinii, -1);
    EXPECT_EQ(chart->Ustawienia.SzerokoscOrgPicture, -1);
    FieldNameList names;
    view->FillFieldDictionary(names, true);
    // The exact count guards the dictionary: adding or removing a field name means changing this
    // number too.
    EXPECT_EQ(names.Count(), 77);
    // The path of a named setting: the dictionary turns the name into a number, and SetField takes
    // that number. 150 lies within the range of Skala, so it is stored unchanged.
    view->SetField(names.FindId("Skala"), "150");
    EXPECT_EQ(chart->Ustawienia.Skala, 150);
    TWidokBase::Factory = saved;
}

TEST(ChartView, CanvasSize) {
    TWidok v;
    // One call keeps three things in step: the bitmap, the view's canvas width and the area height
    // in the settings.
    v.SetCanvasSize(100, 100);
    EXPECT_EQ(v.Bitmapa.size(), QSize(100, 100));
    EXPECT_EQ(v.SzerokoscPlotna, 100);
    EXPECT_EQ(v.Ustawienia.WysokoscObszaru, 100);
}

TEST(ChartStatistics, CountsAndOldestAndYoungest) {
    TreeDatabase d;
    TDaneOsoby* man = d.Person(1, 1);
    // Stored dates read as "#", one digit, then two digits of the day, two of the month and four
    // of the year: here 11 November 1901. Zeros stand for a day or month that is not known.
    man->DataUr.FromStorageText("#111111901");
    man->IdZdjecieDomyslne = 4;
    TDaneOsoby* woman = d.Person(2, 0);
    woman->DataUr.FromStorageText("#100001850");  // year only
    woman->Zmarla = true;
    d.Person(3, 2);  // no birth date
    TDaneOsoby* twin = d.Person(4, 1);
    twin->DataUr.FromStorageText("#111111901");
    d.Family(10, 1, 2, {});

    TWidok v;
    v.Ustawienia.Tryb = 5;
    for (const int id : {1, 2, 3, 4})
        v.Drzewo.AddPersonItem(*d.db.FindPersonById(id));
    v.Drzewo.AddFamilyItem(*d.db.FindFamilyById(10));
    // The second round must give the same numbers as the first: ComputeStatistics has to start
    // from zero, not add to the earlier counts.
    for (int round = 0; round < 2; ++round) {
        v.ComputeStatistics();
        const WidokStatystyka& s = v.Statystyka;
        EXPECT_EQ(s.LiczbaMezczyzn, 2);
        EXPECT_EQ(s.LiczbaKobiet, 1);
        EXPECT_EQ(s.LiczbaNieznanejPlci, 1);
        // 1 and 4 were born more than 110 years ago, 2 is marked deceased.
        EXPECT_EQ(s.LiczbaZyjacych, 1);
        EXPECT_EQ(s.LiczbaZeZdjeciem, 1);
        EXPECT_EQ(s.LiczbaRodzin, 1);
        EXPECT_EQ(s.NajwczesniejszyRokUrodzenia, 1850);
        EXPECT_EQ(s.IdNajstarszejOsoby, 2);
        EXPECT_EQ(s.IdNajmlodszejOsoby, 1);  // the twin met later does not replace it
        EXPECT_EQ(v.LiczbaOsob, 4);
        EXPECT_EQ(v.LiczbaOsobV, 4);
        EXPECT_EQ(v.LiczbaOsobZ, 1);
    }

    // A birth date marked not ascertainable ("#NN#") says nothing about age:
    // the person met first with it is not taken for the oldest.
    TDaneOsoby* unknown = d.Person(5, 0);
    unknown->DataUr.FromStorageText("#NN#");
    // Makes sure that the date is really a marked one. Were it read as empty, the checks below
    // would only test a person without a birth date.
    ASSERT_FALSE(unknown->DataUr.IsEmpty());
    TWidok marked;
    marked.Ustawienia.Tryb = 5;
    // Person 5 goes first, while no oldest person has been found yet that could keep the place.
    for (const int id : {5, 1, 2})
        marked.Drzewo.AddPersonItem(*d.db.FindPersonById(id));
    marked.ComputeStatistics();
    EXPECT_EQ(marked.Statystyka.IdNajstarszejOsoby, 2);
    EXPECT_EQ(marked.Statystyka.IdNajmlodszejOsoby, 1);
    EXPECT_EQ(marked.Statystyka.NajwczesniejszyRokUrodzenia, 1850);

    TWidok empty;
    // With no persons the IDs stay at -1 and there is no earliest year, so callers must check
    // HasEarliestYear before using it.
    empty.ComputeStatistics();
    EXPECT_EQ(empty.LiczbaOsob, 0);
    EXPECT_FALSE(empty.Statystyka.HasEarliestYear());
    EXPECT_EQ(empty.Statystyka.IdNajstarszejOsoby, -1);
}

TEST(ChartStatistics, PersonsBornMoreThan110YearsAgoCountAsDeceased) {
    const QDate today(2025, 6, 15);
    // An incomplete date counts by the latest day it allows. "1915" may mean 31 December 1915,
    // less than 110 years before today, so the person is living; 31 December 1914 is already more
    // than 110 years back. A birth exactly 110 years ago still counts as living.
    const struct {
        const char* born;  // stored form
        bool deceased;
        bool living;
    } cases[] = {
        {"", false, true},
        {"#NN#", false, true},
        {"#115061915", false, true},   // 110 years today
        {"#114061915", false, false},  // a day more
        {"#100061915", false, true},   // June 1915: maybe born after the 15th
        {"#100051915", false, false},
        {"#100001915", false, true},
        {"#100001914", false, false},
        {"#700001800", false, false},  // about 1800
        {"#101011990", false, true},
        {"#101011990", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.born << (c.deceased ? " deceased" : ""));
        TDaneOsoby person;
        person.DataUr.FromStorageText(c.born);
        person.Zmarla = c.deceased;
        // The null day means that the family lines give no bound, so only the person's own birth
        // date and deceased flag decide.
        EXPECT_EQ(CountsAsLiving(person, QDate(), today), c.living);
    }
}

// Puts every person of the database in the view and counts them.
static void CountEveryPerson(TWidok& v, const VKBaza& db) {
    // Only persons are added, no family items, yet the test of persons without dates below still
    // expects the dates of their families to count.
    v.Ustawienia.Tryb = 5;
    for (const auto& person : db.Osoby)
        v.Drzewo.AddPersonItem(*person);
    v.ComputeStatistics();
}

TEST(ChartStatistics, LivingPersonsOfAGedcomFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("three.ged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Jan has a burial without a date and Anna was born in 1800, so both count as deceased. Piotr
    // is living by his own birth in 1990, though his mother's is so old.
    file.write("0 HEAD\r\n1 CHAR UTF-8\r\n"
               "0 @I1@ INDI\r\n1 NAME Jan /Nowak/\r\n1 SEX M\r\n1 BURI\r\n1 FAMS @F1@\r\n"
               "0 @I2@ INDI\r\n1 NAME Anna /Nowak/\r\n1 SEX F\r\n1 BIRT\r\n2 DATE 1800\r\n1 FAMS @F1@\r\n"
               "0 @I3@ INDI\r\n1 NAME Piotr /Nowak/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 12 MAY 1990\r\n"
               "1 FAMC @F1@\r\n"
               "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n0 TRLR\r\n");
    // Closed before loading, so that everything written has reached the disk when the loader opens
    // the file by its path.
    file.close();
    TreeDatabase d;
    ASSERT_TRUE(LoadFamilyDatabaseFile(d.db, path));
    TWidok v;
    CountEveryPerson(v, d.db);
    EXPECT_EQ(v.LiczbaOsob, 3);
    EXPECT_EQ(v.Statystyka.LiczbaZyjacych, 1);
    EXPECT_EQ(v.LiczbaOsob - v.Statystyka.LiczbaZyjacych, 2);
}

// The tree counts the persons without dates by their lines' dates as the
// books do: of the eleven persons only Adam and Zofia, parents of a child
// born in 1990, and that child are living.
TEST(ChartStatistics, PersonsWithoutDatesAreDeceasedByTheDatesOfTheirLines) {
    TreeDatabase d;
    ASSERT_TRUE(LoadFamilyDatabaseFile(d.db, SourcePath("tests/data/gedcom/bez_dat.ged")));
    ASSERT_EQ(d.db.Osoby.size(), 11u);
    TWidok v;
    CountEveryPerson(v, d.db);
    EXPECT_EQ(v.LiczbaOsob, 11);
    EXPECT_EQ(v.Statystyka.LiczbaZyjacych, 3);

    // Person by person, as the statistics count them.
    const QDate today(2025, 6, 15);
    // Worked out once for the whole database, since a person's bound may come from relatives, and
    // then asked for each person by ID.
    LineDates lines = PersonLineDays(d.db);
    for (const auto& person : d.db.Osoby) {
        SCOPED_TRACE(person->ImiePierwsze.toStdString());
        // The three names match the count of 3 above; when that count is wrong, the trace shows
        // which person is judged differently.
        const bool living = person->ImiePierwsze == "Adam" || person->ImiePierwsze == "Zofia" ||
                            person->ImiePierwsze == "Ewa";
        EXPECT_EQ(CountsAsLiving(*person, lines.BornBy(person->ID), today), living);
    }
}

// The database's own records of a person: events, baptism, a union's
// church ceremony, an event of the union; an adopted child's dates bound
// the birth of the parent who raised him, as a child's do.
TEST(ChartStatistics, TheDatabaseRecordsThatBoundABirth) {
    TreeDatabase d;
    const QDate today(2025, 6, 15);
    for (int id = 1; id <= 9; ++id)
        d.Person(id);
    // The second argument tells what the event belongs to: 1 a person, 2 a union. The third is the
    // ID of that person or union. The database takes ownership of the event.
    auto event = [&](int id, int about, int target, const char* date) {
        auto e = std::make_unique<TZdarzenie>();
        e->ID = id;
        e->Dotyczy = about;
        e->IDDotyczy = target;
        e->Data.FromStorageText(date);
        d.db.AddZdarzenie(std::move(e));
    };
    event(100, 1, 1, "#100001700");                                        // 1: an event of 1700
    d.db.FindPersonById(2)->DataChrztu.FromStorageText("#101011800");      // 2: baptised in 1800
    d.Family(10, 3, -1, {})->Ceremonia2.Data.FromStorageText("#100001880");  // 3: married in 1880
    d.Family(11, 4, -1, {});
    event(101, 2, 11, "#100001850");                                       // 4: a union's event of 1850
    // Person 5 has no dated record of his own or of his union; only the birth of child 6 can make
    // him deceased.
    d.Family(12, 5, -1, {})->Dzieci.push_back({6, 1, 1, 0});               // 5: adopted 6 ...
    d.db.FindPersonById(6)->DataUr.FromStorageText("#100001600");          // ... born in 1600
    event(102, 1, 7, "#101011990");                                        // 7: an event of 1990
    LineDates lines = PersonLineDays(d.db);
    // A record only says that the person was born by its day. The event of 1990 therefore leaves 7
    // living, and 8, with no records at all, counts as living too.
    const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false},
                                          {6, false}, {7, true},  {8, true}};
    for (const auto& [id, living] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CountsAsLiving(*d.db.FindPersonById(id), lines.BornBy(id), today), living);
    }
}
