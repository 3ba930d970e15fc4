// GEDCOM date phrases into the program's date text and on into dates.
#include <gtest/gtest.h>

#include "GedcomTestSupport.h"
#include "ProgramTexts.h"
#include "core/DateLocale.h"
#include "core/DateSettings.h"
#include "core/VKData.h"
#include "sources/GedcomReader.h"

namespace {

struct DateCase {
    const char* phrase;
    const char* text;     // what ConvertDate gives
    const char* stored;   // the date value read from it, in stored form
};

// A problem of Jan Lis @I1@ whose message ends with a date as the lists
// show it, with "r." ("od 1602 r. do 1699 r."): the date's own full stop
// ends the sentence.
QString ProblemEndingWithDate(const char* key, const char* phrase, const char* tag, const char* date) {
    return FormatPrintf(LangManager().GetText(QLatin1String(key)).chopped(1),
                        {QString::fromUtf8(phrase), GedcomReader::TagWord(QString::fromUtf8(tag)), "Jan Lis @I1@",
                         QString::fromUtf8(date)});
}

template <std::size_t N>
void ExpectConverted(const DateCase (&cases)[N]) {
    for (const DateCase& c : cases) {
        const QString text = GedcomReader::ConvertDate(QString::fromUtf8(c.phrase));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.phrase;
        __VKData date;
        date.ParseLegacyText(text);
        EXPECT_EQ(date.ToStorageText(), c.stored) << c.phrase;
    }
}

}  // namespace

TEST(GedcomDates, PhrasesBecomeDates) {
    const DateCase cases[] = {
        {"ABT 1850", "około 1850", "#700001850"},
        {"EST 1900", "około 1900", "#700001900"},
        {"CAL 1900", "około 1900", "#700001900"},
        {"abt 1 jan 1900", "około 01-01-1900", "#701011900"},
        {"BEF 12 MAR 1850", "przed 12-03-1850", "#212031850"},
        {"AFT 1 JAN 1900", "po 01-01-1900", "#301011900"},
        {"FROM 1900 TO 1910", "1900 - 1910", "#400001900#00001910"},
        {"FROM 1900", "od 1900", "#400001900"},
        {"TO 1910", "do 1910", "#500001910"},
        {"BET 1 JAN 1900 AND 5 MAY 1901", "01-01-1900 - 05-05-1901", "#401011900#05051901"},
        {"12 DEC 1850", "12-12-1850", "#112121850"},
        {"DEC 1850", "12-1850", "#100121850"},
        {"1850", "1850", "#100001850"},
        {"18?0", "", ""},
        {"", "", ""},
        // An interpreted date is its date; the phrase in parentheses is read past.
        {"INT 1850 (około)", "1850", "#100001850"},
        // Years of fewer than four digits keep their year.
        {"ABT 794", "około 0794", "#700000794"},
        {"850", "0850", "#100000850"},
        {"12 MAY 999", "12-05-0999", "#112050999"},
        {"1 MAY 999", "01-05-0999", "#101050999"},
        {"MAY 45", "05-0045", "#100050045"},
        {"BEF 5", "przed 0005", "#200000005"},
        {"BET 850 AND 1066", "0850 - 1066", "#400000850#00001066"},
    };
    ExpectConverted(cases);
}

TEST(GedcomDates, RepeatedBlanksAndDualYears) {
    const DateCase cases[] = {
        // A run of blanks is one blank, before short years and one-digit days too.
        {"ABT  968", "około 0968", "#700000968"},
        {"2 APR  742", "02-04-0742", "#102040742"},
        {"AUG  996", "08-0996", "#100080996"},
        {"BEF  8 JUL 1337", "przed 08-07-1337", "#208071337"},
        {"12  DEC   1850", "12-12-1850", "#112121850"},
        {"  BET 1 JAN  900 AND  5 MAY 901 ", "01-01-0900 - 05-05-0901", "#401010900#05050901"},
        // A dual year (Julian and Gregorian year beginnings) is the later year.
        {"8 MAR 1137/1138", "08-03-1138", "#108031138"},
        {"12 FEB 1750/51", "12-02-1751", "#112021751"},
        {"1699/00", "1700", "#100001700"},
        {"28 Jan 1546-1547", "28-01-1547", "#128011547"},
        {"6 Jan 1535-1536", "06-01-1536", "#106011536"},
        {"ABT 1546-47", "około 1547", "#700001547"},
    };
    ExpectConverted(cases);
    // Two years further apart are no dual year: neither is taken alone.
    const std::pair<const char*, QStringList> ranges[] = {
        {"1900-1910", {"1900", "1910"}},
        {"1 JAN 1900-1910", {"01-01-1900", "01-01-1910"}},
    };
    for (const auto& [phrase, notThese] : ranges)
        EXPECT_FALSE(notThese.contains(GedcomReader::ConvertDate(QString::fromUtf8(phrase)))) << phrase;
}

// Two years that are not a year and the next: the author does not know
// which, so the date is the range between them, its qualifier kept (before
// the pair is before its later year, after it after the earlier one).
TEST(GedcomDates, YearPairsThatAreNoDualYearAreRanges) {
    const DateCase cases[] = {
        {"935/950", "0935 - 0950", "#400000935#00000950"},
        {"ABT 1103/1105", "około 1103 - około 1105", "#800001103#00001105"},
        {"EST 1103/05", "około 1103 - około 1105", "#800001103#00001105"},
        {"12 MAR 1401/8", "12-03-1401 - 12-03-1408", "#412031401#12031408"},
        {"1900-1910", "1900 - 1910", "#400001900#00001910"},
        {"BEF 1519/14", "przed 1519", "#200001519"},
        {"AFT 935/950", "po 0935", "#300000935"},
        {"TO 1042/45", "do 1045", "#500001045"},
        {"FROM 730/69", "od 0730", "#400000730"},
        {"BET 935/950 AND 1000", "0935 - 1000", "#400000935#00001000"},
        {"BET 900 AND 935/950", "0900 - 0950", "#400000900#00000950"},
    };
    ExpectConverted(cases);
}

