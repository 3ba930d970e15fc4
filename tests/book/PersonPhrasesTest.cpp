/*
 * Checks the Polish phrases about a person's life: single words that change with sex, and the
 * birth, death and burial clauses and the summary of a life. A small builder fills a person record
 * from raw date strings, and the tests compare the returned text with exact strings. Places are
 * looked up in the project's dictionary, so Kraków is expected as "w Krakowie" where a clause
 * declines it.
 */
#include "ProseTestSupport.h"
#include "book/PersonPhrases.h"

namespace {
// The death date and place are stored even when deceased is false, so a test can give a living
// person death data and see it ignored.
VK_Osoba person(int sex, const char* birth, const QString& birthPlace, bool deceased = false,
                const char* death = "", const QString& deathPlace = QString()) {
    VK_Osoba p;
    p.Imie = "Jan";
    p.Nazwisko = "Nowak";
    p.Plec = sex;
    p.DataUr = Date(birth);
    p.MiejsceUr = birthPlace;
    p.Zmarla = deceased ? 1 : 0;
    p.DataZg = Date(death);
    p.MiejsceZg = deathPlace;
    return p;
}
}  // namespace

using PersonPhrases = ProseTest;

TEST_F(PersonPhrases, GenderedWordsFemaleForSexZeroMasculineOtherwise) {
    const struct {
        int sex;
        bool deceased;
        const char *birth, *death, *relative, *possessive, *now, *past;
    } cases[] = {
        {0, false, "urodziła się", "zmarła", "która", "Jej", "jest", "była"},
        {0, true, "urodziła się", "zmarła", "która", "Jej", "była", "była"},
        {1, false, "urodził się", "zmarł", "który", "Jego", "jest", "był"},
        {1, true, "urodził się", "zmarł", "który", "Jego", "był", "był"},
        // Unknown sex: forms that state no sex.
        {2, false, "ur.", "zm.", "", "", "jest", "był"},
        {2, true, "ur.", "zm.", "", "", "był", "był"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sex " << c.sex << " deceased " << c.deceased);
        const VK_Osoba p = person(c.sex, "", "", c.deceased);
        EXPECT_EQ(BirthVerb(p), c.birth);
        EXPECT_EQ(DeathVerb(p), c.death);
        EXPECT_EQ(RelativePronoun(p), c.relative);
        EXPECT_EQ(PossessivePronoun(p), c.possessive);
        // With false the tense follows the deceased flag: jest for the living, była or był for the
        // dead. True asks for the past form whatever the flag says.
        EXPECT_EQ(WasOrIsVerb(p, false), c.now);
        EXPECT_EQ(WasOrIsVerb(p, true), c.past);
    }
    // Named in a role (a mother), a person of unknown sex takes its form.
    EXPECT_EQ(WasOrIsVerb(person(2, "", "", true), false, true), "była");
    EXPECT_EQ(WasOrIsVerb(person(1, "", "", true), false, true), "był");
    EXPECT_EQ(RelativeClauseLead(person(0, "", "")), ", która ");
    EXPECT_EQ(RelativeClauseLead(person(2, "", "")), ", ");
    EXPECT_EQ(WithPossessive(person(1, "", ""), "rodzicami są"), "Jego rodzicami są");
    // The possessive is empty for an unknown sex, so the given text opens the sentence and its
    // first letter must become a capital.
    EXPECT_EQ(WithPossessive(person(2, "", ""), "rodzicami są"), "Rodzicami są");
}

// After #1 the date strings hold day, month and year: 05 01 1900 reads as 5 January 1900, and
// zeros for day and month leave the year alone. With the year 0000 the whole date is left out, day
// and month too.
TEST_F(PersonPhrases, LifeSummaries) {
    const struct {
        const char* what;
        VK_Osoba p;
        QString summary;
    } cases[] = {
        {"born and died with dates and places", person(1, "#105011900", "Kraków", true, "#103051950", "Warszawa"),
         Nb(" urodził się 5␣stycznia␣1900␣r. w Krakowie, zmarł 3␣maja␣1950␣r. w Warszawie.")},
        {"birth date without place, death without data", person(0, "#105011900", "", true),
         Nb(" urodziła się 5␣stycznia␣1900␣r., zmarła w nieznanym czasie i miejscu.")},
        {"birth place only", person(1, "", "Kraków"), " urodził się w Krakowie."},
        {"birth with N.N. date", person(1, "#NN#", ""), "."},
        {"birth date without a year and a place", person(1, "#105010000", "Kraków"), " urodził się w Krakowie."},
        {"death date without place", person(2, "", "", true, "#100001950"), Nb(" zm. w␣1950␣r.")},
        {"unknown sex born and died", person(2, "#105011900", "Kraków", true, "#103051950", "Warszawa"),
         Nb(" ur. 5␣stycznia␣1900␣r. w Krakowie, zm. 3␣maja␣1950␣r. w Warszawie.")},
        {"living, death data ignored", person(1, "", "", false, "#100001950", "Kraków"), "."},
        {"no data", person(0, "", ""), "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The blank goes before the text and the stop after it. With nothing to tell the blank is
        // dropped and only the stop remains.
        EXPECT_EQ(LifeSummary(project, c.p, " ", "."), c.summary);
    }
}

TEST_F(PersonPhrases, WithoutTheYearSuffixNoBlankIsLeftBeforeCommaOrStop) {
    SetDateFormat(DateFormat, false);
    EXPECT_EQ(LifeSummary(project, person(0, "#100001900", "", true, "#100001920"), " ", "."),
              Nb(" urodziła się w␣1900, zmarła w␣1920."));
}

TEST_F(PersonPhrases, BirthClauseWithoutPlaceEndsInABlank) {
    const VK_Osoba p = person(0, "#105011900", "");
    EXPECT_EQ(BirthPhrase(project, p, "", ""), Nb("urodziła się 5␣stycznia␣1900␣r. "));
    // The lead text and the separator are joined to a clause only when there is one: without birth
    // data X comes back with no semicolon.
    EXPECT_EQ(BirthPhrase(project, p, "X", "; "), Nb("X; urodziła się 5␣stycznia␣1900␣r. "));
    EXPECT_EQ(BirthPhrase(project, person(0, "", ""), "X", "; "), "X");
}

TEST_F(PersonPhrases, BurialPlaceFollowsTheDeathClauseAsPlainText) {
    VK_Osoba p = person(1, "", "", true);
    p.MiejscePochowku = "Kraków";
    // The burial place is given as stored, not as "w Krakowie", though the dictionary knows
    // Kraków.
    EXPECT_EQ(DeathPhrase(project, p, "", ""), "zmarł w nieznanym czasie i miejscu, miejsce pochówku: Kraków");
    p.DataZg = Date("#100001950");
    p.MiejsceZg = "Warszawa";
    p.MiejscePochowku = "<b>Kraków</b>";
    EXPECT_EQ(DeathPhrase(project, p, "", ""),
              Nb("zmarł w␣1950␣r. w Warszawie, miejsce pochówku: Kraków"));
}
