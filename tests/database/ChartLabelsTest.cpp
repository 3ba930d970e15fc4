/*
 * Checks the exact text that GetChartLabel builds for a person or a union from the record, a
 * display style and the current database. Each test first creates a CurrentDatabase, because its
 * ZGedcom flag reaches the label without being passed as an argument. The tests then take a fresh
 * base style and switch options one after another, so a later expectation depends on the
 * assignments above it. The program-wide DateFormat is shared state too, and the test that changes
 * it must put it back.
 */
#include <gtest/gtest.h>

#include "RecordTestDatabase.h"
#include "core/DateSettings.h"
#include "database/ChartLabels.h"
#include "database/DisplayOptions.h"

namespace {
// Stands in the expected text for a line that has no data but still takes up its place, so labels
// keep the same height.
const QString NBSP = QString(QChar(0x00A0));

// Sets the texts and leaves the Pokaz options at their defaults. The expectations rely on those
// being off: surname first, names on two lines, no places, no ID.
DaneOsobyDisplayStyle baseStyle() {
    DaneOsobyDisplayStyle s;
    s.FormatPrefiksDataUr = "*";
    s.FormatPrefiksDataZg = "+";
    s.FormatDaty = "dd-MM-yyyy";
    s.PrefiksMiejscePochowku = "pch. ";
    return s;
}

TDaneOsoby livingMan() {
    TDaneOsoby p;
    p.ID = 42;
    p.Plec = 1;
    p.Nazwisko = "Kowalski";
    p.ImiePierwsze = "Jan";
    p.ImieDrugie = "Adam";
    return p;
}

// The digits after "#1" are day, month and year: "#112041996" is expected in labels as 12-04-1996.
// Both surnames differ, so the maiden name gets its own line.
TDaneOsoby deceasedWoman() {
    TDaneOsoby p;
    p.ID = 234;
    p.Identyfikator = "345";
    p.Tytul = "dr";
    p.Sufiks = "Jr.";
    p.Nazwisko = "Nowak";
    p.Rodowe = "Wiśniewska";
    p.ImiePierwsze = "Anna";
    p.ImieDrugie = "Maria";
    p.Zmarla = true;
    p.DataUr.FromStorageText("#112041996");
    p.DataZg.FromStorageText("#131122021");
    p.MiejsceUr = "Tarnów";
    p.MiejsceZg = "Tarnów";
    p.MiejscePochowku = "Kraków";
    return p;
}

// Parts may themselves hold several lines, which lets a test join a shared block such as rest
// below its name lines.
QString lines(std::initializer_list<QString> parts) {
    QStringList l(parts);
    return l.join("\r\n");
}
}  // namespace

TEST(PersonChartLabel, LivingPersonWithoutDataKeepsEveryLine) {
    CurrentDatabase current;
    const TDaneOsoby p = livingMan();
    DaneOsobyDisplayStyle style = baseStyle();
    // Surname first on two lines; maiden name, birth and death lines held open.
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"Kowalski", "Jan Adam", NBSP, NBSP, NBSP}));

    style.PokazID = true;
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"Kowalski", "Jan Adam", NBSP, NBSP, NBSP, "ID: 42"}));

    // A copy, since p is const. The reference replaces the number 42 once the database is marked
    // as ZGedcom.
    TDaneOsoby imported = p;
    imported.GedcomRef = "I12";
    current.db.ZGedcom = true;
    EXPECT_EQ(imported.GetChartLabel(style, false, false),
              lines({"Kowalski", "Jan Adam", NBSP, NBSP, NBSP, "ID: I12"}));
}

