/*
 * Checks the texts that building a book puts on its entries, together with the fonts the run then
 * has. Each test but the last describes persons and unions through BookSectionsRun, calls Build
 * for the probant, which must return 1, and only then reads the entries. The last one needs no
 * book: it formats the numbers and labels of a bare VK_Osoba.
 */
#include <gtest/gtest.h>

#include "BookSectionsTestSupport.h"

TEST(BookTexts, AncestorsBoxTextsAndRoleFonts) {
    BookSectionsRun book;
    ASSERT_EQ(book.Build(17, BookSectionsRun::Sample()), 1);
    const QString nb = QString(QChar(0x00A0));
    const VK_Osoba* zofia = book.Entry(9);
    ASSERT_TRUE(zofia);
    EXPECT_EQ(zofia->SchemaName, "9. Zofia Wiśniewska");
    // A no-break space ties "r." to its date, while a plain blank precedes the place. Birth, death
    // and union lines are parted by \r\n, with none after the last.
    EXPECT_EQ(zofia->SchemaText, "*15-maj-1910" + nb + "r. Tarnów\r\n+08-gru-1990" + nb + "r. Kraków\r\n" +
                                     QChar(0x221E) + " 27-kwi-1934" + nb + "r. Kraków");
    GF_WachlarzDraw& e = book.run.engine;
    EXPECT_NE(e.FrameDescriptionFont, -1);
    EXPECT_NE(e.FrameHeaderFont, -1);
    EXPECT_NE(e.PersonListFont, -1);
    EXPECT_NE(e.GenerationCaptionFont, -1);
    // A font id of -1 marks a font that this edition's run has not set up; the descendants test
    // below expects the reverse split.
    EXPECT_EQ(e.DescendantNameFont, -1);
    EXPECT_EQ(e.FrameDescriptionSize, 9);
}

TEST(BookTexts, AncestorWithoutDatesHasTheMarksAlone) {
    BookSectionsRun book;
    const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Nowak", 0);
    const int probant = book.Person("Piotr", "Nowak", 1);
    book.Family(father, mother, {probant});
    // Only the father is marked dead, so his text gets "\r\n+" after the birth mark and the
    // mother's stays a lone "*".
    book.Model(father).Zmarla = 1;
    ASSERT_EQ(book.Build(probant), 1);
    EXPECT_EQ(book.Entry(2)->SchemaText, "*\r\n+");
    EXPECT_EQ(book.Entry(3)->SchemaText, "*");
}

// A mother without a death record whose line is dated long ago counts as
// deceased, and her box says so as her husband's death record does.
TEST(BookTexts, AncestorDeadByTheRuleHasTheDeathMark) {
    BookSectionsRun book;
    const int father = book.Person("Jan", "Nowak", 1), mother = book.Person("Anna", "Nowak", 0);
    const int probant = book.Person("Piotr", "Nowak", 1);
    book.Family(father, mother, {probant});
    book.Model(father).Zmarla = 1;
    // Zmarla is not set for her; this date is all that sets her apart from the mother in the test
    // above.
    book.Model(mother).DzienLinii = QDate(1850, 12, 31);
    ASSERT_EQ(book.Build(probant), 1);
    EXPECT_EQ(book.Entry(2)->SchemaText, "*\r\n+");
    EXPECT_EQ(book.Entry(3)->SchemaText, "*\r\n+");
}

TEST(BookTexts, DescendantsNamesWithChildrenAndTheMaritalCouple) {
    BookSectionsRun book("QJ");
    const int probant = book.Person("Jan", "Nowak", 1), wife = book.Person("Anna", "Nowak", 0);
    book.Model(wife).Rodowe = "Lis";
    book.Model(probant).DataUr.ParseText("1900");
    const int a = book.Person("Adam", "Nowak", 1), b = book.Person("Basia", "Nowak", 0);
    book.Family(probant, wife, {a, b});
    book.run.project.ProbanKsiegaMalzenska = true;
    // Even with spouses switched off here, the wife still appears in the probant's name and text,
    // because the marital option joins her to his entry.
    book.run.project.PageSchematNarracyjnyPokazWspolmalzonkow = false;
    ASSERT_EQ(book.Build(probant), 1);
    const std::vector<VK_Osoba>& persons = book.tree().Osoby;
    ASSERT_GE(persons.size(), 2u);
    const QString nb = QString(QChar(0x00A0));
    // The "(2)" matches the two children; Adam, who has none, gets his bare name below.
    EXPECT_EQ(persons[0].SchemaName, "Jan Nowak & Anna Nowak z d. Lis (2)");
    // Born more than 110 years ago: deceased.
    EXPECT_EQ(persons[0].SchemaText, "Jan Nowak: *1900" + nb + "r., +\r\nAnna Nowak z d. Lis");
    EXPECT_EQ(book.tree().FindPersonByLabel("2.1")->SchemaName, "Adam Nowak");
    GF_WachlarzDraw& e = book.run.engine;
    EXPECT_NE(e.DescendantNameFont, -1);
    EXPECT_NE(e.DescendantDescriptionFont, -1);
    EXPECT_NE(e.IndexReferenceFont, -1);
    EXPECT_EQ(e.FrameDescriptionFont, -1);
    // The marital probant's entry lists the union without the spouse, the
    // spouse has no entry of her own.
    book.DescendantsList();
    QStringList labels;
    for (const BookTrace::DescendantEntry& entry : book.trace.DescendantEntries)
        labels << entry.Label;
    EXPECT_EQ(labels, QStringList({"1", "2.1", "2.2"}));
}

TEST(BookTexts, BookNumberTexts) {
    VK_Osoba p;
    // 2^80 + 3 does not fit in 64 bits, so a number cut to a machine integer on the way would fail
    // here.
    p.SetAncestorNumber(AncestorNumber::PowerOfTwo(80).Plus(3));
    EXPECT_EQ(BookNumberText(p, true), "1208925819614629174706179");
    p.Etykieta = "3.2";
    p.EtykietaRodzica = "2.1";
    EXPECT_EQ(BookNumberText(p, false), "3.2 [2.1]");
    // Without a parent's label the brackets go too, rather than standing empty.
    p.EtykietaRodzica.clear();
    EXPECT_EQ(BookNumberText(p, false), "3.2");
}
