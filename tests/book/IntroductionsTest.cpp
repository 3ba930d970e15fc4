/*
 * Checks the Polish introduction printed in a family book, for an ancestors' book and for a
 * descendants' one, by searching the generated text for whole sentences. A test either loads
 * sample data with Build or adds people by hand, then has the text made for person 0 of the tree
 * and looks for exact wording, line breaks and no-break spaces. Nothing is drawn here, so a
 * failure points at the wording and not at page layout. The last test covers the no-break space
 * rule by itself.
 */
#include <gtest/gtest.h>

#include "BookPartsTestSupport.h"
#include "book/Introductions.h"

namespace {

// Person 0 is taken as the probant, so a test that adds people by hand has to add the probant
// first. An empty tree passes a null probant.
QString Introduction(BookParts& book) {
    const VK_Osoba* probant = book.tree().GetPersonCount() > 0 ? &book.tree().GetPerson(0) : nullptr;
    return IntroductionText(book.run.engine, probant, true, true);
}

// Opening and closing tags are listed separately, so a tag removed by halves fails too.
void ExpectNoMarks(const QString& text) {
    for (const char* mark : {"<b>", "</b>", "<sup>", "</sup>", "<hr>"})
        EXPECT_FALSE(text.contains(QLatin1String(mark))) << mark;
}

TEST(Introductions, AncestorsOfPawel) {
    BookParts book;
    ASSERT_EQ(book.Build(17), 1);
    const QString text = Introduction(book);
    EXPECT_TRUE(text.startsWith("Probantem niniejszej księgi jest Paweł Nowak.\r\n\r\n")) << text.toStdString();
    // The 30 possible ancestors leave out the probant's own generation: five generations give 2 +
    // 4 + 8 + 16 = 30.
    EXPECT_TRUE(text.contains("\r\n\r\nKsięga obejmuje 5 pokoleń i" + NB +
                              "zawiera informację o 10 przodkach z 30 możliwych do odnalezienia.\r\n\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Jego rodzicami są Marek Nowak i" + NB + "Katarzyna Nowak z" + NB + "d." + NB +
                              "Dąbrowska.\r\nOjciec: Marek Nowak urodził się 25" + NB + "kwietnia" + NB + "1962"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(Nb("\r\n\r\nNajstarszym znanym przodkiem jest Józef Wiśniewski, który urodził się "
                                 "7␣lipca␣1878")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\nSerdecznie zapraszam do lektury."));
    ExpectNoMarks(text);
}

TEST(Introductions, DescendantsOfStanislaw) {
    BookParts book(QStringLiteral("QJ"));
    // The same IntroductionText call gives the descendants' wording for a QJ book, so the edition
    // chooses the text.
    ASSERT_EQ(book.Build(1), 1);
    const QString text = Introduction(book);
    EXPECT_TRUE(text.startsWith("Protoplastą rodu opisanego w niniejszej księdze jest Stanisław Nowak.\r\n\r\n")) << text.toStdString();
    // 2 of 7 is 28.57 percent, which the text rounds to 29.
    EXPECT_TRUE(text.contains("Księga obejmuje 5 pokoleń i" + NB + "zawiera informację o 7 potomkach, w tym" + NB +
                              "2 są płci żeńskiej, co stanowi 29 procent ogólnej ich liczby."))
        << text.toStdString();
    // Seven descendants in generations II to V, with no more than 2 in each, mean that several
    // generations tie at 2. The tie goes to the earliest, II.
    EXPECT_TRUE(text.contains("\r\n\r\nNajliczniejszym pokoleniem jest pokolenie II, które obejmuje 2 osoby.")) << text.toStdString();
    // The youngest, with his parents.
    EXPECT_TRUE(text.contains(Nb("Najmłodszym udokumentowanym potomkiem jest Paweł Nowak, który urodził się "
                                 "16␣lipca␣1990")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Jego rodzicami są Marek Nowak i" + NB + "Katarzyna")) << text.toStdString();
    ExpectNoMarks(text);
}

TEST(Introductions, PluralOfCounts) {
    struct Case {
        int n;
        const char* probants;
        const char* generation;
    };
    // Polish takes "są ... osoby" after numbers ending in 2 to 4, except those ending in 12 to 14,
    // which take "jest ... osób" like 5. So 22 and 122 go with 2, while 12 and 112 go with 5.
    const Case cases[] = {
        {2, "są 2 osoby.", "obejmuje 2 osoby."},       {5, "jest 5 osób.", "obejmuje 5 osób."},
        {12, "jest 12 osób.", "obejmuje 12 osób."},    {22, "są 22 osoby.", "obejmuje 22 osoby."},
        {112, "jest 112 osób.", "obejmuje 112 osób."}, {122, "są 122 osoby.", "obejmuje 122 osoby."},
    };
    for (const Case& c : cases) {
        BookParts descendants(QStringLiteral("QJ"));
        descendants.Add(1, 1);
        for (int i = 0; i < c.n; ++i)
            descendants.Add(2, 100 + i);
        descendants.Compute();
        const QString text = DescendantsIntroductionText(descendants.run.engine, &descendants.tree().GetPerson(0));
        EXPECT_TRUE(text.contains("pokolenie II, które " + QString::fromUtf8(c.generation))) << c.n << text.toStdString();

        BookParts ancestors;
        ancestors.Add(1, 1);
        // The number in the sentence is the length of this list: two entries read "są 2 osoby",
        // with nothing added for person 0.
        ancestors.project().RodzenstwoProbanta.assign(size_t(c.n), 1);
        const QString several = IntroductionText(ancestors.run.engine, &ancestors.tree().GetPerson(0), true, false);
        EXPECT_TRUE(several.startsWith("Probantami niniejszej księgi " + QString::fromUtf8(c.probants))) << c.n;
    }
}

TEST(Introductions, ParentsParagraphNeedsBothParents) {
    BookParts book;
    // Ancestor numbers follow the usual scheme, where the father of n is 2n and the mother 2n + 1.
    // Probant 1 therefore has parents 2 and 3, and here only 2 exists.
    book.Add(1, 1).SetAncestorNumber(AncestorNumber(1));
    book.Add(2, 2, 1, "Jan", "Nowak").SetAncestorNumber(AncestorNumber(2));
    book.tree().InvalidateIndexes();
    EXPECT_FALSE(Introduction(book).contains("rodzicami")) << Introduction(book).toStdString();
    EXPECT_FALSE(Introduction(book).contains("Ojciec:"));

    // A living empty slot as mother: the sentence names her, but she has no line.
    VK_Osoba& slot = book.Add(2, -1, 0, QString(), QString());
    slot.SetAncestorNumber(AncestorNumber(3));
    // Being alive puts the mother in the present tense ("matką jest") beside the father's past
    // ("ojcem był"), so the sentence names the parents separately instead of using "Jego rodzicami
    // są".
    slot.Zmarla = 0;
    book.tree().InvalidateIndexes();
    const QString text = Introduction(book);
    EXPECT_TRUE(text.contains("Jego ojcem był Jan Nowak, a matką jest ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ojciec: Jan Nowak")) << text.toStdString();
    EXPECT_FALSE(text.contains("Matka:")) << text.toStdString();
}

// A name that ends with a full stop ("Jr.") ends its sentence with it.
TEST(Introductions, ANameEndingInAFullStopEndsItsSentence) {
    for (const QString edition : {"UQ", "QJ"}) {
        BookParts book(edition);
        VK_Osoba& probant = book.Add(1, 1);
        probant.SetAncestorNumber(AncestorNumber(1));
        probant.Sufiks = "Jr.";
        book.tree().InvalidateIndexes();
        const QString text = edition == "UQ" ? Introduction(book)
                                             : DescendantsIntroductionText(book.run.engine, &book.tree().GetPerson(0));
        // The stop of "Jr." also closes the first sentence, while in the next paragraph the same
        // name stands mid-sentence and keeps its stop before the space.
        EXPECT_TRUE(text.contains("jest Jan Nowak Jr.\r\n\r\nJan Nowak Jr. ")) << text.toStdString();
        EXPECT_FALSE(text.contains("Jr..")) << text.toStdString();
    }
    BookParts book;
    book.Add(1, 1).SetAncestorNumber(AncestorNumber(1));
    book.Add(2, 2, 1, "Jan", "Nowak").SetAncestorNumber(AncestorNumber(2));
    VK_Osoba& mother = book.Add(2, 3, 0, "Anna", "Nowak");
    mother.SetAncestorNumber(AncestorNumber(3));
    mother.Sufiks = "Jr.";
    book.tree().InvalidateIndexes();
    const QString text = Introduction(book);
    // The mother's name comes last in the parents' sentence, so her suffix has to close it before
    // the father's line begins.
    EXPECT_TRUE(text.contains("Anna Nowak Jr.\r\nOjciec:")) << text.toStdString();
}

TEST(Introductions, NoProbantNoText) {
    BookParts book;
    EXPECT_EQ(IntroductionText(book.run.engine, nullptr, false, false), "");
    VK_Osoba empty;
    EXPECT_EQ(IntroductionText(book.run.engine, &empty, false, false), "");
    BookParts descendants(QStringLiteral("QJ"));
    // A founder without descendants still has a probant, but the sentence counting generations and
    // descendants is dropped.
    descendants.Add(1, 1);
    const QString alone = DescendantsIntroductionText(descendants.run.engine, &descendants.tree().GetPerson(0));
    EXPECT_FALSE(alone.contains("Księga obejmuje")) << alone.toStdString();
}

TEST(Introductions, NoBreakSpacesAfterOneLetterWords) {
    struct Case {
        const char* in;
        QString out;
    };
    // A one-letter word counts in either case and after an opening bracket, but not as the last
    // letter of a longer word ("Liz dom") nor at the end of the text, where no space follows. In
    // "i w Warszawie" two such words stand in a row and both spaces must change, so a match that
    // used up the space between them would miss the second.
    const Case cases[] = {
        {"Jan i Anna", "Jan i" + NB + "Anna"},
        {"W Krakowie i w Warszawie", "W" + NB + "Krakowie i" + NB + "w" + NB + "Warszawie"},
        {"Z domu I Z", "Z" + NB + "domu I" + NB + "Z"},
        {"Kowalski urodził się", "Kowalski urodził się"},
        {"Liz dom, Ruiz tak", "Liz dom, Ruiz tak"},
        {"(i tak)", "(i" + NB + "tak)"},
        {"koniec i", "koniec i"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntroductionNoBreakSpaces(QString::fromUtf8(c.in)), c.out) << c.in;
}

}  // namespace