// What real files write beside the GEDCOM grammar: two years joined by
// "or", "&", "-" or "?" are the range between them (read as a pair of years
// is: before the pair before its later year, after it after the earlier
// one), "between" and "&" stand for BET and AND, a weekday, an ordinal
// suffix, commas and whole month names are read past, a year before Christ
// is a date, and the Gregorian and Julian calendar escapes read as written.
TEST(GedcomDates, DatesAsRealFilesWriteThem) {
    const DateCase cases[] = {
        {"1076 or 1088", "1076 - 1088", "#400001076#00001088"},
        {"1076 or 1077", "1076 - 1077", "#400001076#00001077"},  // no dual year: written apart
        {"between 1014 &1020", "1014 - 1020", "#400001014#00001020"},
        {"BET. 1014 & 1020", "1014 - 1020", "#400001014#00001020"},
        {"30 Apr 782 - 783", "30-04-0782 - 0783", "#430040782#00000783"},
        {"1 JAN 1900 - 5 MAY 1901", "01-01-1900 - 05-05-1901", "#401011900#05051901"},
        {"aft. 499 ?522", "po 0499", "#300000499"},
        {"bef. 499 ?522", "przed 0522", "#200000522"},
        {"abt. 1023 or ? - 1032", "około 1023 - około 1032", "#800001023#00001032"},
        {"aft. 1035     ? - 1032", "po 1032", "#300001032"},
        {"1088 or 1076", "1076 - 1088", "#400001076#00001088"},
        {"ABT 1023 OR ?", "około 1023", "#700001023"},
        {"Saturday, 4th August 1900", "04-08-1900", "#104081900"},
        {"Sat 1st Sept. 1900", "01-09-1900", "#101091900"},
        {"August 4, 1900", "04-08-1900", "#104081900"},
        {"about 1850", "około 1850", "#700001850"},
        {"circa 1850", "około 1850", "#700001850"},
        {"before 3 March 1850", "przed 03-03-1850", "#203031850"},
        {"8 BC", "-0008", "#10000-0008"},
        {"ABT 990 BC", "około -0990", "#70000-0990"},
        {"12 AUG 1401 B.C.", "12-08--1401", "#11208-1401"},
        {"OCT 1401 B.C.", "10--1401", "#10010-1401"},
        {"AFT 90 BCE", "po -0090", "#30000-0090"},
        {"BET 918 B.C. AND 900 B.C.", "-0918 - -0900", "#40000-0918#0000-0900"},
        {"ABT 918/49 B.C.", "około -0949 - około -0918", "#80000-0949#0000-0918"},
        {"@#DJULIAN@ 1 JAN 1700", "01-01-1700", "#101011700"},
        {"@#DGREGORIAN@ 1 JAN 1700", "01-01-1700", "#101011700"},
        {"ABT JULIAN 26 AUG 918", "około 26-08-0918", "#726080918"},
        {"INT 1850 (about then)", "1850", "#100001850"},
        // Placeholders of a day or a month not known: the parts written.
        {"__.__.1945", "1945", "#100001945"},
        {"__ MAY 1724", "05-1724", "#100051724"},
        {"__.<>.1980", "1980", "#100001980"},
        {"__.05.1980", "05-1980", "#100051980"},
        {"_<.05.1945", "05-1945", "#100051945"},
        {"<>.1980", "1980", "#100001980"},
        {"_~ 12 __ 1850", "1850", "#100001850"},
        {"15.<>.1980", "1980", "#100001980"},
        {"MAY __ 1724", "05-1724", "#100051724"},
        {"_> _< 1724", "1724", "#100001724"},
        {"ABT __.__.1945", "około 1945", "#700001945"},
        {"BEF __ May 1724", "przed 05-1724", "#200051724"},
        {"__.__.1945 or __.__.1946", "1945 - 1946", "#400001945#00001946"},
    };
    ExpectConverted(cases);
}

// An abbreviated second year takes the first one's leading digits, and a
// range is read in order whichever way it is written.
TEST(GedcomDates, AbbreviatedYearsAndRangesInOrder) {
    const DateCase cases[] = {
        {"1030 or 36", "1030 - 1036", "#400001030#00001036"},
        {"918 or 19", "0918 - 0919", "#400000918#00000919"},
        {"910 or 12", "0910 - 0912", "#400000910#00000912"},
        {"434 or 6", "0434 - 0436", "#400000434#00000436"},
        {"978 or 83", "0978 - 0983", "#400000978#00000983"},
        {"abt 1148 or 55", "około 1148 - około 1155", "#800001148#00001155"},
        {"1181 or 72", "1172 - 1181", "#400001172#00001181"},
        {"990 or 85 BC", "-0990 - -0085", "#40000-0990#0000-0085"},
        {"BET 1900 AND 1850", "1850 - 1900", "#400001850#00001900"},
        {"FROM 1910 TO 1900", "1900 - 1910", "#400001900#00001910"},
        {"BET 12 OCT 1950 A.D. AND 92 B.C.", "-0092 - 12-10-1950", "#40000-0092#12101950"},
        // The mark after the range is both ends', and a year with its own
        // mark is a year in full.
        {"BET 12 OCT 1950 AND 92 B.C.", "12-10--1950 - -0092", "#41210-1950#0000-0092"},
        {"BET ABT 1910 AND ABT 1900", "około 1900 - około 1910", "#800001900#00001910"},
    };
    ExpectConverted(cases);
}

// A mark of a year before Christ after a range or a run of alternatives
// belongs to both ends, unless the first end has a mark of its own; a
// shorter bare later year after "to" or "and" is the first year from the
// first one on that ends so; one with its own mark is a year in full.
TEST(GedcomDates, RangeEndsShareTheEraAndTheLeadingDigits) {
    const DateCase cases[] = {
        {"18 to 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"BET 18 AND 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"FROM 18 TO 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"FROM 18 TO 26 B.C.", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"18 or 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"FROM 18 AD TO 26 BC", "-0026 - 0018", "#40000-0026#00000018"},
        {"BET 5 MAR 18 AND 26 BC", "-0026 - 05-03--0018", "#40000-0026#0503-0018"},
        {"BET OCT 1671 AND 74", "10-1671 - 1674", "#400101671#00001674"},
        {"1900 to 10", "1900 - 1910", "#400001900#00001910"},
        {"FROM 1850 TO 9", "1850 - 1859", "#400001850#00001859"},
        {"BET ABT 1148 AND ABT 55", "około 1148 - około 1155", "#800001148#00001155"},
        {"BET 1750/51 AND 55", "1751 - 1755", "#400001751#00001755"},
        {"FROM 850 TO 1066", "0850 - 1066", "#400000850#00001066"},
        // A year of three digits is a year.
        {"BET 1950 AND 302", "0302 - 1950", "#400000302#00001950"},
        {"BET 990 AND 85 BC", "-0990 - -0085", "#40000-0990#0000-0085"},
        // An end written without its year takes the other end's, as the
        // era, unless that runs the range backwards: the start is the last
        // up to the end, the end the first from the start on.
        {"BET JUN AND DEC 1900", "06-1900 - 12-1900", "#400061900#00121900"},
        {"BET 01 JAN AND 31 AUG 1977", "01-01-1977 - 31-08-1977", "#401011977#31081977"},
        {"FROM JUN TO DEC 1900", "06-1900 - 12-1900", "#400061900#00121900"},
        {"between June and December 1900", "06-1900 - 12-1900", "#400061900#00121900"},
        {"BET ABT JUN AND ABT DEC 1900", "około 06-1900 - około 12-1900", "#800061900#00121900"},
        {"BET NOV AND FEB 1901", "11-1900 - 02-1901", "#400111900#00021901"},
        {"BET 30 DEC 1849 AND 2 JAN", "30-12-1849 - 02-01-1850", "#430121849#02011850"},
        {"FROM JUN 1900 TO DEC", "06-1900 - 12-1900", "#400061900#00121900"},
        {"BET JUN AND DEC 5 BC", "06--0005 - 12--0005", "#40006-0005#0012-0005"},
        {"BET JUN AND DEC -5", "06--0005 - 12--0005", "#40006-0005#0012-0005"},
        {"BET 20 DEC AND 5 JAN 10 BC", "20-12--0011 - 05-01--0010", "#42012-0011#0501-0010"},
        {"BET 30 DEC 10 BC AND 2 JAN", "30-12--0010 - 02-01--0009", "#43012-0010#0201-0009"},
    };
    ExpectConverted(cases);
}

