#include <gtest/gtest.h>

#include "PersonSetsTestSupport.h"

TEST(AncestorsNumbering, OrderAndGenerationLimit) {
    struct Case {
        int limit;
        QStringList numbers;
    };
    for (const Case& c :
         {Case{4, QString("1 2 3 4 5 8 9 10 11 6 7 12 13 14 15").split(' ')}, Case{3, Range(1, 7)},
          Case{1, {"1"}}, Case{0, QString("1 2 3 4 5 8 9 10 11 6 7 12 13 14 15").split(' ')}}) {
        PersonSetsFixture f("UQ");
        f.FullPedigree(4);
        f.project.DanePrzodkowMaxGeneration = c.limit;
        ASSERT_EQ(f.Build(1), 1);
        EXPECT_EQ(f.Numbers(), c.numbers) << c.limit;
        // Found ancestors carry their own ID (the fixture gives person n the ID n).
        for (const VK_Osoba& e : f.Entries()) {
            EXPECT_EQ(e.ID, e.Numer);
            EXPECT_EQ(e.Pokolenie, e.NumerDokladny.BitLength());
            EXPECT_EQ(e.IndeksNaLiscie, &e - f.Entries().data());
        }
        EXPECT_EQ(f.project.RodzenstwoProbanta, c.limit == 1 ? std::vector<int>{} : std::vector<int>{1});
        EXPECT_EQ(f.project.UkladStron.MaxPokolenie, c.limit == 0 ? 4 : c.limit);
    }
}

TEST(AncestorsNumbering, SiblingsFollowTheProbant) {
    PersonSetsFixture f("UQ");
    const int father = f.Person("Ojciec", 1), mother = f.Person("Matka", 0);
    const int older = f.Person("Starszy", 1), probant = f.Person("Probant", 1), younger = f.Person("Młodsza", 0);
    f.Family(father, mother, {older, probant, 999, younger});  // 999 names no person
    f.project.ProbantAddRodzenstwo = true;
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.project.RodzenstwoProbanta, std::vector<int>({older, probant, younger}));
    ASSERT_EQ(f.Entries().size(), 5u);
    EXPECT_EQ(f.Entries()[0].ID, probant);
    for (int i : {1, 2}) {
        EXPECT_EQ(f.Entries()[i].Pokolenie, 1);
        EXPECT_EQ(f.Entries()[i].Numer, 1);
        EXPECT_EQ(f.Entries()[i].IdRodzinyPotomka, -1);
    }
    EXPECT_EQ(f.Entries()[1].ID, older);
    EXPECT_EQ(f.Entries()[2].ID, younger);
    EXPECT_EQ(f.Numbers().mid(3), QStringList({"2", "3"}));
    EXPECT_EQ(f.Entries()[3].IdRodzinyPotomka, 5001);

    // Siblings off: the probant alone in the list of the parents' children.
    f.project.ProbantAddRodzenstwo = false;
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.project.RodzenstwoProbanta, std::vector<int>({probant}));
    EXPECT_EQ(f.Numbers(), QStringList({"1", "2", "3"}));
}
