// The Polish of the sentences the books make, case by case: the forms that
// follow a number (1, 2-4 with 22-24, the rest), the ordinals of unions, the
// tense of the living and of the dead, the introduction's counts.
#include "BookPartsTestSupport.h"
#include "ProseTestSupport.h"
#include "book/BookSentences.h"
#include "book/GFWachlarzDraw.h"
#include "book/Introductions.h"
#include "book/PersonPhrases.h"
#include "book/UnionPhrases.h"
#include "sources/VK_Baza.h"

namespace {

// Works on its own copy, so the caller's text keeps its no-break spaces; the expected strings can
// then be typed with ordinary blanks.
QString plain(QString text) { return text.replace(QChar(0x00A0), ' '); }

// Builds a person in memory, with the surname fixed. The cases below use sex 0 for a woman and 1
// for a man. The birth date is given in its storage form, and an empty string stands for no
// recorded birth. The deceased flag is set without a death date or place, so a sentence about the
// death has nothing further to draw on.
VK_Osoba person(int id, const QString& given, int sex, const char* birth, bool deceased) {
    VK_Osoba p;
    p.ID = id;
    p.Imie = given;
    p.Nazwisko = "Nowak";
    p.Plec = sex;
    p.DataUr = Date(birth);
    p.Zmarla = deceased ? 1 : 0;
    return p;
}

}  // namespace

using PolishProse = ProseTest;

TEST_F(PolishProse, UnionsFromTheFirstToBeyondTheTenth) {
    const VK_Osoba woman = person(1, "Ewa", 0, "", true);
    // Each row holds the same ordinal in three cases: nominative in the heading, locative after
    // "W", genitive after "Z". The ordinals are words up to ten; from 11 on they are digits with a
    // full stop.
    const struct {
        int n;
        const char *heading, *in, *from;
    } cases[] = {
        {1, "Pierwszy związek małżeński zawarła", "W pierwszym związku małżeńskim", "Z pierwszego związku urodziło się"},
        {4, "Czwarty związek małżeński zawarła", "W czwartym związku małżeńskim", "Z czwartego związku urodziło się"},
        {5, "Piąty związek małżeński zawarła", "W piątym związku małżeńskim", "Z piątego związku urodziło się"},
        {6, "Szósty związek małżeński zawarła", "W szóstym związku małżeńskim", "Z szóstego związku urodziło się"},
        {7, "Siódmy związek małżeński zawarła", "W siódmym związku małżeńskim", "Z siódmego związku urodziło się"},
        {8, "Ósmy związek małżeński zawarła", "W ósmym związku małżeńskim", "Z ósmego związku urodziło się"},
        {9, "Dziewiąty związek małżeński zawarła", "W dziewiątym związku małżeńskim",
         "Z dziewiątego związku urodziło się"},
        {10, "Dziesiąty związek małżeński zawarła", "W dziesiątym związku małżeńskim",
         "Z dziesiątego związku urodziło się"},
        {11, "11. związek małżeński zawarła", "W 11. związku małżeńskim", "Z 11. związku urodziło się"},
    };
    for (const auto& c : cases) {
        // Three expectations share one row, so the trace tells which union number failed.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(UnionHeading(project, true, c.n, woman, true), QString::fromUtf8(c.heading));
        EXPECT_EQ(LangManager().FormatText("LABEL_ZWIAZEK_ODMIANA_MAL", UnionOrdinalLocative(c.n)),
                  QString::fromUtf8(c.in));
        EXPECT_EQ(LangManager().FormatText("LABEL_ZWIAZEK_ODMIANA_GO", UnionOrdinalGenitive(c.n)),
                  QString::fromUtf8(c.from));
    }
    // The noun follows the last digits, not the size of the number: 22, 24 and 104 take "związki",
    // while 12, 14 and 112 end in 2 or 4 too but take "związków", as does 21. The counts 2 to 4
    // are written as words.
    const struct {
        int n;
        const char* count;
    } counts[] = {{2, "dwa związki"},    {3, "trzy związki"},   {4, "cztery związki"}, {5, "5 związków"},
                  {12, "12 związków"},   {14, "14 związków"},   {21, "21 związków"},   {22, "22 związki"},
                  {24, "24 związki"},    {25, "25 związków"},   {104, "104 związki"},  {112, "112 związków"}};
    for (const auto& c : counts)
        EXPECT_EQ(UnionCountText(c.n), QString::fromUtf8(c.count)) << c.n;
}