// Words the reader does not know, other calendars and days that do not
// exist leave the whole value unread, never read as the date beside them;
// "post" and "pre" say after and before, and full-width letters are those
// letters.
TEST(GedcomDates, WhatIsNotReadWholeIsUnread) {
    for (const char* phrase :
         {"@#DHEBREW@ 5780", "@#DUNKNOWN@ 1900", "@#DHEBREW@ 1 TSH 5780", "@#DFRENCH R@ 11 FLOR 92", "NOT 1694",
          "WILL 13 NOV 1694", "BET 1900 AND XYZ", "FROM 1900 TO XYZ", "1 Jul 1900 - 31 Jun 1900", "11st", "1900 1910",
          "29 FEB 1700", "ABT 31 JUN 1900", "(Early 1553)", "1900s", "HEBREW 5780", "ROMAN 14 _MONTH 100",
          "FROM 1689 TO UNKNOWN _MONTH 20", "BET 1850 AND", "2 JAN", "JAN or FEB", "BET JUN AND DEC",
          "30 DEC (2 JAN)", "__", "__.__.____", "__.13.1980", "1724 __", "by 31 FEB - JAN 1849",
          "FROM 31 NOV 1900 or JAN 1850", "30 DEC 12345678901234567890123456789012345678901234567890 (2 JAN)", "BET JUN AND DEC 12345678901234567890123456789012345678901234567890",
          "__.__.12345678901234567890123456789012345678901234567890", "__ MAY 12345678901234567890123456789012345678901234567890"}) {
        const QString text = GedcomReader::ConvertDate(QString::fromUtf8(phrase));
        EXPECT_FALSE(GedcomReader::ReadsAsDate(QString::fromUtf8(phrase), text))
            << phrase << " read as " << text.toStdString();
    }
    const DateCase cases[] = {
        {"POST 1694", "po 1694", "#300001694"},
        {"PRE 1694", "przed 1694", "#200001694"},
        {"\uFF21\uFF22\uFF34 1900", "około 1900", "#700001900"},
        {"\uFF22\uFF25\uFF34\u3000\uFF11\uFF19\uFF10\uFF10 AND 1910", "1900 - 1910", "#400001900#00001910"},
        {"FROM 743 TO ?", "0743 - ?", "#400000743"},
        {"1st July 1900", "01-07-1900", "#101071900"},
        {"July 11th 1900", "11-07-1900", "#111071900"},
    };
    ExpectConverted(cases);

    // In a file: no date, and each value among the file's problems. A
    // death's date that says only that the person died is a death without
    // a date, and no problem; elsewhere it is one.
    LoadProgramTexts();
    GedcomFiles files;
    QStringList lines = {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT",
                         "2 DATE @#DHEBREW@ 5780", "1 DEAT", "2 DATE WILL 13 NOV 1694"};
    const char* const deathWords[] = {"DECEASED", "Stillborn", "infant", "DEAD", "Deceased."};
    for (const char* word : deathWords)
        lines << "0 @I" + QString::number(lines.size()) + "@ INDI" << "1 NAME Anna /Lis/" << "1 DEAT"
              << "2 DATE " + QString::fromUtf8(word);
    lines << "0 @I99@ INDI" << "1 NAME Ewa /Lis/" << "1 BIRT" << "2 DATE STILLBORN";
    const auto reader = ReadGedcom(files.WriteLines(GedcomLines(lines)));
    ASSERT_EQ(reader->Osoby.size(), 2u + std::size(deathWords));
    for (const QString& text : {reader->Osoby[0].DataUr, reader->Osoby[0].DataZg}) {
        __VKData date;
        date.ParseLegacyText(text);
        EXPECT_TRUE(date.IsEmpty()) << text.toStdString();
    }
    for (size_t i = 1; i <= std::size(deathWords); ++i) {
        EXPECT_EQ(reader->Osoby[i].DataZg, "") << deathWords[i - 1];
        EXPECT_TRUE(reader->Osoby[i].Zmarla) << deathWords[i - 1];
    }
    ASSERT_EQ(reader->Bledy.size(), 3) << reader->Bledy.join('\n').toStdString();
    EXPECT_TRUE(reader->Bledy[0].contains("@#DHEBREW@ 5780"));
    EXPECT_TRUE(reader->Bledy[1].contains("WILL 13 NOV 1694"));
    EXPECT_EQ(reader->Bledy[2], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "STILLBORN",
                                                         GedcomReader::TagWord(u"BIRT"), "Ewa Lis @I99@"));
}

// Forms a careful reader reads: a leap day of the Julian calendar that
// the Gregorian one lacks (read as its month), days joined by a slash, and
// a mark of doubt written apart from the date.
TEST(GedcomDates, JulianLeapDaysSlashedDaysAndDoubtApart) {
    const DateCase cases[] = {
        {"@#DJULIAN@ 29 FEB 1700", "02-1700", "#100021700"},
        {"JULIAN 29 FEB 1500", "02-1500", "#100021500"},
        {"@#DJULIAN@ 29 FEB 1704", "29-02-1704", "#129021704"},
        {"@#DJULIAN@ 28 FEB 1700", "28-02-1700", "#128021700"},
        {"8/9 JUL 1457", "08-07-1457 - 09-07-1457", "#408071457#09071457"},
        {"8 or 9 JUL 1457", "08-07-1457 - 09-07-1457", "#408071457#09071457"},
        {"1908 ?", "? 1908", "#A00001908"},
        {"1908?", "? 1908", "#A00001908"},
        {"15 Nov 1037 (?)", "? 15-11-1037", "#A15111037"},
        {"ABT 1023 OR ?", "około 1023", "#700001023"},
    };
    ExpectConverted(cases);
}

// A range from a date to itself is that date; a hyphen written apart
// before a year is up to it, and after a year from it.
TEST(GedcomDates, OneDateRangesAndOpenEnds) {
    const DateCase cases[] = {
        {"1900/1900", "1900", "#100001900"},
        {"1900 or 1900", "1900", "#100001900"},
        {"FROM 3 MAY 1900 TO 3 MAY 1900", "03-05-1900", "#103051900"},
        {"ABT 1900/1900", "około 1900", "#700001900"},
        {"- 1900", "do 1900", "#500001900"},
        {"1850 -", "od 1850", "#400001850"},
        {"1850-", "od 1850", "#400001850"},
        {"12 MAY 1850 -", "od 12-05-1850", "#412051850"},
        {"1 JAN 1900 - ?", "od 01-01-1900", "#401011900"},
    };
    ExpectConverted(cases);
}

