#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <map>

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

namespace {
// The entries whose number has this decimal text.
std::vector<const VK_Osoba*> withNumber(const PersonSetsFixture& f, const QString& number) {
    std::vector<const VK_Osoba*> out;
    for (const VK_Osoba& e : f.Entries())
        if (e.NumerDokladny.ToString() == number)
            out.push_back(&e);
    return out;
}
}  // namespace

TEST(AncestorsNumbering, CousinParentsRepeatTheSharedAncestors) {
    PersonSetsFixture f("UQ");
    // The probant's parents are first cousins: grandfather 4's father and
    // grandmother 7's father are brothers, sons of one couple.
    const int gg1 = f.Person("Pradziad", 1), gg2 = f.Person("Prababka", 0);
    const int a = f.Person("A", 1), b = f.Person("B", 1);
    f.Family(gg1, gg2, {a, b});
    const int p4 = f.Person("Dziadek", 1), p5 = f.Person("Babcia", 0), p6 = f.Person("Dziadek2", 1),
              p7 = f.Person("Babcia2", 0);
    f.Family(a, -1, {p4});
    f.Family(b, -1, {p7});
    const int father = f.Person("Ojciec", 1), mother = f.Person("Matka", 0), probant = f.Person("Probant", 1);
    f.Family(p4, p5, {father});
    f.Family(p6, p7, {mother});
    f.Family(father, mother, {probant});
    ASSERT_EQ(f.Build(probant), 1);
    // A is 8 (father of 4); his parents 16 and 17. B is 14 (father of 7),
    // whose parents repeat 16 and 17 with nothing above.
    const auto b14 = withNumber(f, "14");
    ASSERT_EQ(b14.size(), 1u);
    EXPECT_EQ(b14[0]->ID, b);
    const auto repeat28 = withNumber(f, "28");
    ASSERT_EQ(repeat28.size(), 1u);
    EXPECT_EQ(repeat28[0]->ID, -1);
    EXPECT_EQ(repeat28[0]->PowtorzonyPrzodek, 1);
    EXPECT_EQ(repeat28[0]->NumerPierwszegoWystapienia, 16);
    EXPECT_EQ(repeat28[0]->Plec, 1);
    EXPECT_EQ(withNumber(f, "29")[0]->NumerPierwszegoWystapienia, 17);
    EXPECT_EQ(withNumber(f, "29")[0]->Plec, 0);
    EXPECT_EQ(withNumber(f, "16")[0]->ID, gg1);
    EXPECT_TRUE(withNumber(f, "56").empty());
    // The model's persons keep their first numbers.
    EXPECT_EQ(f.model.FindPerson(gg1)->Numer, 16);
    // Each real ancestor is registered once in the chart list, without photos.
    EXPECT_EQ(f.project.OsobyWykresu.Count(), 10);
}

TEST(AncestorsNumbering, EmptyBookHasEverySlotAndBuildsTheSameTwice) {
    PersonSetsFixture f("UQ");
    f.project.DanePrzodkowTypKsiegi = 1;
    f.project.DanePrzodkowPustaKsiegaProbant = "Kowalski";
    f.project.DanePrzodkowPustaKsiegaProbantPlec = 1;
    f.project.DanePrzodkowPustaKsiegaGenerationNum = 7;
    int opened = 0;
    f.builder.OpenDataFile = [&](const QString&) { return ++opened > 0; };
    QStringList first;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(f.builder.BuildProjectPersons(true, "brak.ged", -1, QString(), true, 1), 1);
        ASSERT_EQ(f.Entries().size(), 127u);
        EXPECT_EQ(f.Entries()[0].Nazwisko, "Kowalski");
        EXPECT_EQ(f.Entries()[0].Plec, 1);
        for (size_t i = 1; i < f.Entries().size(); ++i) {
            const VK_Osoba& e = f.Entries()[i];
            EXPECT_EQ(e.ID, -1);
            EXPECT_EQ(e.Plec, e.NumerDokladny.IsOdd() ? 0 : 1);
            EXPECT_EQ(e.IdRodzinyPotomka, -1);
            EXPECT_EQ(e.Dodana, 1);
        }
        if (pass == 0)
            first = f.Numbers();
        else
            EXPECT_EQ(f.Numbers(), first);
    }
    QStringList sorted = first;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(sorted, Range(1, 127));
    EXPECT_EQ(opened, 0);  // the empty book reads no file
    EXPECT_TRUE(f.project.RodzenstwoProbanta.empty());
    // The book defaults show the schema, 3 generations a page.
    EXPECT_EQ(f.project.UkladStron.PageCount(), 1 + 4 + 16);
}

