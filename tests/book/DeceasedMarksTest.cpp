// The book's lists and index mark as deceased everyone the narrative tells
// dead: the marked, and those the rule of the deceased counts so by their
// birth or their line.
#include "ProseTestSupport.h"
#include "book/BookTexts.h"
#include "book/PersonList.h"
#include "book/PersonPhrases.h"
#include "sources/VK_Baza.h"

using DeceasedMarks = ProseTest;

TEST_F(DeceasedMarks, TheListsAndTheIndexMarkThePersonsTheNarrativeTellsDead) {
    const struct {
        bool marked;
        const char* birth;
        QDate lineDay;
        bool deceased;
    } cases[] = {
        {true, "", {}, true},                      // a death record without a date
        {false, "#100001800", {}, true},           // born more than 110 years ago
        {false, "", QDate(1850, 12, 31), true},    // a line dated long ago
        {false, "#100002000", {}, false},
        {false, "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marked << ' ' << c.birth);
        VK_Osoba p;
        p.Imie = "Ewa";
        p.Nazwisko = "Lis";
        p.Plec = 0;
        p.Zmarla = c.marked ? 1 : 0;
        p.DataUr = Date(c.birth);
        p.DzienLinii = c.lineDay;
        EXPECT_EQ(DeathPhrase(project, p, QString(), QString()).startsWith("zmarła"), c.deceased) << "narrative";
        EXPECT_EQ(BookIndexDeathText(p, "+"), c.deceased ? "+?" : "") << "index";
        EXPECT_EQ(PersonListRowText(p, 3, "*", "+", false), c.deceased ? "+ " : "") << "person list";
    }
}

// A Kinmara person whose file gives a death, burial or funeral date but
// the flag "not deceased" is told dead in the narrative, with his date,
// and marked in the lists.
TEST_F(DeceasedMarks, AKinmaraDeathDateWithoutItsFlagIsADeath) {
    VK_Baza model;
    ASSERT_TRUE(model.Open(SourcePath("tests/data/zmarli_bez_znacznika.vk8"), false, QString()));
    const struct {
        int id;
        const char* death;
    } cases[] = {
        {1, "zmarł w\u00A01990"},  // Datazg; the date held to its "w"
        {2, "zmarł"},          // Datapoc
        {3, "zmarła"},         // Datapog, after 1995
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const VK_Osoba* person = model.FindPerson(c.id);
        ASSERT_NE(person, nullptr);
        EXPECT_TRUE(DeathPhrase(project, *person, QString(), QString()).startsWith(QString::fromUtf8(c.death)));
        EXPECT_EQ(BookIndexDeathText(*person, "+").left(1), "+");
    }
    EXPECT_EQ(DeathPhrase(project, *model.FindPerson(4), QString(), QString()), "");
}