TEST(PersonChartLabel, FullDataInEveryNameLayout) {
    CurrentDatabase current;
    const TDaneOsoby p = deceasedWoman();
    DaneOsobyDisplayStyle style = baseStyle();
    style.PokazDaneOsobyTytul = true;
    style.PokazDaneOsobySuffix = true;
    style.PokazUrMiejsce = true;
    style.PokazZgMiejsce = true;
    style.PokazPochowekMiejsce = true;
    // These lines stay the same in all four name layouts. The burial place shares the death line,
    // after its prefix.
    const QString rest = lines({"z d. Wiśniewska", "*12-04-1996 Tarnów", "+31-12-2021 Tarnów pch. Kraków"});

    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"dr Nowak Jr.", "Anna Maria", rest}));
    style.PokazDaneOsobyImieFirst = true;
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"dr Anna Maria", "Nowak Jr.", rest}));
    style.PokazDaneOsobyImieNazwwiskoLinia = true;
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"dr Anna Maria Nowak Jr.", rest}));
    // With the surname first on a single line, the suffix closes the whole line instead of
    // following the surname: "dr Nowak Anna Maria Jr.".
    style.PokazDaneOsobyImieFirst = false;
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"dr Nowak Anna Maria Jr.", rest}));
}

TEST(PersonChartLabel, YearOnlyDatesAndHtmlBreaks) {
    CurrentDatabase current;
    const TDaneOsoby p = deceasedWoman();
    DaneOsobyDisplayStyle style = baseStyle();
    style.PokazUrTylkoRokZma = true;
    style.PokazZgTylkoRok = true;
    // The first flag selects "<br>" instead of CR LF; the second alone leaves the line breaks as
    // they are.
    EXPECT_EQ(p.GetChartLabel(style, true, true), "Nowak<br>Anna Maria<br>z d. Wiśniewska<br>*1996<br>+2021");

    // The option for the deceased has to go off first, or the birth date would still be cut to
    // 1996.
    style.PokazUrTylkoRokZma = false;
    style.PokazUrTylkoRokZyj = true;  // applies to the living only
    EXPECT_TRUE(p.GetChartLabel(style, false, false).contains("*12-04-1996"));
}

TEST(PersonChartLabel, DeathAndMaidenNameEdgeCases) {
    CurrentDatabase current;
    DaneOsobyDisplayStyle style = baseStyle();

    TDaneOsoby p = livingMan();
    p.Zmarla = true;  // no death data at all: the symbol alone
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"Kowalski", "Jan Adam", NBSP, NBSP, "+"}));

    p.Rodowe = "KOWALSKI";  // same as the surname apart from letter case
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"Kowalski", "Jan Adam", NBSP, NBSP, "+"}));

    style.PokazDaneOsobyImieNazwwiskoTylkoRodowe = true;  // stands as the surname, no maiden line
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"KOWALSKI", "Jan Adam", NBSP, "+"}));
    // Without a maiden name the label falls back to Nazwisko, still with four lines instead of
    // five.
    p.Rodowe.clear();
    EXPECT_EQ(p.GetChartLabel(style, false, false), lines({"Kowalski", "Jan Adam", NBSP, "+"}));
}

TEST(PersonChartLabel, HiddenDataShowsInitialAndId) {
    CurrentDatabase current;
    DaneOsobyDisplayStyle style = baseStyle();
    style.PokazDaneOsobyUkryjDane = true;
    style.PokazID = true;
    // Switched on to show that hiding wins: the birth place stays out of the label.
    style.PokazUrMiejsce = true;

    TDaneOsoby p = deceasedWoman();
    EXPECT_EQ(p.GetChartLabel(style, false, false), "A\r\nID: 234");
    // With no initial to show, the number stands alone, without the "ID: " prefix.
    p.ImiePierwsze.clear();
    EXPECT_EQ(p.GetChartLabel(style, false, false), "234");

    p.ImiePierwsze = "Anna";
    p.GedcomRef = "I7";
    current.db.ZGedcom = true;
    EXPECT_EQ(p.GetChartLabel(style, false, false), "A\r\nID: I7");
    EXPECT_EQ(p.GetChartLabel(style, true, true), "A<br>ID: 234");  // the preview's sample
}