// Parents one of whom is dead, a death without date or place, and the
// tense of persons born long ago whose death the data does not record.
TEST_F(PolishProse, TenseOfTheLivingAndTheDead) {
    // Birth years are reckoned from today's, so the ages stay at 40 and 111 whenever the test
    // runs. With fixed years, the person meant to be living would in time grow old enough to be
    // taken for dead.
    const int thisYear = QDate::currentDate().year();
    const QByteArray recent = "#10000" + QByteArray::number(thisYear - 40);
    const QByteArray old = "#10000" + QByteArray::number(thisYear - 111);
    GF_WachlarzDraw engine;
    engine.Project = &project;
    VK_Baza model;
    // Jan is dead by his flag although born recently, and Anna is living. Józef and Maria carry no
    // death flag, so the past tense used of them can come only from their birth year.
    model.AddPerson(person(1, "Jan", 1, recent.constData(), true));
    model.AddPerson(person(2, "Anna", 0, recent.constData(), false));
    model.AddPerson(person(3, "Piotr", 1, "", false));
    model.AddPerson(person(4, "Józef", 1, old.constData(), false));
    model.AddPerson(person(5, "Maria", 0, old.constData(), false));
    model.AddPerson(person(6, "Adam", 1, "", false));
    // Each tuple is family, father, mother, child: family 10 gives Piotr one dead and one living
    // parent, family 11 gives Adam two old ones.
    for (const auto& [family, father, mother, child] : {std::tuple{10, 1, 2, 3}, std::tuple{11, 4, 5, 6}}) {
        VK_Rodzina f;
        f.ID = family;
        f.Maz = father;
        f.Zona = mother;
        f.Dzieci = {child};
        model.AddFamily(f);
    }
    BookSentences prose(engine, model, nullptr, false);
    const struct {
        int id;
        const char* parents;
    } cases[] = {
        {3, " Jego ojcem był <b>Jan Nowak</b>, a matką jest <b>Anna Nowak</b>."},
        {6, " Jego rodzicami byli <b>Józef Nowak</b> i <b>Maria Nowak</b>."},
    };
    // Parents of different tense need a verb each, "był" and "jest"; two in the past share the
    // plural "byli".
    for (const auto& c : cases)
        EXPECT_EQ(plain(prose.ParentsSentence(*model.FindPerson(c.id), false)), QString::fromUtf8(c.parents));

    const VK_Osoba& maria = *model.FindPerson(5);
    EXPECT_EQ(WasOrIsVerb(maria, false), "była");
    // The death clause appears although Maria's flag is 0, in agreement with the verb checked
    // above.
    EXPECT_EQ(plain(LifeSummary(project, maria, " ", ".")),
              " urodziła się w " + QString::number(thisYear - 111) + " r., zmarła w nieznanym czasie i miejscu.");
    EXPECT_EQ(WasOrIsVerb(*model.FindPerson(2), false), "jest");
    // For the living the summary stops after the birth, and the full stop of "r." is not doubled
    // by the closing one.
    EXPECT_EQ(plain(LifeSummary(project, *model.FindPerson(2), " ", ".")),
              " urodziła się w " + QString::number(thisYear - 40) + " r.");
}

