/*
 * Checks how a chart person becomes the text of a box: a name line, then birth, death and marriage
 * lines chosen by the project's options. ChartPersonLabel is tested as a whole, ChartPersonName
 * for the name with the maiden name worded by language, and the single-line functions directly
 * with their flags. The tests start from the same woman, who has no dates or places, and change
 * only what they are about.
 */
#include "ProseTestSupport.h"
#include "book/ChartPersonTexts.h"
#include "projects/ChartPersons.h"

namespace {
YV_Osoba chartPerson() {
    YV_Osoba p;
    p.Imie = "Anna";
    p.Nazwisko = "Nowak";
    p.Rodowe = "Kowalska";
    p.Plec = 0;
    return p;
}
}  // namespace

class ChartTexts : public ProseTest {
protected:
    // The format is set after the base set-up, so it is in force when the test body starts; with
    // it 5 January 1900 reads 05-01-1900.
    void SetUp() override {
        ProseTest::SetUp();
        SetDateFormat(QStringLiteral("dd-MM-yyyy"), false);
    }
};

// Form 1 shows the surname, 2 the maiden name in its place, 3 both. A maiden name equal to the
// surname after trimming and ignoring case counts as none, so " NOWAK " in form 2 gives "Anna
// Nowak". Form 0 leaves the name empty but keeps the line break.
TEST_F(ChartTexts, NameLineByFormatAndMaidenName) {
    const struct {
        int format;
        const char* maiden;
        const char* line;
    } cases[] = {
        {1, "Kowalska", "Anna Nowak"},
        {2, "Kowalska", "Anna (Kowalska)"},
        {3, "Kowalska", "Anna Nowak (Kowalska)"},
        {2, " NOWAK ", "Anna Nowak"},
        {3, "nowak", "Anna Nowak"},
        {3, "", "Anna Nowak"},
        {0, "Kowalska", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.maiden);
        project.PokazNazwiskoForma = c.format;
        YV_Osoba p = chartPerson();
        p.Rodowe = c.maiden;
        int kind = 0;
        EXPECT_EQ(ChartPersonLabel(project, p, &kind), QString(c.line) + "\r\n");
        EXPECT_EQ(kind, 2);
    }
}

// A suffix follows the given names and the surname in every form that
// shows both, before the maiden name.
TEST_F(ChartTexts, SuffixFollowsTheNames) {
    YV_Osoba p = chartPerson();
    p.Imie = "Joseph";
    p.Nazwisko = "Kennedy";
    // Equal to the surname, so form 2 falls back to the surname and all three forms agree.
    p.Rodowe = "Kennedy";
    p.Sufiks = "Jr.";
    for (int format : {1, 2, 3}) {
        project.PokazNazwiskoForma = format;
        EXPECT_EQ(ChartPersonLabel(project, p, nullptr), "Joseph Kennedy Jr.\r\n") << format;
    }
    EXPECT_EQ(ChartPersonName(p), "Joseph Kennedy Jr.");
    p.Rodowe = "Smith";
    project.PokazNazwiskoForma = 3;
    EXPECT_EQ(ChartPersonLabel(project, p, nullptr), "Joseph Kennedy Jr. (Smith)\r\n");
    EXPECT_EQ(ChartPersonName(p), "Joseph Kennedy Jr. z" + NB + "d." + NB + "Smith");
}

TEST_F(ChartTexts, PersonNameWithTheMaidenNameByLanguage) {
    YV_Osoba p = chartPerson();
    EXPECT_EQ(ChartPersonName(p), "Anna Nowak z" + NB + "d." + NB + "Kowalska");
    // The language code is static and outlives the test, so it is put back below. An ASSERT in
    // between could return early and leave "EN" for later tests.
    const QString language = VK_Osoba::LanguageCode;
    VK_Osoba::LanguageCode = "EN";
    EXPECT_EQ(ChartPersonName(p), "Anna Nowak (Kowalska)");
    VK_Osoba::LanguageCode = language;
    p.Rodowe = " nowak";
    EXPECT_EQ(ChartPersonName(p), "Anna Nowak");
}

// The options and the person's data carry over from step to step, so each expectation depends on
// the settings made before it and the order matters.
TEST_F(ChartTexts, BoxLines) {
    project.PokazNazwiskoForma = 1;
    YV_Osoba p = chartPerson();
    p.UrData = Date("#105011900");
    p.UrMsc = "Kraków";
    p.Zg = true;
    p.cZgData = Date("#103051950");
    p.ZgMsc = "Warszawa";
    p.ZwData = Date("#105051920");
    p.ZwMsc = "Kraków";

    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n*05-01-1900\r\n+03-05-1950");
    project.PokazUrMiejsce = project.PokazZgMiejsce = true;
    // Shortens the death date alone: 03-05-1950 becomes 1950 while the birth date stays full.
    project.PokazZgTylkoRok = true;
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n*05-01-1900 Kraków\r\n+1950 Warszawa");
    project.UrZgOneLine = true;  // places shown and known: still two lines
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n*05-01-1900 Kraków\r\n+1950 Warszawa");
    project.PokazUrMiejsce = project.PokazZgMiejsce = false;
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n*05-01-1900 +1950");
    // The marriage keeps a line of its own even while birth and death share one.
    project.PokazDaneZw = project.PokazZwTylkoRok = project.PokazZwMiejsce = true;
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n*05-01-1900 +1950\r\noo 1920 Kraków");

    // Death only; a living person shows no death line.
    p.UrData = __VKData();
    p.UrMsc.clear();
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n+1950\r\noo 1920 Kraków");
    // The death date and place are still set; clearing this flag alone is enough to drop the line.
    p.Zg = false;
    project.PokazDaneZw = false;
    EXPECT_EQ(ChartPersonLabel(project, p), "Anna Nowak\r\n");
}

TEST_F(ChartTexts, SingleLines) {
    YV_Osoba p = chartPerson();
    p.UrMsc = "Kraków";
    // A place without a date shows with the place option only.
    EXPECT_EQ(ChartBirthText(p, "", "", "*", true, false, false), "*Kraków");
    // With the place hidden and no date, even the mark is left out.
    EXPECT_EQ(ChartBirthText(p, "", "", "*", false, false, false), "");
    // The text so far and the separator come first; the second flag keeps the mark although
    // nothing is known.
    EXPECT_EQ(ChartBirthText(p, "A", ", ", "*", false, true, false), "A, *");
    p.Zg = true;
    EXPECT_EQ(ChartDeathText(p, "", "", "+", true, true, false), "+?");
    EXPECT_EQ(ChartDeathText(p, "", "", "+", true, false, false), "+");
    // One left-to-right pass: three blanks become two, four become two.
    p.ZwMsc = "Nowa   Wieś    Mała";
    // Each pair of blanks is replaced by one and the result is not scanned again, so the odd third
    // blank survives; repeating the pass would leave single blanks.
    EXPECT_EQ(ChartMarriageText(p, "", "", "oo ", true, false, false), "oo Nowa  Wieś  Mała");
}