TEST(PersonChartLabel, UserIdentifierLine) {
    CurrentDatabase current;
    DaneOsobyDisplayStyle style = baseStyle();
    style.PokazID = true;
    style.PokazIDUser = true;
    TDaneOsoby p = livingMan();
    p.Identyfikator = "A-17";
    EXPECT_TRUE(p.GetChartLabel(style, false, false).endsWith("\r\nId: A-17"));
    p.Identyfikator.clear();
    // The empty identifier keeps its line, with no space after the colon. The NBSP before it is
    // the held death line.
    EXPECT_TRUE(p.GetChartLabel(style, false, false).endsWith(NBSP + "\r\nId:"));

    // Data from GEDCOM has no user identifiers: the reference is shown.
    current.db.ZGedcom = true;
    // The reference wins even with PokazIDUser on, unless the last argument is true, which brings
    // back the "Id:" line.
    p.GedcomRef = "I3";
    EXPECT_TRUE(p.GetChartLabel(style, false, false).endsWith("\r\nID: I3"));
    EXPECT_TRUE(p.GetChartLabel(style, false, true).endsWith("\r\nId:"));
}

TEST(UnionChartLabel, CeremonyAndEnd) {
    CurrentDatabase current;
    DaneOsobyDisplayStyle style = baseStyle();
    TRodzina f;
    EXPECT_EQ(f.GetChartLabel(style), "oo");

    f.Ceremonia1.Data.FromStorageText("#112051950");
    f.Ceremonia1.Miejsce = "Kraków";
    f.Koniec.Rodzaj = 2;
    f.Koniec.Data.FromStorageText("#101021970");
    f.Koniec.Miejsce = "Warszawa";
    // The place and the end are already filled in but stay out until their options are switched
    // on.
    EXPECT_EQ(f.GetChartLabel(style), "oo 12-05-1950");

    style.PokazZwZakonczenie = true;
    style.PokazZwMiejsce = true;
    EXPECT_EQ(f.GetChartLabel(style), "oo 12-05-1950 Kraków o|o 01-02-1970 Warszawa");
    style.PokazZwTylkoRok = true;
    EXPECT_EQ(f.GetChartLabel(style), "oo 1950 Kraków o|o 1970 Warszawa");

    // The end date and place remain in the record, so the zero kind alone must suppress the whole
    // end part.
    f.Koniec.Rodzaj = 0;  // the union lasts
    EXPECT_EQ(f.GetChartLabel(style), "oo 1950 Kraków");

    style.PokazDaneOsobyUkryjDane = true;
    EXPECT_EQ(f.GetChartLabel(style), "oo");
}

TEST(UnionChartLabel, EndWithoutDataAndFallbackCeremony) {
    CurrentDatabase current;
    DaneOsobyDisplayStyle style = baseStyle();
    style.PokazZwZakonczenie = true;
    style.PokazZwMiejsce = true;
    TRodzina f;
    f.Ceremonia2.Miejsce = "Tarnów";  // #1 empty: the option falls back to #2
    f.Koniec.Rodzaj = 1;
    // An end without date or place leaves the bare symbol, with no trailing space.
    EXPECT_EQ(f.GetChartLabel(style), "oo Tarnów o|o");
}

TEST(ChartLabels, ProgramDateFormatIsLeftAsItWas) {
    CurrentDatabase current;
    const QString saved = DateFormat;
    // Differs from the style's pattern, so a label that left its own pattern behind would show in
    // the checks below.
    DateFormat = "d-MM-yyyy";
    DaneOsobyDisplayStyle style = baseStyle();
    style.FormatDaty = "yyyy.MM.dd";
    const TDaneOsoby p = deceasedWoman();
    EXPECT_TRUE(p.GetChartLabel(style, false, false).contains("*1996.04.12"));
    EXPECT_EQ(DateFormat, "d-MM-yyyy");

    TRodzina f;
    f.Ceremonia1.Data.FromStorageText("#112051950");
    EXPECT_EQ(f.GetChartLabel(style), "oo 1950.05.12");
    EXPECT_EQ(DateFormat, "d-MM-yyyy");

    // A style never filled keeps the program's pattern instead of blank dates.
    style.FormatDaty.clear();
    EXPECT_EQ(f.GetChartLabel(style), "oo 12-05-1950");
    // Later tests share this global. The checks above use EXPECT, which carries on after a
    // failure, so the restore is still reached; an ASSERT would return before it.
    DateFormat = saved;
}
