/*
 * Exercises the date value __VKData along its whole path: a stored, legacy or typed text is parsed
 * into a qualifier and one or two day-month-year parts, which are then queried, sorted, shown or
 * written back as stored text. Parsing and display read program-wide settings (words, format,
 * separator, language), so the fixture fixes them before each of its tests and puts them back
 * afterwards. Most checks are tables whose rows pair an input with its stored form. The last test
 * stands outside the fixture and compares the program's clock functions with Qt's.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "core/DateSettings.h"
#include "core/DateTime.h"
#include "core/LangManager.h"
#include "core/VKData.h"

namespace {

// The expected texts put this no-break space before "r." and the era word; a plain space there
// would make the comparison fail.
const QString kNbsp = QString(QChar(0x00A0));

// Every test starts from the date settings of a Polish ZT start and leaves
// the program-wide settings as it found them.
class VKDataTest : public ::testing::Test {
protected:
    // The old values are taken before anything is assigned. SetDateFormat comes last and also
    // settles whether "r." may be shown, which is why DateSuffixR is among the saved flags.
    void SetUp() override {
        // TearDown reads this list by index, so the order here and the indices there must change
        // together.
        saved_ = {NNDisplayText, AboutWord,      BeforeWord,       AfterWord,  LikelyWord,
                  DateFormat,    DateSeparator,  LangManager().Language, BeforeChristWord};
        savedFlags_ = {DateSymbolMode, DateSymbolsAscii, DateSuffixR};
        savedKind_ = DateFormatKind;
        NNDisplayText = "N.N.";
        AboutWord = "około";
        BeforeWord = "przed";
        AfterWord = "po";
        LikelyWord = "prawdopodobnie";
        BeforeChristWord = "p.n.e.";
        DateSeparator = "-";
        LangManager().Language = "PL";
        DateSymbolMode = false;
        DateSymbolsAscii = false;
        DateFormatKind = 1;
        SetDateFormat("dd-MMM-yyyy", true);
    }
    // Googletest calls this even when a test body stopped at a fatal failure, so a changed word or
    // format does not leak into the next test.
    void TearDown() override {
        NNDisplayText = saved_[0];
        AboutWord = saved_[1];
        BeforeWord = saved_[2];
        AfterWord = saved_[3];
        LikelyWord = saved_[4];
        DateFormat = saved_[5];
        DateSeparator = saved_[6];
        LangManager().Language = saved_[7];
        BeforeChristWord = saved_[8];
        DateSymbolMode = savedFlags_[0];
        DateSymbolsAscii = savedFlags_[1];
        DateSuffixR = savedFlags_[2];
        DateFormatKind = savedKind_;
    }

    // Does not check whether the text was readable: damaged texts are passed here too, and the
    // tests then look at what is left in the value.
    static __VKData Stored(const QString& text) {
        __VKData d;
        d.FromStorageText(text);
        return d;
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed parse the value is still returned, so the caller's own comparison reports as well.
    static __VKData Typed(const QString& text) {
        __VKData d;
        EXPECT_EQ(d.ParseText(text), 1) << text.toStdString();
        return d;
    }

private:
    std::vector<QString> saved_;
    std::vector<bool> savedFlags_;
    int savedKind_ = 1;
};

// --- Stored form

TEST_F(VKDataTest, StoredCompleteDateReadsAndWritesBackUnchanged) {
    // The text splits as '#', the qualifier '1', then 05 for the day, 05 for the month and 1900
    // for the year: ten characters.
    const __VKData d = Stored("#105051900");
    EXPECT_EQ(d.Qualifier, '1');
    EXPECT_EQ(d.First.Day, 5);
    EXPECT_EQ(d.First.Month, 5);
    EXPECT_EQ(d.First.Year, 1900);
    EXPECT_TRUE(d.IsComplete());
    // A date with day, month and year also carries its day as a DateTime value, equal to what
    // EncodeDate gives.
    EXPECT_EQ(d.First.DateTime, EncodeDate(1900, 5, 5));
    EXPECT_EQ(d.ToStorageText(), "#105051900");
}

// One stored text with what must be read from it; 0 stands for a day, month or year that is not
// given. The test of years before Christ uses the same rows but does not compare nn, d2 and m2.
struct StoredCase {
    const char* text;
    char qualifier;
    int d1, m1, y1, d2, m2, y2;
    bool nn;
    const char* writtenBack;
};

TEST_F(VKDataTest, StoredTextsOfEveryShape) {
    // A second part adds '#' and eight more digits, 19 characters in all: "#801061900#00071910" is
    // qualifier 8, 1 June 1900 and July 1910 without a day.
    const StoredCase cases[] = {
        {"#700051900", '7', 0, 5, 1900, 0, 0, 0, false, "#700051900"},
        {"#100001900", '1', 0, 0, 1900, 0, 0, 0, false, "#100001900"},
        {"#400001900#00001910", '4', 0, 0, 1900, 0, 0, 1910, false, "#400001900#00001910"},
        {"#801061900#00071910", '8', 1, 6, 1900, 0, 7, 1910, false, "#801061900#00071910"},
        {"#A00001900", 'A', 0, 0, 1900, 0, 0, 0, false, "#A00001900"},
        {"#NN#", '1', 0, 0, 0, 0, 0, 0, true, "#NN#"},
        {"", '1', 0, 0, 0, 0, 0, 0, false, ""},
        // Letters among the digits: an empty plain date.
        {"#1ab051900", '1', 0, 0, 0, 0, 0, 0, false, ""},
        // A sign is not a digit: no negative month may slip in.
        {"#100-51900", '1', 0, 0, 0, 0, 0, 0, false, ""},
        // An impossible day empties the value.
        {"#731021900", '1', 0, 0, 0, 0, 0, 0, false, ""},
        // Years past 3000 are capped.
        {"#105053500", '1', 5, 5, 3000, 0, 0, 0, false, "#105053000"},
        // A bad first part keeps only the second, plain.
        {"#431021900#00001910", '1', 0, 0, 0, 0, 0, 1910, false, ""},
        // A bad second part is dropped, the first kept.
        {"#400001900#3102191x", '4', 0, 0, 1900, 0, 0, 0, false, "#400001900"},
        // Not the stored form: read as a plain date text.
        {"05-05-1900", '1', 5, 5, 1900, 0, 0, 0, false, "#105051900"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.text);
        const __VKData d = Stored(c.text);
        EXPECT_EQ(d.Qualifier, c.qualifier);
        EXPECT_EQ(d.NNMark, c.nn);
        // The field numbers are 1 for the day, 2 for the month and 3 for the year.
        EXPECT_EQ(d.FirstPartField(1), c.d1);
        EXPECT_EQ(d.FirstPartField(2), c.m1);
        EXPECT_EQ(d.FirstPartField(3), c.y1);
        EXPECT_EQ(d.SecondPartField(1), c.d2);
        EXPECT_EQ(d.SecondPartField(2), c.m2);
        EXPECT_EQ(d.SecondPartField(3), c.y2);
        // Writing back need not repeat the input: year 3500 returns as 3000, and a value whose
        // first part is empty writes nothing, even where its second part still holds 1910.
        EXPECT_EQ(d.ToStorageText(), QString(c.writtenBack));
    }
}

TEST_F(VKDataTest, QueriesOnParts) {
    const __VKData range = Stored("#400001900#00051910");
    EXPECT_TRUE(range.IsRange());
    // Asks about the first part alone; the month in the second part does not matter.
    EXPECT_TRUE(range.IsYearOnly());
    EXPECT_TRUE(range.IsSecondMonthYear());
    EXPECT_FALSE(range.IsSecondComplete());
    EXPECT_EQ(range.Year(), 1900);
    // A field number outside 1 to 3 gives 0 rather than failing.
    EXPECT_EQ(range.FirstPartField(4), 0);
    // A second part under a qualifier without range words is not a range.
    EXPECT_FALSE(Stored("#200001900#00001910").IsRange());
    // An empty value has year -1 here, while its year field read through FirstPartField is 0.
    EXPECT_EQ(__VKData().Year(), -1);
    EXPECT_TRUE(__VKData().IsEmpty());
    // The N.N. mark counts as content although no part holds a date.
    EXPECT_FALSE(Stored("#NN#").IsEmpty());

    // Starts from a qualified range, so Clear has to drop both parts and also set the qualifier
    // back to plain.
    __VKData cleared = Stored("#805051900#00001910");
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_FALSE(cleared.IsQualified());
    EXPECT_EQ(cleared.ToStorageText(), "");
}

// In these texts a hyphen with spaces around it parts the two halves, while one without spaces
// parts day, month and year. "05-1900 - 1910" therefore becomes a range from May 1900 to 1910,
// with qualifier 4 although no word asks for it.
TEST_F(VKDataTest, LegacyTextsFromGedcom) {
    struct Case {
        const char* text;
        const char* stored;
    } const cases[] = {
        {"około 1900", "#700001900"},
        {"przed 05-1900", "#200051900"},
        {"po 05-05-1900", "#305051900"},
        {"od 1900", "#400001900"},
        {"05-1900 - 1910", "#400051900#00001910"},
        {"1900 - 31-02-1910", "#400001900"},  // a half that does not read stays empty
        {"abt 1900", "#100001900"},           // an unknown first word is skipped
        {"1900", "#100001900"},
        {"190", ""},
        {"31-02-1900", ""},
    };
    for (const Case& c : cases) {
        __VKData d;
        // The result is 1 even when nothing could be read, as for "190", so only the stored form
        // tells whether a date was found. ParseText differs: it answers -1 for such texts.
        EXPECT_EQ(d.ParseLegacyText(c.text), 1);
        EXPECT_EQ(d.ToStorageText(), QString(c.stored)) << c.text;
    }
    // The mark is the caller's: a legacy text does not clear it.
    __VKData marked;
    marked.NNMark = true;
    marked.ParseLegacyText("1900");
    EXPECT_TRUE(marked.NNMark);
}

// A year before Christ is a negative year (-1 is 1 BC: there is no year 0).
// Its stored form writes a sign before the year's four digits, so the texts
// of later dates keep their 10 and 19 characters, and a reader that knows
// only those lengths takes a date before Christ for no date.
TEST_F(VKDataTest, YearsBeforeChristAreStoredWithASign) {
    // The sign adds one character to each part that has it: "#13004-0782" is 11 long, a range with
    // one such year 20 and a range with two 21.
    const StoredCase cases[] = {
        {"#10000-0008", '1', 0, 0, -8, 0, 0, 0, false, "#10000-0008"},
        {"#70000-0990", '7', 0, 0, -990, 0, 0, 0, false, "#70000-0990"},
        {"#13004-0782", '1', 30, 4, -782, 0, 0, 0, false, "#13004-0782"},
        {"#40000-0918#0000-0900", '4', 0, 0, -918, 0, 0, -900, false, "#40000-0918#0000-0900"},
        {"#40000-0010#00000010", '4', 0, 0, -10, 0, 0, 10, false, "#40000-0010#00000010"},
        // The sign in the place of a digit of a later date is no date.
        {"#100-51900", '1', 0, 0, 0, 0, 0, 0, false, ""},
        {"#10000-19000", '1', 0, 0, 0, 0, 0, 0, false, ""},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.text);
        const __VKData d = Stored(c.text);
        EXPECT_EQ(d.Qualifier, c.qualifier);
        EXPECT_EQ(d.FirstPartField(1), c.d1);
        EXPECT_EQ(d.FirstPartField(2), c.m1);
        EXPECT_EQ(d.FirstPartField(3), c.y1);
        EXPECT_EQ(d.SecondPartField(3), c.y2);
        EXPECT_EQ(d.ToStorageText(), QString(c.writtenBack));
        // Lengths 10 and 19 belong to dates with unsigned years, so no text written here may have
        // either.
        const qsizetype length = d.ToStorageText().size();
        EXPECT_TRUE(length != 10 && length != 19) << "read by older versions as a later date";
    }
    EXPECT_EQ(Stored("#10000-0990").Year(), -990);
    EXPECT_TRUE(Stored("#13004-0782").IsComplete());

    // Earlier years first, within a year by month and day, every date before
    // Christ before every later one.
    const char* const ordered[] = {"#20000-0990", "#10000-0990", "#10105-0990", "#30000-0990",
                                   "#10000-0008", "#13112-0001", "#100000001",  "#100001900"};
    // Comparing neighbours is enough, since "less than" carries along the list. The first four
    // rows are one year, 990 BC: "before" it, the bare year, its 1 January and "after" it.
    for (size_t i = 1; i < std::size(ordered); ++i)
        EXPECT_LT(Stored(ordered[i - 1]).SortValue(), Stored(ordered[i]).SortValue()) << ordered[i];

    // The sign and leading zeros are not shown: -0008 becomes 8 with the era word after it, and
    // "r." stands between the two. In a range each part carries its own marks, so the year 10
    // after Christ gets "r." alone.
    struct Shown {
        const char* stored;
        bool yearOnly;
        QString text;
    } const shown[] = {
        {"#10000-0008", false, "8" + kNbsp + "r." + kNbsp + "p.n.e."},
        {"#70000-0990", true, "około 990" + kNbsp + "r." + kNbsp + "p.n.e."},
        {"#13004-0782", false, "30-kwi-782" + kNbsp + "r." + kNbsp + "p.n.e."},
        {"#40000-0010#00000010", false,
         "od 10" + kNbsp + "r." + kNbsp + "p.n.e. do 10" + kNbsp + "r."},
    };
    for (const Shown& c : shown)
        EXPECT_EQ(Stored(c.stored).ToDisplayText(c.yearOnly, true), c.text) << c.stored;
    // Passing false here switches "r." off for the whole format, so it stays away even though the
    // call below asks for it. The era word remains, as the year would be ambiguous without it.
    SetDateFormat("dd-MMM-yyyy", false);
    EXPECT_EQ(Stored("#10000-0008").ToDisplayText(false, true), "8" + kNbsp + "p.n.e.");
}

TEST_F(VKDataTest, YearsBeforeChristTypedAndReadFromDateTexts) {
    struct Case {
        const char* text;
        const char* stored;
    } const typed[] = {
        {"990 p.n.e.", "#10000-0990"},
        {"około 990 p.n.e.", "#70000-0990"},
        {"30 kwi 782 p.n.e.", "#13004-0782"},
        {"8 BC", "#10000-0008"},
        {"od 918 p.n.e. do 900 p.n.e.", "#40000-0918#0000-0900"},
        {"od 10 p.n.e. do 10", "#40000-0010#00000010"},
    };
    for (const Case& c : typed)
        EXPECT_EQ(Typed(c.text).ToStorageText(), QString(c.stored)) << c.text;
    // Years before Christ count down: 900 BC is -900 and 918 BC is -918, so this range ends before
    // it begins and is refused.
    __VKData backwards;
    EXPECT_EQ(backwards.ParseText("od 900 p.n.e. do 918 p.n.e."), -1);

    // Here the sign stands directly before the four-digit year. In "30-04--0782" the first of the
    // two hyphens is the separator and the second is the sign.
    const Case legacy[] = {
        {"-0990", "#10000-0990"},
        {"około -0990", "#70000-0990"},
        {"30-04--0782", "#13004-0782"},
        {"04--0782", "#10004-0782"},
        {"-0918 - -0900", "#40000-0918#0000-0900"},
        {"około -0949 - około -0918", "#80000-0949#0000-0918"},
    };
    for (const Case& c : legacy) {
        __VKData d;
        d.ParseLegacyText(c.text);
        EXPECT_EQ(d.ToStorageText(), QString(c.stored)) << c.text;
    }
}

// --- Sort values

TEST_F(VKDataTest, SortValuesOrderWithinAYear) {
    // Each year spans 440 values, here from 836000. A month adds 32 times its number and a day
    // adds itself, so 31 December is 12 * 32 + 31 = 415 and gives 836415.
    const double year = 1900 * 440;
    // The mark and the empty value have fixed sort values below those of the dates in this test,
    // the empty one lowest.
    EXPECT_EQ(Stored("#NN#").SortValue(), -1);
    EXPECT_EQ(Stored("").SortValue(), -2);
    // Dates without day and month are placed around the year's days: "before" at -2 and the bare
    // year at -1, then "about" at 416 and "after" at 417, both past the 415 of 31 December.
    EXPECT_EQ(Stored("#200001900").SortValue(), year - 2);
    EXPECT_EQ(Stored("#100001900").SortValue(), 835999);
    EXPECT_EQ(Stored("#131121900").SortValue(), 836415);
    EXPECT_EQ(Stored("#231121900").SortValue(), 836415);  // a day ignores the qualifier
    EXPECT_EQ(Stored("#700001900").SortValue(), year + 416);
    EXPECT_EQ(Stored("#A00001900").SortValue(), year + 416);
    EXPECT_EQ(Stored("#300001900").SortValue(), year + 417);
    EXPECT_EQ(Stored("#100051900").SortValue(), year + 5 * 32);
    // The spare room between years keeps them apart: "after 1899" is 1899 * 440 + 417 = 835977,
    // still below "before 1900" at 835998.
    EXPECT_LT(Stored("#300001899").SortValue(), Stored("#200001900").SortValue());
}

// --- Typed dates

TEST_F(VKDataTest, TypedDatesInTheFormsPeopleWrite) {
    // The character behind '#' records the wording: 2 before, 3 after, 4 from, 5 until, 7 about, 9
    // until about, A a question mark. For ranges, 8 has "about" on both ends and 0 only on the
    // first. In "12/25/1900" no month 25 exists, so the first number is taken as the month; where
    // both orders are possible, the day comes first.
    struct Case {
        const char* text;
        const char* stored;
    } const cases[] = {
        {"5-5-1900", "#105051900"},
        {"5.05.1900", "#105051900"},
        {"5 maja 1900", "#105051900"},
        {"5 MAY 1900", "#105051900"},
        {"5 may, 1900", "#105051900"},
        {"1900-5-5", "#105051900"},
        {"12/25/1900", "#125121900"},
        {"1/2/1900", "#101021900"},  // day first wins
        {"29-2-1904", "#129021904"},
        {"maj 1900", "#100051900"},
        {"1900 październik", "#100101900"},
        {"05.1900", "#100051900"},
        {"2999", "#100002999"},
        {"około 1900", "#700001900"},
        {"~ 1900", "#700001900"},
        // As genealogists shorten "about".
        {"ok. 1840", "#700001840"},
        {"ok 1840", "#700001840"},
        {"ok.1840", "#700001840"},
        {"~1840", "#700001840"},
        {"<1840", "#200001840"},
        {"od ok. 1840 do ok. 1850", "#800001840#00001850"},
        {"od ~1840 do ~1850", "#800001840#00001850"},
        {"od ok 1840 do 1850", "#000001840#00001850"},
        {"przed 1900", "#200001900"},
        {"< 1900", "#200001900"},
        {"\u02C2 1900", "#200001900"},
        {"po 5 maja 1900", "#305051900"},
        {"after 1900", "#300001900"},
        {"do 1900", "#500001900"},
        {"do około 1900", "#900001900"},
        {"? 1900", "#A00001900"},
        {"od 1900", "#400001900"},
        {"od 1900 do 1910", "#400001900#00001910"},
        {"from 1900 to 1910", "#400001900#00001910"},
        {"od 1900 DO 1910", "#400001900#00001910"},
        {"od 1900 do 1900", "#400001900#00001900"},
        {"od około 1900 do około 1910", "#800001900#00001910"},
        {"od ~ 1900 do ~ 1910", "#800001900#00001910"},
        {"od około 1900 do 1910", "#000001900#00001910"},
        {"od 5-5-1900 do 6.1910", "#405051900#00061910"},
        {"N.N.", "#NN#"},
        {"N.N. ", "#NN#"},
        {"", ""},
        {"  , ", ""},
    };
    // Typed also demands the result 1, so an empty entry, or one of blanks and commas, counts as a
    // valid empty date and not as an error.
    for (const Case& c : cases)
        EXPECT_EQ(Typed(c.text).ToStorageText(), QString(c.stored)) << c.text;
}

TEST_F(VKDataTest, TypedTextsThatAreNotDates) {
    const char* const cases[] = {
        "31-2-1900",                  // no such day
        "3000",                       // too late a year
        "19000",                      // five digits
        "0",                          // no year 0
        "?",                          // a qualifier without a date
        "przed",                      //
        "od do 1900",                 // the range word right after the qualifier
        "od 1900 do",                 // a range without its end
        "od 1910 do 1900",            // a range running backwards
        "od około 1910 do około 1900",  //
        "1 2 3 1900",                 // four tokens for one part
        "Około 1900",                 // qualifier words are case-sensitive
        "wczoraj",                    //
        "\"5 5\" 1900",               // a quoted stretch is one token
    };
    for (const char* text : cases) {
        // The value starts as a filled range, so the checks below prove that a failed parse clears
        // what was there before.
        __VKData d = Stored("#805051900#00001910");
        EXPECT_EQ(d.ParseText(text), -1) << text;
        // A failed entry leaves nothing half-filled behind.
        EXPECT_TRUE(d.IsEmpty()) << text;
        EXPECT_EQ(d.ToStorageText(), "") << text;
    }
}

TEST_F(VKDataTest, QualifierWordsFollowTheAboutWord) {
    // Changing the word in the middle of the test shows that parsing reads the setting at each
    // call. The English "about" and the Polish word are understood beside it.
    AboutWord = "ca";
    EXPECT_EQ(Typed("od ca 1900 do ca 1910").ToStorageText(), "#800001900#00001910");
    EXPECT_EQ(Typed("ca 1900").ToStorageText(), "#700001900");
    EXPECT_EQ(Typed("about 1900").ToStorageText(), "#700001900");
    // The Polish word stays understood: the GEDCOM converter writes it
    // whatever the interface language.
    EXPECT_EQ(Typed("około 1900").ToStorageText(), "#700001900");
    // A word written with a dot is typed with it.
    AboutWord = "ca.";
    EXPECT_EQ(Typed("ca. 1900").ToStorageText(), "#700001900");
    EXPECT_EQ(Typed("od ca. 1900 do ca. 1910").ToStorageText(), "#800001900#00001910");
    __VKData legacy;
    legacy.ParseLegacyText("około 1850");
    EXPECT_EQ(legacy.ToStorageText(), "#700001850");
    // Starts with a value that is no qualifier, so the '1' found afterwards must have been written
    // by the call, even though it answered false.
    char code = 'x';
    EXPECT_FALSE(__VKData::ParseQualifierWord("1900", code));
    EXPECT_EQ(code, '1');
    // The word for "from" and the about word are passed joined, without a space. AboutWord is
    // still "ca." at this point, yet the form without the dot is recognised.
    EXPECT_TRUE(__VKData::ParseQualifierWord("odca", code));
    EXPECT_EQ(code, '8');
}

TEST_F(VKDataTest, MonthNamesFollowTheInterfaceLanguageNotTheMachine) {
    // A default-built QLocale is a copy of the current default, kept to be put back at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Typed("5 maj 1900").ToStorageText(), "#105051900");
    EXPECT_EQ(Stored("#105051900").ToDisplayText(false, false), "05-maj-1900");
    LangManager().Language = "EN";
    EXPECT_EQ(Stored("#105051900").ToDisplayText(false, false), "05-May-1900");
    __VKData d;
    // With the interface in English the Polish month name is no longer understood, although the
    // Polish setting accepts English names.
    EXPECT_EQ(d.ParseText("5 maja 1900"), -1);
    // TearDown does not restore the locale, so this line must be reached; the checks above are all
    // of the kind that lets the test go on after a failure.
    QLocale::setDefault(previous);
}

// --- Display

TEST_F(VKDataTest, DisplayUnderTheDefaultSettings) {
    // The year-only form keeps the wording of the qualifier but drops day, month and the second
    // part, so "od około 1900 do około 1910" shrinks to "od około 1900". In the full form of a
    // range, "r." follows each part.
    struct Case {
        const char* stored;
        bool yearOnly;
        bool suffix;
        QString shown;
    } const cases[] = {
        {"#105051900", false, true, "05-maj-1900" + kNbsp + "r."},
        {"#105051900", false, false, "05-maj-1900"},
        {"#105051900", true, true, "1900" + kNbsp + "r."},
        {"#200001900", true, true, "przed 1900" + kNbsp + "r."},
        {"#700051900", false, false, "około 05-1900"},
        {"#A00001900", false, false, "? 1900"},
        {"#900001900", false, false, "do około 1900"},
        {"#800001900#00001910", false, false, "od około 1900 do około 1910"},
        {"#000001900#00001910", false, false, "od około 1900 do 1910"},
        {"#405051900#00061910", false, true,
         "od 05-maj-1900" + kNbsp + "r. do 06-1910" + kNbsp + "r."},
        {"#800001900#00001910", true, false, "od około 1900"},
        {"#NN#", false, true, "N.N."},
        {"#NN#", true, true, "N.N."},
        {"", false, true, ""},
        {"#700050000", true, true, ""},  // year-only form of a date without a year
        {"#700050000", false, false, "około 05"},
        // Damaged stored texts: a day without a month, a second part under a
        // qualifier without range words.
        {"#105001900", false, false, "1900"},
        {"#200001900#00001910", false, false, "przed 1900 - 1910"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.stored).ToDisplayText(c.yearOnly, c.suffix), c.shown) << c.stored;
}

TEST_F(VKDataTest, DisplayWithSymbols) {
    // Symbols replace only the words for before, after and about; "od" and "do" stay words.
    // DateSymbolsAscii chooses between the keyboard's < and > and the characters U+02C2 and
    // U+02C3.
    DateSymbolMode = true;
    DateSymbolsAscii = true;
    SetDateFormat("dd-MMM-yyyy", false);  // as an ancestors-chart start sets it
    EXPECT_EQ(Stored("#200001900").ToDisplayText(true, true), "< 1900");
    EXPECT_EQ(Stored("#300001900").ToDisplayText(true, true), "> 1900");
    EXPECT_EQ(Stored("#700001900").ToDisplayText(false, true), "~ 1900");
    EXPECT_EQ(Stored("#800001900#00001910").ToDisplayText(false, false), "od ~ 1900 do ~ 1910");
    EXPECT_EQ(Stored("#900001900").ToDisplayText(false, false), "do ~ 1900");
    DateSymbolsAscii = false;
    EXPECT_EQ(Stored("#200001900").ToDisplayText(true, false), QString(QChar(0x02C2)) + " 1900");
    EXPECT_EQ(Stored("#300001900").ToDisplayText(true, false), QString(QChar(0x02C3)) + " 1900");
}

TEST_F(VKDataTest, IncompleteDatesByFormatKind) {
    // The kind decides how a month with a year is written: 1 gives "05-1900", 2 and 5 give
    // "05/1900", 3 and 6 give the month's short name. A part with only a year looks the same under
    // each, as 1910 does in the range of kind 2.
    struct Case {
        int kind;
        const char* stored;
        QString shown;
    } const cases[] = {
        {1, "#100051900", "05-1900" + kNbsp + "r."},
        {2, "#100051900", "05/1900" + kNbsp + "r."},
        {5, "#100051900", "05/1900" + kNbsp + "r."},
        {3, "#100051900", "maj 1900" + kNbsp + "r."},
        {6, "#200101900", "przed paź 1900" + kNbsp + "r."},
        {3, "#400051900#00061910", "od maj 1900" + kNbsp + "r. do cze 1910" + kNbsp + "r."},
        {2, "#400051900#00001910", "od 05/1900" + kNbsp + "r. do 1910" + kNbsp + "r."},
        {3, "#105051900", "05-maj-1900" + kNbsp + "r."},  // complete dates keep the pattern
    };
    for (const Case& c : cases) {
        DateFormatKind = c.kind;
        EXPECT_EQ(Stored(c.stored).ToDisplayText(false, true), c.shown) << c.kind << " " << c.stored;
    }
}

TEST_F(VKDataTest, CompleteDatesByEveryOfferedPattern) {
    // A slash in the pattern stands for DateSeparator, so "MM/dd/yyyy" shows hyphens here. "mmm"
    // works like "MMM", and "MMMM" gives the full name in the form used after a day, "maja".
    struct Case {
        const char* pattern;
        const char* shown;
    } const cases[] = {
        {"dd-MM-yyyy", "05-05-1900"}, {"d-MM-yyyy", "5-05-1900"},    {"d MMM yyyy", "5 maj 1900"},
        {"d-MMM-yyyy", "5-maj-1900"}, {"MM-dd-yyyy", "05-05-1900"},  {"MM/dd/yyyy", "05-05-1900"},
        {"MMM d, yyyy", "maj 5, 1900"}, {"yyyy", "1900"},            {"d MMMM yyyy", "5 maja 1900"},
        {"dd-mmm-yyyy", "05-maj-1900"},
    };
    for (const Case& c : cases) {
        SetDateFormat(c.pattern, false);
        EXPECT_EQ(Stored("#105051900").ToDisplayText(false, true), QString(c.shown)) << c.pattern;
    }
    SetDateFormat("MM/dd/yyyy", false);
    // The new separator takes effect without setting the format again: 25 December becomes
    // "12.25.1900".
    DateSeparator = ".";
    EXPECT_EQ(Stored("#125121900").ToDisplayText(false, false), "12.25.1900");
}

TEST_F(VKDataTest, FirstPartAloneAndQualifierClasses) {
    // FirstPartDisplayText does not follow the kind: May 1900 is still "05-1900", not "maj 1900".
    // It puts "~" before the first part of a range even when the qualifier is a plain "from" and
    // symbol mode is off.
    DateFormatKind = 3;  // as the book engine writes
    EXPECT_EQ(Stored("#800001900#00001910").FirstPartDisplayText(true), "~ 1900" + kNbsp + "r.");
    EXPECT_EQ(Stored("#400051900#00001910").FirstPartDisplayText(false), "~ 05-1900");
    EXPECT_EQ(Stored("#405051900#00001910").FirstPartDisplayText(false), "~ 05-maj-1900");

    // Qualifiers fall into three classes: 2, 5 and 9 are "before", 3, 4 and 8 "after", and 6, 7
    // and A "about"; 1 and 0 have none. The upper form is spelled without Polish letters, while
    // the text form shows the words set in SetUp, with A joining the likely word and the about
    // word.
    struct Case {
        const char* stored;
        const char* upper;
        QString text;
    } const cases[] = {
        {"#200001900", "PRZED", "przed"}, {"#500001900", "PRZED", "przed"}, {"#900001900", "PRZED", "przed"},
        {"#300001900", "PO", "po"},       {"#400001900", "PO", "po"},       {"#800001900", "PO", "po"},
        {"#600001900", "OKOLO", "około"}, {"#700001900", "OKOLO", "około"},
        {"#A00001900", "OKOLO", "prawdopodobnie około"},
        {"#100001900", "", ""},           {"#000001900", "", ""},
    };
    for (const Case& c : cases) {
        const __VKData d = Stored(c.stored);
        EXPECT_EQ(d.QualifierClassUpper(), QString(c.upper)) << c.stored;
        EXPECT_EQ(d.QualifierClassText(), c.text) << c.stored;
    }
}

// What the program shows must read back as the same date when typed in,
// in words and in symbols.
TEST_F(VKDataTest, DisplayedDatesReadBackAsTheSameDate) {
    const char* const stored[] = {"#105051900", "#100051900", "#100001900", "#200001900", "#300051900",
                                  "#400001900", "#500001900", "#700001900", "#900001900", "#A31121900",
                                  "#400001900#00001910", "#800001900#00051910", "#000001900#01011910",
                                  "#10000-0990",         "#31208-0782",         "#40000-0918#0000-0900"};
    // With DateSymbolsAscii off, the second pass makes the parser accept U+02C2 and U+02C3, which
    // the display writes in place of < and >.
    for (bool symbols : {false, true}) {
        DateSymbolMode = symbols;
        DateSymbolsAscii = false;
        for (const char* text : stored) {
            // Neither shortened to the year nor given "r.", so that no part of the date is lost
            // before it is typed back.
            const QString shown = Stored(text).ToDisplayText(false, false);
            EXPECT_EQ(Typed(shown).ToStorageText(), QString(text)) << shown.toStdString();
        }
    }
}

}  // namespace

// The day and the time now are the local ones Qt tells (read twice around
// them, so that a midnight in between cannot fail the test).
TEST(LocalNow, TodayAndNowAreTheLocalDayAndTime) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QDateTime before = QDateTime::currentDateTime();
        const QDate today = Today();
        const double now = NowDateTime();
        const QDateTime after = QDateTime::currentDateTime();
        // Midnight fell between the two readings, so neither day can be expected for certain; the
        // attempt is repeated.
        if (before.date() != after.date())
            continue;
        EXPECT_EQ(today, before.date());
        EXPECT_EQ(DateTimeToDate(now), before.date());
        // The part of a day since midnight becomes seconds: 0.5 would be 43200, noon.
        const double secondOfDay = (now - DateToDateTime(today)) * 86400.0;
        // A second of slack on either side allows for rounding in the floating-point day value and
        // for fractions of a second.
        EXPECT_GE(secondOfDay, before.time().msecsSinceStartOfDay() / 1000.0 - 1.0);
        EXPECT_LE(secondOfDay, after.time().msecsSinceStartOfDay() / 1000.0 + 1.0);
        // The first attempt that stays within one day decides the test; the failure below is
        // reached only when none of the three did.
        return;
    }
    ADD_FAILURE() << "the day changed three times";
}