TEST(AncestorsNumbering, FillStopsAtGenerationTen) {
    struct Case {
        int addOne;
        int deepest;
        int entries;
    };
    for (const Case& c : {Case{0, 10, 1023}, Case{1, 11, 2047}}) {
        PersonSetsFixture f("UQ");
        const int probant = f.Person("Probant", 1);
        f.project.DanePrzodkowTypKsiegi = 1;
        f.project.DanePrzodkowAddOneGeneration = c.addOne;
        f.project.DanePrzodkowMaxGeneration = 12;
        ASSERT_EQ(f.Build(probant), 1);
        EXPECT_EQ(f.project.UkladStron.MaxPokolenie, c.deepest);
        EXPECT_EQ(int(f.Entries().size()), c.entries);
    }
}

TEST(AncestorsNumbering, OneMoreGenerationWithoutLimit) {
    PersonSetsFixture f("UQ");
    // Father known without parents of his own; the mother missing.
    const int father = f.Person("Ojciec", 1), probant = f.Person("Probant", 1);
    f.Family(father, -1, {probant});
    f.project.DanePrzodkowAddOneGeneration = 1;
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.Numbers(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(f.Entries()[2].IdRodzinyPotomka, 5001);  // the mother's slot in a known family
    EXPECT_EQ(f.Entries()[5].IdRodzinyPotomka, -1);
}

TEST(AncestorsNumbering, OnlyTheMotherKnown) {
    PersonSetsFixture f("UQ");
    const int mother = f.Person("Matka", 0), probant = f.Person("Probant", 1);
    const int family = f.Family(-1, mother, {probant});
    ASSERT_EQ(f.Build(probant), 1);
    ASSERT_EQ(f.Numbers(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(f.Entries()[1].ID, -1);
    EXPECT_EQ(f.Entries()[1].Plec, 1);
    EXPECT_EQ(f.Entries()[1].IdRodzinyPotomka, family);
    EXPECT_EQ(f.Entries()[2].ID, mother);
}

TEST(AncestorsNumbering, AlignFillsEveryGenerationFound) {
    PersonSetsFixture f("UQ");
    // One line of fathers up to generation 6 and nothing else.
    int child = f.Person("G1", 1);
    const int probant = child;
    for (int g = 2; g <= 6; ++g) {
        const int father = f.Person("G" + QString::number(g), 1);
        f.Family(father, -1, {child});
        child = father;
    }
    f.project.DanePrzodkowWyrownajPokolenia = true;
    ASSERT_EQ(f.Build(probant), 1);
    QStringList sorted = f.Numbers();
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(sorted, Range(1, 63));
    EXPECT_EQ(withNumber(f, "32")[0]->ID, child);
}

TEST(AncestorsNumbering, AnEmptySlotNeverLooksForParents) {
    PersonSetsFixture f("UQ");
    // A family that lists a child with ID -1 must not become the parents of
    // every empty slot.
    const int stranger = f.Person("Obcy", 1);
    f.Family(stranger, -1, {-1});
    const int mother = f.Person("Matka", 0), probant = f.Person("Probant", 1);
    f.Family(-1, mother, {probant});
    f.project.DanePrzodkowTypKsiegi = 1;
    f.project.DanePrzodkowMaxGeneration = 5;
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.Entries().size(), 31u);
    for (const VK_Osoba& e : f.Entries())
        EXPECT_NE(e.ID, stranger);
}

TEST(AncestorsNumbering, PageSplitsThroughTheBuilder) {
    struct Case {
        int kind;
        bool siblings;
        int first, next;
        QString secondPage;
    };
    for (const Case& c : {Case{-1, false, 2, 2, "2:4-5"}, Case{0, false, 3, 3, "4:16-19"},
                          Case{1, false, 4, 4, "8:64-71"}, Case{2, false, 3, 4, "4:32-39"},
                          Case{1, true, 3, 4, "4:32-39"}}) {
        PersonSetsFixture f("UQ");
        f.FullPedigree(7);
        const int sibling = f.Person("Siostra", 0);
        f.model.Rodziny.front().Dzieci.push_back(sibling);  // the probant's parents' family
        f.model.InvalidateIndexes();
        f.project.ShowPageSchematGraficzny = true;
        f.project.PageSchematGraficznyLiczbaPokolen = c.kind;
        f.project.ProbantAddRodzenstwo = c.siblings;
        ASSERT_EQ(f.Build(1), 1);
        const OV_Tree& tree = f.project.UkladStron;
        EXPECT_EQ(tree.PokoleniaNaPierwszejStronie, c.first) << c.kind;
        EXPECT_EQ(tree.PokoleniaNaKolejnychStronach, c.next) << c.kind;
        ASSERT_GE(tree.PageCount(), 2);
        const OV_Page& page = tree.Page(1);
        EXPECT_EQ(page.Korzen.ToString() + ":" + page.Od.ToString() + "-" + page.Do.ToString(), c.secondPage);
        EXPECT_EQ(tree.Page(0).NumerOd, qint64(1) << (c.first - 1));
    }
    // No number 2 (the probant has no parents' family): no pages at all.
    PersonSetsFixture f("UQ");
    const int probant = f.Person("Probant", 1);
    f.project.ShowPageSchematGraficzny = true;
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.project.UkladStron.PageCount(), 0);
}

TEST(AncestorsNumbering, SeventyGenerationsOfFathers) {
    PersonSetsFixture f("UQ");
    int child = f.Person("G1", 1);
    const int probant = child;
    for (int g = 2; g <= 70; ++g) {
        const int father = f.Person("G" + QString::number(g), 1);
        f.Family(father, -1, {child});
        child = father;
    }
    f.project.ShowPageSchematGraficzny = true;
    f.project.PageSchematGraficznyLiczbaPokolen = 2;
    ASSERT_EQ(f.Build(probant), 1);
    const VK_Osoba& last = f.Entries().back();
    EXPECT_EQ(last.ID, -1);  // the mother's empty slot beside the last father
    const VK_Osoba& top = f.Entries()[f.Entries().size() - 2];
    EXPECT_EQ(top.ID, child);
    EXPECT_EQ(top.NumerDokladny.ToString(), "590295810358705651712");
    EXPECT_EQ(top.Pokolenie, 70);
    EXPECT_EQ(top.Numer, -1);
    EXPECT_EQ(f.model.FindPerson(child)->NumerDokladny, top.NumerDokladny);
    EXPECT_EQ(f.model.FindPerson(child)->FormatName(VK_Osoba::NameNumberedBirth),
              "590295810358705651712. G70 Nowak");
    const OV_Tree& tree = f.project.UkladStron;
    ASSERT_EQ(tree.PageCount(), 24);
    QStringList roots;
    for (int i = 0; i < tree.PageCount(); ++i)
        roots << tree.Page(i).Korzen.ToString();
    EXPECT_EQ(roots.mid(0, 3), QStringList({"1", "4", "32"}));
    EXPECT_EQ(roots.back(), "295147905179352825856");
    EXPECT_EQ(tree.Page(23).NumerKorzenia, -1);
    EXPECT_EQ(tree.Page(1).NumerKorzenia, 4);
}

TEST(AncestorsNumbering, OwnPaternalGrandfatherIsARepeatOfOne) {
    PersonSetsFixture f("UQ");
    const int probant = f.Person("Probant", 1), father = f.Person("Ojciec", 1);
    f.Family(father, -1, {probant});
    f.Family(probant, -1, {father});
    ASSERT_EQ(f.Build(probant), 1);
    ASSERT_EQ(f.Numbers(), QStringList({"1", "2", "3", "4", "5"}));
    const VK_Osoba& four = f.Entries()[3];
    EXPECT_EQ(four.ID, -1);
    EXPECT_EQ(four.PowtorzonyPrzodek, 1);
    EXPECT_EQ(four.NumerPierwszegoWystapienia, 1);
}

TEST(AncestorsNumbering, TwentyThousandGenerationsNeedNoDeepStack) {
    PersonSetsFixture f("UQ");
    int child = f.Person("G1", 1);
    const int probant = child;
    for (int g = 2; g <= 20000; ++g) {
        const int father = f.Person("G", 1);
        f.Family(father, -1, {child});
        child = father;
    }
    ASSERT_EQ(f.Build(probant), 1);
    EXPECT_EQ(f.Entries().size(), 1u + 2u * 19999u);
    EXPECT_EQ(f.Entries()[f.Entries().size() - 2].NumerDokladny.BitLength(), 20000);
    EXPECT_EQ(f.project.UkladStron.MaxPokolenie, 20000);
}

TEST(PersonSets, FailuresTellTheUserAndKeepTheLists) {
    ScriptedAnswers answers;
    PersonSetsFixture f("UQ");
    f.FullPedigree(2);
    ASSERT_EQ(f.Build(1), 1);
    const QStringList before = f.Numbers();

    f.builder.OpenDataFile = [](const QString&) { return false; };
    EXPECT_EQ(f.Build(1), -1);
    f.builder.OpenDataFile = [](const QString&) { return true; };
    EXPECT_EQ(f.Build(77), -1);
    EXPECT_EQ(f.builder.BuildProjectPersons(true, "dane.ged", 1, "I404", true, 1), -1);
    // A file that cannot be read is told by its opener (with why), and by
    // nothing after it.
    EXPECT_EQ(answers.Texts(), QStringList({"Nie można wczytać danych probanta ze wskazanego pliku!",
                                            "Nie można wczytać danych probanta ze wskazanego pliku!"}));
    EXPECT_EQ(f.Numbers(), before);
}

TEST(PersonSets, CrossReferenceWinsOverTheId) {
    PersonSetsFixture f("UQ");
    f.FullPedigree(2);
    f.model.FindPerson(3)->GedcomId = "@I3@";
    f.model.InvalidateIndexes();
    ASSERT_EQ(f.builder.BuildProjectPersons(true, "dane.ged", 1, "I3", true, 1), 1);
    EXPECT_EQ(f.project.ProbantID, 3);
    EXPECT_EQ(f.project.GEDCOM_ID, "@I3@");
    EXPECT_EQ(f.Numbers(), QStringList({"1"}));
}

TEST(PersonSets, RelativesTreeOnlyFindsTheProbant) {
    PersonSetsFixture f("UQ");
    f.FullPedigree(3);
    ASSERT_EQ(f.Build(1), 1);
    ProductCode = "ZT";
    ASSERT_EQ(f.Build(2), 1);
    EXPECT_TRUE(f.Entries().empty());
    EXPECT_EQ(f.project.OsobyWykresu.Count(), 0);
    EXPECT_EQ(f.project.ProbantID, 2);
    // The earlier build's working fields are gone from the model.
    EXPECT_EQ(f.model.FindPerson(4)->Pokolenie, -1);
    EXPECT_EQ(f.model.FindPerson(4)->Numer, -1);
}

TEST(PersonSets, MaritalChartPartnerPassAppendsTheOtherSide) {
    PersonSetsFixture f("YV");
    // Husband 1 and wife 2 share the grandfather 9 (1's father's father is
    // 2's father's father).
    const int husband = f.Person("Mąż", 1), wife = f.Person("Żona", 0);
    const int hf = f.Person("OjciecM", 1), wf = f.Person("OjciecZ", 1), shared = f.Person("Dziadek", 1);
    f.Family(hf, -1, {husband});
    f.Family(wf, -1, {wife});
    f.Family(shared, -1, {hf, wf});
    f.Family(husband, wife, {});
    ASSERT_EQ(f.builder.BuildProjectPersons(true, "dane.ged", husband, QString(), false, 1), 1);
    ASSERT_EQ(f.builder.BuildProjectPersons(false, "dane.ged", wife, QString(), false, 2), 1);
    const YV_Baza& chart = f.project.OsobyWykresu;
    QStringList boxes;
    for (const YV_Osoba& box : chart.Osoby)
        boxes << QString("%1:%2:%3").arg(box.OsobaID).arg(box.Numer).arg(box.Type);
    // On the wife's side the shared grandfather's box points to his first
    // one: it holds no person of the data, so he is still placed once.
    EXPECT_EQ(boxes, QStringList({QString("%1:1:1").arg(husband), QString("%1:2:1").arg(hf),
                                  QString("%1:4:1").arg(shared), QString("%1:1:2").arg(wife),
                                  QString("%1:2:2").arg(wf), "-1:4:2"}));
    const YV_Osoba& pointer = chart.Osoby.back();
    EXPECT_TRUE(pointer.IsRepeat());
    EXPECT_EQ(pointer.NumerPierwszegoWystapienia, 4);
    EXPECT_EQ(pointer.TypPierwszegoWystapienia, 1);
    EXPECT_EQ(pointer.Plec, 1);
    EXPECT_TRUE(pointer.Nazwisko.isEmpty());
    // On the wife's side the shared grandfather is a repeat of number 4.
    QStringList entries;
    for (const VK_Osoba& e : f.Entries())
        entries << QString("%1:%2:%3").arg(e.ID).arg(e.Numer).arg(e.NumerPierwszegoWystapienia);
    // (The chart edition lists no probant among the book persons.)
    EXPECT_EQ(entries, QStringList({QString("%1:2:-1").arg(hf), "-1:3:-1", QString("%1:4:-1").arg(shared),
                                    "-1:5:-1", QString("%1:2:-1").arg(wf), "-1:3:-1", "-1:4:4", "-1:5:-1"}));
    EXPECT_EQ(f.project.ProbantID, husband);
}

TEST(PersonSets, OnlyTheChartCopiesPhotos) {
    for (const char* edition : {"UQ", "YV"}) {
        PersonSetsFixture f(edition);
        const int father = f.Person("Ojciec", 1), probant = f.Person("Probant", 1);
        f.Family(father, -1, {probant});
        f.model.AddMedia(77, SourcePath("tests/data/gedcom/rodzina.ged"));
        f.model.PersonAt(0).IdZdjecieDomyslne = 77;
        ASSERT_EQ(f.Build(probant, false), 1);
        const YV_Baza& chart = f.project.OsobyWykresu;
        const YV_Osoba& box = chart.GetPerson(chart.Count() - 1);
        EXPECT_EQ(box.OsobaID, father);
        // The books keep chart persons only as their register: no photo.
        EXPECT_EQ(box.Zdjecie.size(), QString(edition) == "YV" ? 1 : 0) << edition;
    }
}

namespace {
// A pedigree by ancestor numbers: a name given at two numbers is one person
// (implex). A person's parents are the persons at 2n and 2n + 1 of the
// numbers where he stands. Returns the IDs by name.
QHash<QString, int> Pedigree(PersonSetsFixture& f, const std::vector<std::pair<qint64, QString>>& places) {
    QHash<QString, int> ids;
    QHash<qint64, QString> at;
    for (const auto& [number, name] : places) {
        at[number] = name;
        if (!ids.contains(name))
            ids[name] = f.Person(name, number == 1 || number % 2 == 0 ? 1 : 0);
    }
    std::map<std::pair<int, int>, std::vector<int>> families;
    for (const auto& [number, name] : places) {
        const int father = at.contains(2 * number) ? ids[at[2 * number]] : -1;
        const int mother = at.contains(2 * number + 1) ? ids[at[2 * number + 1]] : -1;
        if (father == -1 && mother == -1)
            continue;
        std::vector<int>& children = families[{father, mother}];
        if (std::find(children.begin(), children.end(), ids[name]) == children.end())
            children.push_back(ids[name]);
    }
    for (const auto& [parents, children] : families)
        f.Family(parents.first, parents.second, children);
    return ids;
}

// The pedigree of a 63-box chart's probant whose great-great-grandparents
// Jerzy and Zofia stand twice on his father's side: at 68 and 69 in the
// seventh generation (and again at 70 and 71), on the line walked first,
// and at 44 and 45 in the sixth. Jerzy's parents are known.
const std::vector<std::pair<qint64, QString>> kTwoDepths = {
    {1, "Probant"}, {2, "Ojciec"}, {3, "Matka"},  {4, "Dziadek"}, {5, "Babka"}, {8, "P8"},    {17, "P17"},
    {34, "P34"},    {35, "P35"},   {68, "Jerzy"}, {69, "Zofia"},  {70, "Jerzy"}, {71, "Zofia"}, {11, "P11"},
    {22, "P22"},    {44, "Jerzy"}, {45, "Zofia"}, {88, "Ojciec Jerzego"}, {89, "Matka Jerzego"}};

// The chart's boxes of one side, "number:name" or "number>first" for a
// pointer, in number order.
QStringList ChartBoxes(const PersonSetsFixture& f) {
    std::vector<const YV_Osoba*> boxes;
    for (const YV_Osoba& box : f.project.OsobyWykresu.Osoby)
        boxes.push_back(&box);
    std::sort(boxes.begin(), boxes.end(), [](const YV_Osoba* a, const YV_Osoba* b) { return a->Numer < b->Numer; });
    QStringList out;
    for (const YV_Osoba* box : boxes)
        out << (box->IsRepeat() ? QString("%1>%2").arg(box->Numer).arg(box->NumerPierwszegoWystapienia)
                                : QString("%1:%2").arg(box->Numer).arg(box->Imie));
    return out;
}
}  // namespace

// The chart reads one generation more than a chart of 16 slots draws. An
// ancestor whose first box falls in that last generation, met again nearer
// the probant, is shown there with his line; the deeper boxes point to him.
// With no limit the walk reaches his parents above the seventh generation,
// which no chart draws: he moves all the same. Nearer still nothing moves;
// the books keep their numbering.
TEST(AncestorsNumbering, AChartShowsAnAncestorWhereItDrawsHisLine) {
    struct Case {
        const char* edition;
        int limit;
        QStringList jerzy;  // Jerzy's boxes and those of his parents
    };
    const Case cases[] = {
        {"YV", 7, {"44:Jerzy", "68>44", "70>44", "88:Ojciec Jerzego", "89:Matka Jerzego"}},
        {"YV", 6, {"44:Jerzy"}},
        {"YV", 0, {"44:Jerzy", "68>44", "70>44", "88:Ojciec Jerzego", "89:Matka Jerzego"}},
        {"YV", 1, {}},
    };
    for (const Case& c : cases) {
        PersonSetsFixture f(c.edition);
        const QHash<QString, int> ids = Pedigree(f, kTwoDepths);
        f.project.DanePrzodkowMaxGeneration = c.limit;
        ASSERT_EQ(f.Build(ids["Probant"], false), 1);
        QStringList jerzy;
        for (const QString& box : ChartBoxes(f))
            if (QStringList{"44", "68", "70", "88", "89"}.contains(box.section(QRegularExpression("[:>]"), 0, 0)))
                jerzy << box;
        EXPECT_EQ(jerzy, c.jerzy) << c.limit;
        // Zofia moves with him; every box of the data stands once.
        const QStringList boxes = ChartBoxes(f);
        if (c.limit == 7) {
            EXPECT_TRUE(boxes.contains("45:Zofia") && boxes.contains("69>45") && boxes.contains("71>45"));
        }
        for (const auto& [name, id] : ids.asKeyValueRange())
            EXPECT_LE(std::count_if(f.project.OsobyWykresu.Osoby.begin(), f.project.OsobyWykresu.Osoby.end(),
                                    [id](const YV_Osoba& box) { return box.OsobaID == id; }),
                      1)
                << name.toStdString() << " limit " << c.limit;
    }

    // The book of the same limit: the father's line walked first holds him.
    PersonSetsFixture book("UQ");
    const QHash<QString, int> ids = Pedigree(book, kTwoDepths);
    book.project.DanePrzodkowMaxGeneration = 7;
    ASSERT_EQ(book.Build(ids["Probant"]), 1);
    QStringList entries;
    for (const VK_Osoba& e : book.Entries())
        if (e.Numer == 44 || e.Numer == 68 || e.Numer == 70)
            entries << QString("%1:%2:%3").arg(e.Numer).arg(e.ID).arg(e.NumerPierwszegoWystapienia);
    EXPECT_EQ(entries, QStringList({QString("68:%1:-1").arg(ids["Jerzy"]), "70:-1:68", "44:-1:68"}));
    EXPECT_EQ(book.project.UkladStron.FindPersonByNumber(88), nullptr);
}

// The chart's person set serves charts of 16 and 32 slots alike. An
// ancestor met first (his father's line is walked first) in the sixth
// generation, the last a chart of 16 slots draws, and again nearer the
// probant is shown at the nearer place with his line above him; his old
// box points there and nothing stands above it, not even a pointer of his
// old line. Met again no nearer, or first nearer than the sixth
// generation, he stays where he was met first.
TEST(AncestorsNumbering, AChartShowsAnAncestorFirstMetInItsLastGenerationNearer) {
    using Places = std::vector<std::pair<qint64, QString>>;
    // Jan's father's line to 36 and his mother's to 28 and 40.
    const Places toThirtySix = {{1, "Jan"}, {2, "Piotr"}, {3, "Ewa"}, {4, "Adam"}, {9, "Maria"}, {18, "Ada"}};
    const Places toTwentyEight = {{7, "Olek"}, {14, "Igor"}};
    const Places toForty = {{5, "Zofia"}, {10, "Leon"}, {20, "Karol"}};
    auto pedigree = [&](std::initializer_list<Places> parts) {
        Places all;
        for (const Places& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* name;
        Places places;
        QStringList numbers;  // the boxes looked at
        QStringList boxes;
    };
    const Case cases[] = {
        {"first in the last generation, again nearer",
         pedigree({toThirtySix, toTwentyEight,
                   {{36, "Jerzy"}, {28, "Jerzy"}, {72, "Tomasz"}, {73, "Anna"}, {144, "Karol"}}}),
         {"28", "36", "56", "57", "72", "73", "112", "144"},
         {"28:Jerzy", "36>28", "56:Tomasz", "57:Anna", "112:Karol"}},
        {"his old line held a pointer",
         pedigree({toThirtySix, toTwentyEight,
                   {{8, "Olaf"}, {17, "Anna"}, {36, "Jerzy"}, {28, "Jerzy"}, {72, "Tomasz"}, {73, "Anna"}}}),
         {"17", "28", "36", "56", "57", "72", "73"},
         {"17:Anna", "28:Jerzy", "36>28", "56:Tomasz", "57>17"}},
        {"again in the same generation",
         pedigree({toThirtySix, toForty, {{36, "Jerzy"}, {40, "Jerzy"}, {72, "Tomasz"}, {73, "Anna"}}}),
         {"36", "40", "72", "73", "80", "81"},
         {"36:Jerzy", "40>36", "72:Tomasz", "73:Anna"}},
        {"first in the fifth generation",
         pedigree({{{1, "Jan"}, {2, "Piotr"}, {3, "Ewa"}, {4, "Adam"}, {9, "Maria"}, {7, "Olek"}},
                   {{18, "Jerzy"}, {14, "Jerzy"}, {36, "Tomasz"}, {37, "Anna"}, {72, "Karol"}}}),
         {"14", "18", "28", "29", "36", "37", "56", "72"},
         {"14>18", "18:Jerzy", "36:Tomasz", "37:Anna", "72:Karol"}},
    };
    for (const Case& c : cases) {
        PersonSetsFixture f("YV");
        const QHash<QString, int> ids = Pedigree(f, c.places);
        f.project.DanePrzodkowMaxGeneration = 7;  // as the chart's import reads
        ASSERT_EQ(f.Build(ids["Jan"], false), 1) << c.name;
        QStringList boxes;
        for (const QString& box : ChartBoxes(f))
            if (c.numbers.contains(box.section(QRegularExpression("[:>]"), 0, 0)))
                boxes << box;
        EXPECT_EQ(boxes, c.boxes) << c.name;
    }
}

// A couple's chart: the husband's side is read first, so an ancestor they
// share may have his first box in the husband's last generation; nearer the
// wife he takes it over, and the husband's box points across.
TEST(AncestorsNumbering, ACouplesChartHandsAFirstBoxAcrossTheSides) {
    PersonSetsFixture f("YV");
    // The husband's 32 (sixth generation, his fathers' line) is the wife's 4.
    std::vector<int> line;
    for (int n = 1; n <= 16; n *= 2)
        line.push_back(f.Person("M" + QString::number(n), 1));
    const int shared = f.Person("Wspólny", 1), sharedFather = f.Person("OjciecWspólnego", 1);
    const int wife = f.Person("Żona", 0), wifesFather = f.Person("OjciecŻony", 1);
    for (size_t i = 0; i + 1 < line.size(); ++i)
        f.Family(line[i + 1], -1, {line[i]});
    f.Family(shared, -1, {line.back(), wifesFather});
    f.Family(sharedFather, -1, {shared});
    f.Family(wifesFather, -1, {wife});
    f.Family(line[0], wife, {});
    f.project.DanePrzodkowMaxGeneration = 6;
    ASSERT_EQ(f.builder.BuildProjectPersons(true, "dane.ged", line[0], QString(), false, 1), 1);
    ASSERT_EQ(f.builder.BuildProjectPersons(false, "dane.ged", wife, QString(), false, 2), 1);
    const YV_Baza& chart = f.project.OsobyWykresu;
    const YV_Osoba* husbandsBox = chart.FindPerson(32, 1);
    ASSERT_TRUE(husbandsBox);
    EXPECT_TRUE(husbandsBox->IsRepeat());
    EXPECT_EQ(husbandsBox->NumerPierwszegoWystapienia, 4);
    EXPECT_EQ(husbandsBox->TypPierwszegoWystapienia, 2);
    ASSERT_TRUE(chart.FindPerson(4, 2));
    EXPECT_EQ(chart.FindPerson(4, 2)->OsobaID, shared);
    // His line goes on above the wife's box.
    ASSERT_TRUE(chart.FindPerson(8, 2));
    EXPECT_EQ(chart.FindPerson(8, 2)->OsobaID, sharedFather);
}