// A later year written shorter ends a range at the first year from its
// start on that ends so, across a decade or a century, and a dual year
// stays the later year; a hyphen onto a year with no date before it is the
// sign of a year before Christ, and a hyphen between two years a range,
// with blanks or without; alternatives in parentheses read as without
// them.
TEST(GedcomDates, LaterYearsSignedYearsAndAlternativesInParentheses) {
    const DateCase cases[] = {
        {"FROM 1699 TO 02", "1699 - 1702", "#400001699#00001702"},
        {"BET 1985 AND 05", "1985 - 2005", "#400001985#00002005"},
        {"BET 1675 AND 4", "1675 - 1684", "#400001675#00001684"},
        {"FROM 1995 TO 2", "1995 - 2002", "#400001995#00002002"},
        {"1698 - 01", "1698 - 1701", "#400001698#00001701"},
        {"1698-1", "1698 - 1701", "#400001698#00001701"},
        {"FROM 1699 TO 99", "1699", "#100001699"},
        {"1698 or 01", "1698 - 1701", "#400001698#00001701"},
        {"1699/00", "1700", "#100001700"},
        {"1647/48", "1648", "#100001648"},
        {"BET 985 AND 90 BC", "-0985 - -0090", "#40000-0985#0000-0090"},
        {"-5", "-0005", "#10000-0005"},
        {"-0005", "-0005", "#10000-0005"},
        {"-1900", "-1900", "#10000-1900"},
        {"ABT -500", "około -0500", "#70000-0500"},
        {"BET -10 AND -5", "-0010 - -0005", "#40000-0010#0000-0005"},
        {"FROM -10 TO 5", "-0010 - 0005", "#40000-0010#00000005"},
        {"18-26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"18 - 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
        {"850-900", "0850 - 0900", "#400000850#00000900"},
        {"1850 -1900", "1850 - 1900", "#400001850#00001900"},
        {"1 JUL -3 AUG 1035", "01-07-1035 - 03-08-1035", "#401071035#03081035"},
        {"5 MAR -8 MAR 1850", "05-03-1850 - 08-03-1850", "#405031850#08031850"},
        {"9 JAN -8", "09-01--0008", "#10901-0008"},
        {"- 1900", "do 1900", "#500001900"},
        {"10-12", "10-0012", "#100100012"},
        {"941 (or 926)", "0926 - 0941", "#400000926#00000941"},
        {"1808 (or '16)", "1808 - 1816", "#400001808#00001816"},
        {"abt. 412 BC (or abt. 221 BC)", "około -0412 - około -0221", "#80000-0412#0000-0221"},
        {"BEF 941 (or 926)", "przed 0941", "#200000941"},
        {"941 (OR 926) (?)", "około 0926 - około 0941", "#800000926#00000941"},
        {"INT 1850 (or so)", "1850", "#100001850"},
    };
    ExpectConverted(cases);

    // Alternatives in parentheses that do not read leave the value unread
    // and listed; a Julian leap day is kept as its month and listed with
    // what was kept.
    LoadProgramTexts();
    GedcomFiles files;
    const auto reader = ReadGedcom(files.WriteLines(
        GedcomLines({"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE @#DJULIAN@ 29 FEB 1700", "1 CHR",
                     "2 DATE 1808 (or '16)", "1 DEAT", "2 DATE 941 (or thereabouts)"})));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].DataUr, "02-1700");
    EXPECT_EQ(reader->Osoby[0].DataChrztu, "1808 - 1816");
    __VKData death;
    death.ParseLegacyText(reader->Osoby[0].DataZg);
    EXPECT_TRUE(death.IsEmpty()) << reader->Osoby[0].DataZg.toStdString();
    ASSERT_EQ(reader->Bledy.size(), 2) << reader->Bledy.join('\n').toStdString();
    EXPECT_EQ(reader->Bledy[0], ProblemEndingWithDate("GEDCOM_DATA_BEZ_DNIA_JULIANSKIEGO", "@#DJULIAN@ 29 FEB 1700",
                                                      "BIRT", "02-1700\u00A0r."));
    EXPECT_EQ(reader->Bledy[1], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "941 (or thereabouts)",
                                                         GedcomReader::TagWord(u"DEAT"), "Jan Lis @I1@"));
}

// A value too long for a line of the problem list is shown by its
// beginning, with the person it belongs to.
TEST(GedcomDates, ALongUnreadValueIsShortenedInTheProblems) {
    LoadProgramTexts();
    const QString value = QStringLiteral("Z").repeated(100000);
    GedcomFiles files;
    const auto reader =
        ReadGedcom(files.WriteLines(GedcomLines({"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE " + value})));
    ASSERT_EQ(reader->Bledy.size(), 1);
    const QString shown = value.left(GedcomReader::kShownPhraseLength) + QChar(0x2026);
    EXPECT_EQ(reader->Bledy[0], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", shown,
                                                         GedcomReader::TagWord(u"BIRT"), "Jan Lis @I1@"));
}

// "By" is before; a range of days; "to" without "from"; a "?", "c." or
// "POSS" inside a phrase marks it uncertain (likely, "?", for a date
// alone) or about (a range): the program's dates say no "before about", no
// likely range.
TEST(GedcomDates, ByRangesOfDaysAndMarksOfDoubt) {
    const DateCase cases[] = {
        {"by 1362", "przed 1362", "#200001362"},
        {"by abt. 1270", "przed 1270", "#200001270"},
        {"BEF ABT 1270", "przed 1270", "#200001270"},
        {"AFT EST 1270", "po 1270", "#300001270"},
        {"1\u20133 July 1035", "01-07-1035 - 03-07-1035", "#401071035#03071035"},
        {"1-3 July 1035", "01-07-1035 - 03-07-1035", "#401071035#03071035"},
        {"1 - 3 JUL 1035", "01-07-1035 - 03-07-1035", "#401071035#03071035"},
        {"1 JUL \u2013 3 AUG 1035", "01-07-1035 - 03-08-1035", "#401071035#03081035"},
        {"1900 to 1910", "1900 - 1910", "#400001900#00001910"},
        {"?1189 or 1194", "około 1189 - około 1194", "#800001189#00001194"},
        {"abt 1183 or c. 1195", "około 1183 - około 1195", "#800001183#00001195"},
        {"1183 or c. 1195", "około 1183 - około 1195", "#800001183#00001195"},
        {"5? BC", "? -0005", "#A0000-0005"},
        {"POSS ABT 1500 BC", "? -1500", "#A0000-1500"},
        {"POSS 1500", "? 1500", "#A00001500"},
        {"1322?", "? 1322", "#A00001322"},
        {"?1322", "? 1322", "#A00001322"},
        {"BEF ?1322", "przed 1322", "#200001322"},
    };
    ExpectConverted(cases);
}

