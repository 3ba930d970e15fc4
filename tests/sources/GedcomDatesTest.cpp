// GEDCOM date phrases into the program's date text and on into dates.
#include <gtest/gtest.h>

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
        {"INT 1850 (około)", "INT 1850 (OKOŁO)", ""},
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

// A range with one end that cannot be read shows its readable end alone.
TEST(GedcomDates, RangeWithAnUnreadableEndIsItsOtherEnd) {
    const bool savedSuffix = DateSuffixR;
    SetDateFormat(DateFormat, true);
    struct Case {
        const char* phrase;
        const char* stored;
        const char* shown;
    };
    for (const Case& c : {Case{"aft. 1035     ? - 1032", "#500001032", "do 1032\u00A0r."},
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
