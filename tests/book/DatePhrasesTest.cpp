#include "ProseTestSupport.h"
#include "book/DatePhrases.h"
#include "sources/PersonLifeTexts.h"
#include "sources/GedcomReader.h"
#include "sources/VKRodzina.h"

using DatePhrases = ProseTest;

// The words of one date stay on one line: they are joined by no-break
// spaces, a line breaking only before a date, between the ends of a range
// or after "prawdopodobnie".
TEST_F(DatePhrases, EveryShapeAndQualifierWithTheYearSuffix) {
    const struct {
        const char* stored;
        const char* phrase;
    } cases[] = {
        {"#100001900", "w␣1900␣r."},
        {"#100011900", "w␣styczniu␣1900␣r."},
        {"#100091900", "we␣wrześniu␣1900␣r."},
        {"#105011900", "5␣stycznia␣1900␣r."},
        {"#200031900", "przed␣marcem␣1900␣r."},
        {"#200001900", "przed␣1900␣r."},
        {"#300091900", "po␣wrześniu␣1900␣r."},
        {"#605011900", "około␣5␣stycznia␣1900␣r."},
        {"#700011900", "około␣stycznia␣1900␣r."},
        {"#A00001900", "prawdopodobnie około␣1900␣r."},
        // With a day the month stands in the genitive after every qualifier.
        {"#905011900", "do␣około␣5␣stycznia␣1900␣r."},
        // One end of a range alone: the words its date text shows, the
        // month in the genitive after "od" and "do".
        {"#900001032", "do␣około␣1032␣r."},
        {"#500031900", "do␣marca␣1900␣r."},
        {"#400001900", "od␣1900␣r."},
        {"#800011900", "od␣około␣stycznia␣1900␣r."},
        {"#000001900", "od␣około␣1900␣r."},
        // Years before Christ.
        {"#10000-0008", "w␣8␣r.␣p.n.e."},
        {"#70000-0990", "około␣990␣r.␣p.n.e."},
        {"#13004-0782", "30␣kwietnia␣782␣r.␣p.n.e."},
        {"#40000-0010#00000010", "w okresie od␣10␣r.␣p.n.e. do␣10␣r."},
        {"#303091900", "po␣3␣września␣1900␣r."},
        {"#405011900#00001910", "w okresie od␣5␣stycznia␣1900␣r. do␣1910␣r."},
        {"#000011900#03021910", "w okresie od␣około␣stycznia␣1900␣r. do␣3␣lutego␣1910␣r."},
        {"#800001900#00001910", "w okresie od␣około␣1900␣r. do␣około␣1910␣r."},
        // Day and year without a month read as the year.
        {"#105001900", "w␣1900␣r."},
        // No year, N.N., empty: no phrase at all (no lone suffix, no "około").
        {"#105010000", ""},
        {"#600030000", ""},
        {"#NN#", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(DatePhrase(project, Date(c.stored)), Nb(c.phrase));
    }
}

TEST_F(DatePhrases, WithoutTheSuffixSwitchNoSuffix) {
    SetDateFormat(DateFormat, false);
    EXPECT_EQ(DatePhrase(project, Date("#100001900")), Nb("w␣1900"));
    EXPECT_EQ(DatePhrase(project, Date("#405011900#00001910")), Nb("w okresie od␣5␣stycznia␣1900 do␣1910"));
    EXPECT_EQ(DatePhrase(project, Date("#10000-0008")), Nb("w␣8␣p.n.e."));
}

TEST_F(DatePhrases, RangeWhoseEndHasNoYearReadsAsItsStart) {
    EXPECT_EQ(DateRangePhrase(project, Date("#400001900#00030000")), Nb("od␣1900␣r."));
}

// The lists' form of a date keeps each end of a range whole on a line too.
TEST_F(DatePhrases, ListDateKeepsEachEndWhole) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"#400000969#00000981", "od␣969␣r. do␣981␣r."},
        {"#800000969#00000981", "od␣około␣969␣r. do␣około␣981␣r."},
        {"#600000969", "około␣969␣r."},
        {"#105011900", "5-01-1900␣r."},
        {"#200031900", "przed␣03-1900␣r."},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ListDateText(Date(c.stored)), Nb(c.shown));
    }
}

// GEDCOM dates of two years that are not a dual year read as the range
// between them, and a range with an unreadable end as its other end.
TEST_F(DatePhrases, YearPairsAndHalfRangesFromGedcom) {
    const struct {
        const char* phrase;
        const char* text;
    } cases[] = {
        {"935/950", "w okresie od␣935␣r. do␣950␣r."},
        {"ABT 1103/1105", "w okresie od␣około␣1103␣r. do␣około␣1105␣r."},
        {"1137/1138", "w␣1138␣r."},
        {"aft. 1035     ? - 1032", "po␣1032␣r."},
        {"abt. 1023 or ? - 1032", "w okresie od␣około␣1023␣r. do␣około␣1032␣r."},
        {"ABT ? - 1032", "do␣około␣1032␣r."},
        {"8 BC", "w␣8␣r.␣p.n.e."},
    };
    for (const auto& c : cases) {
        __VKData date;
        date.ParseLegacyText(GedcomReader::ConvertDate(QString::fromUtf8(c.phrase)));
        EXPECT_EQ(DatePhrase(project, date), Nb(c.text)) << c.phrase;
    }
}

TEST_F(DatePhrases, FamilyEndNeedsADatePhraseOrAPlace) {
    VK_Rodzina family;
    EXPECT_FALSE(FamilyHasEnd(family));
    family.DataKonca = Date("#NN#");
    EXPECT_FALSE(FamilyHasEnd(family));
    family.DataKonca = Date("#100001950");
    EXPECT_TRUE(FamilyHasEnd(family));
    family.DataKonca = __VKData();
    family.MiejsceKonca = "Kraków";
    EXPECT_TRUE(FamilyHasEnd(family));
}