// A phrase of many alternatives or pairs is read in one pass: 200 joiners
// give the range they span, a phrase of pairs reads as no date, and a
// file that holds such a phrase lists it once among its problems.
TEST(GedcomDates, LongPhrasesAreReadInOnePass) {
    QString alternatives = QStringLiteral("1000");
    for (int year = 1001; year <= 1200; ++year)
        alternatives += QStringLiteral(" or %1").arg(year);
    EXPECT_EQ(GedcomReader::ConvertDate(alternatives), "1000 - 1200");
    // Marks inside the alternatives, each after a qualifier: before the latest.
    QString marked = QStringLiteral("1000");
    for (int year = 1001; year <= 1200; ++year)
        marked += QStringLiteral(" (or by '%1)").arg(year % 100, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(GedcomReader::ConvertDate(marked), "przed 1200");
    const QString pairs = QStringLiteral("100/5 ").repeated(200).trimmed();
    __VKData date;
    date.ParseLegacyText(GedcomReader::ConvertDate(pairs));
    EXPECT_TRUE(date.IsEmpty());
    // Two hundred days without a year after the date that gives them one,
    // before it, and with none to give it.
    QString after = QStringLiteral("30 DEC 1899"), before;
    for (int i = 0; i < 200; ++i) {
        after += QStringLiteral(" or %1 JAN").arg(i % 28 + 1);
        before += QStringLiteral("%1 JAN or ").arg(i % 28 + 1);
    }
    EXPECT_EQ(GedcomReader::ConvertDate(after), "30-12-1899 - 28-01-1900");
    EXPECT_EQ(GedcomReader::ConvertDate(before + "5 JAN 1900"), "01-01-1900 - 28-01-1900");
    date.ParseLegacyText(GedcomReader::ConvertDate(before + "5 JAN"));
    EXPECT_TRUE(date.IsEmpty());

    LoadProgramTexts();
    GedcomFiles files;
    const auto reader = ReadGedcom(files.WriteLines(GedcomLines(
        {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE " + pairs, "1 DEAT", "2 DATE " + alternatives})));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].DataZg, "1000 - 1200");
    ASSERT_EQ(reader->Bledy.size(), 1) << reader->Bledy.join('\n').toStdString();
    EXPECT_TRUE(IsUnreadableDateProblem(reader->Bledy[0]));
}

// Whatever is still not a date reads as no date (and the reader lists it
// among the file's problems).
TEST(GedcomDates, WhatIsNoDateStaysNoDate) {
    for (const char* phrase : {"(Early 1553)", "UNKNOWN", "@#DHEBREW@ 1 TSH 5700", "HEBREW 27", "FRENCH_R 11 FLOR 92",
                               "ABT ROMAN 89", "<unknown>", "18?0", "deceased"}) {
        __VKData date;
        date.ParseLegacyText(GedcomReader::ConvertDate(QString::fromUtf8(phrase)));
        EXPECT_TRUE(date.IsEmpty()) << phrase << " read as " << date.ToStorageText().toStdString();
    }
}

// A range with one end that cannot be read shows its readable end alone.
TEST(GedcomDates, RangeWithAnUnreadableEndIsItsOtherEnd) {
    const bool savedSuffix = DateSuffixR;
    SetDateFormat(DateFormat, true);
    struct Case {
        const char* phrase;
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"? - 1032", "#500001032", "do 1032\u00A0r."},
                          Case{"ABT ? - 1032", "#900001032", "do około 1032\u00A0r."},
                          Case{"BET ? AND 1032", "#500001032", "do 1032\u00A0r."},
                          Case{"FROM 743 TO ?", "#400000743", "od 743\u00A0r."}}) {
        __VKData date;
        date.ParseLegacyText(GedcomReader::ConvertDate(QString::fromUtf8(c.phrase)));
        EXPECT_EQ(date.ToStorageText(), c.stored) << c.phrase;
        EXPECT_EQ(date.ToDisplayText(false, true), QString::fromUtf8(c.shown)) << c.phrase;
        EXPECT_EQ(date.ToDisplayText(true, true), QString::fromUtf8(c.shown)) << c.phrase;
    }
    SetDateFormat(DateFormat, savedSuffix);
}

TEST(GedcomDates, ShortYearsShowWithoutZerosAndSortByValue) {
    const QString savedFormat = DateFormat;
    const bool savedSuffix = DateSuffixR;
    SetDateFormat(QStringLiteral("dd-MMM-yyyy"), true);
    const auto read = [](const char* phrase) {
        __VKData date;
        date.ParseLegacyText(GedcomReader::ConvertDate(QString::fromUtf8(phrase)));
        return date;
    };
    EXPECT_EQ(read("ABT 794").ToDisplayText(false, true), QStringLiteral("około 794\u00A0r."));
    EXPECT_EQ(read("850").ToDisplayText(false, true), QStringLiteral("850\u00A0r."));
    EXPECT_EQ(read("12 MAY 999").ToDisplayText(false, false), QStringLiteral("12-maj-999"));
    EXPECT_EQ(read("12 MAY 999").ToDisplayText(true, false), QStringLiteral("999"));
    EXPECT_LT(read("ABT 794").SortValue(), read("850").SortValue());
    EXPECT_LT(read("850").SortValue(), read("12 MAY 999").SortValue());
    EXPECT_LT(read("12 MAY 999").SortValue(), read("1066").SortValue());
    SetDateFormat(savedFormat, savedSuffix);
}

TEST(GedcomDates, AQualifierWithoutADateShowsNothing) {
    for (const char* phrase : {"ABT", "BEF ?", "AFT xyz"}) {
        __VKData date;
        date.ParseLegacyText(GedcomReader::ConvertDate(QString::fromUtf8(phrase)));
        EXPECT_EQ(date.ToDisplayText(false, true), QString()) << phrase;
        EXPECT_EQ(date.ToDisplayText(true, true), QString()) << phrase;
    }
}

// GEDCOM dates and typed dates read the same English month names.
TEST(GedcomDates, MonthNamesAreThoseOfTypedDates) {
    for (int m = 1; m <= 12; ++m) {
        const QString name = QLatin1String(kEnglishMonths[m - 1]);
        __VKData fromGedcom, typed;
        fromGedcom.ParseLegacyText(GedcomReader::ConvertDate("5 " + name + " 1900"));
        ASSERT_EQ(typed.ParseText("5 " + name + " 1900"), 1) << m;
        EXPECT_EQ(fromGedcom.First.Month, m);
        EXPECT_EQ(typed.First.Month, m);
        EXPECT_EQ(fromGedcom.ToStorageText(), typed.ToStorageText()) << m;
    }
}

// A mark inside an alternative is read as it is read elsewhere: "?" makes
// the date uncertain, "+" is "or later" and "by" before, in parentheses or
// without them. An alternative open to one side opens the date to that
// side; a date open to both sides, or before and after at once, is unread.
TEST(GedcomDates, MarksInsideAlternativesAreReadAsElsewhere) {
    const DateCase cases[] = {
        {"1402 (or '08?)", "około 1402 - około 1408", "#800001402#00001408"},
        {"1402 or '08?", "około 1402 - około 1408", "#800001402#00001408"},
        {"1402 or 08?", "około 1402 - około 1408", "#800001402#00001408"},
        {"967 (or '81?)", "około 0967 - około 0981", "#800000967#00000981"},
        {"1088 (or 1101?)", "około 1088 - około 1101", "#800001088#00001101"},
        {"1402 (or ?'08)", "około 1402 - około 1408", "#800001402#00001408"},
        {"1183 (or c. 1195)", "około 1183 - około 1195", "#800001183#00001195"},
        {"1096 (or 1100+)", "po 1096", "#300001096"},
        {"1096 or 1100+", "po 1096", "#300001096"},
        {"1096+ or 1100", "po 1096", "#300001096"},
        {"1100+", "po 1100", "#300001100"},
        {"12 MAY 1100+", "po 12-05-1100", "#312051100"},
        {"ABT 1100+", "po 1100", "#300001100"},
        {"1096 (or '00+)", "po 1096", "#300001096"},
        {"aft. 1322 (or 1297+)", "po 1297", "#300001297"},
        {"1096 (or aft. 1090)", "po 1090", "#300001090"},
        {"1132 (or by '29)", "przed 1132", "#200001132"},
        {"1132 or by 1129", "przed 1132", "#200001132"},
        {"by 1129 or 1132", "przed 1132", "#200001132"},
        {"bef. 1132 (or by 1140)", "przed 1140", "#200001140"},
    };
    ExpectConverted(cases);
    for (const char* phrase : {"bef. 1322 (or 1297+)", "1100+ or by 1050", "FROM 1850+ TO 1900", "BET 1850 AND 1900+",
                               "+1850", "1402 (or by)"}) {
        const QString text = GedcomReader::ConvertDate(QString::fromUtf8(phrase));
        EXPECT_FALSE(GedcomReader::ReadsAsDate(QString::fromUtf8(phrase), text))
            << phrase << " read as " << text.toStdString();
    }
}

// A year of three or more digits is a full year; one of one or two digits
// (or written after an apostrophe) takes the leading digits of the year
// beside it: among alternatives ("or", a slash) the next decade or century
// where it would come more than half of one before it, after a hyphen the
// first year from the year before it on.
TEST(GedcomDates, FullYearsStayFullAndShortYearsReadAlike) {
    const DateCase cases[] = {
        {"1050 (or 950)", "0950 - 1050", "#400000950#00001050"},
        {"1050 or 950", "0950 - 1050", "#400000950#00001050"},
        {"1050 - 950", "0950 - 1050", "#400000950#00001050"},
        {"1050-950", "0950 - 1050", "#400000950#00001050"},
        {"1050/950", "0950 - 1050", "#400000950#00001050"},
        {"1050 or 0950", "0950 - 1050", "#400000950#00001050"},
        {"abt. 1317 BC (or abt. 934 BC)", "około -1317 - około -0934", "#80000-1317#0000-0934"},
        {"1698 or 01", "1698 - 1701", "#400001698#00001701"},
        {"1698 (or '01)", "1698 - 1701", "#400001698#00001701"},
        {"1698 - 01", "1698 - 1701", "#400001698#00001701"},
        {"1698/01", "1698 - 1701", "#400001698#00001701"},
        {"1698 or 1", "1698 - 1701", "#400001698#00001701"},
        {"1181 or 72", "1172 - 1181", "#400001172#00001181"},
        {"1181 - 72", "1181 - 1272", "#400001181#00001272"},
        {"1401 or 8", "1401 - 1408", "#400001401#00001408"},
        {"1401 - 8", "1401 - 1408", "#400001401#00001408"},
        {"1519 or 14", "1514 - 1519", "#400001514#00001519"},
        {"1808 or '6", "1806 - 1808", "#400001806#00001808"},
    };
    ExpectConverted(cases);
}

// A bare alternative takes the era of the alternative beside it, as the
// ends of a range share a mark after them; an alternative marked on its
// own keeps its mark.
TEST(GedcomDates, ABareAlternativeTakesTheEraBesideIt) {
    const DateCase cases[] = {
        {"abt. 716 BC (or 725)", "około -0725 - około -0716", "#80000-0725#0000-0716"},
        {"abt. 945 BC (or 969)", "około -0969 - około -0945", "#80000-0969#0000-0945"},
        {"412 BC (or 221)", "-0412 - -0221", "#40000-0412#0000-0221"},
        {"412 BC or 221", "-0412 - -0221", "#40000-0412#0000-0221"},
        {"412 BC or 21", "-0421 - -0412", "#40000-0421#0000-0412"},
        {"221 or 412 BC", "-0412 - -0221", "#40000-0412#0000-0221"},
        {"716 BC (or 725 AD)", "-0716 - 0725", "#40000-0716#00000725"},
        {"18 AD or 26 BC", "-0026 - 0018", "#40000-0026#00000018"},
        {"18 or 26 BC", "-0026 - -0018", "#40000-0026#0000-0018"},
    };
    ExpectConverted(cases);
}

// A signed year is its own at an end of a range: a plain year at the other
// end is of our era; among alternatives a sign gives its era as "BC" does.
// A sign and a mark of our era contradict each other, and the value is
// unread. A range written
// backwards is read in order and listed among the file's problems, with
// what was read.
TEST(GedcomDates, EachYearKeepsItsSignAndBackwardRangesAreListed) {
    const DateCase cases[] = {
        {"BET 10 AND -5", "-0005 - 0010", "#40000-0005#00000010"},
        {"BET -10 AND 5", "-0010 - 0005", "#40000-0010#00000005"},
        {"FROM 10 TO -5", "-0005 - 0010", "#40000-0005#00000010"},
        {"1850 or -6", "-1850 - -0006", "#40000-1850#0000-0006"},
        {"-6 or 1850", "-1850 - -0006", "#40000-1850#0000-0006"},
        {"1850 or -6 BC", "-1850 - -0006", "#40000-1850#0000-0006"},
        {"-5 BC", "-0005", "#10000-0005"},
        {"BET -10 AND -5", "-0010 - -0005", "#40000-0010#0000-0005"},
        {"FROM 1699 TO 1602", "1602 - 1699", "#400001602#00001699"},
    };
    ExpectConverted(cases);
    for (const char* phrase : {"-5 AD", "-5 A.D.", "ABT -500 CE", "BET 10 AD AND -5 AD"}) {
        const QString text = GedcomReader::ConvertDate(QString::fromUtf8(phrase));
        EXPECT_FALSE(GedcomReader::ReadsAsDate(QString::fromUtf8(phrase), text))
            << phrase << " read as " << text.toStdString();
    }

    LoadProgramTexts();
    GedcomFiles files;
    const auto reader = ReadGedcom(files.WriteLines(
        GedcomLines({"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE FROM 1699 TO 1602", "1 CHR",
                     "2 DATE 1850 or -6", "1 DEAT", "2 DATE BET 10 AND -5", "1 BURI", "2 DATE -5 AD", "1 CREM",
                     "2 DATE BET 1602 AND 1699", "1 EVEN", "2 TYPE Reign", "2 DATE 1699 or 1602"})));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].DataUr, "1602 - 1699");
    EXPECT_EQ(reader->Osoby[0].DataZg, "-0005 - 0010");
    ASSERT_EQ(reader->Bledy.size(), 3) << reader->Bledy.join('\n').toStdString();
    EXPECT_EQ(reader->Bledy[0], ProblemEndingWithDate("GEDCOM_ODWROTNY_ZAKRES_DAT", "FROM 1699 TO 1602", "BIRT",
                                                      "od 1602\u00A0r. do 1699\u00A0r."));
    EXPECT_EQ(reader->Bledy[1], ProblemEndingWithDate("GEDCOM_ODWROTNY_ZAKRES_DAT", "BET 10 AND -5", "DEAT",
                                                      "od 5\u00A0r.\u00A0p.n.e. do 10\u00A0r."));
    EXPECT_EQ(reader->Bledy[2], LangManager().FormatText("GEDCOM_NIECZYTELNA_DATA", "-5 AD",
                                                         GedcomReader::TagWord(u"BURI"), "Jan Lis @I1@"));
}

// Dates written alike read alike: each form reads as the neighbour written
// beside it. A short later year ends a range ("-", "to", "and") by one
// rule and is one of alternatives ("or", "/") by another; a year with its
// own era is a year in full; "or" may be written onto its alternative; a
// minus sign gives its era to a bare alternative as "BC" does; a date in
// parentheses after a date is an alternative, with "or" or without it.
TEST(GedcomDates, FormsWrittenAlikeReadAlike) {
    struct Neighbours {
        const char* form;
        const char* neighbour;
        const char* text;  // what both give
    };
    const Neighbours cases[] = {
        {"1850 to 45", "1850 - 45", "1850 - 1945"},
        {"BET 1850 AND 45", "1850 - 45", "1850 - 1945"},
        {"FROM 1850 TO 45", "1850 -45", "1850 - 1945"},
        {"1850 or 45", "1850 ('45)", "1845 - 1850"},
        {"BET 1850 AND 45 AD", "1850 or 45 AD", "0045 - 1850"},
        {"BET 990 AND 85 BC", "990 - 85 BC", "-0990 - -0085"},
        {"FROM 985 TO 90 BC", "985 or 90 BC", "-0985 - -0090"},
        {"99 or 1", "99 or 01", "0001 - 0099"},
        {"BET 99 AND 1", "99 - 1", "0001 - 0099"},
        {"1402 (or'08)", "1402 (or '08)", "1402 - 1408"},
        {"1402(or'08)", "1402 (or '08)", "1402 - 1408"},
        {"1402 (or\u201908?)", "1402 (or '08?)", "około 1402 - około 1408"},
        {"-1850 (or '60)", "1850 BC (or '60)", "-1860 - -1850"},
        {"-1850 (or 1860)", "1850 BC (or 1860)", "-1860 - -1850"},
        {"1096 (1100)", "1096 (or 1100)", "1096 - 1100"},
        {"1096 (c. 1100)", "1096 (or c. 1100)", "około 1096 - około 1100"},
        {"1096 (abt 1100)", "1096 (or abt 1100)", "około 1096 - około 1100"},
        {"1096 (1100?)", "1096 (or 1100?)", "około 1096 - około 1100"},
        {"1808 ('16)", "1808 (or '16)", "1808 - 1816"},
        {"BEF 941 (926)", "BEF 941 (or 926)", "przed 0941"},
        {"18 to 26 BC", "18-26 BC", "-0026 - -0018"},
        {"30 DEC 1849 (2 JAN)", "30 DEC 1849 or 2 JAN 1850", "30-12-1849 - 02-01-1850"},
        {"BET 30 DEC 1849 AND 2 JAN", "30 DEC 1849 - 2 JAN", "30-12-1849 - 02-01-1850"},
        {"BET JUN AND DEC 1900", "JUN - DEC 1900", "06-1900 - 12-1900"},
        {"BET 01 JAN AND 31 AUG 1977", "BET 01 JAN 1977 AND 31 AUG 1977", "01-01-1977 - 31-08-1977"},
        {"__.05.1980", "MAY 1980", "05-1980"},
    };
    for (const Neighbours& c : cases) {
        EXPECT_EQ(GedcomReader::ConvertDate(QString::fromUtf8(c.form)), QString::fromUtf8(c.text)) << c.form;
        EXPECT_EQ(GedcomReader::ConvertDate(QString::fromUtf8(c.neighbour)), QString::fromUtf8(c.text)) << c.neighbour;
    }
    // A remark in parentheses is still read past; "or" must be a word.
    for (const auto& [phrase, text] : {std::pair{"1850 (bapt.)", "1850"}, {"1850 (age 85)", "1850"},
                                       {"1096 (ORDER 5)", "1096"}, {"INT 1850 (1851)", "1850"}})
        EXPECT_EQ(GedcomReader::ConvertDate(QString::fromUtf8(phrase)), QString::fromUtf8(text)) << phrase;
}

// A range before Christ written with its numbers rising ("18 to 26 BC") is
// how such ranges are commonly written, not listed as backwards; a range
// that runs back, across the era or to a year in full with its own era,
// is, and its message ends with the date as the lists show it and one full
// stop.
TEST(GedcomDates, RisingRangesBeforeChristAreNotListedAsBackwards) {
    LoadProgramTexts();
    GedcomFiles files;
    const auto reader = ReadGedcom(files.WriteLines(GedcomLines(
        {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE 18 to 26 BC", "1 CHR", "2 DATE BET 18 BC AND 26 BC",
         "1 DEAT", "2 DATE BET 10 AND -5", "1 BURI", "2 DATE FROM 1850 TO 45 AD"})));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].DataUr, "-0026 - -0018");
    EXPECT_EQ(reader->Osoby[0].DataChrztu, "-0026 - -0018");
    ASSERT_EQ(reader->Bledy.size(), 2) << reader->Bledy.join('\n').toStdString();
    EXPECT_EQ(reader->Bledy[0], ProblemEndingWithDate("GEDCOM_ODWROTNY_ZAKRES_DAT", "BET 10 AND -5", "DEAT",
                                                      "od 5\u00A0r.\u00A0p.n.e. do 10\u00A0r."));
    EXPECT_EQ(reader->Bledy[1], ProblemEndingWithDate("GEDCOM_ODWROTNY_ZAKRES_DAT", "FROM 1850 TO 45 AD", "BURI",
                                                      "od 45\u00A0r. do 1850\u00A0r."));
    for (const QString& problem : reader->Bledy)
        EXPECT_FALSE(problem.endsWith(QLatin1String(".."))) << problem.toStdString();
}

