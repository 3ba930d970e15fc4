// GEDCOM date phrases into the program's date text and on into dates.
#include <gtest/gtest.h>

#include "core/VKData.h"
#include "sources/GedcomReader.h"

namespace {

struct DateCase {
    const char* phrase;
    const char* text;     // what ConvertDate gives
    const char* stored;   // the date value read from it, in stored form
};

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
    };
    for (const DateCase& c : cases) {
        const QString text = GedcomReader::ConvertDate(QString::fromUtf8(c.phrase));
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.phrase;
        __VKData date;
        date.ParseLegacyText(text);
        EXPECT_EQ(date.ToStorageText(), c.stored) << c.phrase;
    }
}