// What the introduction of a descendants book says of their number and
// sexes; sex 2 is unknown.
TEST(PolishIntroduction, CountsAndSexesOfTheDescendants) {
    // Shares are taken of all descendants, those of unknown sex included: 2 men of 3 give 67
    // percent. Where both sexes occur the women are counted, 2 of 7 giving 29; men are counted
    // when the rest are unknown.
    const struct {
        std::vector<int> sexes;
        const char* text;
    } cases[] = {
        {{0}, "o 1 potomku płci żeńskiej."},
        {{1}, "o 1 potomku płci męskiej."},
        {{2}, "o 1 potomku."},
        {{0, 0}, "o 2 potomkach, wyłącznie płci żeńskiej."},
        {{1, 1, 1}, "o 3 potomkach, wyłącznie płci męskiej."},
        {{2, 2}, "o 2 potomkach."},
        {{1, 1, 2}, "o 3 potomkach, w tym 2 są płci męskiej, co stanowi 67 procent ogólnej ich liczby."},
        {{1, 2}, "o 2 potomkach, w tym jedna osoba jest płci męskiej, co stanowi 50 procent ogólnej ich liczby."},
        {{0, 1, 1}, "o 3 potomkach, w tym jedna osoba jest płci żeńskiej, co stanowi 33 procent ogólnej ich liczby."},
        {{0, 0, 1, 1, 1, 1, 1}, "o 7 potomkach, w tym 2 są płci żeńskiej, co stanowi 29 procent ogólnej ich liczby."},
        {{0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
         "o 10 potomkach, w tym 5 jest płci żeńskiej, co stanowi 50 procent ogólnej ich liczby."},
    };
    for (const auto& c : cases) {
        BookParts book(QStringLiteral("QJ"));
        // The person the book starts from is not among the descendants counted: a row with one sex
        // expects "1 potomku".
        book.Add(1, 1);
        int id = 100;
        for (int sex : c.sexes)
            book.Add(2, id++, sex);
        book.Compute();
        const QString text = plain(DescendantsIntroductionText(book.run.engine, &book.tree().GetPerson(0)));
        // The full stop ending each expected text matters: "o 2 potomkach." would not match if a
        // clause about the sexes followed.
        EXPECT_TRUE(text.contains("zawiera informację " + QString::fromUtf8(c.text))) << text.toStdString();
    }
    // Counts that take the "few" form, and shares that round to 0 or 100
    // while some, but not all, are women.
    const struct {
        // 22 takes "są" but 12 and 199 take "jest". One woman of 200 is 0.5 percent and shows as
        // 1; 199 of 200 is 99.5 and shows as 99, since 100 would deny the one man.
        int women, men;
        const char* text;
    } counts[] = {
        {22, 3, "w tym 22 są płci żeńskiej, co stanowi 88 procent"},
        {12, 8, "w tym 12 jest płci żeńskiej, co stanowi 60 procent"},
        {1, 199, "w tym jedna osoba jest płci żeńskiej, co stanowi 1 procent"},
        {199, 1, "w tym 199 jest płci żeńskiej, co stanowi 99 procent"},
    };
    for (const auto& c : counts) {
        BookParts book(QStringLiteral("QJ"));
        book.Add(1, 1);
        int id = 100;
        // The women come first: with 22 and 3, indexes 0 to 21 get sex 0 and 22 to 24 get sex 1.
        for (int i = 0; i < c.women + c.men; ++i)
            book.Add(2, id++, i < c.women ? 0 : 1);
        book.Compute();
        const QString text = plain(DescendantsIntroductionText(book.run.engine, &book.tree().GetPerson(0)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.text))) << text.toStdString();
    }
}

// An ancestors book with a single ancestor found.
TEST(PolishIntroduction, OneAncestorFound) {
    BookParts book;
    book.Add(1, 1).SetAncestorNumber(AncestorNumber(1));
    book.Add(2, 2).SetAncestorNumber(AncestorNumber(2));
    // The numbers were set after the entries had been added, so the indexes are dropped before
    // Compute reads the tree.
    book.tree().InvalidateIndexes();
    book.Compute();
    const QString text = plain(IntroductionText(book.run.engine, &book.tree().GetPerson(0), false, false));
    // Number 1 is the book's own person and does not count as an ancestor; of the two parents, 2
    // and 3, just number 2 is present, hence 1 of 2.
    EXPECT_TRUE(text.contains("zawiera informację o 1 przodku z 2 możliwych do odnalezienia.")) << text.toStdString();
}