// Each form beside its neighbours, as a family historian writes them: a
// short year ends a range ("-", "to", "FROM", "BET") at the first year from
// the start on that ends so, and is the nearest year among alternatives
// ("or", parentheses); a year with its own era is a year in full, and the
// era of a date in parentheses stays its own; a bare number in parentheses
// shorter than the year before it is no year, left out and listed; where
// one alternative holds the other the wider one is read, with its doubt.
// What each reading notes for the problem list is checked with it.
TEST(GedcomDates, EachFormReadsBesideItsNeighbours) {
    enum Listed { None, Backwards, NumberLeftOut };
    struct Form {
        const char* phrase;
        const char* text;
        Listed listed;
    };
    const Form forms[] = {
        // A short year ending a range, and its alternatives twins.
        {"1850 - 45", "1850 - 1945", None},
        {"1850 to 45", "1850 - 1945", None},
        {"FROM 1850 TO 45", "1850 - 1945", None},
        {"BET 1850 AND 45", "1850 - 1945", None},
        {"1850 or 45", "1845 - 1850", None},
        {"1850 (or 45)", "1845 - 1850", None},
        {"1850 ('45)", "1845 - 1850", None},
        {"FROM 1995 TO 2", "1995 - 2002", None},
        {"1995 - 2", "1995 - 2002", None},
        {"1995 or 2", "1992 - 1995", None},
        {"BET 1675 AND 4", "1675 - 1684", None},
        {"1675 - 84", "1675 - 1684", None},
        {"FROM 1850 TO 01", "1850 - 1901", None},
        {"FROM 1958 TO 3", "1958 - 1963", None},
        {"FROM 1699 TO 99", "1699", None},
        {"1698 or 01", "1698 - 1701", None},
        {"1698 (or 01)", "1698 - 1701", None},
        {"1698 - 01", "1698 - 1701", None},
        // Years with their own era are years in full.
        {"FROM 753 BC TO 44 BC", "-0753 - -0044", None},
        {"753 BC - 44 BC", "-0753 - -0044", None},
        {"753 BC or 44 BC", "-0753 - -0044", None},
        {"753 BC (or 44 BC)", "-0753 - -0044", None},
        {"BET 300 BC AND 44 BC", "-0300 - -0044", None},
        {"BET 12 OCT 1950 AND 92 B.C.", "12-10--1950 - -0092", None},
        {"BET 990 AND 85 BC", "-0990 - -0085", None},
        {"990 or 85 BC", "-0990 - -0085", None},
        {"BET 1850 AND 45 AD", "0045 - 1850", Backwards},
        {"1850 or 45 AD", "0045 - 1850", None},
        {"1850 (45 AD)", "0045 - 1850", None},
        {"FROM 18 TO 26 BC", "-0026 - -0018", None},
        {"18 or 26 BC", "-0026 - -0018", None},
        {"412 BC or 21", "-0421 - -0412", None},
        {"412 BC (21)", "-0412", NumberLeftOut},
        {"412 BC ('21)", "-0421 - -0412", None},
        // The era of a date in parentheses stays its own; the era of the
        // date before them reaches a bare one in them, and a mark after a
        // run of "or" is the run's, as in "18 or 26 BC".
        {"1850 (-5)", "-0005 - 1850", None},
        {"1850 (5 BC)", "-0005 - 1850", None},
        {"1850 (or 5 BC)", "-0005 - 1850", None},
        {"1850 or 5 BC", "-1850 - -0005", None},
        {"-1850 (or '60)", "-1860 - -1850", None},
        {"1850 BC (or 1860)", "-1860 - -1850", None},
        // A bare number in parentheses shorter than the year before it.
        {"1923 (85)", "1923", NumberLeftOut},
        {"BEF 1923 (85)", "przed 1923", NumberLeftOut},
        {"1850 (2)", "1850", NumberLeftOut},
        {"4 MAR 1850 (4)", "04-03-1850", NumberLeftOut},
        {"FROM 1850 TO 1860 (10)", "1850 - 1860", NumberLeftOut},
        {"1850 (185)", "1850", NumberLeftOut},
        {"1850 (age 85)", "1850", None},
        // A number marked as a year in parentheses, or a year in full.
        {"1850 (1851)", "1850 - 1851", None},
        {"1850 (0185)", "0185 - 1850", None},
        {"1850 (or 85)", "1850 - 1885", None},
        {"1850 ('85)", "1850 - 1885", None},
        {"1850 (85?)", "około 1850 - około 1885", None},
        {"1850 (abt 85)", "około 1850 - około 1885", None},
        {"1850 (c. 1851)", "około 1850 - około 1851", None},
        {"1850 (c.1851)", "około 1850 - około 1851", None},
        {"1850 (c 51)", "około 1850 - około 1851", None},
        {"1850 (or c 51)", "około 1850 - około 1851", None},
        {"1850 or c.1851", "około 1850 - około 1851", None},
        {"1850 (85 BC)", "-0085 - 1850", None},
        {"12 MAR 1850 (15 MAR)", "12-03-1850 - 15-03-1850", None},
        {"12 MAR 1850 or 15 MAR", "12-03-1850 - 15-03-1850", None},
        {"12 MAR 1850 (MAY)", "12-03-1850 - 05-1850", None},
        // A day and month or a month without a year takes the year that
        // puts it nearest to the date beside it among alternatives (that
        // date's year where both are as near), the first from a range's
        // start on at its end, the last up to its end at its start; a year
        // on before Christ is a number less.
        {"30 DEC 1849 (2 JAN)", "30-12-1849 - 02-01-1850", None},
        {"NOV 1849 or JAN or FEB 1850", "11-1849 - 02-1850", None},
        {"30 DEC 1899 or 2 JAN or 5 JAN 1900", "30-12-1899 - 05-01-1900", None},
        {"12 MAR 1850 (1 OCT)", "01-10-1849 - 12-03-1850", None},
        {"JUN 1900 or DEC", "06-1900 - 12-1900", None},
        {"JAN or FEB or MAR 1850", "01-1850 - 03-1850", None},
        {"NOV or DEC 1849 or JAN 1850", "11-1849 - 01-1850", None},
        {"30 DEC 1849 - 2 JAN", "30-12-1849 - 02-01-1850", None},
        {"12 MAR 1850 - 15 FEB", "12-03-1850 - 15-02-1851", None},
        {"20 DEC - 5 JAN 1850", "20-12-1849 - 05-01-1850", None},
        {"BEF 30 DEC 1849 or 2 JAN", "przed 02-01-1850", None},
        {"30 DEC 10 BC (2 JAN)", "30-12--0010 - 02-01--0009", None},
        {"30 DEC 10 or 2 JAN or 5 JAN 9 BC", "30-12--0010 - 05-01--0009", None},
        {"20 DEC - 5 JAN 10 BC", "20-12--0011 - 05-01--0010", None},
        // One alternative holds the other.
        {"12 MAR 1850 (1850?)", "około 1850", None},
        {"12 MAR 1850 or 1850?", "około 1850", None},
        {"12 MAR 1850 (c. 1850)", "około 1850", None},
        {"1850 (JUN 1850)", "1850", None},
        {"1850 or JUN 1850", "1850", None},
        {"JUN 1850 (12 JUN 1850)", "06-1850", None},
        {"1850 - JUN 1850", "1850 - 06-1850", None},
    };
    for (const Form& form : forms) {
        GedcomReader::DateNotes notes;
        EXPECT_EQ(GedcomReader::ConvertDate(QString::fromUtf8(form.phrase), &notes), QString::fromUtf8(form.text))
            << form.phrase;
        EXPECT_EQ(notes.reversed, form.listed == Backwards) << form.phrase;
        EXPECT_EQ(notes.bracketLeftOut, form.listed == NumberLeftOut) << form.phrase;
    }
}

// A number in parentheses left out is listed among the file's problems
// with the date read without it, as the lists show it.
TEST(GedcomDates, ANumberInParenthesesThatIsNoYearIsListed) {
    LoadProgramTexts();
    GedcomFiles files;
    const auto reader = ReadGedcom(files.WriteLines(GedcomLines(
        {"0 @I1@ INDI", "1 NAME Jan /Lis/", "1 BIRT", "2 DATE 1910 (90)", "1 DEAT", "2 DATE BEF 1923 (85)"})));
    ASSERT_EQ(reader->Osoby.size(), 1u);
    EXPECT_EQ(reader->Osoby[0].DataUr, "1910");
    EXPECT_EQ(reader->Osoby[0].DataZg, "przed 1923");
    ASSERT_EQ(reader->Bledy.size(), 2) << reader->Bledy.join('\n').toStdString();
    EXPECT_EQ(reader->Bledy[0],
              ProblemEndingWithDate("GEDCOM_LICZBA_W_NAWIASIE", "1910 (90)", "BIRT", "1910\u00A0r."));
    EXPECT_EQ(reader->Bledy[1],
              ProblemEndingWithDate("GEDCOM_LICZBA_W_NAWIASIE", "BEF 1923 (85)", "DEAT", "przed 1923\u00A0r."));
}
